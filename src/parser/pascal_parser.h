// The Pascal parser: builds the token list from the scanner's events, hangs
// every comment on the token before it, and reports reading progress.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "lexicon/token_list.h"
#include "parser/run_spares.h"
#include "parser/scanner.h"

namespace trellin {

class oPParser;
/// Receives the parser object and a text such as "Reading(45)".
using TProgressEvent = std::function<void(oPParser& Sender, const std::string& Msg)>;

/// Fixed build settings: progress is reported when either is on.
constexpr bool ProgressEnabled = true;
constexpr bool ProgressEnabled2 = false;

class oPParser : public oParser {
public:
  /// Reads into the storage that Spares keep and leaves its own there (they
  /// must outlive the parser); without them, its storage is fresh.
  explicit oPParser(tRunSpares* Spares = nullptr);

  /// Count > 0: lines read; Count < 0: minus the lines written; 1 and -1
  /// start a phase. Calls OnProgress at most once per 15 lines.
  void ReportProgress(std::int32_t Count) {
    // Called for every token: the common case, too soon for a report, is
    // decided here.
    const std::int64_t N = Count < 0 ? -std::int64_t{Count} : Count;
    if (IsQuiet(N))
      return;
    ReportProgressNow(Count);
  }

  /// ReportProgress(Lines), for the events of the scan: the count of lines
  /// read is never negative.
  void ReportReading() {
    // Most events see the count that the event before them saw, which had
    // nothing more to report.
    if (Lines == LinesHeard)
      return;
    ReportReadingNow();
  }

  TProgressEvent OnProgress;
  tTokenList Tokens;

protected:
  void DoComment(std::int32_t StartPos, std::int32_t EndPos) override;
  void DoDirective(std::string_view Text) override;
  void DoWord(std::string_view Text) override;
  void DoNumber(std::string_view Text) override;
  void DoString(std::string_view Text) override;
  void DoSymbol(std::string_view Text) override;
  void DoStray(std::string_view Text) override;
  /// The string's token, and a mark after it that ends the line there, so
  /// that nothing written after it joins the string.
  void DoOpenString(std::string_view Text) override;

  // Comment capture (comment_capture.cpp, verbatim_regions.cpp).

  /// Hangs Rec at the end of the last token's ring; an empty list first gets
  /// an anchor token of kind tkNone.
  void AttachComment(tComment* Rec);
  /// The source text of [Pos, Pos + Count), read through the reader; empty
  /// when Pos cannot be reached. Leaves the reader just past the text.
  std::string ReadTextAt(std::int32_t Pos, std::int32_t Count);
  /// Fills Rec with the source text of [StartPos, EndPos) as an own-line
  /// record.
  void ReadVerbatim(std::int32_t StartPos, std::int32_t EndPos, tComment& Rec);

  // Recognisers on the text of the comment being handled.
  bool IsGeneratedComment(std::string_view Text);
  static bool IsDelphiSwitch(std::string_view Text);
  static bool IsFormatOff(std::string_view Text);
  static bool IsFillerComment(std::string_view Text);

  // Searches around the comment being handled (CurStart, CurEnd); each one
  // leaves the reader at CurEnd.
  /// Just past the "}" of the next comment beginning ".F+", or the end;
  /// Found tells whether such a comment closed the region.
  std::int32_t FindFormatOn(bool& Found);
  /// The offset of the nearest Ch (either case) before the comment; -1 when
  /// there is none, so that a line feed's offset gives the 1-based column
  /// of a comment on the first line too.
  std::int32_t SearchBack(char Ch);
  /// GotoPos(CurEnd) after a backward search, which found the bytes from
  /// PlainFrom to CurEnd plain.
  void ReturnToEnd(std::int32_t PlainFrom);
  /// The comment's column, as the line feed before it gives it.
  std::uint8_t SourceColumn();

  /// After the word ASM: the span from its A to the E of its END, or to the
  /// end of the input; Found tells which. Leaves the reader at Stop.
  void FindAsmEnd(std::int32_t& Start, std::int32_t& Stop, bool& Found);
  /// After the word INLINE: the span of its body through the ")" and a ";"
  /// right after it, or to the end of the input; Found tells which.
  void FindInlineEnd(std::int32_t& Start, std::int32_t& Stop, bool& Found);

private:
  /// Whether a count N is too soon for a report: 1 starts a phase.
  bool IsQuiet(std::int64_t N) const { return N != 1 && N < QuietBelow; }
  void ReportProgressNow(std::int32_t Count);
  void SetLastProgress(std::int32_t N);

  /// The count of the last progress report, of reading or of writing.
  std::int32_t LastProgress = 0;
  /// LastProgress + 15, kept beside it wherever it is set: counts below it,
  /// but for 1, make no report.
  std::int64_t QuietBelow = 15;
  [[gnu::noinline]] void ReportReadingNow();

  /// The count of lines that ReportReading last found nothing to report
  /// for; -1 once a report may have changed that.
  std::int32_t LinesHeard = -1;

  // DoWord and DoNumber of a lexeme whose key {Lo, Hi, Length} has no
  // settled token: one seen for the first time or too long, ASM, INLINE, or
  // a Delphi word without Delphi syntax. The key comes in parts, in
  // registers, so that the event hands over with a jump.
  /// DoWord once the word cache is full: in a source of more distinct names
  /// than the cache takes.
  /// DoWord of a name that holds bytes from 128 up: its key keeps them as
  /// they stand, where the fold of a plain name would change some.
  [[gnu::noinline]] void DoHighWord(std::string_view Text);
  [[gnu::noinline]] void DoWordPastFullCache(std::string_view Text, std::uint64_t Lo,
                                             std::uint64_t Hi, std::uint8_t Length);
  /// The end of a word event whose key has a settled token.
  void AppendSettledWord(tToken Token);
  [[gnu::noinline]] void DoNewWord(std::string_view Text, std::uint64_t Lo, std::uint64_t Hi,
                                   std::uint8_t Length);
  /// DoNumber through the word cache: a number that the table of short
  /// decimal numbers does not hold.
  [[gnu::noinline]] void DoNumberByKey(std::string_view Text);
  /// DoNumber of a number whose key the word cache does not hold, or that
  /// has none.
  [[gnu::noinline]] void DoNewNumber(std::string_view Text, std::uint64_t Lo, std::uint64_t Hi,
                                     std::uint8_t Length);
  /// DoNumber of a number whose record in the word cache is Known.
  [[gnu::noinline]] void DoKnownNumber(std::string_view Text, tKnownWord& Known);
  // The event's end when TryAppend leaves the token to Append: out of line,
  // so that the common event needs no frame.
  [[gnu::noinline]] void AppendSlowly(tToken Token);
  [[gnu::noinline]] void AppendWordSlowly(tToken Token);
  /// DoSymbol of a symbol that is not one character long.
  [[gnu::noinline]] void DoLongSymbol(std::string_view Text);
  /// Marks the word token just made when it is the END after an asm block.
  void MarkAsmEnd() {
    if (AsmEndNext) {
      AsmEndNext = false;
      Tokens.Last()->MarkEndsAsm();
    }
  }

  /// What a backward search found: the nearest character searched for
  /// before From is at Found (-1: none).
  struct tBackSearch {
    std::int32_t From = -1;
    std::int32_t Found = -1;
  };

  std::int32_t CurStart = 0; ///< span of the comment being handled
  std::int32_t CurEnd = 0;
  /// The comment being handled holds no byte that a reader crossing it
  /// counts or stops at.
  bool CurPlain = false;
  /// Where the last comment of a run of comments hanging on END ends, when
  /// the run starts with a kept one; -1 when the last comment ends none.
  std::int32_t EndChainEnd = -1;
  /// EndChainEnd as the comment being handled found it.
  std::int32_t CurChainEnd = -1;
  /// Whether the comment being handled stands at most two blanks after the
  /// run of EndChainEnd, on the same END: where a remark was written.
  bool FollowsEndChain();
  /// Makes a kept comment or directive ending at End the last of END's run.
  void ExtendEndChain(std::int32_t End);
  tBackSearch LineFeedSearch;
  tBackSearch LetterESearch;
  /// The next word is the END at which scanning resumed after an asm block.
  bool AsmEndNext = false;

  /// The record of a comment of at most 255 characters, or null when it is
  /// dropped.
  tComment* CaptureShortComment(std::string Text);
  void CaptureAsm();
  void CaptureInline();
  /// Where an inline body starts: just past the word INLINE.
  std::int32_t InlineBodyStart() const { return WordStart + 6; }
  /// Whether a "(" follows INLINE after blanks and line ends; leaves the
  /// reader just past the word either way.
  bool InlineCodeFollows();
};

} // namespace trellin
