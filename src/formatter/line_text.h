// The text of the output line being built: a growing buffer that every
// written token and blank is appended to, inline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "formatter/short_copy.h"
#include "output/out_file.h"

namespace trellin {

/// Appending is called for every token and blank, so its common case is a
/// bounds test and a few fixed-size moves, with no call. The storage grows
/// to the longest line of the run, except that a line long enough goes to
/// the output file in pieces as it grows (see Spill): a line of megabytes
/// then stays in the cache instead of filling fresh memory that is read
/// once more to write it.
class tLineText {
public:
  /// A line whose first HeadSize characters hold more than blanks goes to
  /// the file in pieces once it is SpillFrom characters long.
  static constexpr std::size_t HeadSize = 256;
  static constexpr std::size_t SpillFrom = std::size_t{64} << 10;
  static_assert(SpillFrom >= HeadSize);

  /// Where Flush writes, and where a long line goes in pieces; without it,
  /// the text is only ever kept.
  void WriteTo(tOutFile* File) { Out = File; }
  /// Writes the text not written yet to the file of WriteTo.
  void Flush() {
    if (Flushed < Used) {
      Out->Write(View().substr(Flushed));
      Flushed = Used;
    }
  }
  /// Flush, with the blanks that end the text held back by the file, but
  /// for the last Kept of them.
  void FlushHoldingBlanks(std::size_t Kept = 0) {
    const std::size_t Blanks = TrimBlanks();
    const std::size_t Written = std::min(Kept, Blanks);
    Used += Written;
    Flush();
    Out->HoldBlanks(Blanks - Written);
  }
  /// Drops the blanks that end the text not written yet, so that no line
  /// ends in a blank; returns how many there were.
  std::size_t TrimBlanks() {
    const std::size_t From = std::max(LineStart, Flushed);
    std::size_t End = Used;
    while (End > From && Store[End - 1] == ' ')
      --End;
    const std::size_t Dropped = Used - End;
    Used = End;
    return Dropped;
  }
  void Append(std::string_view S) { Append(false, S, false); }
  /// Appends S with a blank before it and one after it where asked: a token
  /// and its blanks in one step.
  void Append(bool BlankBefore, std::string_view S, bool BlankAfter) {
    const std::size_t End = Used + BlankBefore + S.size() + BlankAfter;
    // One byte of room stays past the end, so that the blanks are stored
    // whether they are asked for or not: a blank not asked for is overwritten
    // by the text or lies past the end.
    if (End >= Store.size() || S.size() > ShortText)
      return AppendAny(BlankBefore, S, BlankAfter);
    char* At = Store.data() + Used;
    At[0] = ' ';
    At += BlankBefore;
    CopyShort(At, S.data(), S.size());
    At[S.size()] = ' ';
    // Written last: the characters stored above could alias Used.
    Used = End;
  }
  /// Where a loop that appends by itself, keeping the end in a register,
  /// writes: from the end of the text up to Limit, at least Extra bytes on.
  /// The loop hands its new end to SetEnd, leaving a byte before Limit.
  struct tRoom {
    char* At;
    const char* Limit;
  };
  tRoom MakeRoom(std::size_t Extra) {
    if (Store.size() - Used < Extra)
      Grow(Extra);
    return {Store.data() + Used, Store.data() + Store.size()};
  }
  void SetEnd(const char* End) { Used = static_cast<std::size_t>(End - Store.data()); }
  void clear() { Used = LineStart = Flushed = 0; }
  /// Starts a new line at the end of the text, after the lines before it.
  void StartLine() { LineStart = Used; }
  std::size_t size() const { return Used; }
  /// The whole text kept, the lines before the current one too.
  std::string_view View() const { return {Store.data(), Used}; }
  /// The current line: the text from StartLine on. Of a line that went to
  /// the file in pieces, that is its first HeadSize characters and what
  /// came after the last piece: enough to measure its start, and to tell
  /// whether it holds more than blanks.
  std::string_view Line() const { return View().substr(LineStart); }

private:
  /// Texts up to this long are copied without a call (see CopyShort).
  static constexpr std::size_t ShortText = 16;

  /// Append for every case: a long text, or one that needs more storage.
  /// Out of line, so that the common append calls nothing.
  [[gnu::noinline]] void AppendAny(bool BlankBefore, std::string_view S, bool BlankAfter) {
    const std::size_t Size = BlankBefore + S.size() + BlankAfter;
    if (Store.size() - Used <= Size)
      Grow(Size + 1);
    const std::size_t End = Used + Size;
    char* At = Store.data() + Used;
    if (BlankBefore)
      *At++ = ' ';
    if (!S.empty()) // an empty view may hold no address for memcpy
      std::memcpy(At, S.data(), S.size());
    if (BlankAfter)
      At[S.size()] = ' ';
    Used = End;
  }
  /// Makes room for Extra bytes past the end. A long line goes to the file
  /// first, but for its head, and takes the room it leaves.
  void Grow(std::size_t Extra) {
    if (Out != nullptr && Used - LineStart >= SpillFrom &&
        Line().substr(0, HeadSize).find_first_not_of(' ') != std::string_view::npos)
      Spill();
    if (Store.size() - Used < Extra)
      Store.resize(std::max({Store.size() * 2, Used + Extra, MinSize}));
  }
  /// Writes all the text to the file and keeps only the current line's
  /// head, written already, as the start of the line.
  void Spill() {
    Flush();
    std::memmove(Store.data(), Store.data() + LineStart, HeadSize);
    LineStart = 0;
    Used = Flushed = HeadSize;
  }
  static constexpr std::size_t MinSize = 256;
  std::string Store; ///< all of it is room; the text is its first Used bytes
  std::size_t Used = 0;
  std::size_t LineStart = 0;
  std::size_t Flushed = 0; ///< how much of the text has gone to Out
  tOutFile* Out = nullptr;
};

} // namespace trellin
