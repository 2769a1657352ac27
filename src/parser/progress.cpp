// Progress reports of reading and writing, at most one per 15 lines.
#include <string_view>

#include "parser/pascal_parser.h"

namespace trellin {

namespace {

constexpr std::string_view ProgressWords[2] = {"Reading", "Writing"};

} // namespace

void oPParser::SetLastProgress(std::int32_t N) {
  LastProgress = N;
  QuietBelow = std::int64_t{N} + 15;
}

void oPParser::ReportReadingNow() {
  LinesHeard = Lines;
  if (!IsQuiet(Lines))
    ReportProgressNow(Lines);
}

void oPParser::ReportProgressNow(std::int32_t Count) {
  if constexpr (!ProgressEnabled && !ProgressEnabled2)
    return;
  LinesHeard = -1;                 // the next count read is looked at afresh
  if (Count == 1 || Count == -1) { // the start of a phase
    SetLastProgress(0);
    return;
  }
  const bool Writing = Count < 0;
  const std::int64_t N = Writing ? -std::int64_t{Count} : Count;
  if (LastProgress + std::int64_t{15} > N)
    return;
  if (OnProgress) {
    std::string Msg(ProgressWords[Writing]);
    Msg += '(';
    Msg += std::to_string(N);
    Msg += ')';
    OnProgress(*this, Msg);
  }
  SetLastProgress(static_cast<std::int32_t>(N));
}

} // namespace trellin
