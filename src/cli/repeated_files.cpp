// Finds the inputs that name one file twice.
#include "cli/repeated_files.h"

#include <set>
#include <sys/stat.h>
#include <utility>

namespace trellin {

void DropRepeatedFiles(std::vector<tSourceItem>& Items) {
  if (Items.size() < 2)
    return;
  std::set<std::pair<dev_t, ino_t>> Seen;
  std::erase_if(Items, [&Seen](const tSourceItem& Item) {
    struct stat St;
    if (Item.IsStdin || !Item.Error.empty() || ::stat(Item.Path.c_str(), &St) != 0)
      return false;
    return !Seen.emplace(St.st_dev, St.st_ino).second;
  });
}

} // namespace trellin
