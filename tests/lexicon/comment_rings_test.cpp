// Tests of the comment rings that the token list keeps beside its tokens:
// hanging records, looking rings up in any order, taking and unhooking them.
#include "lexicon/token_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace trellin {
namespace {

class CommentRings : public ::testing::Test {
protected:
  void AppendSymbol() { List.Append(tToken::Coded(tkSymbol, sySemicolon)); }
  void Hang(const std::string& Text) {
    tComment* Rec = List.NewComment();
    Rec->Init(Text);
    List.HangComment(Rec);
  }
  /// The texts of the ring at Pos, first to last; empty when it has none.
  std::vector<std::string> Ring(std::int32_t Pos) {
    std::vector<std::string> Texts;
    const tComment* Last = List.CommentsOf(Pos);
    if (Last == nullptr)
      return Texts;
    const tComment* R = Last;
    do {
      R = R->Next;
      Texts.push_back(R->Text);
    } while (R != Last);
    return Texts;
  }

  tTokenList List;
};

using tTexts = std::vector<std::string>;

TEST_F(CommentRings, RingsKeepSourceOrderAndAnswerInAnyOrder) {
  // Tokens 2, 5 and 9 of ten have comments; 5 has three.
  for (std::int32_t Pos = 1; Pos <= 10; ++Pos) {
    AppendSymbol();
    if (Pos == 2 || Pos == 9)
      Hang("{" + std::to_string(Pos) + "}");
    if (Pos == 5)
      for (const char* Text : {"{a}", "{b}", "{c}"})
        Hang(Text);
  }
  const tTexts Expected[] = {{}, {}, {"{2}"}, {},      {}, {"{a}", "{b}", "{c}"},
                             {}, {}, {},      {"{9}"}, {}, {}};
  // In order, backwards, and in jumps that skip the slot after the last hit.
  const std::int32_t Orders[][6] = {{1, 2, 5, 9, 10, 11}, {11, 9, 5, 2, 0, -1}, {9, 2, 9, 5, 2, 5}};
  for (const auto& Order : Orders)
    for (std::int32_t Pos : Order)
      EXPECT_EQ(Ring(Pos), Expected[Pos < 0 ? 0 : Pos]) << "token " << Pos;
}

TEST_F(CommentRings, ATakenRingIsGoneAndTheOthersStay) {
  for (int I = 0; I < 3; ++I) {
    AppendSymbol();
    Hang("{" + std::to_string(I + 1) + "}");
  }
  const tComment* Taken = List.TakeComments(2);
  ASSERT_NE(Taken, nullptr);
  EXPECT_EQ(Taken->Text, "{2}");
  EXPECT_FALSE(List.ItemAt(2)->HasComments());
  EXPECT_EQ(List.CommentsOf(2), nullptr);
  EXPECT_EQ(List.TakeComments(2), nullptr);
  EXPECT_EQ(List.TakeComments(4), nullptr);
  EXPECT_EQ(Ring(1), tTexts{"{1}"});
  EXPECT_EQ(Ring(3), tTexts{"{3}"});
}

TEST_F(CommentRings, ADeletedTokensRingDoesNotPassToTheTokenBefore) {
  AppendSymbol();
  Hang("{kept}");
  AppendSymbol();
  Hang("{dropped}");
  List.DeleteLast();
  EXPECT_EQ(Ring(1), tTexts{"{kept}"});
  AppendSymbol();
  EXPECT_EQ(List.CommentsOf(2), nullptr);
  Hang("{new}");
  EXPECT_EQ(Ring(1), tTexts{"{kept}"});
  EXPECT_EQ(Ring(2), tTexts{"{new}"});
}

TEST_F(CommentRings, OnlyTheNewestRecordCanBeHung) {
  AppendSymbol();
  tComment* Older = List.NewComment();
  List.NewComment();
  EXPECT_THROW(List.HangComment(Older), std::logic_error);
  EXPECT_EQ(List.CommentsOf(1), nullptr);
}

} // namespace
} // namespace trellin
