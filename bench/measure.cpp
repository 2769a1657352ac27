// Timing and memory figures for the benchmark.
#include "measure.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trellin::bench {

tTimes TimeRuns(int Runs, const std::function<void()>& Setup, const std::function<void()>& Work) {
  std::vector<double> Seconds;
  for (int I = 0; I < Runs; ++I) {
    Setup();
    const auto Start = std::chrono::steady_clock::now();
    Work();
    Seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
  }
  std::sort(Seconds.begin(), Seconds.end());
  return {Seconds.front(), Seconds[Seconds.size() / 2]};
}

long RunProgram(const std::vector<std::string>& Argv) {
  const pid_t Child = fork();
  if (Child == 0) {
    const int Null = open("/dev/null", O_WRONLY);
    dup2(Null, STDOUT_FILENO);
    std::vector<char*> Args;
    for (const auto& A : Argv)
      Args.push_back(const_cast<char*>(A.c_str()));
    Args.push_back(nullptr);
    execv(Args[0], Args.data());
    _exit(127);
  }
  int Status = 0;
  rusage Usage{};
  if (Child < 0 || wait4(Child, &Status, 0, &Usage) < 0 || !WIFEXITED(Status) ||
      WEXITSTATUS(Status) != 0)
    return 0;
  return Usage.ru_maxrss * 1024L;
}

} // namespace trellin::bench
