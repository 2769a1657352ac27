// The texts of the four vocabularies, their reverse lookups and the code
// predicates.
#include "lexicon/word_tables.h"

#include <array>
#include <cstddef>

#include "lexicon/ascii_fold.h"

namespace trellin {

// Each table lists its words in the order of the matching enumeration in
// word_tables.h; index 0 is the "none" code.
// clang-format off
constexpr std::array<std::string_view, rwXor + 1> ReservedTexts = {
    "", "AND", "ARRAY", "AS", "ASM", "BEGIN", "CASE", "CLASS", "CONST", "CONSTRUCTOR",
    "DESTRUCTOR", "DIV", "DO", "DOWNTO", "ELSE", "END", "EXCEPT", "EXPORTS", "FILE", "FINALLY",
    "FOR", "FUNCTION", "GOTO", "IF", "IMPLEMENTATION", "IN", "INHERITED", "INITIALIZATION",
    "INLINE", "INTERFACE", "IS", "LABEL", "LIBRARY", "MOD", "NIL", "NOT", "OBJECT", "OF", "ON",
    "OR", "PACKED", "PROCEDURE", "PROGRAM", "PROPERTY", "RAISE", "RECORD", "REPEAT", "SET",
    "SHL", "SHR", "STRING", "THEN", "TO", "TRY", "TYPE", "UNIT", "UNTIL", "USES", "VAR",
    "WHILE", "WITH", "XOR"};

constexpr std::array<std::string_view, drAbstract + 1> DirectiveTexts = {
    "", "ABSOLUTE", "ASSEMBLER", "AT", "CDECL", "DEFAULT", "DYNAMIC", "EXPORT", "EXTERNAL",
    "FAR", "FORWARD", "INDEX", "INTERRUPT", "MESSAGE", "NAME", "NEAR", "NoDEFAULT", "OVERRIDE",
    "PRIVATE", "PROTECTED", "PUBLIC", "PUBLISHED", "READ", "RESIDENT", "STORED", "VIRTUAL", "WRITE",
    "ABSTRACT"};

constexpr std::array<std::string_view, syEllipsis + 1> SymbolTexts = {
    "", ":=", "@", ":", ",", "=", ">=", ">", "[", "<=", "(", "<",
    "-", "<>", ".", "+", "^", "..", "]", ")", ";", "/", "*",
    "+=", "-=", "*=", "/=", "<<", ">>", "><", "**", "..."};

constexpr std::array<std::string_view, tnWord + 1> TypeNameTexts = {
    "", "BOOLEAN", "BYTE", "CHAR", "COMP", "DOUBLE", "EXTENDED", "INTEGER",
    "LongINT", "PChar", "POINTER", "REAL", "ShortINT", "SINGLE", "WORD"};
// clang-format on

// Symbols are looked up exactly: one-character symbols through a table by
// character, the few two-character ones by comparison.
constexpr std::array<std::uint8_t, 256> OneCharSymbols = [] {
  std::array<std::uint8_t, 256> Codes{};
  for (std::size_t C = 1; C < SymbolTexts.size(); ++C)
    if (SymbolTexts[C].size() == 1)
      Codes[static_cast<unsigned char>(SymbolTexts[C][0])] = static_cast<std::uint8_t>(C);
  return Codes;
}();

namespace {

// The word tables are alphabetical up to Last; a word slipped out of place
// would shift every code after it. Words added after Last keep their codes.
template <std::size_t N>
constexpr bool IsAlphabetical(const std::array<std::string_view, N>& Texts,
                              std::size_t Last = N - 1) {
  for (std::size_t I = 2; I <= Last; ++I) {
    std::string_view A = Texts[I - 1], B = Texts[I];
    std::size_t K = 0;
    while (K < A.size() && K < B.size() && FoldChar(A[K]) == FoldChar(B[K]))
      ++K;
    bool Less = K < B.size() && (K == A.size() || FoldChar(A[K]) < FoldChar(B[K]));
    if (!Less)
      return false;
  }
  return true;
}
static_assert(IsAlphabetical(ReservedTexts) && ReservedTexts[rwEnd] == "END");
static_assert(IsAlphabetical(DirectiveTexts, drWrite) &&
              DirectiveTexts[drNoDefault] == "NoDEFAULT");
static_assert(IsAlphabetical(TypeNameTexts) && TypeNameTexts[tnLongInt] == "LongINT");
static_assert(SymbolTexts[syRange] == ".." && SymbolTexts[syStar] == "*");

// One index answers the case-insensitive lookups of all three word tables:
// an open-addressing table keyed by the folded word itself. A word of up to
// sixteen characters folds into two machine words, so a probe compares two
// integers and the length; a longer word is in no table. No word is in two
// tables and no table holds a word twice, so the first match is the one a
// search in code order would find.
struct tIndexSlot {
  tFoldedWord Key;
  WordTable Table = wtNone;
  std::uint8_t Code = 0;
};
constexpr std::size_t IndexBits = 9;
constexpr std::size_t IndexSize = std::size_t{1} << IndexBits;

constexpr std::size_t WordHash(const tFoldedWord& F) {
  const std::uint64_t Mix = (F.Lo * 0x9e3779b97f4a7c15u) ^ (F.Hi * 0xc2b2ae3d27d4eb4fu) ^ F.Length;
  return static_cast<std::size_t>((Mix * 0xff51afd7ed558ccdu) >> (64 - IndexBits));
}

constexpr std::string_view TableText(WordTable Table, std::uint8_t Code) {
  switch (Table) {
  case wtReserved:
    return ReservedTexts[Code];
  case wtDirective:
    return DirectiveTexts[Code];
  case wtTypeName:
    return TypeNameTexts[Code];
  case wtNone:
    break;
  }
  return {};
}

// Whether a key begins below the letters, as numbers do and no word of the
// tables does.
constexpr bool BelowLetters(const tFoldedWord& Key) {
  return (Key.Lo & 0xff) < 'A';
}

struct tWordIndex {
  std::array<tIndexSlot, IndexSize> Slots{};
  /// Every word fits a key and no two keys are equal.
  bool Valid = true;

  constexpr tWordIndex() {
    Add(wtReserved, ReservedTexts.size());
    Add(wtDirective, DirectiveTexts.size());
    Add(wtTypeName, TypeNameTexts.size());
  }

  constexpr void Add(WordTable Table, std::size_t N) {
    for (std::size_t Code = 1; Code < N; ++Code) {
      const auto C = static_cast<std::uint8_t>(Code);
      const tFoldedWord Key = FoldWord(TableText(Table, C));
      Valid = Valid && Key.Length != 0 && !BelowLetters(Key);
      std::size_t I = WordHash(Key);
      for (; Slots[I].Table != wtNone; I = (I + 1) % IndexSize)
        Valid = Valid && !(Slots[I].Key == Key);
      Slots[I] = {Key, Table, C};
    }
  }

  WordTable Find(const tFoldedWord& Key, std::uint8_t& Code) const {
    Code = 0;
    if (Key.Length == 0 || BelowLetters(Key)) // a number, mostly
      return wtNone;
    for (std::size_t I = WordHash(Key); Slots[I].Table != wtNone; I = (I + 1) % IndexSize) {
      if (Slots[I].Key == Key) {
        Code = Slots[I].Code;
        return Slots[I].Table;
      }
    }
    return wtNone;
  }
};

constexpr tWordIndex WordIndex;
static_assert(WordIndex.Valid);

bool FindIn(WordTable Table, std::string_view Word, std::uint8_t& Code) {
  if (FindWord(Word, Code) == Table)
    return true;
  Code = 0;
  return false;
}

constexpr std::array<std::uint8_t, 13> TwoCharSymbols = {
    syAssign,    syGreaterEqual, syLessEqual, syNotEqual,   syRange,   syAddAssign, sySubAssign,
    syMulAssign, syDivAssign,    syShiftLeft, syShiftRight, sySymDiff, syPower};

constexpr bool CoversTwoCharSymbols() {
  std::size_t N = 0;
  for (auto T : SymbolTexts)
    N += T.size() == 2;
  return N == TwoCharSymbols.size();
}
static_assert(CoversTwoCharSymbols());

constexpr tCodeSet DelphiReserved = CodeSet(
    {rwAs, rwClass, rwExcept, rwFinally, rwInitialization, rwIs, rwOn, rwProperty, rwRaise, rwTry});
constexpr tCodeSet DelphiDirectives =
    CodeSet({drAt, drCdecl, drDefault, drDynamic, drMessage, drNoDefault, drOverride, drProtected,
             drPublished, drRead, drStored, drWrite, drAbstract});
constexpr tCodeSet EndRemarkWords =
    CodeSet({rwCase, rwClass, rwConstructor, rwDestructor, rwFor, rwFunction, rwIf, rwLibrary,
             rwObject, rwProcedure, rwProgram, rwRecord, rwTry, rwUnit, rwWhile, rwWith});

} // namespace

WordTable FindWord(std::string_view Word, std::uint8_t& Code) {
  return WordIndex.Find(FoldWord(Word), Code);
}
WordTable FindWord(const tFoldedWord& Key, std::uint8_t& Code) {
  return WordIndex.Find(Key, Code);
}
bool FindReserved(std::string_view Word, std::uint8_t& Code) {
  return FindIn(wtReserved, Word, Code);
}
bool FindDirective(std::string_view Word, std::uint8_t& Code) {
  return FindIn(wtDirective, Word, Code);
}
bool FindTypeName(std::string_view Word, std::uint8_t& Code) {
  return FindIn(wtTypeName, Word, Code);
}

std::uint8_t LongSymbolCode(std::string_view Text) {
  if (Text == "(.") // the alternative bracket forms
    return syLBracket;
  if (Text == ".)")
    return syRBracket;
  if (Text == SymbolTexts[syEllipsis])
    return syEllipsis;
  std::uint8_t Code = 0;
  if (Text.size() == 2) {
    for (std::uint8_t C : TwoCharSymbols)
      if (SymbolTexts[C] == Text)
        Code = C;
  }
  return Code;
}

bool IsDelphiReserved(std::uint8_t Code) {
  return InSet(DelphiReserved, Code);
}
bool IsDelphiDirective(std::uint8_t Code) {
  return InSet(DelphiDirectives, Code);
}
bool IsEndRemarkWord(std::uint8_t Code) {
  return InSet(EndRemarkWords, Code);
}

// A text that begins with "$" is read as a directive, one that begins with
// a period is a control comment: neither is ever a remark.
tRemarkText RemarkTextOf(std::string_view Inner) {
  if (Inner.starts_with('$') || Inner.starts_with('.'))
    return tRemarkText::Kept;
  std::uint8_t Code = 0;
  if (FindReserved(Inner, Code))
    return IsEndRemarkWord(Code) ? tRemarkText::ClosingWord : tRemarkText::Kept;
  return Inner.find_first_of(" \r\n") == std::string_view::npos ? tRemarkText::OneWord
                                                                : tRemarkText::Kept;
}

} // namespace trellin
