// Scratch directories, child processes and listings of the robustness tests.
#include "robust_fixture.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/reformat_run.h"
#include "base/io_error.h"

namespace trellin::robust {

namespace {

using testing_support::Nobody;

// A single write may take only part of the text, so the loop resumes at Done; an error ends it
// silently and leaves the message short.
void WriteAll(int Fd, const std::string& S) {
  for (std::size_t Done = 0; Done < S.size();) {
    const ssize_t N = ::write(Fd, S.data() + Done, S.size() - Done);
    if (N <= 0)
      return;
    Done += static_cast<std::size_t>(N);
  }
}

// Returns at end of file, which a pipe reports only once every copy of its write end is closed, or
// at a read error.
std::string ReadAll(int Fd) {
  std::string S;
  char Chunk[4096];
  for (ssize_t N; (N = ::read(Fd, Chunk, sizeof Chunk)) > 0;)
    S.append(Chunk, static_cast<std::size_t>(N));
  return S;
}

/// Puts the child where the run should find itself; false when it cannot.
bool EnterSetup(const fs::path& Cwd, const tChildSetup& Setup) {
  if (::chdir(Cwd.c_str()) != 0)
    return false;
  // The group goes first: once setuid has given up root, setgid would be refused.
  if (Setup.Unprivileged && ::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
    return false;
  if (Setup.Prepare)
    Setup.Prepare();
  // An ignored signal stays ignored across execv, so this also holds for a program started by
  // StartProgram.
  std::signal(SIGXFSZ, SIG_IGN);
  // Set after Prepare, so that files Prepare writes are not cut off by the limit.
  const rlimit Limit{Setup.FileSizeLimit, Setup.FileSizeLimit};
  return ::setrlimit(RLIMIT_FSIZE, &Limit) == 0;
}

} // namespace

tScratch::~tScratch() {
  if (Mounted)
    ::umount2(Root().c_str(), MNT_DETACH);
}

bool tScratch::MountTmpfs(const std::string& Options) {
  // The mounted root hides the directory's own mode, and a child running as nobody must still be
  // able to create files in it. Files written before the mount are hidden too, so mount first.
  const std::string All = Options + ",mode=0777";
  Mounted = ::mount("trellin-test", Root().c_str(), "tmpfs", 0, All.c_str()) == 0;
  return Mounted;
}

tListing tScratch::Listing() const {
  tListing Entries;
  for (const auto& Entry : fs::recursive_directory_iterator(Root())) {
    const std::string Rel = Entry.path().lexically_relative(Root()).string();
    // Links are tested first because is_directory and is_regular_file follow them: a link to a
    // directory would be listed as "<dir>".
    if (Entry.is_symlink())
      Entries[Rel] = "-> " + fs::read_symlink(Entry.path()).string();
    else if (Entry.is_directory())
      Entries[Rel] = "<dir>";
    else if (Entry.is_regular_file())
      Entries[Rel] = ReadFileBytes(Entry.path());
    else
      Entries[Rel] = "<special>";
  }
  return Entries;
}

tChildRun::tChildRun(const fs::path& Cwd, const tChildSetup& Setup,
                     const std::function<int(int MessageFd)>& Body) {
  int Pipe[2];
  if (::pipe(Pipe) != 0)
    throw std::runtime_error("no pipe");
  Child = ::fork();
  // The child leaves only through _exit, so it never returns into the test or runs the parent's
  // destructors and exit handlers.
  if (Child == 0) {
    ::close(Pipe[0]);
    if (!EnterSetup(Cwd, Setup)) {
      WriteAll(Pipe[1], "cannot set the child up");
      ::_exit(127);
    }
    ::_exit(Body(Pipe[1]));
  }
  ::close(Pipe[1]);
  MessageFd = Pipe[0];
}

tChildRun::~tChildRun() {
  if (Child > 0)
    Finish();
}

tRunEnd tChildRun::Finish() {
  tRunEnd End;
  // Drain the pipe before waiting: a child with more output than the pipe holds would block in
  // write and never exit.
  End.Message = ReadAll(MessageFd);
  ::close(MessageFd);
  int Raw = 0;
  ::waitpid(Child, &Raw, 0);
  // Marks the child as reaped, so the destructor does not finish it a second time.
  Child = -1;
  // A child ended by a signal yields -1, which the kill tests expect.
  End.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  return End;
}

tChildRun StartProgram(const fs::path& Cwd, const std::string& Exe,
                       const std::vector<std::string>& Args, const tChildSetup& Setup) {
  // Capturing by reference is enough, since the child runs the body inside the constructor, while
  // the arguments still live.
  return tChildRun(Cwd, Setup, [&](int MessageFd) {
    const int Null = ::open("/dev/null", O_RDWR);
    ::dup2(Null, STDIN_FILENO);
    ::dup2(Null, STDOUT_FILENO);
    ::dup2(MessageFd, STDERR_FILENO);
    std::vector<char*> Argv{const_cast<char*>(Exe.c_str())};
    for (const std::string& Arg : Args)
      Argv.push_back(const_cast<char*>(Arg.c_str()));
    Argv.push_back(nullptr);
    ::execv(Exe.c_str(), Argv.data());
    // Reached only when execv fails; 127 already stands for a failed setup.
    return 126;
  });
}

tChildRun StartCommandLine(const fs::path& Cwd, const std::string& File, const tChildSetup& Setup) {
  return StartProgram(Cwd, TRELLIN_EXE, {"-q", File}, Setup);
}

tChildRun StartAsWindow(const fs::path& Cwd, const std::string& File, const tChildSetup& Setup,
                        const tProgressFn& Progress, const tRunHooks& Hooks) {
  return tChildRun(Cwd, Setup, [&](int MessageFd) {
    // Catching here turns a failed run into a message and status within the child.
    try {
      ReformatFile(File, tRunOptions{}, Progress, Hooks);
      return 0;
    } catch (const std::exception& E) {
      WriteAll(MessageFd, FailureMessage(E));
      return 2;
    }
  });
}

std::string SampleProgram(int Statements) {
  std::string S = "program Sample;\r\nvar i: integer;\r\nbegin\r\n";
  // With the three lines before and "end." after, 60 statements give 64 lines, the first testing
  // i>0 and the last i>59.
  for (int N = 0; N < Statements; ++N)
    S += "  if i>" + std::to_string(N) + " then i:=i-1 else begin i:=i+1 end; { step }\r\n";
  return S + "end.\r\n";
}

} // namespace trellin::robust
