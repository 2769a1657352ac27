// The nameless temporary file.
#include "cli/spill_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "base/io_error.h"

namespace trellin {

namespace {

// Keeps text in an unlinked temporary file and reads it back in blocks of at most 1 MiB. Writes
// advance the descriptor's own position, while reads pass explicit offsets, so reading never moves
// where the next write lands. Reading whole, comparing and copying share one block loop and differ
// only in their callback.
constexpr std::size_t BlockBytes = std::size_t{1} << 20;

std::string TemporaryDirectory() {
  const char* Dir = std::getenv("TMPDIR");
  return Dir != nullptr && *Dir != '\0' ? Dir : "/tmp";
}

/// A file without a name where the file system makes one; elsewhere one
/// made under a unique name and unlinked at once.
int OpenNameless() {
  const std::string Dir = TemporaryDirectory();
  const int Fd = ::open(Dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // Only errors that can mean O_TMPFILE is unsupported lead to the named file; others, such as
  // ENOENT, go to the caller.
  if (Fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
    return Fd;
  std::string Name = Dir + "/trellin-XXXXXX";
  const int Named = ::mkostemp(Name.data(), O_CLOEXEC);
  if (Named >= 0)
    ::unlink(Name.c_str());
  return Named;
}

} // namespace

tSpillFile::tSpillFile() : Handle(OpenNameless()) {
  if (Handle < 0) {
    // Saved first, since building the message may change errno.
    const int Error = errno;
    throw EInOutError(Error,
                      "temporary directory " + TemporaryDirectory() + ": " + IoErrorMessage(Error));
  }
}

tSpillFile::~tSpillFile() {
  ::close(Handle);
}

void tSpillFile::Write(std::string_view Text) {
  while (!Text.empty()) {
    const ssize_t N = ::write(Handle, Text.data(), Text.size());
    if (N < 0 && errno == EINTR)
      continue;
    if (N < 0)
      RaiseIoError(errno);
    // A write may take only part of Text; the rest goes round again.
    Text.remove_prefix(static_cast<std::size_t>(N));
  }
}

template <typename TakeFn> void tSpillFile::EachBlock(TakeFn Take) const {
  const auto Block = std::make_unique_for_overwrite<char[]>(BlockBytes);
  for (off_t Offset = 0;;) {
    const ssize_t N = ::pread(Handle, Block.get(), BlockBytes, Offset);
    if (N < 0 && errno == EINTR)
      continue;
    if (N < 0)
      RaiseIoError(errno);
    if (N == 0 || !Take(std::string_view(Block.get(), static_cast<std::size_t>(N))))
      return;
    Offset += N;
  }
}

std::string tSpillFile::ReadAll() const {
  std::string Text;
  EachBlock([&Text](std::string_view Block) {
    Text += Block;
    return true;
  });
  return Text;
}

bool tSpillFile::Holds(std::string_view Text) const {
  bool Same = true;
  EachBlock([&](std::string_view Block) {
    Same = Text.starts_with(Block);
    // After a mismatch Text stays as it is, as its remainder may be shorter than the block.
    Text.remove_prefix(Same ? Block.size() : 0);
    return Same;
  });
  // With "abc" in the file and "abcd" as Text, "d" is left over, so the answer is false.
  return Same && Text.empty();
}

void tSpillFile::CopyTo(std::FILE* Out) const {
  EachBlock([Out](std::string_view Block) {
    return std::fwrite(Block.data(), 1, Block.size(), Out) == Block.size();
  });
}

} // namespace trellin
