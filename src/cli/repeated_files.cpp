// Finds the inputs that name one file twice.
#include "cli/repeated_files.h"

#include <set>
#include <utility>

namespace trellin {

void DropRepeatedFiles(std::vector<tSourceItem>& Items) {
  if (Items.size() < 2)
    return;
  std::set<std::pair<dev_t, ino_t>> Seen;
  std::erase_if(Items, [&Seen](const tSourceItem& Item) {
    return Item.Found && !Seen.emplace(Item.Found->Dev, Item.Found->Ino).second;
  });
}

} // namespace trellin
