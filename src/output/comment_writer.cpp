// Writes the comment records of a token: at their source column, at column
// 50, or on lines of their own, counting the line ends they add.
#include "output/comment_writer.h"

namespace trellin {

namespace {

constexpr std::uint8_t CommentColumn = 50;

/// Records longer than this are long blocks, placed by their own rule.
constexpr std::size_t ShortLimit = 255;

bool IsLineBreak(char Ch) {
  return Ch == '\r' || Ch == '\n';
}

/// The line feeds of a text and the position of its last CR or LF.
struct tBreaks {
  std::int32_t LineFeeds = 0;
  std::size_t Last = std::string_view::npos;
};

// Most comments are a line or two: the search jumps from one line feed to
// the next, and only the text after the last one is searched for a CR, the
// same way forward, as a CR there is rare and a backward search goes byte
// by byte.
tBreaks FindBreaks(std::string_view Buf) {
  tBreaks Breaks;
  for (std::size_t At = Buf.find('\n'); At != std::string_view::npos; At = Buf.find('\n', At + 1)) {
    ++Breaks.LineFeeds;
    Breaks.Last = At;
  }
  const std::size_t From = Breaks.Last == std::string_view::npos ? 0 : Breaks.Last + 1;
  for (std::size_t At = Buf.find('\r', From); At != std::string_view::npos;
       At = Buf.find('\r', At + 1))
    Breaks.Last = At;
  return Breaks;
}

} // namespace

/// Blanks until Cur reaches Target; a column never exceeds 255, so one
/// write of a fixed run of blanks is enough.
void tOutput::PadTo(std::uint8_t& Cur, std::uint8_t Target) {
  static const std::string Blanks(255, ' ');
  if (Cur < Target) {
    File.Write(std::string_view(Blanks).substr(0, Target - Cur));
    Cur = Target;
  }
}

/// Where a record of source column S lands on a line holding Cur characters;
/// may begin a new line, which sets Cur to 0.
std::uint8_t tOutput::PlaceColumn(std::uint8_t S, std::uint8_t& Cur) {
  if (Cur > S) {
    if (Cur < CommentColumn && S > 16 && S < CommentColumn) {
      return CommentColumn;
    }
    PutNewLine();
    Cur = 0;
  } else if (S > Cur && Cur < CommentColumn && S > CommentColumn) {
    return CommentColumn;
  }
  return S;
}

void tOutput::PutNewLine() {
  File.WriteLn();
  ++OutLines;
}

// The whole text goes out in one write; Col and OutLines end as they would
// after writing it character by character.
void tOutput::PutChars(std::string_view Buf, std::uint8_t& Col) {
  File.Write(Buf);
  const tBreaks Breaks = FindBreaks(Buf);
  OutLines += Breaks.LineFeeds;
  const std::size_t After =
      Breaks.Last == std::string_view::npos ? Buf.size() : Buf.size() - Breaks.Last - 1;
  const std::uint8_t Base = Breaks.Last == std::string_view::npos ? Col : 0;
  Col = static_cast<std::uint8_t>(Base + After);
}

// Nothing may follow a record that ran to the end of the source: a line end
// or remark written after it would become part of it when read again, and
// each run would add one more.
void tOutput::PutText(const tComment& Rec, std::uint8_t& Col) {
  PutChars(Rec.Text, Col);
  if (Rec.RunsToEnd)
    File.EndText();
}

namespace {

/// A directive that PutDirective writes at the indentation.
bool IsIndentedDirective(const tComment& Rec) {
  return Rec.Len() <= ShortLimit && Rec.Kind == ckOwnLine && Rec.Text.starts_with("{$");
}

} // namespace

/// Ends a line that nothing may follow before Rec, unless Rec starts a line
/// of its own anyway or writes nothing.
void tOutput::EndClosedLine(const tComment& Rec, std::uint8_t& Col, bool LineClosed) {
  const bool OwnLine = Rec.Kind == ckOwnLine && !IsIndentedDirective(Rec);
  // Col is not tested: it counts modulo 256, and a line may end at 256.
  if (LineClosed && !Rec.IsOpenStringMark() && !OwnLine) {
    PutNewLine();
    Col = 0;
  }
}

bool tOutput::PutDirective(const tComment& Rec, std::uint8_t& Col) {
  if (!IsIndentedDirective(Rec)) {
    return false;
  }
  std::uint8_t Cur = Col;
  if (Col > IndentCol) {
    PutNewLine();
    Cur = 0;
    PadTo(Cur, IndentCol);
  }
  PutText(Rec, Cur);
  Col = Cur;
  return true;
}

void tOutput::PutComment(std::uint8_t& Col, tComment& Rec) {
  if (Rec.IsOpenStringMark()) { // it only ends the line
    SameLine = false;
    return;
  }
  if (!PutDirective(Rec, Col)) {
    std::uint8_t Cur = Col;
    if (SameLine) {
      Rec.StartCol = Col;
    }
    if (Rec.Kind == ckOwnLine || Rec.StartCol == 0) {
      PutNewLine();
      Cur = 0;
    }
    const std::uint8_t S = PlaceColumn(Rec.StartCol, Cur);
    if (S > 0) {
      PadTo(Cur, static_cast<std::uint8_t>(S - 1));
    }
    PutText(Rec, Cur);
    Col = Cur;
    if (Rec.Len() > ShortLimit && !SameLine && !IsLineBreak(Rec.Text.back())) {
      PutNewLine();
      Col = 0;
    }
    if (Rec.Kind == ckOwnLine) {
      PutNewLine();
      Col = 0;
    }
  }
  SameLine = false;
}

void tOutput::PutAndDispose(std::uint8_t& Col, tComment& Rec) {
  PutComment(Col, Rec);
  Rec.Done();
}

// The ring is taken apart from its first record on, so each record is
// written and disposed of before the next one is reached.
void tOutput::FlushComments(tComment* Ring, std::uint8_t& Col, bool& LineClosed) {
  OutLines = 0;
  tComment* Tail = Ring;
  while (Tail != nullptr) {
    tComment* First = Tail->Next;
    if (First == Tail) {
      Tail = nullptr;
    } else {
      Tail->Next = First->Next;
    }
    EndClosedLine(*First, Col, LineClosed);
    // A long record not written on the same line ends its line itself.
    const bool EndsLine = First->EndsLine() && (First->Len() <= ShortLimit || SameLine);
    PutAndDispose(Col, *First);
    LineClosed = EndsLine;
  }
}

} // namespace trellin
