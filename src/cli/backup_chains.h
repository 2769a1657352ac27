// Groups the inputs of a batch so that runs sharing a backup file never
// overlap.
#pragma once

#include <cstddef>
#include <vector>

#include "cli/source_files.h"

namespace trellin {

/// The job chains for Items: files whose runs would use the same backup
/// (UNIT1.PAS and UNIT1.DPR, or one file named twice) share a chain and keep
/// their order, so a parallel batch leaves the same files as a serial one.
/// Without backups (InPlace false) every item is a chain of its own.
std::vector<std::vector<std::size_t>> BackupChains(const std::vector<tSourceItem>& Items,
                                                   bool InPlace);

} // namespace trellin
