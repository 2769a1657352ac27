// Reads a text in pieces from memory or from a file.
#include "compare/byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "base/io_error.h"

namespace trellin {

std::size_t tTextSource::Read(char* To, std::size_t Max) {
  const std::size_t N = std::min(Max, Rest.size());
  // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
  if (N > 0)
    std::memcpy(To, Rest.data(), N);
  Rest.remove_prefix(N);
  return N;
}

std::size_t tFileSource::Read(char* To, std::size_t Max) {
  for (;;) {
    const ssize_t N = ::pread(Fd, To, Max, static_cast<off_t>(Offset));
    if (N >= 0) {
      // A short read counts only the bytes that came.
      Offset += static_cast<std::size_t>(N);
      return static_cast<std::size_t>(N);
    }
    // A signal interrupted the read before any byte came, so the same Offset is tried again.
    if (errno != EINTR)
      RaiseIoError(errno);
  }
}

} // namespace trellin
