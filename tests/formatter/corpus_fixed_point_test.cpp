// A result formats to itself: over every Pascal file of the Free Pascal
// sources, formatting the formatted text changes nothing, so that one run is
// enough and a check run after it finds nothing to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/reformat_run.h"
#include "support/fpc_corpus.h"

namespace {

using trellin::testing_support::FpcPascalFiles;
using trellin::testing_support::FpcSourceRoot;
using trellin::testing_support::ReadFileBytes;

/// The first line where two texts part, for the failure message.
std::string FirstDifferentLine(const std::string& A, const std::string& B) {
  std::size_t At = 0;
  while (At < A.size() && At < B.size() && A[At] == B[At])
    ++At;
  const std::size_t Start = A.rfind('\n', At) == std::string::npos ? 0 : A.rfind('\n', At) + 1;
  return A.substr(Start, A.find('\n', At) - Start) + "\n  becomes\n" +
         B.substr(Start, B.find('\n', At) - Start);
}

TEST(CorpusFixedPoint, AResultFormatsToItself) {
  int Checked = 0, Failures = 0;
  for (const auto& Path : FpcPascalFiles(1)) {
    const std::string Source = ReadFileBytes(Path);
    const std::string Name = std::filesystem::relative(Path, FpcSourceRoot).string();
    const std::string Once = trellin::ReformatText(Source, {});
    const std::string Twice = trellin::ReformatText(Once, {});
    ++Checked;
    if (Once != Twice && ++Failures <= 5)
      ADD_FAILURE() << Name << " changes when formatted again:\n"
                    << FirstDifferentLine(Once, Twice);
  }
  ASSERT_GT(Checked, 50) << "the fpc-source package is not installed";
  EXPECT_EQ(Failures, 0) << "of " << Checked << " files";
}

} // namespace
