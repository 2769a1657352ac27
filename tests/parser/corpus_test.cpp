// Parses real Pascal sources (the Free Pascal sources on the machine): no
// file may crash the parser, and every file must give tokens. A fixed sample
// by default; every file with TRELLIN_FULL_CORPUS=1.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parser/pascal_parser.h"

namespace trellin {
namespace {

namespace fs = std::filesystem;

constexpr const char* CorpusRoot = "/usr/share/fpcsrc/3.2.2";
constexpr std::size_t SampleSize = 300;

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> Files;
  std::error_code Error;
  for (fs::recursive_directory_iterator It(CorpusRoot, Error), End; !Error && It != End;
       It.increment(Error)) {
    const fs::path& Path = It->path();
    // An empty file rightly gives no token.
    if (It->is_regular_file() && It->file_size() > 0 &&
        (Path.extension() == ".pas" || Path.extension() == ".pp"))
      Files.push_back(Path);
  }
  std::sort(Files.begin(), Files.end()); // the sample must not depend on the directory order
  return Files;
}

bool FullCorpus() {
  const char* Full = std::getenv("TRELLIN_FULL_CORPUS");
  return Full != nullptr && std::string(Full) == "1";
}

std::vector<fs::path> Sample(const std::vector<fs::path>& Files) {
  if (FullCorpus() || Files.size() <= SampleSize)
    return Files;
  std::vector<fs::path> Chosen;
  const std::size_t Step = Files.size() / SampleSize;
  for (std::size_t I = 0; I < Files.size() && Chosen.size() < SampleSize; I += Step)
    Chosen.push_back(Files[I]);
  return Chosen;
}

TEST(ParserCorpus, EveryFileGivesTokens) {
  const std::vector<fs::path> Files = CorpusFiles();
  if (Files.empty())
    GTEST_SKIP() << "no Pascal sources under " << CorpusRoot;
  std::size_t Parsed = 0;
  for (const fs::path& File : Sample(Files)) {
    oPParser Parser;
    Parser.ScanFile(File.string());
    EXPECT_EQ(Parser.ErrorCode, 0) << File;
    EXPECT_GT(Parser.Tokens.Count(), 0) << File;
    ++Parsed;
  }
  std::printf("parsed %zu of %zu corpus files\n", Parsed, Files.size());
}

} // namespace
} // namespace trellin
