// A fresh directory for the files of one test, removed with everything in it
// at the end, folders the test made read-only included.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace trellin::testing_support {

/// The user whom tests that run as root become to meet file permissions.
constexpr uid_t Nobody = 65534;

class tTempDir {
public:
  /// ForNobody: when the tests run as root, the directory belongs to user
  /// nobody, so that an unprivileged child may write in it.
  enum tOwner { ForThisUser, ForNobody };

  explicit tTempDir(tOwner Owner = ForThisUser) {
    std::string Pattern = (std::filesystem::temp_directory_path() / "trellin-XXXXXX").string();
    if (::mkdtemp(Pattern.data()) == nullptr)
      throw std::runtime_error("mkdtemp failed");
    Dir = Pattern;
    if (Owner == ForNobody && ::geteuid() == 0 && ::chown(Dir.c_str(), Nobody, Nobody) != 0)
      throw std::runtime_error("chown failed");
  }
  ~tTempDir() {
    namespace fs = std::filesystem;
    std::error_code Ignored;
    fs::permissions(Dir, fs::perms::owner_all, fs::perm_options::add, Ignored);
    for (const auto& Entry : fs::recursive_directory_iterator(Dir, Ignored))
      if (Entry.is_directory(Ignored) && !Entry.is_symlink(Ignored))
        fs::permissions(Entry.path(), fs::perms::owner_all, fs::perm_options::add, Ignored);
    fs::remove_all(Dir, Ignored);
  }
  tTempDir(const tTempDir&) = delete;
  tTempDir& operator=(const tTempDir&) = delete;

  const std::filesystem::path& Root() const { return Dir; }
  std::filesystem::path operator/(const std::string& Rel) const { return Dir / Rel; }
  /// Writes Bytes to the file Rel, creating its directories, and gives its
  /// path.
  std::string Write(const std::string& Rel, const std::string& Bytes) const {
    const std::filesystem::path File = Dir / Rel;
    std::filesystem::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << Bytes;
    return File.string();
  }

private:
  std::filesystem::path Dir;
};

} // namespace trellin::testing_support
