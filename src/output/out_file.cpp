// The buffered result file.
#include "output/out_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

#include "base/io_error.h"

namespace trellin {

tOutFile::~tOutFile() {
  CloseFd();
}

void tOutFile::Attach(int NewFd) {
  Abandon();
  Fd = NewFd;
  Start();
}

void tOutFile::RewriteToMemory(std::size_t ExpectedBytes, std::string Room) {
  Abandon();
  Memory = std::move(Room);
  Memory.clear();
  // A text of several buffers gets its room at once, with some to spare for
  // a result longer than its source: growing by doubling would touch every
  // size on the way, and copy the text into each.
  if (ExpectedBytes > BufferSize && Memory.capacity() < ExpectedBytes) {
    Memory.reserve(ExpectedBytes + ExpectedBytes / 2);
  }
  ToMemory = true;
  Start();
}

void tOutFile::RewriteToCompare(std::string_view Expected) {
  Abandon();
  Against = Expected;
  Compared = 0;
  Differs = false;
  Comparing = true;
  Start();
}

// The buffer stays with the writer for every later file it writes, and
// is left uninitialised: a small result touches only the pages it fills.
void tOutFile::Start() {
  if (!Buffer) {
    Buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
  }
  Used = 0;
  Limit = BufferSize;
  Sent = false;
  PendingCr = false;
  HeldBlanks = 0;
  Ended = false;
}

void tOutFile::WriteAny(std::string_view S) {
  if (Limit == 0) {
    RaiseIoError(EBADF);
  }
  if (Ended) {
    return;
  }
  if (HeldBlanks > 0 && !S.empty()) {
    const std::size_t Count = std::exchange(HeldBlanks, 0);
    if (S.front() != '\r' && S.front() != '\n') {
      WriteAny(std::string(Count, ' '));
    }
  }
  if (LineEnd == tLineEnd::Lf) {
    WriteTranslated(S);
  } else {
    Append(S);
  }
}

void tOutFile::Append(std::string_view S) {
  while (!S.empty()) {
    if (Used == BufferSize) {
      Flush();
    }
    const std::size_t n = std::min(S.size(), BufferSize - Used);
    std::memcpy(Buffer.get() + Used, S.data(), n);
    Used += n;
    S.remove_prefix(n);
  }
}

// A CR is held back until the next byte shows whether it starts a CR LF pair,
// which may arrive in the next call.
void tOutFile::WriteTranslated(std::string_view S) {
  if (S.empty()) {
    return;
  }
  if (PendingCr) {
    PendingCr = false;
    if (S.front() != '\n') {
      Append("\r");
    }
  }
  for (;;) {
    const std::size_t Cr = S.find('\r');
    if (Cr == std::string_view::npos) {
      Append(S);
      return;
    }
    Append(S.substr(0, Cr));
    if (Cr + 1 == S.size()) {
      PendingCr = true;
      return;
    }
    if (S[Cr + 1] != '\n') {
      Append("\r");
    }
    S.remove_prefix(Cr + 1);
  }
}

// The buffer is emptied before an error is raised, so that the bytes of a
// failed write are not offered to the file a second time.
void tOutFile::Flush() {
  const char* p = Buffer.get();
  std::size_t n = Used;
  Used = 0;
  if (ToMemory) {
    Memory.append(p, n);
    return;
  }
  if (Comparing) {
    Differs = Differs || n > Against.size() - Compared ||
              (n > 0 && std::memcmp(Against.data() + Compared, p, n) != 0);
    Compared += n;
    return;
  }
  while (n > 0) {
    const ssize_t Written = ::write(Fd, p, n);
    if (Written < 0) {
      if (errno == EINTR) {
        continue;
      }
      RaiseIoError(errno);
    }
    Sent = true;
    p += Written;
    n -= static_cast<std::size_t>(Written);
  }
}

void tOutFile::Close() {
  if (Limit == 0) {
    RaiseIoError(EBADF);
  }
  if (PendingCr) {
    PendingCr = false;
    Append("\r");
  }
  Flush();
  Limit = 0;
  ToMemory = false;
  Comparing = false;
  if (Fd >= 0) {
    const int Closing = Fd;
    Fd = -1;
    if (::close(Closing) != 0) {
      RaiseIoError(errno);
    }
  }
}

void tOutFile::Abandon() {
  Used = 0;
  Limit = 0;
  PendingCr = false;
  ToMemory = false;
  Comparing = false;
  CloseFd();
}

void tOutFile::CloseFd() {
  if (Fd >= 0) {
    ::close(Fd);
    Fd = -1;
  }
}

std::string tOutFile::TakeText() {
  if (ToMemory) {
    Close();
  }
  return std::move(Memory);
}

} // namespace trellin
