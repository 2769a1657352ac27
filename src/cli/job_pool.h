// A small pool of threads that works through chains of jobs and reports the
// finished jobs in the order of their numbers.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace trellin {

/// Jobs are numbered 0 to Count - 1 and grouped in chains: the chains run in
/// parallel on up to Threads threads, the jobs of one chain one after the
/// other in the chain's order. Work(N, W) runs job N on worker W, one of
/// the workers 0 to WorkerCount(Threads, Chains) - 1, each on a thread of
/// its own; a worker runs one job at a time. Report(N) is called for every
/// job N once N and every job numbered below it have finished, so in
/// ascending order and never for two jobs at once. Retire(W), when given, is
/// called on worker W's thread once no job is left for it, so that the
/// workers let go of what they kept for their jobs side by side. Start,
/// when given, is called first on each thread that the pool starts. With
/// one thread everything runs on the caller's thread as worker 0. Work must
/// not throw.
void RunJobChains(std::size_t Count, const std::vector<std::vector<std::size_t>>& Chains,
                  unsigned Threads, const std::function<void(std::size_t, std::size_t)>& Work,
                  const std::function<void(std::size_t)>& Report,
                  const std::function<void(std::size_t)>& Retire = {},
                  const std::function<void()>& Start = {});

/// How many workers RunJobChains starts for Threads and Chains.
std::size_t WorkerCount(unsigned Threads, const std::vector<std::vector<std::size_t>>& Chains);

} // namespace trellin
