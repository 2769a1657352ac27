// Helpers of the command-line tests: a temporary tree, small file access, and
// a run of an executable with its output captured.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace trellin::test {

/// A fresh directory, removed with everything in it at the end of the test.
class tTempTree : public testing_support::tTempDir {
public:
  /// Every file of the tree, by relative path, with its bytes.
  std::vector<std::pair<std::string, std::string>> Snapshot() const;
};

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

struct tRunResult {
  int Status = -1;
  std::string Out;
  std::string Err;
};

/// Runs Exe with Args in the directory Cwd, standard input from Input.
tRunResult RunProgram(const std::string& Exe, const std::vector<std::string>& Args,
                      const std::filesystem::path& Cwd, const std::string& Input = "");

/// The .pp files of the fpc sources' rtl/inc below 60 KB, sorted by name:
/// real Pascal of varied shapes for batches of files.
std::vector<std::filesystem::path> SmallRtlSources();

/// The shipped trellin.
inline tRunResult RunTrellin(const std::vector<std::string>& Args, const std::filesystem::path& Cwd,
                             const std::string& Input = "") {
  return RunProgram(TRELLIN_EXE, Args, Cwd, Input);
}

} // namespace trellin::test
