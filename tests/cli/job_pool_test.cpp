// The job pool: chains keep their order, reports come in job order, and a
// worker, whose storage its jobs share, runs one job at a time, retires
// once, after its last, and has its thread started before its first.
#include "cli/job_pool.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

#include <gtest/gtest.h>

namespace trellin {
namespace {

TEST(JobPool, ReportsInJobOrderAndChainsRunInOrder) {
  // Job 0 is the slowest, so the others finish before it on a second thread.
  const std::vector<std::vector<std::size_t>> Chains = {{0, 3}, {1}, {2, 4, 5}};
  for (const unsigned Threads : {1u, 3u, 8u}) {
    std::mutex Mutex;
    std::vector<std::size_t> Started, Reported, Retired;
    std::set<std::thread::id> StartedThreads, WorkerThreads;
    const std::size_t Workers = WorkerCount(Threads, Chains);
    std::set<std::size_t> Busy;
    bool Shared = false;
    const auto Work = [&](std::size_t N, std::size_t W) {
      {
        const std::lock_guard Lock(Mutex);
        Started.push_back(N);
        Shared = !Busy.insert(W).second || W >= Workers ||
                 std::count(Retired.begin(), Retired.end(), W) > 0 || Shared;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(N == 0 ? 40 : 2));
      const std::lock_guard Lock(Mutex);
      Busy.erase(W);
    };
    const auto Retire = [&](std::size_t W) {
      const std::lock_guard Lock(Mutex);
      Retired.push_back(W);
      if (W > 0)
        WorkerThreads.insert(std::this_thread::get_id());
    };
    const auto Start = [&] {
      const std::lock_guard Lock(Mutex);
      EXPECT_TRUE(StartedThreads.insert(std::this_thread::get_id()).second);
    };
    RunJobChains(
        6, Chains, Threads, Work, [&](std::size_t N) { Reported.push_back(N); }, Retire, Start);

    EXPECT_EQ(Reported, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << Threads;
    EXPECT_FALSE(Shared) << Threads;
    EXPECT_EQ(Workers, std::min<std::size_t>(Threads, Chains.size()));
    std::sort(Retired.begin(), Retired.end());
    std::vector<std::size_t> EachWorker(Workers);
    std::iota(EachWorker.begin(), EachWorker.end(), 0);
    EXPECT_EQ(Retired, EachWorker) << Threads;
    // Only the threads the pool starts, each once; the caller's is its own.
    EXPECT_EQ(StartedThreads, WorkerThreads) << Threads;
    EXPECT_EQ(StartedThreads.size(), Workers - 1) << Threads;
    EXPECT_EQ(StartedThreads.count(std::this_thread::get_id()), 0u) << Threads;
    auto Pos = [&](std::size_t N) { return std::find(Started.begin(), Started.end(), N); };
    EXPECT_LT(Pos(0), Pos(3)) << Threads;
    EXPECT_LT(Pos(2), Pos(4)) << Threads;
    EXPECT_LT(Pos(4), Pos(5)) << Threads;
  }
}

} // namespace
} // namespace trellin
