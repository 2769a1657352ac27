// A temporary directory for the files of one test, removed with its contents.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace trellin {

class tTempDir {
public:
  tTempDir() {
    std::string Pattern =
        (std::filesystem::temp_directory_path() / "trellin-reader-XXXXXX").string();
    Path = mkdtemp(Pattern.data());
  }
  ~tTempDir() { std::filesystem::remove_all(Path); }
  tTempDir(const tTempDir&) = delete;
  tTempDir& operator=(const tTempDir&) = delete;

  /// Writes Bytes to the file Name in the directory and gives its path.
  std::string Write(const std::string& Name, const std::string& Bytes) const {
    const std::string File = (Path / Name).string();
    std::ofstream(File, std::ios::binary) << Bytes;
    return File;
  }
  std::filesystem::path Path;
};

} // namespace trellin
