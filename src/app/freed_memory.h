// What becomes of the memory that a run frees.
#pragma once

namespace trellin {

/// Called once a file run is over, and before a batch starts its workers,
/// whose first files run side by side: from then on, memory that the
/// process frees stays with it for the next run, instead of going back to
/// the system and coming back as fresh pages that the kernel must fault in
/// and clear one by one. A process that reformats one file, in memory first
/// when it verifies, never keeps more than the allocator's own choices
/// would.
void KeepFreedMemory();

} // namespace trellin
