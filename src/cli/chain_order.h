// The order in which the chains of a parallel batch are started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cli/source_files.h"

namespace trellin {

/// The sizes of the items' files (0 for standard input and what cannot be
/// looked up), found on up to Threads threads: each lookup costs a few
/// microseconds, and a tree of thousands of files would hold back the
/// batch's first job for all of them.
std::vector<std::uintmax_t> FileSizes(const std::vector<tSourceItem>& Items, unsigned Threads);

/// Puts the chains holding the most bytes first, so that a large file starts
/// at once instead of ending the batch alone while the other threads wait.
/// Reports still come in file order; only the start order changes. Sizes
/// are the items' FileSizes.
void LargestChainsFirst(std::vector<std::vector<std::size_t>>& Chains,
                        const std::vector<std::uintmax_t>& Sizes);

} // namespace trellin
