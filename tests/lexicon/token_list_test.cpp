// Tests of the token list: positions, texts of each kind, the comment pool
// and the current dictionary.
#include "lexicon/token_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace trellin {
namespace {

TEST(TokenList, EmptyListHasNoTokens) {
  tTokenList L;
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(L.First(), nullptr);
  EXPECT_EQ(L.Last(), nullptr);
  EXPECT_EQ(L.ItemAt(0), nullptr);
  EXPECT_EQ(L.ItemAt(1), nullptr);
  // Zero means "not in this list", which fits positions that start at one.
  EXPECT_EQ(L.IndexOf(nullptr), 0);
}

TEST(TokenList, PositionsAreOneBased) {
  tTokenList L, Other;
  for (std::uint8_t C : {syLParen, syComma, syRParen})
    L.Append(tToken::Coded(tkSymbol, C));
  // This token equals the second one of L in kind and code, so an IndexOf that compared values
  // instead of addresses would answer 2 for it.
  Other.Append(tToken::Coded(tkSymbol, syComma));
  tToken Loose;

  EXPECT_EQ(L.Count(), 3);
  EXPECT_EQ(L.ItemAt(1), L.First());
  EXPECT_EQ(L.ItemAt(2)->Code(), syComma);
  EXPECT_EQ(L.ItemAt(3), L.Last());
  EXPECT_EQ(L.ItemAt(0), nullptr);
  EXPECT_EQ(L.ItemAt(4), nullptr);
  EXPECT_EQ(L.ItemAt(-1), nullptr);
  EXPECT_EQ(L.IndexOf(L.First()), 1);
  EXPECT_EQ(L.IndexOf(L.Last()), 3);
  EXPECT_EQ(L.IndexOf(Other.First()), 0);
  EXPECT_EQ(L.IndexOf(&Loose), 0);
  // Stepping past the last token asks for position 4 of 3 and gets null, so a forward walk can end
  // on that.
  EXPECT_EQ(L.ItemAt(L.IndexOf(L.Last()) + 1), nullptr);

  L.DeleteLast();
  EXPECT_EQ(L.Count(), 2);
  EXPECT_EQ(L.Last()->Code(), syComma);
  L.DeleteLast();
  L.DeleteLast();
  EXPECT_EQ(L.First(), nullptr);
  EXPECT_EQ(L.Last(), nullptr);
}

TEST(TokenList, ReservedForASourceTheListNeverMoves) {
  // A source of N bytes has at most N tokens and the anchor.
  constexpr std::size_t SourceBytes = 5000;
  tTokenList L;
  L.ReserveFor(SourceBytes);
  // This token stands for the anchor. Its address is taken before the other 5000 are appended, so
  // any move of the storage would show in the comparison after the loop.
  L.Append(tToken{});
  const tToken* First = L.First();
  for (std::size_t I = 0; I < SourceBytes; ++I)
    L.Append(tToken::Coded(tkSymbol, sySemicolon));
  EXPECT_EQ(L.First(), First);
  EXPECT_EQ(L.Count(), static_cast<std::int32_t>(SourceBytes + 1));
}

TEST(Token, FlagsAndMarksLeaveTheCodeAndEntryAlone) {
  // The fields share one word: setting one must not show in another.
  for (const std::uint32_t Entry : {0u, 1u, 4711u, tToken::EntryLimit - 1}) {
    tToken T = tToken::WithEntry(tkLiteral, 0);
    // The flags are set before the entry and cleared after it, so both directions are tried: an
    // entry written over set flags, and flags changed beside a stored entry.
    T.SetTouches(stBefore | stAfter);
    T.SetHasComments(true);
    T.SetEntry(Entry);
    EXPECT_EQ(T.Entry(), Entry);
    EXPECT_EQ(T.Kind(), tkLiteral);
    EXPECT_EQ(T.Touches(), stBefore | stAfter);
    EXPECT_FALSE(T.EndsAsm()) << "a touch is no asm mark";
    T.SetTouches(stBefore);
    T.SetHasComments(false);
    EXPECT_EQ(T.Entry(), Entry);
    EXPECT_EQ(T.Touches(), stBefore);
    EXPECT_FALSE(T.HasComments());
  }
  tToken End = tToken::Coded(tkReserved, rwEnd);
  End.MarkEndsAsm();
  End.SetHasComments(true);
  EXPECT_TRUE(End.EndsAsm());
  EXPECT_TRUE(End.IsReserved(rwEnd));
  EXPECT_TRUE(End.IsReservedIn(CodeSet({rwEnd})));
  EXPECT_EQ(End.Touches(), 0);
  // The same number means different words in different tables, so the tests of a token must look
  // at its kind too. The next line does the same with an entry number equal to the code of END.
  EXPECT_FALSE(End.IsSymbol(rwEnd));
  EXPECT_FALSE(tToken::WithEntry(tkIdentifier, rwEnd).IsReserved(rwEnd));
}

TEST(TokenList, TextComesFromTheWordTablesOrTheDictionary) {
  tTokenList L;
  // The text is inserted into the dictionary of L because an entry number has meaning only
  // together with the dictionary that gave it.
  const tToken Ident = tToken::WithEntry(tkIdentifier, L.Dict().Insert("MyValue"));
  const tToken Cases[] = {tToken{},
                          tToken::Coded(tkReserved, rwBegin),
                          tToken::Coded(tkDirective, drNoDefault),
                          tToken::Coded(tkTypeName, tnLongInt),
                          tToken::Coded(tkSymbol, syAssign),
                          Ident};
  const char* Texts[] = {"", "BEGIN", "NoDEFAULT", "LongINT", ":=", "MyValue"};
  for (std::size_t I = 0; I < std::size(Cases); ++I)
    EXPECT_EQ(L.GetText(Cases[I]), Texts[I]) << I;
}

TEST(TokenList, CommentRecordsKeepTheirAddresses) {
  tTokenList L;
  tComment* First = L.NewComment();
  First->Init("{first}");
  for (int I = 0; I < 10000; ++I)
    L.NewComment()->Init("{more}");
  // The first record is read through its old pointer after 10000 more were made, so a pool that
  // moved its records would fail here.
  EXPECT_EQ(First->Text, "{first}");
  First->Done();
  EXPECT_EQ(First->Len(), 0u);
}

} // namespace
} // namespace trellin
