// The include files (.inc) of the Free Pascal sources installed on the
// machine, as test material beside the units and programs of fpc_corpus.h.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/fpc_corpus.h"

namespace trellin::testing_support {

/// The .inc files under the fpc sources, sorted by path.
inline std::vector<std::filesystem::path> FpcIncludeFiles() {
  std::vector<std::filesystem::path> Files;
  if (!std::filesystem::is_directory(FpcSourceRoot))
    return Files;
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(FpcSourceRoot))
    if (Entry.is_regular_file() && Entry.path().extension() == ".inc")
      Files.push_back(Entry.path());
  std::sort(Files.begin(), Files.end());
  return Files;
}

} // namespace trellin::testing_support
