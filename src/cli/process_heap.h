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

} // namespace trellin
