// The edit script comes from dtl (Wu, Manber and Myers' O(NP) algorithm);
// this file only folds it into blocks.
#include "cli/line_changes.h"

#include <dtl/dtl.hpp>

namespace trellin {

std::vector<tLineChange> LineChanges(const std::vector<std::size_t>& A,
                                     const std::vector<std::size_t>& B) {
  // dtl indexes the last element of an empty sequence; nothing needs it there.
  if (A.empty() && B.empty())
    return {};
  if (A.empty() || B.empty())
    return {{0, A.size(), 0, B.size()}};
  dtl::Diff<std::size_t> Diff(A, B);
  Diff.compose();
  const auto Script = Diff.getSes().getSequence();
  std::vector<tLineChange> Changes;
  std::size_t AAt = 0, BAt = 0;
  bool InChange = false;
  for (const auto& Step : Script) {
    const dtl::edit_t Type = Step.second.type;
    if (Type == dtl::SES_COMMON) {
      ++AAt;
      ++BAt;
      InChange = false;
      continue;
    }
    if (!InChange)
      Changes.push_back({AAt, AAt, BAt, BAt});
    InChange = true;
    if (Type == dtl::SES_DELETE)
      Changes.back().ATo = ++AAt;
    else
      Changes.back().BTo = ++BAt;
  }
  return Changes;
}

} // namespace trellin
