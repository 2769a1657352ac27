// Chooses the escape sequences of a diff.
#include "cli/diff_colors.h"

#include <cstdlib>
#include <unistd.h>

namespace trellin {

namespace {

bool StdoutShowsColors() {
  const char* Term = std::getenv("TERM");
  // Output to a pipe or file fails isatty; on a terminal only "dumb" rules colours out, so an
  // unset TERM still allows them and never reaches string_view as null.
  return isatty(STDOUT_FILENO) && !(Term && std::string_view(Term) == "dumb");
}

} // namespace

tDiffColors TerminalColors() {
  return {"\033[1m", "\033[36m", "\033[31m", "\033[32m", "\033[m"};
}

tDiffColors ColorsFor(tColorMode Mode) {
  if (Mode == tColorMode::Always || (Mode == tColorMode::Auto && StdoutShowsColors()))
    return TerminalColors();
  return {};
}

} // namespace trellin
