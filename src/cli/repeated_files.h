// Drops the inputs of a call that name a file named before.
#pragma once

#include <vector>

#include "cli/source_files.h"

namespace trellin {

/// Removes every item whose file (the same device and inode, links
/// followed, as the items were collected) an earlier item names: "u.pas
/// ./u.pas" is one file, and a second run on it would make the first one's
/// result its backup.
void DropRepeatedFiles(std::vector<tSourceItem>& Items);

} // namespace trellin
