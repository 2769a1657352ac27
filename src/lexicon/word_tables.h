// The four vocabularies of Pascal and Delphi 1.0 source and their codes.
// The codes are the token codes of the whole program: the formatter tests
// tokens by them. The enumerations below and the text tables in
// word_tables.cpp must list the words in the same order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "lexicon/ascii_fold.h"

namespace trellin {

// clang-format off
/// Reserved words, codes 1 to 61 in alphabetical order.
enum ReservedCode : std::uint8_t {
  rwNone, rwAnd, rwArray, rwAs, rwAsm, rwBegin, rwCase, rwClass, rwConst, rwConstructor,
  rwDestructor, rwDiv, rwDo, rwDownto, rwElse, rwEnd, rwExcept, rwExports, rwFile, rwFinally,
  rwFor, rwFunction, rwGoto, rwIf, rwImplementation, rwIn, rwInherited, rwInitialization,
  rwInline, rwInterface, rwIs, rwLabel, rwLibrary, rwMod, rwNil, rwNot, rwObject, rwOf, rwOn,
  rwOr, rwPacked, rwProcedure, rwProgram, rwProperty, rwRaise, rwRecord, rwRepeat, rwSet,
  rwShl, rwShr, rwString, rwThen, rwTo, rwTry, rwType, rwUnit, rwUntil, rwUses, rwVar,
  rwWhile, rwWith, rwXor
};

/// Directives, codes 1 to 26 in alphabetical order; words added later take
/// the next free code, so that no code of the others changes.
enum DirectiveCode : std::uint8_t {
  drNone, drAbsolute, drAssembler, drAt, drCdecl, drDefault, drDynamic, drExport, drExternal,
  drFar, drForward, drIndex, drInterrupt, drMessage, drName, drNear, drNoDefault, drOverride,
  drPrivate, drProtected, drPublic, drPublished, drRead, drResident, drStored, drVirtual, drWrite,
  drAbstract
};

/// Symbols, codes 1 to 22; the order is part of the interface, not the
/// characters' order. The later dialects' symbols follow, codes 23 to 31.
enum SymbolCode : std::uint8_t {
  syNone, syAssign, syAt, syColon, syComma, syEqual, syGreaterEqual, syGreater, syLBracket,
  syLessEqual, syLParen, syLess, syMinus, syNotEqual, syPeriod, syPlus, syCaret, syRange,
  syRBracket, syRParen, sySemicolon, sySlash, syStar,
  syAddAssign, sySubAssign, syMulAssign, syDivAssign, syShiftLeft, syShiftRight, sySymDiff,
  syPower, syEllipsis
};

/// Standard type names, codes 1 to 14.
enum TypeNameCode : std::uint8_t {
  tnNone, tnBoolean, tnByte, tnChar, tnComp, tnDouble, tnExtended, tnInteger, tnLongInt,
  tnPChar, tnPointer, tnReal, tnShortInt, tnSingle, tnWord
};
// clang-format on

/// A set of codes, one bit per code (codes 0 to 63).
using tCodeSet = std::uint64_t;
constexpr tCodeSet CodeSet(std::initializer_list<std::uint8_t> Codes) {
  tCodeSet S = 0;
  for (auto C : Codes)
    S |= tCodeSet{1} << C;
  return S;
}
constexpr bool InSet(tCodeSet S, std::uint8_t Code) {
  return Code < 64 && ((S >> Code) & 1) != 0;
}

/// The texts of each vocabulary by code, listed in word_tables.cpp; index 0
/// is the empty text of the "none" code.
extern const std::array<std::string_view, rwXor + 1> ReservedTexts;
extern const std::array<std::string_view, drAbstract + 1> DirectiveTexts;
extern const std::array<std::string_view, syEllipsis + 1> SymbolTexts;
extern const std::array<std::string_view, tnWord + 1> TypeNameTexts;

/// The text of Code in Texts; a code past the table gives the empty text.
template <std::size_t N>
std::string_view TextOf(const std::array<std::string_view, N>& Texts, std::uint8_t Code) {
  return Code < N ? Texts[Code] : std::string_view();
}

/// The text that is written for a code; code 0 gives the empty text. Asked
/// for every token written, so answered inline.
inline std::string_view ReservedText(std::uint8_t Code) {
  return TextOf(ReservedTexts, Code);
}
inline std::string_view DirectiveText(std::uint8_t Code) {
  return TextOf(DirectiveTexts, Code);
}
inline std::string_view SymbolText(std::uint8_t Code) {
  return TextOf(SymbolTexts, Code);
}
inline std::string_view TypeNameText(std::uint8_t Code) {
  return TextOf(TypeNameTexts, Code);
}

/// Case-insensitive lookups (ASCII letters only); Code is 0 exactly when the
/// result is false.
bool FindReserved(std::string_view Word, std::uint8_t& Code);
bool FindDirective(std::string_view Word, std::uint8_t& Code);
bool FindTypeName(std::string_view Word, std::uint8_t& Code);
/// The word tables; no word is in two of them.
enum WordTable : std::uint8_t { wtNone, wtReserved, wtDirective, wtTypeName };
/// The table that holds Word and its code there (0 and wtNone when none
/// does): what FindReserved, FindDirective and FindTypeName answer, in one
/// lookup.
WordTable FindWord(std::string_view Word, std::uint8_t& Code);
/// FindWord of the word whose FoldWord is Key.
WordTable FindWord(const tFoldedWord& Key, std::uint8_t& Code);
/// The symbol code of a text that is not one character long, 0 for none.
std::uint8_t LongSymbolCode(std::string_view Text);
/// The code of each one-character symbol by its character, 0 for the others.
extern const std::array<std::uint8_t, 256> OneCharSymbols;

/// The symbol code of Text by exact lookup, 0 for none; "(." and ".)" give
/// the bracket codes. Most symbols are one character long and cost a table
/// lookup.
inline std::uint8_t SymbolCodeOf(std::string_view Text) {
  return Text.size() == 1 ? OneCharSymbols[static_cast<unsigned char>(Text[0])]
                          : LongSymbolCode(Text);
}
inline bool FindSymbol(std::string_view Text, std::uint8_t& Code) {
  Code = SymbolCodeOf(Text);
  return Code != 0;
}

/// Words that only Delphi 1.0 syntax knows.
bool IsDelphiReserved(std::uint8_t Code);
bool IsDelphiDirective(std::uint8_t Code);
/// Reserved words that may stand alone in an end-of-block remark.
bool IsEndRemarkWord(std::uint8_t Code);

/// What the text between a brace comment's brackets is, read back as a
/// remark written after END.
enum class tRemarkText {
  Kept,        ///< another reserved word, or words: the author's, wherever it stands
  ClosingWord, ///< a word that closes a block: a remark, wherever it stands
  OneWord,     ///< a remark when it stands right after END
};
tRemarkText RemarkTextOf(std::string_view Inner);

} // namespace trellin
