// The Pascal parser: builds the token list from the scanner's events, hangs
// every comment on the token before it, and reports reading progress.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "lexicon/token_list.h"
#include "parser/scanner.h"

namespace trellin {

class oPParser;
/// Receives the parser object and a text such as "Reading(45)".
using TProgressEvent = std::function<void(oPParser& Sender, const std::string& Msg)>;

/// Fixed build settings: progress is reported when either is on.
constexpr bool ProgressEnabled = true;
constexpr bool ProgressEnabled2 = false;
/// The count of the last progress report of this thread.
extern thread_local std::int32_t LastProgress;

class oPParser : public oParser {
public:
  oPParser();

  /// Count > 0: lines read; Count < 0: minus the lines written; 1 and -1
  /// start a phase. Calls OnProgress at most once per 15 lines.
  void ReportProgress(std::int32_t Count);

  TProgressEvent OnProgress;
  tTokenList Tokens;

protected:
  void DoComment(std::int32_t StartPos, std::int32_t EndPos) override;
  void DoDirective(std::string_view Text) override;
  void DoWord(std::string_view Text) override;
  void DoNumber(std::string_view Text) override;
  void DoString(std::string_view Text) override;
  void DoSymbol(std::string_view Text) override;

  // Comment capture (comment_capture.cpp). Declarations of its helpers
  // (AttachComment, ReadTextAt, SearchBack, IsGeneratedComment, FindAsmEnd,
  // ...) go below.
  void AttachComment(tComment* Rec);
};

} // namespace trellin
