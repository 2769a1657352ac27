// The Free Pascal sources installed on the machine, as test material: a
// deterministic sample by default, every file with TRELLIN_FULL_CORPUS=1.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/file_bytes.h"

namespace trellin::testing_support {

inline const std::filesystem::path FpcSourceRoot{"/usr/share/fpcsrc/3.2.2"};

/// The files under the fpc sources whose extension is one of Extensions
/// and, with NonEmpty, that hold a byte, sorted by path; every Stride-th of
/// them unless the whole corpus is asked for.
inline std::vector<std::filesystem::path>
FpcFiles(std::initializer_list<std::string_view> Extensions, bool NonEmpty, std::size_t Stride) {
  std::vector<std::filesystem::path> Files;
  if (!std::filesystem::is_directory(FpcSourceRoot))
    return Files;
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(FpcSourceRoot)) {
    const auto Ext = Entry.path().extension().string();
    if (Entry.is_regular_file() &&
        std::find(Extensions.begin(), Extensions.end(), Ext) != Extensions.end() &&
        (!NonEmpty || Entry.file_size() > 0))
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

/// The .pas and .pp files under the fpc sources.
inline std::vector<std::filesystem::path> FpcCorpus(std::size_t Stride) {
  return FpcFiles({".pas", ".pp"}, false, Stride);
}

/// Every Pascal file under the fpc sources that is not empty: units,
/// programs, include files and project files.
inline std::vector<std::filesystem::path> FpcPascalFiles(std::size_t Stride) {
  return FpcFiles({".pas", ".pp", ".inc", ".dpr", ".lpr"}, true, Stride);
}

} // namespace trellin::testing_support
