// The heap of one command-line process, set up before its first run.
#pragma once

namespace trellin {

/// Lets the process's heap grow in large steps on huge pages: a call on one
/// large file otherwise spends much of its time on the kernel faulting in
/// and clearing fresh pages one by one. Blocks then come from the heap up to
/// the size of a step, and what a run frees stays there for the process's
/// later allocations instead of going back to the system. Only the command
/// line's own start calls it; a library caller keeps its own heap as it has
/// it.
void PrepareProcessHeap();

/// Puts the heap of the calling thread on huge pages as well: each thread
/// of a batch allocates from an arena of its own, which the process's heap
/// settings make large, and whose pages the kernel would otherwise fault in
/// 4 KB at a time for every thread. Called first on each worker thread of
/// the command line.
void PrepareThreadHeap();

} // namespace trellin
