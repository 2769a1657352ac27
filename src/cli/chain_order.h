// The order in which the chains of a parallel batch are started.
#pragma once

#include <cstddef>
#include <vector>

#include "cli/source_files.h"

namespace trellin {

/// Puts the chains holding the most bytes first, so that a large file starts
/// at once instead of ending the batch alone while the other threads wait.
/// Reports still come in file order; only the start order changes. The
/// files' sizes are looked up on up to Threads threads.
void LargestChainsFirst(std::vector<std::vector<std::size_t>>& Chains,
                        const std::vector<tSourceItem>& Items, unsigned Threads);

} // namespace trellin
