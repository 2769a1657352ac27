// The terminal colours of a diff's lines, and when --color asks for them.
#pragma once

#include <string_view>

#include "cli/command_line_options.h"

namespace trellin {

/// Escape sequences put around a diff's lines; all empty for plain text.
struct tDiffColors {
  std::string_view Header;  ///< the file headers and the line-end note
  std::string_view Hunk;    ///< the "@@" lines
  std::string_view Removed; ///< "-" lines
  std::string_view Added;   ///< "+" lines
  std::string_view Reset;
};

/// The colours of terminal diffs, as git shows them.
tDiffColors TerminalColors();

/// TerminalColors() for Always, and for Auto when standard output is a
/// terminal that can show them; plain text otherwise.
tDiffColors ColorsFor(tColorMode Mode);

} // namespace trellin
