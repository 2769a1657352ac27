// What becomes of the memory that a run frees.
#pragma once

namespace trellin {

/// Called once a file run is over, and by the command line as it starts:
/// from then on, memory that the process frees stays with it for its later
/// allocations, instead of going back to the system and coming back as fresh
/// pages that the kernel must fault in and clear one by one.
void KeepFreedMemory();

} // namespace trellin
