// Pieces of real sources, as an editor holds a file that is being written:
// a file cut after half of its lines, its last third, and its middle third
// behind a program heading. However a cut falls (in a comment, a string, a
// statement), the result holds the same program as the piece and formats to
// itself.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/reformat_run.h"
#include "compare/program_compare.h"
#include "support/fpc_corpus.h"

namespace {

using trellin::testing_support::FpcPascalFiles;
using trellin::testing_support::FpcSourceRoot;
using trellin::testing_support::ReadFileBytes;

/// Where each line of Text starts, and its end.
std::vector<std::size_t> LineStarts(std::string_view Text) {
  std::vector<std::size_t> Starts{0};
  for (std::size_t At = Text.find('\n'); At != std::string_view::npos; At = Text.find('\n', At + 1))
    Starts.push_back(At + 1);
  Starts.push_back(Text.size());
  return Starts;
}

/// The lines of Text from the fraction From of them up to the fraction To.
std::string_view Lines(std::string_view Text, const std::vector<std::size_t>& Starts, double From,
                       double To) {
  const std::size_t Count = Starts.size() - 1;
  const std::size_t First = Starts[static_cast<std::size_t>(From * Count)];
  const std::size_t Last = Starts[static_cast<std::size_t>(To * Count)];
  return Text.substr(First, Last - First);
}

std::vector<std::string> Pieces(std::string_view Text) {
  const auto Starts = LineStarts(Text);
  return {std::string(Lines(Text, Starts, 0, 0.5)), std::string(Lines(Text, Starts, 2.0 / 3, 1)),
          "program P;\n" + std::string(Lines(Text, Starts, 1.0 / 3, 2.0 / 3))};
}

TEST(CorpusPieces, AResultHoldsThePieceAndFormatsToItself) {
  int Checked = 0, Failures = 0;
  for (const auto& Path : FpcPascalFiles(6)) {
    const std::string Name = Path.lexically_relative(FpcSourceRoot).string();
    for (const std::string& Piece : Pieces(ReadFileBytes(Path))) {
      const std::string Once = trellin::ReformatText(Piece, {});
      const auto Difference = trellin::ComparePrograms(Piece, Once, true);
      const bool Settled = trellin::ReformatText(Once, {}) == Once;
      ++Checked;
      if ((!Difference.Same || !Settled) && ++Failures <= 5)
        ADD_FAILURE() << "a piece of " << Name << ": "
                      << (Difference.Same ? "changes when formatted again"
                                          : trellin::DescribeDifference(Difference));
    }
  }
  ASSERT_GT(Checked, 50) << "the fpc-source package is not installed";
  EXPECT_EQ(Failures, 0) << "of " << Checked << " pieces";
}

} // namespace
