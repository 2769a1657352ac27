// Scratch directories, runs of trellin and of the window's run in child
// processes, and listings of what a run left behind.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

#include "app/reformat_run.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace trellin::robust {

namespace fs = std::filesystem;

/// Every entry of a directory tree by relative path: a file's bytes, "<dir>"
/// for a directory, "-> TARGET" for a symbolic link, "<special>" for any
/// other kind (never opened: a named pipe would block).
using tListing = std::map<std::string, std::string>;

/// A fresh directory that an unprivileged child may write, removed with
/// everything in it (and unmounted, if a file system was mounted on it).
class tScratch : public testing_support::tTempDir {
public:
  tScratch() : tTempDir(ForNobody) {}
  ~tScratch();
  tScratch(const tScratch&) = delete;
  tScratch& operator=(const tScratch&) = delete;

  /// Mounts a tmpfs with Options (size=, nr_inodes=) on the directory; false
  /// when the system does not allow it.
  bool MountTmpfs(const std::string& Options);
  tListing Listing() const;

private:
  bool Mounted = false;
};

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

/// The process in which a run takes place.
struct tChildSetup {
  /// Drop to user nobody when the tests run as root, so that permissions
  /// bind; a no-op for an ordinary user.
  bool Unprivileged = true;
  /// RLIMIT_FSIZE of the child (SIGXFSZ ignored, so writes fail with EFBIG).
  rlim_t FileSizeLimit = RLIM_INFINITY;
  /// Runs in the child, after the privileges are dropped, before the run.
  std::function<void()> Prepare;
};

struct tRunEnd {
  int Status = -1;     ///< exit status; -1 when the child did not exit
  std::string Message; ///< the command line's standard error, or the window's message
};

/// A run in a child process, started at construction; Finish waits for its
/// end. Children are forked from the test's one thread only: a fork while
/// another thread holds the allocator's lock would leave the child stuck.
class tChildRun {
public:
  tChildRun(const fs::path& Cwd, const tChildSetup& Setup,
            const std::function<int(int MessageFd)>& Body);
  ~tChildRun();
  tChildRun(const tChildRun&) = delete;
  tChildRun& operator=(const tChildRun&) = delete;

  tRunEnd Finish();

private:
  pid_t Child = -1;
  int MessageFd = -1;
};

/// The program Exe with Args in the directory Cwd, standard input and output
/// from and to /dev/null.
tChildRun StartProgram(const fs::path& Cwd, const std::string& Exe,
                       const std::vector<std::string>& Args, const tChildSetup& Setup);
/// `trellin -q File` in the directory Cwd.
tChildRun StartCommandLine(const fs::path& Cwd, const std::string& File, const tChildSetup& Setup);
/// The run that the window starts, on File in Cwd; Status 2 and the message
/// when it raised an error, as the window would show it, else 0.
tChildRun StartAsWindow(const fs::path& Cwd, const std::string& File, const tChildSetup& Setup,
                        const tProgressFn& Progress = {}, const tRunHooks& Hooks = {});

inline tRunEnd RunProgram(const fs::path& Cwd, const std::string& Exe,
                          const std::vector<std::string>& Args, const tChildSetup& Setup) {
  return StartProgram(Cwd, Exe, Args, Setup).Finish();
}
inline tRunEnd RunCommandLine(const fs::path& Cwd, const std::string& File,
                              const tChildSetup& Setup) {
  return StartCommandLine(Cwd, File, Setup).Finish();
}
inline tRunEnd RunAsWindow(const fs::path& Cwd, const std::string& File, const tChildSetup& Setup) {
  return StartAsWindow(Cwd, File, Setup).Finish();
}

/// A program of many lines, comments and blocks, so that a run fills buffers.
std::string SampleProgram(int Statements);

} // namespace trellin::robust
