// Tests of the word tables: texts, lookups and the Delphi and remark sets.
#include "lexicon/word_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace trellin {
namespace {

using FindFn = bool (*)(std::string_view, std::uint8_t&);
using TextFn = std::string_view (*)(std::uint8_t);

// One row binds a table's lookup to its text function, so a single loop can check that the two are
// inverse. Find returns whether the word is known and writes its code through the reference.
struct tTable {
  const char* Name;
  FindFn Find;
  TextFn Text;
  // The highest code that the round trip visits, which need not be the table's last: the symbol
  // row stops at 22, while FindSymbol also gives codes up to 31.
  std::uint8_t LastCode;
};

const tTable Tables[] = {
    {"reserved", FindReserved, ReservedText, 61},
    {"directive", FindDirective, DirectiveText, 26},
    {"symbol", FindSymbol, SymbolText, 22},
    {"type name", FindTypeName, TypeNameText, 14},
};

TEST(WordTables, EveryTextLooksUpToItsOwnCode) {
  for (const auto& T : Tables) {
    EXPECT_EQ(T.Text(0), "") << T.Name;
    for (unsigned C = 1; C <= T.LastCode; ++C) {
      // No word has code 0, so a lookup that forgets to write its result fails the comparison.
      std::uint8_t Found = 0;
      EXPECT_TRUE(T.Find(T.Text(C), Found)) << T.Name << " " << C;
      EXPECT_EQ(Found, C) << T.Name << " " << T.Text(C);
    }
  }
}

TEST(WordTables, EnumerationsNameTheirWords) {
  EXPECT_EQ(ReservedText(rwAnd), "AND");
  EXPECT_EQ(ReservedText(rwBegin), "BEGIN");
  EXPECT_EQ(ReservedText(rwEnd), "END");
  EXPECT_EQ(ReservedText(rwProcedure), "PROCEDURE");
  EXPECT_EQ(ReservedText(rwString), "STRING");
  EXPECT_EQ(ReservedText(rwXor), "XOR");
  // The number pins the end of the enumeration. A word added or dropped on one side only would
  // shift the later codes against their texts, and the checks by name would fail.
  EXPECT_EQ(rwXor, 61);
  EXPECT_EQ(DirectiveText(drAbsolute), "ABSOLUTE");
  EXPECT_EQ(DirectiveText(drForward), "FORWARD");
  EXPECT_EQ(DirectiveText(drNoDefault), "NoDEFAULT");
  EXPECT_EQ(DirectiveText(drWrite), "WRITE");
  EXPECT_EQ(drWrite, 26);
  EXPECT_EQ(DirectiveText(drAbstract), "ABSTRACT");
  // ABSTRACT comes after WRITE, at 27, although it would sort near the front, so the codes before
  // it do not follow from the alphabet alone.
  EXPECT_EQ(drAbstract, 27);
  EXPECT_EQ(SymbolText(syAssign), ":=");
  EXPECT_EQ(SymbolText(syLBracket), "[");
  EXPECT_EQ(SymbolText(syRange), "..");
  EXPECT_EQ(SymbolText(sySemicolon), ";");
  EXPECT_EQ(SymbolText(syStar), "*");
  EXPECT_EQ(syStar, 22);
  EXPECT_EQ(TypeNameText(tnBoolean), "BOOLEAN");
  EXPECT_EQ(TypeNameText(tnLongInt), "LongINT");
  EXPECT_EQ(TypeNameText(tnPChar), "PChar");
  EXPECT_EQ(TypeNameText(tnShortInt), "ShortINT");
  EXPECT_EQ(TypeNameText(tnWord), "WORD");
  EXPECT_EQ(tnWord, 14);
}

struct tLookup {
  FindFn Find;
  std::string Word;
  std::uint8_t Code; // 0: not found
};

TEST(WordTables, LookupsFoldAsciiLettersAndMatchWholeWords) {
  // BEGI and BEGINS lie one byte to either side of a real word. The bytes C9 and E9 differ by
  // 0x20, as the two cases of an ASCII letter do, yet must not fold. Words of another table, such
  // as "integer" among the reserved ones, are not found either.
  const tLookup Cases[] = {
      {FindReserved, "begin", 5},
      {FindReserved, "Begin", 5},
      {FindReserved, "BEGIN", 5},
      {FindReserved, "implementation", 24},
      {FindReserved, "BEGINS", 0},
      {FindReserved, "BEGI", 0},
      {FindReserved, "", 0},
      {FindReserved, "B\xC9GIN", 0}, // a Latin-1 capital where E belongs
      {FindReserved, "b\xE9gin", 0},
      {FindReserved, "integer", 0},
      {FindReserved, "implementationx", 0},
      {FindReserved, "IMPLEMENTATION_AND_MORE", 0},
      {FindDirective, "nodefault", 16},
      {FindDirective, "Write", 26},
      {FindDirective, "begin", 0},
      {FindTypeName, "longint", 8},
      {FindTypeName, "pchar", 9},
      {FindTypeName, "SHORTINT", 12},
      {FindTypeName, "string", 0},
  };
  for (const auto& C : Cases) {
    // The code starts at 99, which none of the cases expects, so a failed lookup must really write
    // 0 and not just leave the variable alone.
    std::uint8_t Code = 99;
    EXPECT_EQ(C.Find(C.Word, Code), C.Code != 0) << C.Word;
    EXPECT_EQ(Code, C.Code) << C.Word;
  }
}

TEST(WordTables, FindWordNamesTheTableOfAWord) {
  // FindWord takes no Delphi option: "Write" is reported as a directive although it belongs to the
  // Delphi set, and the caller has to apply the option.
  const std::tuple<std::string, WordTable, std::uint8_t> Cases[] = {
      {"begin", wtReserved, 5},
      {"LONGINT", wtTypeName, 8},
      {"Write", wtDirective, 26},
      {"MyValue", wtNone, 0},
      {"", wtNone, 0},
  };
  for (const auto& [Word, Table, Expected] : Cases) {
    std::uint8_t Code = 99;
    EXPECT_EQ(FindWord(Word, Code), Table) << Word;
    EXPECT_EQ(Code, Expected) << Word;
  }
}

TEST(WordTables, SymbolsAreFoundExactly) {
  // Nothing is trimmed or matched in part: ":=" has code 1, but with a space on either side it is
  // not found. Length and order count as well: two dots give 17, three give 31 and four nothing,
  // while "+=" is a symbol and "=+" is not.
  const std::pair<std::string, std::uint8_t> Cases[] = {
      {"..", 17}, {".", 14},  {"(.", 8},  {".)", 18}, {":=", 1},  {"<>", 13},  {"<=", 9},
      {"*", 22},  {"!", 0},   {" :=", 0}, {":= ", 0}, {"", 0},    {"(*", 0},   {"....", 0},
      {"+=", 23}, {"/=", 26}, {"<<", 27}, {"><", 29}, {"**", 30}, {"...", 31}, {"=+", 0},
  };
  for (const auto& [Text, Expected] : Cases) {
    std::uint8_t Code = 99;
    EXPECT_EQ(FindSymbol(Text, Code), Expected != 0) << Text;
    EXPECT_EQ(Code, Expected) << Text;
  }
}

// Each set is given by its words, so a set built from the wrong codes fails.
void ExpectSet(bool (*Pred)(std::uint8_t), TextFn Text, std::set<std::string> Words) {
  // All 256 byte values are tried, so a predicate must also answer false for codes that no word
  // has. Text is called for each of them and must therefore accept any byte.
  for (unsigned C = 0; C < 256; ++C) {
    const bool Member = C != 0 && Words.count(std::string(Text(C))) != 0;
    EXPECT_EQ(Pred(static_cast<std::uint8_t>(C)), Member) << C << " " << Text(C);
  }
}

// Codes above 61 have no reserved word, so they get an empty text here and never reach
// ReservedText. No expected set contains an empty word.
std::string_view ReservedOrNone(std::uint8_t C) {
  return C <= 61 ? ReservedText(C) : "";
}
// The bound is 27 because ABSTRACT is in the Delphi set. With 26 its text would come out empty,
// and the predicate's true answer would count as a failure.
std::string_view DirectiveOrNone(std::uint8_t C) {
  return C <= 27 ? DirectiveText(C) : "";
}

TEST(WordTables, CodeSetsHoldExactlyTheirWords) {
  // Each predicate must be paired with the text function of its own table, since code 26, for
  // instance, is WRITE only among the directives. Words are compared exactly, so they are spelled
  // as in the table, "NoDEFAULT" included.
  ExpectSet(IsDelphiReserved, ReservedOrNone,
            {"AS", "CLASS", "EXCEPT", "FINALLY", "INITIALIZATION", "IS", "ON", "PROPERTY", "RAISE",
             "TRY"});
  ExpectSet(IsDelphiDirective, DirectiveOrNone,
            {"AT", "CDECL", "DEFAULT", "DYNAMIC", "MESSAGE", "NoDEFAULT", "OVERRIDE", "PROTECTED",
             "PUBLISHED", "READ", "STORED", "WRITE", "ABSTRACT"});
  ExpectSet(IsEndRemarkWord, ReservedOrNone,
            {"CASE", "CLASS", "CONSTRUCTOR", "DESTRUCTOR", "FOR", "FUNCTION", "IF", "LIBRARY",
             "OBJECT", "PROCEDURE", "PROGRAM", "RECORD", "TRY", "UNIT", "WHILE", "WITH"});
}

} // namespace
} // namespace trellin
