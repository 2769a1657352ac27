// A temporary directory for run tests, and a way to run a step in a child
// process as an ordinary user, where file permissions apply even to root.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace trellin {

namespace fs = std::filesystem;

/// Every test gets a fresh directory that an unprivileged child may write.
class RunFixture : public testing::Test {
protected:
  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }
  std::vector<std::string> Listing() const;

  testing_support::tTempDir Temp{testing_support::tTempDir::ForNobody};
  const fs::path Dir = Temp.Root();
};

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

/// A source of many lines, so that both phases report progress.
std::string SampleSource();

/// Runs Body in a forked child (as user nobody when the tests run as root)
/// and gives back the string it returned.
std::string InChild(const std::function<std::string()>& Body, bool Unprivileged = true);

/// Runs Step and gives "ok", or the message of the EInOutError it raised;
/// either is marked when Step leaves a file descriptor open.
std::string Outcome(const std::function<void()>& Step);

} // namespace trellin
