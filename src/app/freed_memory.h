// What becomes of the memory that a run frees.
#pragma once

namespace trellin {

/// Called once a run has written its result, before its storage is freed:
/// from then on, memory that the process frees stays with it for the next
/// run, instead of going back to the system and coming back as fresh pages
/// that the kernel must fault in and clear one by one. The first run of a
/// process, which alone has fresh memory to pay for anyway, keeps its peak.
void KeepFreedMemory();

} // namespace trellin
