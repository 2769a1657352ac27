// The comment writer: places each comment record on the current line, at
// column 50 or on a line of its own, and counts the line ends it writes.
#pragma once

#include <cstdint>
#include <string_view>

#include "lexicon/comment.h"
#include "output/out_file.h"

namespace trellin {

/// The output of one run: the result file, which the run opens, and what the
/// comment writer keeps between the records it writes into it.
class tOutput {
public:
  explicit tOutput(tLineEnd LineEnd) { File.LineEnd = LineEnd; }

  void PutNewLine();
  /// Writes Buf; Col follows it (0 after a carriage return or line feed).
  void PutChars(std::string_view Buf, std::uint8_t& Col);
  bool PutDirective(const tComment& Rec, std::uint8_t& Col);
  void PutComment(std::uint8_t& Col, tComment& Rec);
  void PutAndDispose(std::uint8_t& Col, tComment& Rec);
  /// Writes and disposes of every record of Ring, first to last. LineClosed
  /// tells, before and after, that nothing may follow on the current line.
  void FlushComments(tComment* Ring, std::uint8_t& Col, bool& LineClosed);

  tOutFile File;
  /// Column for directives written on a line of their own; set by the
  /// formatter before every FlushComments.
  std::uint8_t IndentCol = 0;
  /// The next record is written at the current column whatever its own.
  bool SameLine = false;
  /// Line ends written since the last FlushComments began.
  std::int32_t OutLines = 0;

private:
  void PadTo(std::uint8_t& Cur, std::uint8_t Target);
  void PutText(const tComment& Rec, std::uint8_t& Col);
  std::uint8_t PlaceColumn(std::uint8_t S, std::uint8_t& Cur);
  void EndClosedLine(const tComment& Rec, std::uint8_t& Col, bool LineClosed);
};

} // namespace trellin
