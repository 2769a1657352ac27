// Whole-file reads and writes for the tests, byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace trellin::testing_support {

/// The bytes of a file; empty when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Out;
  Out << In.rdbuf();
  return Out.str();
}

/// Replaces the file's bytes with Text.
inline void WriteFileBytes(const std::filesystem::path& Path, std::string_view Text) {
  std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
}

} // namespace trellin::testing_support
