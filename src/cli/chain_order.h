// The order in which the chains of a parallel batch are started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cli/source_files.h"

namespace trellin {

/// The sizes of the items' files as they were collected (0 for standard
/// input and what did not look up as a file).
std::vector<std::uintmax_t> FileSizes(const std::vector<tSourceItem>& Items);

/// Puts the chains holding the most bytes first, so that a large file starts
/// at once instead of ending the batch alone while the other threads wait.
/// Reports still come in file order; only the start order changes. Sizes
/// are the items' FileSizes.
void LargestChainsFirst(std::vector<std::vector<std::size_t>>& Chains,
                        const std::vector<std::uintmax_t>& Sizes);

} // namespace trellin
