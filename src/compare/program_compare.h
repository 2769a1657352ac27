// Tells whether two texts hold the same program: the same tokens in the same
// order, apart from the BEGIN ... END; pairs that the formatter inserts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compare/byte_source.h"

namespace trellin {

/// The first place where two programs part. A side that has run out of
/// tokens has an empty Text and the line of its last token.
struct tProgramDifference {
  bool Same = true;
  std::string SourceText;
  std::int32_t SourceLine = 0;
  std::string ResultText;
  std::int32_t ResultLine = 0;
};

/// Scans Source and Result (the same syntax option for both) and compares
/// their tokens: kind and code, and for identifiers and literals the text
/// without regard to ASCII case; then the texts of their line comments,
/// exactly. Result may hold, beyond Source, a BEGIN after
/// a DO that precedes CASE or after an ELSE, each with one later END ; that
/// closes it.
tProgramDifference ComparePrograms(std::string_view Source, std::string_view Result,
                                   bool DelphiSyntax);
/// The same comparison of two texts read a piece at a time, neither held
/// whole; throws EInOutError when a read fails.
tProgramDifference ComparePrograms(tByteSource& Source, tByteSource& Result, bool DelphiSyntax);

/// "the source has 'x' at line 3, the result has 'y' at line 4".
std::string DescribeDifference(const tProgramDifference& Difference);

} // namespace trellin
