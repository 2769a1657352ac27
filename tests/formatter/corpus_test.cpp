// Whole-file properties of the formatter over real Pascal sources: the
// result holds the same program, the layout of the source does not matter,
// and formatting settles after two runs. The layout property takes the files
// that Delphi 1.0 could read; the others take every Pascal file, line
// comments and the later dialects' lexemes included.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/reformat_run.h"
#include "compare/program_compare.h"
#include "support/fpc_corpus.h"
#include "support/lexeme_joiner.h"

namespace {

using trellin::testing_support::FpcCorpus;
using trellin::testing_support::FpcPascalFiles;
using trellin::testing_support::LexemeJoiner;
using trellin::testing_support::ReadFileBytes;

/// Delphi 1.0 has no // comments; a file that uses them is another language
/// as far as the formatter is concerned.
bool IsDelphiOneSource(const std::string& Text) {
  return Text.find("//") == std::string::npos;
}

std::vector<std::string> CorpusTexts() {
  std::vector<std::string> Texts;
  for (const auto& Path : FpcCorpus(12)) {
    std::string Text = ReadFileBytes(Path);
    if (IsDelphiOneSource(Text))
      Texts.push_back(std::move(Text));
  }
  return Texts;
}

const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> Texts = CorpusTexts();
  return Texts;
}

struct tSourceFile {
  std::string Name; ///< the path below the fpc sources
  std::string Text;
};

std::vector<tSourceFile> PascalFileTexts() {
  std::vector<tSourceFile> Files;
  for (const auto& Path : FpcPascalFiles(12))
    Files.push_back({Path.lexically_relative(trellin::testing_support::FpcSourceRoot).string(),
                     ReadFileBytes(Path)});
  return Files;
}

/// Every Pascal file, as a current compiler reads it.
const std::vector<tSourceFile>& PascalFiles() {
  static const std::vector<tSourceFile> Files = PascalFileTexts();
  return Files;
}

std::string Format(std::string_view Text) {
  return trellin::ReformatText(Text, {});
}

TEST(Corpus, IsThere) {
  ASSERT_GT(Corpus().size(), 50u) << "the fpc-source package is not installed";
}

TEST(Corpus, ResultHoldsTheSameProgram) {
  int Failures = 0;
  for (const auto& Source : Corpus()) {
    const auto Difference = trellin::ComparePrograms(Source, Format(Source), true);
    if (!Difference.Same && ++Failures <= 5)
      ADD_FAILURE() << trellin::DescribeDifference(Difference) << "\nin a file starting "
                    << Source.substr(0, 200);
  }
  EXPECT_EQ(Failures, 0) << "of " << Corpus().size() << " files";
}

// The comparison reads line comments, the later dialects' numbers, names and
// symbols, and keeps stray characters: a result that a current compiler
// reads as another program, or whose line comment changed, fails it.
TEST(Corpus, EveryPascalFileKeepsItsProgram) {
  ASSERT_GT(PascalFiles().size(), 100u) << "the fpc-source package is not installed";
  int Failures = 0;
  for (const auto& [Name, Source] : PascalFiles()) {
    const auto Difference = trellin::ComparePrograms(Source, Format(Source), true);
    if (!Difference.Same && ++Failures <= 5)
      ADD_FAILURE() << Name << ": " << trellin::DescribeDifference(Difference);
  }
  EXPECT_EQ(Failures, 0) << "of " << PascalFiles().size() << " files";
}

TEST(Corpus, LayoutOfTheSourceDoesNotMatter) {
  int Checked = 0, Failures = 0;
  for (const auto& Source : Corpus()) {
    const LexemeJoiner OneLine(Source, " ");
    if (OneLine.HasVerbatim) // assembler and inline code are copied with their own layout
      continue;
    const std::string OneLineResult = Format(OneLine.Joined);
    if (OneLineResult == OneLine.Joined) // a fragment is written back as it stands
      continue;
    const LexemeJoiner OnePerLine(Source, "\n");
    ++Checked;
    if (OneLineResult != Format(OnePerLine.Joined) && ++Failures <= 5)
      ADD_FAILURE() << "layout changes the result of a file starting " << Source.substr(0, 200);
  }
  EXPECT_EQ(Failures, 0) << "of " << Checked << " files";
}

/// Formats each source three times and checks that at least 99 % of them
/// settle by the third run.
template <typename Texts, typename TextOf>
void ExpectSettlingAfterTwoRuns(const Texts& Sources, TextOf Text) {
  std::size_t SecondRunSame = 0, ThirdRunSame = 0;
  for (const auto& Source : Sources) {
    const std::string Once = Format(Text(Source));
    const std::string Twice = Format(Once);
    SecondRunSame += Twice == Once;
    ThirdRunSame += Format(Twice) == Twice;
  }
  const std::size_t Total = Sources.size();
  std::printf("formatting again leaves %zu of %zu results unchanged; a third run %zu\n",
              SecondRunSame, Total, ThirdRunSame);
  EXPECT_GE(ThirdRunSame * 100, Total * 99);
}

TEST(Corpus, FormattingSettlesAfterTwoRuns) {
  ExpectSettlingAfterTwoRuns(Corpus(), [](const std::string& Source) { return Source; });
}

TEST(Corpus, FormattingEveryPascalFileSettlesAfterTwoRuns) {
  ExpectSettlingAfterTwoRuns(PascalFiles(), [](const tSourceFile& File) { return File.Text; });
}

} // namespace
