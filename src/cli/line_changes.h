// The shortest edit from one sequence of lines to another, as blocks of
// changed lines.
#pragma once

#include <cstddef>
#include <vector>

namespace trellin {

/// Lines [AFrom, ATo) of the old sequence give way to lines [BFrom, BTo) of
/// the new one; either range may be empty.
struct tLineChange {
  std::size_t AFrom, ATo, BFrom, BTo;
};

/// The blocks that turn A into B, in order, each with unchanged lines between
/// it and the next. Lines are compared by their numbers: equal numbers are
/// equal lines.
std::vector<tLineChange> LineChanges(const std::vector<std::size_t>& A,
                                     const std::vector<std::size_t>& B);

} // namespace trellin
