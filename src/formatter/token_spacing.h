// The blanks a token is written with: those of its own kind, and the one
// that keeps it from joining the line's last lexeme.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexicon/ascii_fold.h"
#include "lexicon/token.h"

namespace trellin {

namespace token_spacing {

/// The later dialects' assignments are spaced as ":=" is, and their shifts
/// as SHL and SHR are.
constexpr tCodeSet SpacedSymbols =
    CodeSet({syAssign, syGreaterEqual, syGreater, syLessEqual, syNotEqual, syAddAssign, sySubAssign,
             syMulAssign, syDivAssign, syShiftLeft, syShiftRight});
/// Among statements "=" compares, so it is spaced too.
constexpr tCodeSet SpacedStatementSymbols = SpacedSymbols | CodeSet({syEqual});
constexpr tCodeSet SpacedWords = CodeSet(
    {rwAnd, rwAs, rwDiv, rwDownto, rwIn, rwIs, rwMod, rwNot, rwOr, rwShl, rwShr, rwTo, rwXor});
/// Whether T, loaded with kind Kind, is a word written with blanks or one
/// of Symbols, the symbols written with blanks where it stands.
constexpr bool IsSpaced(std::uint8_t Kind, const tToken& T, tCodeSet Symbols) {
  if (Kind == tkSymbol)
    return T.IsSymbolIn(Symbols);
  return Kind == tkReserved && T.IsReservedIn(SpacedWords);
}

/// Whether T, loaded with kind Kind, is written with blanks of its own in
/// some section. The statements' symbols hold every spaced symbol.
constexpr bool MayBeSpaced(std::uint8_t Kind, const tToken& T) {
  static_assert((SpacedSymbols & ~SpacedStatementSymbols) == 0);
  return IsSpaced(Kind, T, SpacedStatementSymbols);
}

constexpr bool IsEndOfWord(char Ch) {
  return (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z') || (Ch >= '0' && Ch <= '9') ||
         Ch == '_' || Ch == '\'';
}

// Whether two characters join is asked for every token written, so it is
// answered from two tables: the class of the line's last character, and the
// classes after which a first character joins.
using tJoinClasses = std::uint16_t;
constexpr tJoinClasses AfterWord = 1, AfterPeriod = 2, AfterColon = 4, AfterAngle = 8,
                       AfterLParen = 16, AfterDigit = 32, AfterDollar = 64, AfterNumberSign = 128,
                       AfterStar = 256, AfterSlash = 512, AfterStrayBrace = 1024,
                       AfterNumberPeriod = 2048;
/// Classes that only the last character of a literal has: the "}" that
/// ends a stray run, the period that ends a number ("26."). The "}" of a
/// remark or level mark and the period of a qualified name join neither.
constexpr tJoinClasses LiteralOnly = AfterStrayBrace | AfterNumberPeriod;

/// Characters that join the characters of words as a word's own do: the
/// bytes of names from 128 up, and the characters kept in stray runs, which
/// would run into one another or give a "%" or "&" the digits or name of a
/// number or escaped name. The "}" that ends a remark is left out: no stray
/// run is written after one without a blank.
constexpr bool JoinsAsWord(int Ch) {
  return Ch >= 128 ||
         std::string_view("!?\\|~\"`%&").find(static_cast<char>(Ch)) != std::string_view::npos;
}

constexpr std::array<tJoinClasses, 256> LastCharClass = [] {
  std::array<tJoinClasses, 256> Class{};
  for (int Ch = 0; Ch < 256; ++Ch)
    if (IsEndOfWord(static_cast<char>(Ch)) || JoinsAsWord(Ch))
      Class[Ch] = AfterWord;
  for (int Ch = '0'; Ch <= '9'; ++Ch)
    Class[Ch] |= AfterDigit;
  Class['.'] = AfterPeriod | AfterNumberPeriod;
  // "+" and "-" join "=" as ":" does, in the later dialects' "+=" and "-=".
  Class[':'] = Class['+'] = Class['-'] = AfterColon;
  Class['<'] = Class['>'] = AfterAngle;
  Class['('] = AfterLParen;
  Class['*'] = AfterStar;
  Class['/'] = AfterSlash;
  Class['}'] = AfterStrayBrace;
  // A "$" or "#" still waiting for its digits.
  Class['$'] = AfterDollar;
  Class['#'] = AfterNumberSign;
  return Class;
}();

constexpr std::array<tJoinClasses, 256> JoinsAfter = [] {
  std::array<tJoinClasses, 256> Classes{};
  for (int Ch = 0; Ch < 256; ++Ch)
    if (IsEndOfWord(static_cast<char>(Ch)) || Ch == '#' || Ch == '$' || JoinsAsWord(Ch) ||
        Ch == '}')
      Classes[Ch] = AfterWord;
  Classes['.'] = AfterPeriod | AfterDigit; // ".." and, after an integer, "1."
  // ":=" ">=" "<=" and the later dialects' "+=" "-=" "*=" "/="
  Classes['='] = AfterColon | AfterAngle | AfterStar | AfterSlash;
  Classes['<'] = Classes['>'] = AfterAngle; // "<>", and "<<" ">>" "><" of the later dialects
  Classes['*'] = AfterLParen | AfterStar;   // "(*" would open a comment; "**" is a power
  Classes['/'] = AfterSlash;                // "//" would open a line comment
  for (int Ch = 0; Ch < 256; ++Ch) {
    if (IsHexDigit(static_cast<char>(Ch)))
      Classes[Ch] |= AfterDollar; // "$" and "AB" read back as "$AB"
    if (IsDigit(static_cast<char>(Ch)))
      Classes[Ch] |= AfterNumberSign; // "#" and "13" as "#13"
  }
  Classes['$'] |= AfterNumberSign; // "#$0D"
  for (const char Ch : StrayRunChars)
    Classes[static_cast<unsigned char>(Ch)] |= AfterStrayBrace; // one stray run, not two
  for (int Ch = '0'; Ch <= '9'; ++Ch)
    Classes[Ch] |= AfterNumberPeriod; // "26." and "5" as "26.5"
  Classes['E'] |= AfterNumberPeriod;  // and "E5" as the exponent "26.E5"
  Classes['e'] |= AfterNumberPeriod;
  return Classes;
}();

/// WouldJoin of a text of Size characters, Size > 0, whose first character's
/// JoinsAfter and the line's last character's ClassOfLast have the classes
/// Joins in common: for a loop that has both classes at hand.
constexpr bool Join(tJoinClasses Joins, std::uint8_t PrevKind, std::size_t Size) {
  // A digit and a period only join when they are an integer and a period
  // alone, which would read back as a real number.
  if (Joins == AfterDigit) [[unlikely]]
    return PrevKind == tkLiteral && Size == 1;
  return Joins != 0;
}

/// LastCharClass of the line's last character, the last of a token of kind
/// PrevKind or of a text a rule wrote.
constexpr tJoinClasses ClassOfLast(char LastChar, std::uint8_t PrevKind) {
  const tJoinClasses Class = LastCharClass[static_cast<unsigned char>(LastChar)];
  return PrevKind == tkLiteral ? Class : Class & ~LiteralOnly;
}

/// Whether Next written right after LastChar, the line's last character,
/// would read back as part of one lexeme with it: two words, ".." ":=" "<="
/// "<>" ">=", a symbol of the later dialects ("+=" "-=" "*=" "/=" "<<" ">>"
/// "><" "**"), a "(*" or "//" that opens a comment, an integer (PrevKind
/// literal) and a period, or a "$" or "#" and the digits it lacked. EmitToken writes
/// a blank between them, so no rule ever changes the program so.
inline bool WouldJoin(char LastChar, std::uint8_t PrevKind, std::string_view Next) {
  if (Next.empty())
    return false;
  return Join(JoinsAfter[static_cast<unsigned char>(Next.front())] &
                  ClassOfLast(LastChar, PrevKind),
              PrevKind, Next.size());
}

} // namespace token_spacing

using token_spacing::IsSpaced;
using token_spacing::MayBeSpaced;
using token_spacing::SpacedStatementSymbols;
using token_spacing::SpacedSymbols;
using token_spacing::WouldJoin;

} // namespace trellin
