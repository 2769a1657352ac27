// A token of the source: its kind, its word code or dictionary entry, and
// whether comments follow it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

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

/// The Code of a literal token for a stray run: whether the run touched the
/// lexeme or comment before it and the one after it in the source. Other
/// literals leave their Code at 0.
enum StrayTouch : std::uint8_t {
  stBefore = 1,
  stAfter = 2,
};

/// Two tokens of these kinds in a row need a blank between them.
constexpr bool IsWordKind(std::uint8_t Kind) {
  return Kind == tkReserved || Kind == tkDirective || Kind == tkTypeName || Kind == tkIdentifier ||
         Kind == tkLiteral;
}

/// One token. Kept small (8 bytes): a large source holds a token every two
/// or three bytes. Its text comes from the word tables or the dictionary,
/// through the token list's GetText; its comments, when it has any, from the
/// list's CommentsOf.
struct tToken {
  std::uint32_t Entry = 0; ///< dictionary entry (identifiers, literals)
  TokenKind Kind = tkNone;
  std::uint8_t Code = 0; ///< word or symbol code (reserved, directive, type, symbol)
  /// Set on the END at which scanning resumed after an assembler block, so
  /// the formatter can tell the asm statement's END from a block's END.
  bool EndsAsm = false;
  /// A ring of comment records hangs on the token; the list holds it.
  bool HasComments = false;

  bool IsReservedIn(tCodeSet S) const { return Kind == tkReserved && InSet(S, Code); }
  bool IsDirectiveIn(tCodeSet S) const { return Kind == tkDirective && InSet(S, Code); }
  bool IsSymbolIn(tCodeSet S) const { return Kind == tkSymbol && InSet(S, Code); }
  bool IsTypeNameIn(tCodeSet S) const { return Kind == tkTypeName && Code < 16 && InSet(S, Code); }
  bool IsReserved(std::uint8_t C) const { return Kind == tkReserved && Code == C; }
  bool IsDirective(std::uint8_t C) const { return Kind == tkDirective && Code == C; }
  bool IsSymbol(std::uint8_t C) const { return Kind == tkSymbol && Code == C; }
};

static_assert(sizeof(tToken) == 8, "a source holds millions of tokens");
static_assert(offsetof(tToken, Entry) == 0 && offsetof(tToken, Kind) == 4 &&
                  offsetof(tToken, Code) == 5,
              "MakeToken builds a token as one word of this layout");

/// The token of a kind with a code or an entry, neither flag set. Built as
/// one word where the layout allows: a token is appended for every lexeme,
/// and one store of it costs less than a store per field.
constexpr tToken MakeToken(TokenKind Kind, std::uint8_t Code, std::uint32_t Entry) {
  if (std::endian::native == std::endian::little && !std::is_constant_evaluated()) {
    const std::uint64_t Bits =
        std::uint64_t{Entry} | std::uint64_t{Kind} << 32 | std::uint64_t{Code} << 40;
    tToken T;
    std::memcpy(static_cast<void*>(&T), &Bits, sizeof T);
    return T;
  } else {
    tToken T;
    T.Entry = Entry;
    T.Kind = Kind;
    T.Code = Code;
    return T;
  }
}
static_assert(MakeToken(tkSymbol, syComma, 7).Code == syComma &&
              MakeToken(tkSymbol, syComma, 7).Entry == 7 && !MakeToken(tkNone, 0, 0).EndsAsm);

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
