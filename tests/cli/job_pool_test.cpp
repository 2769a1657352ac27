// The job pool: chains keep their order, reports come in job order.
#include "cli/job_pool.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace trellin {
namespace {

TEST(JobPool, ReportsInJobOrderAndChainsRunInOrder) {
  // Job 0 is the slowest, so the others finish before it on a second thread.
  const std::vector<std::vector<std::size_t>> Chains = {{0, 3}, {1}, {2, 4, 5}};
  for (const unsigned Threads : {1u, 3u, 8u}) {
    std::mutex Mutex;
    std::vector<std::size_t> Started, Reported;
    const auto Work = [&](std::size_t N) {
      {
        const std::lock_guard Lock(Mutex);
        Started.push_back(N);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(N == 0 ? 40 : 2));
    };
    RunJobChains(6, Chains, Threads, Work, [&](std::size_t N) { Reported.push_back(N); });

    EXPECT_EQ(Reported, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << Threads;
    auto Pos = [&](std::size_t N) { return std::find(Started.begin(), Started.end(), N); };
    EXPECT_LT(Pos(0), Pos(3)) << Threads;
    EXPECT_LT(Pos(2), Pos(4)) << Threads;
    EXPECT_LT(Pos(4), Pos(5)) << Threads;
  }
}

} // namespace
} // namespace trellin
