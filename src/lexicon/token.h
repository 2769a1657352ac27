// A token of the source: its kind, its word code or dictionary entry, and
// whether comments follow it.
#pragma once

#include <cstdint>
#include <string_view>

#include "lexicon/word_tables.h"

namespace trellin {

enum TokenKind : std::uint8_t {
  tkNone = 0,       ///< anchor for the comments before the first real token
  tkReserved = 1,   ///< Code is a ReservedCode
  tkDirective = 2,  ///< Code is a DirectiveCode
  tkTypeName = 3,   ///< Code is a TypeNameCode
  tkSymbol = 4,     ///< Code is a SymbolCode
  tkIdentifier = 5, ///< Entry is the dictionary entry of its text
  tkLiteral = 6,    ///< number, string or character constant; Entry as above
};

/// The characters that make up stray runs: they start no lexeme, save "%"
/// and "&" before the digits or name that they begin.
constexpr std::string_view StrayRunChars = "!?\\|~\"`}%&";

/// Whether Text, a literal's, is a stray run.
constexpr bool IsStrayRun(std::string_view Text) {
  return !Text.empty() && Text.find_first_not_of(StrayRunChars) == std::string_view::npos;
}

/// The Touches of a literal token for a stray run: whether the run touched
/// the lexeme or comment before it and the one after it in the source. Other
/// literals have none.
enum StrayTouch : std::uint8_t {
  stBefore = 1,
  stAfter = 2,
};

/// Two tokens of these kinds in a row need a blank between them.
constexpr bool IsWordKind(std::uint8_t Kind) {
  return Kind == tkReserved || Kind == tkDirective || Kind == tkTypeName || Kind == tkIdentifier ||
         Kind == tkLiteral;
}

/// One token in one 32-bit word: a large source holds a token every two or
/// three bytes. Its text comes from the word tables or the dictionary,
/// through the token list's GetText; its comments, when it has any, from the
/// list's CommentsOf.
///
/// The word's low bits hold the kind and the two marks that only one kind
/// each has (the END after an assembler block, a stray run's touches); the
/// high bits hold the code of a word or symbol, or the entry of an
/// identifier or literal, never both.
class tToken {
public:
  /// Entries at and above this bound do not fit in a token: the dictionary
  /// refuses to make them.
  static constexpr std::uint32_t EntryLimit = std::uint32_t{1} << 26;

  constexpr tToken() = default;
  /// The token of a word table or the symbol table, no flag set.
  static constexpr tToken Coded(TokenKind Kind, std::uint8_t Code) {
    return tToken(Kind | std::uint32_t{Code} << ValueShift);
  }
  /// An identifier or literal token bound to Entry, below EntryLimit.
  static constexpr tToken WithEntry(TokenKind Kind, std::uint32_t Entry) {
    return tToken(Kind | Entry << ValueShift);
  }

  constexpr TokenKind Kind() const { return static_cast<TokenKind>(Bits & KindMask); }
  /// The word or symbol code; for the other kinds the low byte of their
  /// entry, which no rule reads as a code.
  constexpr std::uint8_t Code() const { return static_cast<std::uint8_t>(Bits >> ValueShift); }
  /// The dictionary entry of an identifier or literal.
  constexpr std::uint32_t Entry() const { return Bits >> ValueShift; }
  void SetEntry(std::uint32_t Entry) { Bits = (Bits & ~ValueMask) | Entry << ValueShift; }

  /// A ring of comment records hangs on the token; the list holds it.
  constexpr bool HasComments() const { return (Bits & CommentsBit) != 0; }
  void SetHasComments(bool On) { Bits = On ? Bits | CommentsBit : Bits & ~CommentsBit; }
  /// Set on the END at which scanning resumed after an assembler block, so
  /// the formatter can tell the asm statement's END from a block's END.
  constexpr bool EndsAsm() const { return Kind() != tkLiteral && (Bits & EndsAsmBit) != 0; }
  /// For a word token only: on a literal the bit is one of its touches.
  void MarkEndsAsm() { Bits |= EndsAsmBit; }
  /// The StrayTouch bits of a literal that is a stray run; 0 for the others.
  constexpr std::uint8_t Touches() const {
    return Kind() == tkLiteral ? static_cast<std::uint8_t>((Bits & TouchMask) >> TouchShift) : 0;
  }
  /// For a literal only: on a word token the low touch bit marks its END.
  void SetTouches(std::uint8_t Touches) {
    Bits = (Bits & ~TouchMask) | (std::uint32_t{Touches} << TouchShift & TouchMask);
  }

  constexpr bool IsReservedIn(tCodeSet S) const { return Kind() == tkReserved && InSet(S, Code()); }
  constexpr bool IsDirectiveIn(tCodeSet S) const {
    return Kind() == tkDirective && InSet(S, Code());
  }
  constexpr bool IsSymbolIn(tCodeSet S) const { return Kind() == tkSymbol && InSet(S, Code()); }
  constexpr bool IsTypeNameIn(tCodeSet S) const {
    return Kind() == tkTypeName && Code() < 16 && InSet(S, Code());
  }
  constexpr bool IsReserved(std::uint8_t C) const { return Is(tkReserved, C); }
  constexpr bool IsDirective(std::uint8_t C) const { return Is(tkDirective, C); }
  constexpr bool IsSymbol(std::uint8_t C) const { return Is(tkSymbol, C); }

private:
  static constexpr std::uint32_t KindMask = 7;
  static constexpr std::uint32_t CommentsBit = 8;
  static constexpr std::uint32_t EndsAsmBit = 16; ///< word tokens only
  static constexpr unsigned TouchShift = 4;       ///< literals only, two bits
  static constexpr std::uint32_t TouchMask = 3u << TouchShift;
  static constexpr unsigned ValueShift = 6;
  static constexpr std::uint32_t ValueMask = ~std::uint32_t{0} << ValueShift;
  static_assert(tkLiteral <= KindMask && EntryLimit == std::uint32_t{1} << (32 - ValueShift));

  constexpr explicit tToken(std::uint32_t Bits) : Bits(Bits) {}
  /// One compare of the whole word, flags and marks masked off.
  constexpr bool Is(TokenKind K, std::uint8_t C) const {
    return (Bits & (KindMask | ValueMask)) == (K | std::uint32_t{C} << ValueShift);
  }

  std::uint32_t Bits = 0;
};

static_assert(sizeof(tToken) == 4, "a source holds millions of tokens");
static_assert(tToken::Coded(tkSymbol, syComma).Code() == syComma &&
              tToken::WithEntry(tkLiteral, tToken::EntryLimit - 1).Entry() ==
                  tToken::EntryLimit - 1 &&
              !tToken::Coded(tkReserved, rwEnd).EndsAsm() &&
              tToken::Coded(tkReserved, rwEnd).IsReserved(rwEnd));

/// The kind of token that the words of a table make.
constexpr TokenKind KindOfTable(WordTable Table) {
  switch (Table) {
  case wtReserved:
    return tkReserved;
  case wtDirective:
    return tkDirective;
  case wtTypeName:
    return tkTypeName;
  case wtNone:
    break;
  }
  return tkIdentifier;
}

} // namespace trellin
