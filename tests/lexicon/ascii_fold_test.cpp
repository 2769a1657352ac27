// Tests of the folded keys of words: the loads that build them at run time
// must give what folding byte by byte gives, at every length.
#include "lexicon/ascii_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace trellin {
namespace {

// The key of W folded byte by byte, as the word tables' keys are made.
tFoldedWord KeyByBytes(std::string_view W) {
  tFoldedWord F;
  if (W.empty() || W.size() > MaxFoldedLength)
    return F;
  F.Length = static_cast<std::uint8_t>(W.size());
  for (std::size_t I = W.size(); I-- > 0;) {
    std::uint64_t& Half = I < 8 ? F.Lo : F.Hi;
    Half = Half << 8 | static_cast<unsigned char>(FoldChar(W[I]));
  }
  return F;
}

TEST(AsciiFold, KeysOfEveryLengthMatchAByteByByteFold) {
  // Distinct bytes in each place, so that a byte loaded into the wrong
  // place, or twice, shows.
  const std::string Text = "aB1_cD2$eF3.gH4zQ9";
  for (std::size_t Length = 0; Length <= Text.size(); ++Length) {
    const std::string_view W = std::string_view(Text).substr(0, Length);
    EXPECT_EQ(FoldWord(W), KeyByBytes(W)) << W;
    EXPECT_EQ(FoldName(W), KeyByBytes(W)) << W;
    // The same text away from the start of its buffer.
    const std::string Shifted = "#" + std::string(W);
    EXPECT_EQ(FoldWord(std::string_view(Shifted).substr(1)), KeyByBytes(W)) << W;
  }
}

} // namespace
} // namespace trellin
