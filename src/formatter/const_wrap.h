// Where the lines of a structured constant's value end: near the right
// margin, and earlier before a "(" that opens a nested value.
#pragma once

#include <cstdint>

#include "lexicon/token.h"

namespace trellin {

/// A structured constant breaks before "(" from this column on ...
constexpr std::uint16_t ConstParenWrapColumn = 65;
/// ... and before any token but ")" and ";" from this one.
constexpr std::uint16_t ConstWrapColumn = 79;
/// Beyond every column: a line never ends before ")" or ";".
constexpr std::uint16_t ConstNoWrapColumn = 256;

/// The column from which a structured constant's line ends before T.
inline std::uint16_t ConstBreakColumn(const tToken& T) {
  if (T.IsSymbol(syLParen))
    return ConstParenWrapColumn;
  if (T.IsSymbolIn(CodeSet({syRParen, sySemicolon})))
    return ConstNoWrapColumn;
  return ConstWrapColumn;
}

/// How T changes the count of a structured constant's open parentheses,
/// while any is open.
inline std::int8_t ConstDepthStep(const tToken& T) {
  return T.IsSymbol(syLParen) ? 1 : T.IsSymbol(syRParen) ? -1 : 0;
}

} // namespace trellin
