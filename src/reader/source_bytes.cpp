// Reads a source file into memory in one go, as far as its blocks reach.
#include "reader/source_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace trellin {

namespace {

/// Closes the descriptor however the read ends.
class tFileDescriptor {
public:
  explicit tFileDescriptor(int Fd) : Fd(Fd) {}
  ~tFileDescriptor() {
    if (Fd >= 0)
      close(Fd);
  }
  tFileDescriptor(const tFileDescriptor&) = delete;
  tFileDescriptor& operator=(const tFileDescriptor&) = delete;
  int Get() const { return Fd; }

private:
  int Fd;
};

// A block is loaded whenever the one before it does not reach the size, and
// the first block is always loaded, even for a size of 0 (pipes, devices).
// Offsets stay 32-bit even if the file grows while it is read.
std::size_t ReadLimit(std::int64_t Size, std::int32_t BlockSize) {
  const std::int64_t Blocks = Size > 0 ? (Size + BlockSize - 1) / BlockSize : 1;
  return static_cast<std::size_t>(
      std::min<std::int64_t>(Blocks * BlockSize, std::numeric_limits<std::int32_t>::max()));
}

void ReadAll(int Fd, std::string& Bytes) {
  std::size_t Used = 0;
  while (Used < Bytes.size()) {
    const ssize_t Got = read(Fd, Bytes.data() + Used, Bytes.size() - Used);
    if (Got > 0)
      Used += static_cast<std::size_t>(Got);
    else if (Got == 0 || errno != EINTR)
      break;
  }
  Bytes.resize(Used);
}

} // namespace

tSourceBytes ReadSourceBytes(const std::string& Name, std::int32_t BlockSize, tTextSpare* Spare) {
  tSourceBytes Result;
  const tFileDescriptor File(open(Name.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat Info {};
  if (File.Get() < 0 || fstat(File.Get(), &Info) != 0) {
    Result.Error = errno;
    return Result;
  }
  if (S_ISDIR(Info.st_mode)) {
    Result.Error = EISDIR;
    return Result;
  }
  if (Info.st_size > std::numeric_limits<std::int32_t>::max()) {
    Result.Error = EFBIG;
    return Result;
  }
  Result.Size = static_cast<std::int32_t>(Info.st_size);
  const std::size_t Limit = ReadLimit(Info.st_size, BlockSize);
  if (Spare != nullptr)
    Spare->Take(Result.Bytes, Limit);
  Result.Bytes.resize(Limit);
  ReadAll(File.Get(), Result.Bytes);
  return Result;
}

} // namespace trellin
