// The edit script comes from dtl (Wu, Manber and Myers' O(NP) algorithm),
// which takes time in proportion to the lines times the lines removed. A
// reformatted file keeps few of its lines, so the lines that the other side
// lacks altogether, which no edit can keep, are set aside first: what is left
// is often a small part, and the shortest edit stays the same.
#include "cli/line_changes.h"

#include <algorithm>
#include <utility>

#include <dtl/dtl.hpp>

namespace trellin {

namespace {

using tMatch = std::pair<std::size_t, std::size_t>; ///< equal lines kept, A's and B's

/// The positions of the lines of Of whose numbers occur in In.
std::vector<std::size_t> SharedLines(const std::vector<std::size_t>& Of,
                                     const std::vector<std::size_t>& In, std::size_t Limit) {
  std::vector<bool> Present(Limit);
  for (const std::size_t N : In)
    Present[N] = true;
  std::vector<std::size_t> Positions;
  for (std::size_t I = 0; I < Of.size(); ++I)
    if (Present[Of[I]])
      Positions.push_back(I);
  return Positions;
}

std::vector<std::size_t> Picked(const std::vector<std::size_t>& Lines,
                                const std::vector<std::size_t>& Positions) {
  std::vector<std::size_t> Out;
  Out.reserve(Positions.size());
  for (const std::size_t P : Positions)
    Out.push_back(Lines[P]);
  return Out;
}

/// The pairs of lines that the shortest edit keeps, in order.
std::vector<tMatch> KeptLines(const std::vector<std::size_t>& A,
                              const std::vector<std::size_t>& B) {
  const std::size_t Limit =
      std::max(*std::max_element(A.begin(), A.end()), *std::max_element(B.begin(), B.end())) + 1;
  const std::vector<std::size_t> AAt = SharedLines(A, B, Limit), BAt = SharedLines(B, A, Limit);
  // dtl indexes the last element of an empty sequence.
  if (AAt.empty())
    return {};
  dtl::Diff<std::size_t> Diff(Picked(A, AAt), Picked(B, BAt));
  Diff.compose();
  std::vector<tMatch> Kept;
  for (const auto& Step : Diff.getSes().getSequence())
    if (Step.second.type == dtl::SES_COMMON)
      Kept.emplace_back(AAt[Step.second.beforeIdx - 1], BAt[Step.second.afterIdx - 1]);
  return Kept;
}

} // namespace

std::vector<tLineChange> LineChanges(const std::vector<std::size_t>& A,
                                     const std::vector<std::size_t>& B) {
  std::vector<tMatch> Kept;
  if (!A.empty() && !B.empty())
    Kept = KeptLines(A, B);
  Kept.emplace_back(A.size(), B.size()); // the end closes the last change
  std::vector<tLineChange> Changes;
  std::size_t AAt = 0, BAt = 0;
  for (const auto& [AKept, BKept] : Kept) {
    if (AKept > AAt || BKept > BAt)
      Changes.push_back({AAt, AKept, BAt, BKept});
    AAt = AKept + 1;
    BAt = BKept + 1;
  }
  return Changes;
}

} // namespace trellin
