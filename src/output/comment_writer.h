// The comment writer: places each comment record on the current line, at
// column 50 or on a line of its own, and counts the line ends it writes.
#pragma once

#include <cstdint>
#include <string_view>

#include "lexicon/comment.h"

namespace trellin {

/// Column for directives written on a line of their own; set by the
/// formatter before every FlushComments.
extern thread_local std::uint8_t IndentCol;
/// The next record is written at the current column whatever its own.
extern thread_local bool SameLine;
/// Line ends written since the last FlushComments began.
extern thread_local std::int32_t OutLines;

void PutChar(char Ch);
void PutNewLine();
/// Writes Buf; Col follows it (0 after a carriage return or line feed).
void PutChars(std::string_view Buf, std::uint8_t& Col);
bool PutDirective(const tComment& Rec, std::uint8_t& Col);
void PutComment(std::uint8_t& Col, tComment& Rec);
void PutAndDispose(std::uint8_t& Col, tComment& Rec);
/// Writes and disposes of every record of Ring, first to last. LineClosed
/// tells, before and after, that nothing may follow on the current line.
void FlushComments(tComment* Ring, std::uint8_t& Col, bool& LineClosed);
void ResetOutput();

} // namespace trellin
