// Runs chains of jobs on a few threads and reports them in number order.
#include "cli/job_pool.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace trellin {

namespace {

/// Hands out the chains and releases the reports in number order.
class tChainRunner {
public:
  tChainRunner(std::size_t Count, const std::vector<std::vector<std::size_t>>& Chains,
               const std::function<void(std::size_t, std::size_t)>& Work,
               const std::function<void(std::size_t)>& Report,
               const std::function<void(std::size_t)>& Retire)
      : Chains(Chains), Work(Work), Report(Report), Retire(Retire), Finished(Count, false) {}

  void Serve(std::size_t Worker) {
    // Each fetch of the atomic counter claims one chain for one worker, so a chain's jobs stay in
    // order on a single thread.
    for (std::size_t C = NextChain++; C < Chains.size(); C = NextChain++)
      for (const std::size_t Job : Chains[C]) {
        Work(Job, Worker);
        Finish(Job);
      }
    if (Retire)
      Retire(Worker);
  }

private:
  void Finish(std::size_t Job) {
    // Held through Report too, which keeps reports from overlapping but makes other finishing
    // workers wait for a slow one. It also guards the packed bits of Finished.
    const std::lock_guard Lock(Mutex);
    Finished[Job] = true;
    // If jobs 2 and 1 finish first, nothing is reported; job 0 then releases 0, 1 and 2. A number
    // absent from the chains would hold back every later report.
    while (NextReport < Finished.size() && Finished[NextReport])
      Report(NextReport++);
  }

  const std::vector<std::vector<std::size_t>>& Chains;
  const std::function<void(std::size_t, std::size_t)>& Work;
  const std::function<void(std::size_t)>& Report;
  const std::function<void(std::size_t)>& Retire;
  std::atomic<std::size_t> NextChain{0};
  std::mutex Mutex;
  std::vector<bool> Finished;
  std::size_t NextReport = 0;
};

} // namespace

std::size_t WorkerCount(unsigned Threads, const std::vector<std::vector<std::size_t>>& Chains) {
  // Eight threads and three chains give 3; no chains still give 1, for the caller's worker 0.
  return std::max<std::size_t>(std::min<std::size_t>(Threads, Chains.size()), 1);
}

void RunJobChains(std::size_t Count, const std::vector<std::vector<std::size_t>>& Chains,
                  unsigned Threads, const std::function<void(std::size_t, std::size_t)>& Work,
                  const std::function<void(std::size_t)>& Report,
                  const std::function<void(std::size_t)>& Retire,
                  const std::function<void()>& Start) {
  tChainRunner Runner(Count, Chains, Work, Report, Retire);
  const std::size_t Workers = WorkerCount(Threads, Chains);
  // Declared after Runner so that it is destroyed first: the jthread destructors join while Runner
  // and the caller's functions still exist.
  std::vector<std::jthread> Pool;
  for (std::size_t W = 1; W < Workers; ++W)
    Pool.emplace_back([&Runner, &Start, W] {
      if (Start)
        Start();
      Runner.Serve(W);
    });
  Runner.Serve(0);
}

} // namespace trellin
