// Tests of the token factory: classification of words, first-occurrence
// spelling and the joining of string pieces.
#include "lexicon/token_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trellin {
namespace {

// Each test gets a fresh list, fills it through the Add functions in source order, and reads the
// tokens back by one-based position. Tokens hold a code or a dictionary entry number rather than
// their spelling, so every text check goes through the list that made the token.
class TokenFactory : public ::testing::Test {
protected:
  // Index must lie in 1..Count, because ItemAt gives null outside that range and the result is
  // dereferenced here. Tests that could lose or gain a token therefore check the count first.
  std::string Text(std::int32_t Index) { return std::string(List.GetText(*List.ItemAt(Index))); }
  /// Hangs a record on the last token the way the parser's comment capture does.
  tComment* Hang(CommentKind Kind, std::string_view Body) {
    // Only the newest record can be hung, so a record must be hung before the next one is made.
    tComment* Rec = List.NewComment();
    Rec->Init(Body);
    Rec->Kind = Kind;
    List.HangComment(Rec);
    return Rec;
  }

  tTokenList List;
};

struct tWordCase {
  const char* Word;
  bool Delphi;
  TokenKind Kind;
  const char* Text;
};

TEST_F(TokenFactory, ClassifiesWordsByTableAndDelphiOption) {
  // Words found in a table take the table's spelling, so "longint" reads back as "LongINT". A
  // Delphi-only word without the option becomes an identifier and keeps the source spelling: "try"
  // stays "try", but "Try" with the option on gives "TRY".
  const tWordCase Cases[] = {
      {"begin", false, tkReserved, "BEGIN"},       {"Begin", true, tkReserved, "BEGIN"},
      {"BEGIN", true, tkReserved, "BEGIN"},        {"integer", true, tkTypeName, "INTEGER"},
      {"longint", false, tkTypeName, "LongINT"},   {"string", true, tkReserved, "STRING"},
      {"try", false, tkIdentifier, "try"},         {"Try", true, tkReserved, "TRY"},
      {"Class", false, tkIdentifier, "Class"},     {"override", false, tkIdentifier, "override"},
      {"override", true, tkDirective, "OVERRIDE"}, {"write", false, tkIdentifier, "write"},
      {"Write", true, tkDirective, "WRITE"},       {"nodefault", true, tkDirective, "NoDEFAULT"},
      {"private", false, tkDirective, "PRIVATE"},  {"virtual", true, tkDirective, "VIRTUAL"},
      {"far", false, tkDirective, "FAR"},          {"Name", false, tkDirective, "NAME"},
      {"Index", true, tkDirective, "INDEX"},       {"Writeln", true, tkIdentifier, "Writeln"},
      {"abstract", true, tkDirective, "ABSTRACT"}, {"Abstract", false, tkIdentifier, "Abstract"},
  };
  for (const auto& C : Cases) {
    // A list of its own keeps each case at one token and stops an identifier from taking the
    // spelling of an earlier case. The option is set before the word is added, because it decides
    // the kind of token that is made.
    tTokenList L;
    L.DelphiSyntax = C.Delphi;
    AddWordToken(C.Word, L);
    ASSERT_EQ(L.Count(), 1) << C.Word;
    EXPECT_EQ(L.Last()->Kind(), C.Kind) << C.Word << " delphi=" << C.Delphi;
    EXPECT_EQ(L.GetText(*L.Last()), C.Text) << C.Word << " delphi=" << C.Delphi;
  }
}

TEST_F(TokenFactory, CodesOfWordsAndSymbols) {
  AddWordToken("begin", List);
  AddWordToken("string", List);
  AddWordToken("integer", List);
  AddSymbolToken(":=", List);
  AddSymbolToken("!", List); // not a symbol of the table: no token
  // Five calls leave four tokens, so ":=" is at position 4 and still the last one.
  ASSERT_EQ(List.Count(), 4);
  EXPECT_TRUE(List.ItemAt(1)->IsReserved(rwBegin));
  EXPECT_TRUE(List.ItemAt(2)->IsReserved(rwString));
  EXPECT_TRUE(List.ItemAt(3)->IsTypeNameIn(CodeSet({tnInteger})));
  EXPECT_TRUE(List.ItemAt(4)->IsSymbol(syAssign));
}

TEST_F(TokenFactory, IdentifiersAndNumbersKeepTheirFirstSpelling) {
  // With the option off, "Try" is an identifier and goes through the dictionary, so the later
  // "TRY" reads back as "Try". With it on, both would be reserved words with the table's text.
  List.DelphiSyntax = false;
  for (const char* W : {"MyValue", "MYVALUE", "myvalue", "Try", "TRY"})
    AddWordToken(W, List);
  AddNumberToken("$FF", List);
  AddNumberToken("$ff", List);
  const std::vector<std::string> Expected = {"MyValue", "MyValue", "MyValue", "Try",
                                             "Try",     "$FF",     "$FF"};
  ASSERT_EQ(List.Count(), 7);
  for (std::int32_t I = 1; I <= 7; ++I)
    EXPECT_EQ(Text(I), Expected[I - 1]) << I;
  // Equal texts alone could come from two entries; equal entry numbers prove that the spellings
  // share one.
  EXPECT_EQ(List.ItemAt(1)->Entry(), List.ItemAt(3)->Entry());
  EXPECT_EQ(List.ItemAt(7)->Kind(), tkLiteral);
}

// Past the most words the cache holds, new names still bind to their first
// spelling and words still find their tables.
TEST_F(TokenFactory, ASourceOfVeryManyNamesKeepsFirstSpellings) {
  const auto NameOf = [](int I) { return "Name_" + std::to_string(I) + "x"; };
  constexpr int Names = 40000;
  for (int I = 0; I < Names; ++I)
    AddWordToken(NameOf(I), List);
  for (const char* W : {"NAME_39999X", "name_0X", "Value", "VALUE", "Begin"})
    AddWordToken(W, List);
  AddNumberToken("$AB", List);
  AddNumberToken("$ab", List);
  EXPECT_EQ(Text(Names + 1), "Name_39999x");
  EXPECT_EQ(List.ItemAt(Names + 1)->Entry(), List.ItemAt(Names)->Entry());
  EXPECT_EQ(Text(Names + 2), "Name_0x");
  EXPECT_EQ(Text(Names + 4), "Value");
  EXPECT_EQ(List.ItemAt(Names + 4)->Entry(), List.ItemAt(Names + 3)->Entry());
  EXPECT_EQ(List.ItemAt(Names + 5)->Kind(), tkReserved);
  EXPECT_EQ(Text(Names + 7), "$AB");
}

TEST_F(TokenFactory, StringConstantsAreWrittenAsRead) {
  AddStringToken("'Hello'", List);
  // The comma keeps the next string from joining the literal before it, and puts the three
  // constants at positions 1, 3 and 5.
  AddSymbolToken(",", List);
  AddStringToken("'HELLO'", List);
  AddSymbolToken(",", List);
  AddStringToken("'Hello'", List);
  EXPECT_EQ(Text(1), "'Hello'");
  EXPECT_EQ(Text(3), "'HELLO'");
  EXPECT_NE(List.ItemAt(1)->Entry(), List.ItemAt(3)->Entry());
  EXPECT_EQ(List.ItemAt(1)->Entry(), List.ItemAt(5)->Entry());
}

TEST_F(TokenFactory, PiecesJoinOntoAPrecedingLiteral) {
  // Nine calls make five tokens: the first three pieces become one literal, the semicolon is
  // second, "#13#10" third, the next semicolon fourth and "12'x'" fifth.
  AddStringToken("'abc'", List);
  AddStringToken("#13", List);
  AddStringToken("#10", List);
  AddSymbolToken(";", List);
  AddStringToken("#13", List);
  AddStringToken("#10", List);
  AddSymbolToken(";", List);
  AddNumberToken("12", List); // the join looks only at the kind before it
  AddStringToken("'x'", List);
  ASSERT_EQ(List.Count(), 5);
  EXPECT_EQ(Text(1), "'abc'#13#10");
  EXPECT_EQ(Text(3), "#13#10");
  EXPECT_EQ(Text(5), "12'x'");
  EXPECT_EQ(List.Last()->Kind(), tkLiteral);
}

TEST_F(TokenFactory, PiecesAfterOtherTokensStartNewLiterals) {
  AddWordToken("Chr", List);
  AddStringToken("'a'", List);
  AddSymbolToken(")", List);
  AddStringToken("'b'", List);
  // Neither the identifier nor the parenthesis is a literal, so each string after them starts its
  // own token and nothing is joined.
  ASSERT_EQ(List.Count(), 4);
  EXPECT_EQ(Text(2), "'a'");
  EXPECT_EQ(Text(4), "'b'");
}

TEST_F(TokenFactory, AJoinedConstantSharesTheEntryOfAnEqualOne) {
  AddStringToken("'a'", List);
  AddStringToken("#9", List);
  // A growing text meets an equal entry only once it is settled, so each constant is followed by
  // another token before the entries are compared.
  AddSymbolToken(",", List);
  AddStringToken("'a'", List);
  AddStringToken("#9", List);
  AddSymbolToken(",", List);
  EXPECT_EQ(List.ItemAt(1)->Entry(), List.ItemAt(3)->Entry());
  EXPECT_EQ(List.Dict().Find("'a'#9"), List.ItemAt(1)->Entry());
}

TEST_F(TokenFactory, ALongConstantKeepsAllItsText) {
  std::string Expected;
  for (int I = 0; I < 100000; ++I) {
    AddStringToken("#7", List);
    Expected += "#7";
  }
  AddSymbolToken(";", List);
  // All 100000 pieces form one token and the semicolon is the other. The semicolon is a coded
  // token, so it adds nothing to the dictionary count below.
  ASSERT_EQ(List.Count(), 2);
  EXPECT_EQ(Text(1), Expected);
  // Only the first piece and the whole constant are entries, not every step.
  EXPECT_EQ(List.Dict().Count(), 2u);
}

TEST_F(TokenFactory, CommentsBetweenPiecesMoveToTheJoinedLiteral) {
  AddStringToken("'a'", List);
  // The pointer is kept for the ring check below; it stays good because records do not move when
  // more are made.
  tComment* Rec = Hang(ckAtColumn, "{one}");
  AddStringToken("#13", List);
  Hang(ckAtColumn, "{two}");
  AddStringToken("#10", List);
  ASSERT_EQ(List.Count(), 1);
  EXPECT_EQ(Text(1), "'a'#13#10");
  const tComment* Ring = List.CommentsOf(1);
  ASSERT_NE(Ring, nullptr);
  // CommentsOf gives the last record of a circular ring, so its Next is the first. Here the ring
  // runs from "{two}" to "{one}" and back, which shows both order and closure.
  EXPECT_EQ(Ring->Next, Rec);
  EXPECT_EQ(Rec->Next->Text, "{two}");
}

TEST_F(TokenFactory, DirectivesBetweenPiecesKeepTheConstantsApart) {
  AddStringToken("'a.dll'", List);
  Hang(ckOwnLine, "{$ELSE}");
  AddStringToken("'b.so'", List);
  // An own-line record after pieces have already joined stops the next one.
  AddStringToken("#0", List);
  // A record at a column would not stop a join by itself; the own-line record after it does.
  // Hanging both shows that the harmless one does not hide the other.
  Hang(ckAtColumn, "{note}");
  Hang(ckOwnLine, "{$ENDIF}");
  AddStringToken("#1", List);
  ASSERT_EQ(List.Count(), 3);
  EXPECT_EQ(Text(1), "'a.dll'");
  EXPECT_EQ(Text(2), "'b.so'#0");
  EXPECT_EQ(Text(3), "#1");
  // The directive stays with the literal it was hung on, and the literal started after it begins
  // with no ring.
  EXPECT_NE(List.CommentsOf(1), nullptr);
  EXPECT_EQ(List.CommentsOf(3), nullptr);
}

} // namespace
} // namespace trellin
