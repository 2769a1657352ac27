// The temporary directories and child processes of the run tests.
#include "run_fixture.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

#include "base/io_error.h"

namespace trellin {

namespace {

using testing_support::Nobody;

// Supplies the sample text, the directory listing and two wrappers that turn the end of a step
// into a string. InChild forks and runs Body in the child; since the processes share no memory,
// the string goes through a pipe, written by WriteAll and collected by ReadAllFd. Outcome is often
// called inside Body, because an exception cannot cross the process border but its message can.
void WriteAll(int Fd, const std::string& S) {
  for (std::size_t Done = 0; Done < S.size();) {
    const ssize_t N = ::write(Fd, S.data() + Done, S.size() - Done);
    if (N <= 0) {
      return;
    }
    Done += static_cast<std::size_t>(N);
  }
}

// Reads until end of file, which a pipe reports only once every copy of its write end is closed.
std::string ReadAllFd(int Fd) {
  std::string S;
  char Chunk[4096];
  for (ssize_t N; (N = ::read(Fd, Chunk, sizeof Chunk)) > 0;) {
    S.append(Chunk, static_cast<std::size_t>(N));
  }
  return S;
}

// The iterator's own descriptor is counted too, but equally in each call, so two counts can be
// compared.
std::ptrdiff_t OpenDescriptors() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

} // namespace

std::vector<std::string> RunFixture::Listing() const {
  std::vector<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Dir)) {
    Names.push_back(Entry.path().filename().string());
  }
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(Names.begin(), Names.end());
  return Names;
}

std::string SampleSource() {
  std::string S = "program Demo;\r\nvar i: integer;\r\nbegin\r\n";
  for (int Line = 0; Line < 100; ++Line) {
    S += "  i := i + " + std::to_string(Line) + "; { step }\r\n";
  }
  return S + "end.\r\n";
}

std::string InChild(const std::function<std::string()>& Body, bool Unprivileged) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) {
    return "no pipe";
  }
  const pid_t Child = ::fork();
  if (Child == 0) {
    ::close(Pipe[0]);
    std::string Result;
    // The group goes first, because after setuid() the process no longer has the right to change
    // it.
    if (Unprivileged && ::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
      Result = "cannot drop privileges";
    } else {
      Result = Body();
    }
    // The child then leaves through _exit(), so it runs none of the exit handlers inherited from
    // the test program.
    WriteAll(Pipe[1], Result);
    ::_exit(0);
  }
  ::close(Pipe[1]);
  // Read before waiting: a child blocked on a full pipe would never exit.
  std::string Result = ReadAllFd(Pipe[0]);
  ::close(Pipe[0]);
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  if (!WIFEXITED(Status)) {
    return "child died: " + Result;
  }
  return Result;
}

std::string Outcome(const std::function<void()>& Step) {
  const std::ptrdiff_t Before = OpenDescriptors();
  std::string Result = "ok";
  try {
    Step();
  } catch (const EInOutError& E) {
    Result = E.what();
  }
  if (OpenDescriptors() != Before) {
    Result += " (a descriptor was left open)";
  }
  return Result;
}

} // namespace trellin
