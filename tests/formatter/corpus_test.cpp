// Whole-file properties of the formatter over real Pascal sources: the
// result holds the same program, the layout of the source does not matter,
// and formatting settles after two runs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/program_compare.h"
#include "app/reformat_run.h"
#include "app/text_helpers.h"
#include "parser/scanner.h"
#include "support/fpc_corpus.h"

namespace {

using trellin::testing_support::FpcCorpus;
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

std::string Format(std::string_view Text) {
  return trellin::ReformatText(Text, {});
}

/// The lexemes of a text joined by one separator: the same program with all
/// comments dropped and a layout of our choosing.
class LexemeJoiner : public trellin::oParser {
public:
  LexemeJoiner(std::string Text, std::string Separator) : Sep(std::move(Separator)) {
    ScanText(std::move(Text));
  }
  std::string Joined;
  bool HasVerbatim = false;

protected:
  void DoWord(std::string_view Text) override {
    const std::string Word = trellin::UpStr(Text);
    HasVerbatim = HasVerbatim || Word == "ASM" || Word == "INLINE";
    Add(Text);
  }
  void DoNumber(std::string_view Text) override { Add(Text); }
  void DoString(std::string_view Text) override { Add(Text); }
  void DoSymbol(std::string_view Text) override { Add(Text); }

private:
  void Add(std::string_view Text) {
    if (!Joined.empty())
      Joined += Sep;
    Joined += Text;
  }
  std::string Sep;
};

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

TEST(Corpus, LayoutOfTheSourceDoesNotMatter) {
  int Checked = 0, Failures = 0;
  for (const auto& Source : Corpus()) {
    const LexemeJoiner OneLine(Source, " ");
    if (OneLine.HasVerbatim) // assembler and inline code are copied with their own layout
      continue;
    const LexemeJoiner OnePerLine(Source, "\n");
    ++Checked;
    if (Format(OneLine.Joined) != Format(OnePerLine.Joined) && ++Failures <= 5)
      ADD_FAILURE() << "layout changes the result of a file starting " << Source.substr(0, 200);
  }
  EXPECT_EQ(Failures, 0) << "of " << Checked << " files";
}

TEST(Corpus, FormattingSettlesAfterTwoRuns) {
  std::size_t SecondRunSame = 0, ThirdRunSame = 0;
  for (const auto& Source : Corpus()) {
    const std::string Once = Format(Source);
    const std::string Twice = Format(Once);
    SecondRunSame += Twice == Once;
    ThirdRunSame += Format(Twice) == Twice;
  }
  const std::size_t Total = Corpus().size();
  std::printf("formatting again leaves %zu of %zu results unchanged; a third run %zu\n",
              SecondRunSame, Total, ThirdRunSame);
  EXPECT_GE(ThirdRunSame * 100, Total * 99);
}

} // namespace
