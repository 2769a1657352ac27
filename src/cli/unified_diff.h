// The unified diff of --diff: what reformatting would change in one file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/diff_colors.h"

namespace trellin {

/// The diff from Source to Result as "diff -u" prints it, with Name in both
/// headers and hunks of three lines of context; empty when the texts are
/// equal. When every line changes from LF to CR LF or back, a note after the
/// headers says so and the hunks show only the other changes, in the
/// source's line ends; otherwise every byte is in the hunks, so that patch
/// turns Source into Result.
std::string UnifiedDiff(std::string_view Name, std::string_view Source, std::string_view Result,
                        const tDiffColors& Colors);

/// UnifiedDiff handed to Write a block at a time, so that a large diff is
/// never held whole beside the two texts.
void UnifiedDiffTo(std::string_view Name, std::string_view Source, std::string_view Result,
                   const tDiffColors& Colors, const std::function<void(std::string_view)>& Write);

} // namespace trellin
