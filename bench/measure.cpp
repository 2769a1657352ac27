// Timing and memory figures for the benchmark.
#include "measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trellin::bench {

tTimes TimeRuns(int Runs, const std::function<void()>& Setup, const std::function<void()>& Work) {
  std::vector<double> Seconds;
  double Total = 0;
  for (int I = 0; I < Runs || (Total < MinTimedSeconds && I < MaxRuns); ++I) {
    Setup();
    const auto Start = std::chrono::steady_clock::now();
    Work();
    Seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    Total += Seconds.back();
  }
  std::sort(Seconds.begin(), Seconds.end());
  return {Seconds.front(), Seconds[Seconds.size() / 2]};
}

namespace {

constexpr std::string_view PeakOfOption = "--peak-of";

std::vector<char*> ArgPointers(const std::vector<std::string>& Argv) {
  std::vector<char*> Args;
  for (const auto& A : Argv)
    Args.push_back(const_cast<char*>(A.c_str()));
  Args.push_back(nullptr);
  return Args;
}

/// Runs Args with standard output sent to /dev/null; its peak resident set
/// in bytes, or 0 when it failed.
long SpawnAndWait(char* const* Args) {
  const pid_t Child = fork();
  if (Child == 0) {
    const int Null = open("/dev/null", O_WRONLY);
    dup2(Null, STDOUT_FILENO);
    execv(Args[0], Args);
    _exit(127);
  }
  int Status = 0;
  rusage Usage{};
  if (Child < 0 || wait4(Child, &Status, 0, &Usage) < 0 || !WIFEXITED(Status) ||
      WEXITSTATUS(Status) != 0)
    return 0;
  return Usage.ru_maxrss * 1024L;
}

} // namespace

// A child forked from the benchmark starts with the benchmark's own pages,
// which its peak would count. So the program is started from a fresh, small
// copy of the benchmark, which reports the peak through a pipe.
long RunProgram(const std::vector<std::string>& Argv) {
  int Pipe[2];
  if (pipe(Pipe) != 0)
    return 0;
  std::vector<std::string> Spawner{"/proc/self/exe", std::string(PeakOfOption)};
  Spawner.insert(Spawner.end(), Argv.begin(), Argv.end());
  const std::vector<char*> Args = ArgPointers(Spawner);
  const pid_t Child = fork();
  if (Child == 0) {
    dup2(Pipe[1], STDOUT_FILENO);
    execv(Args[0], Args.data());
    _exit(127);
  }
  close(Pipe[1]);
  char Reply[32] = {};
  std::size_t Got = 0;
  for (ssize_t N;
       Got < sizeof Reply - 1 && (N = read(Pipe[0], Reply + Got, sizeof Reply - 1 - Got)) > 0;)
    Got += static_cast<std::size_t>(N);
  close(Pipe[0]);
  int Status = 0;
  if (Child < 0 || waitpid(Child, &Status, 0) < 0)
    return 0;
  return std::atol(Reply);
}

// posix_spawn shares the benchmark's pages with the child until its exec,
// where a fork would copy the page tables of the benchmark's inputs first.
bool RunQuietly(const std::vector<std::string>& Argv) {
  const std::vector<char*> Args = ArgPointers(Argv);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t Child = 0;
  const int Failed = posix_spawn(&Child, Args[0], &Actions, nullptr, Args.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  int Status = 0;
  return Failed == 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) &&
         WEXITSTATUS(Status) == 0;
}

bool RunPeakOf(int Argc, char** Argv) {
  if (Argc < 3 || Argv[1] != PeakOfOption)
    return false;
  std::printf("%ld\n", SpawnAndWait(Argv + 2));
  return true;
}

} // namespace trellin::bench
