// The Free Pascal sources installed on the machine, as test material: a
// deterministic sample by default, every file with TRELLIN_FULL_CORPUS=1.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace trellin::testing_support {

inline const std::filesystem::path FpcSourceRoot{"/usr/share/fpcsrc/3.2.2"};

/// The .pas and .pp files under the fpc sources, sorted by path; every
/// Stride-th of them unless the whole corpus is asked for.
inline std::vector<std::filesystem::path> FpcCorpus(std::size_t Stride) {
  std::vector<std::filesystem::path> Files;
  if (!std::filesystem::is_directory(FpcSourceRoot))
    return Files;
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(FpcSourceRoot)) {
    const auto Ext = Entry.path().extension();
    if (Entry.is_regular_file() && (Ext == ".pas" || Ext == ".pp"))
      Files.push_back(Entry.path());
  }
  std::sort(Files.begin(), Files.end());
  const char* Full = std::getenv("TRELLIN_FULL_CORPUS");
  if ((Full && std::string(Full) == "1") || Stride <= 1)
    return Files;
  std::vector<std::filesystem::path> Sample;
  for (std::size_t I = 0; I < Files.size(); I += Stride)
    Sample.push_back(Files[I]);
  return Sample;
}

} // namespace trellin::testing_support
