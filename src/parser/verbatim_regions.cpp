// The source regions that are copied as written: format-off regions,
// assembler blocks and inline machine code.
#include <algorithm>
#include <string_view>

#include "lexicon/ascii_fold.h"
#include "parser/pascal_parser.h"
#include "reader/text_end_mark.h"

namespace trellin {

namespace {

bool IsWordChar(char Up) {
  return (Up >= 'A' && Up <= 'Z') || (Up >= '0' && Up <= '9') || Up == '_';
}

bool IsLayout(char Ch) {
  return Ch == ' ' || Ch == '\t' || Ch == '\r' || Ch == '\n';
}

/// The comment that a character of an assembler block stands in.
enum class tAsmComment { None, Brace, ParenStar, Line };

/// The comment after Up, which follows Prev, in a block where the
/// character before Up stood in comment In. A "(*" or "//" opens once its
/// second character is read; the "*" of "(*" closes no comment.
tAsmComment NextAsmComment(tAsmComment In, char Prev, char Up) {
  switch (In) {
  case tAsmComment::None:
    if (Up == '{')
      return tAsmComment::Brace;
    if (Prev == '(' && Up == '*')
      return tAsmComment::ParenStar;
    if (Prev == '/' && Up == '/')
      return tAsmComment::Line;
    return In;
  case tAsmComment::Brace:
    return Up == '}' ? tAsmComment::None : In;
  case tAsmComment::ParenStar:
    return Prev == '*' && Up == ')' ? tAsmComment::None : In;
  case tAsmComment::Line:
    return Up == '\r' || Up == '\n' ? tAsmComment::None : In;
  }
  return In;
}

/// Whether a brace comment is still open at the end of Text; like the search
/// for the block's END, it knows no strings and no "(*" comments.
bool BraceCommentOpen(std::string_view Text) {
  bool InBrace = false;
  for (const char Ch : Text)
    if (Ch == '{')
      InBrace = true;
    else if (Ch == '}')
      InBrace = false;
  return InBrace;
}

// Leaves out the layout and the empty "{}" level marks that stand before the
// END of an assembler block, so that formatting the block again does not
// grow it by a line each time. A "}" that closes a comment of the block is
// no level mark and stays.
void TrimAsmTail(std::string& Text) {
  for (;;) {
    while (!Text.empty() && IsLayout(Text.back()))
      Text.pop_back();
    const std::size_t Mark = Text.size() - std::min<std::size_t>(Text.size(), 2);
    if (Text.compare(Mark, std::string::npos, "{}") != 0 ||
        BraceCommentOpen(std::string_view(Text).substr(0, Mark)))
      return;
    Text.resize(Mark);
  }
}

} // namespace

std::int32_t oPParser::FindFormatOn(bool& Found) {
  Found = false;
  if (!GotoPos(CurEnd))
    return CurEnd;
  // Any "{" opens a candidate; strings and "(*" comments are not seen.
  do {
    char Ch = GetChar();
    while (Ch != '{' && !EndReached)
      Ch = GetChar();
    if (EndReached)
      break;
    char Head[3] = {};
    std::size_t Collected = 0;
    do {
      Ch = GetChar();
      if (Collected < sizeof Head)
        Head[Collected++] = FoldChar(Ch);
    } while (Ch != '}' && !EndReached);
    Found =
        Ch == '}' && Collected == sizeof Head && Head[0] == '.' && Head[1] == 'F' && Head[2] == '+';
    if (Found)
      break;
  } while (!EndReached);
  return Position();
}

void oPParser::FindAsmEnd(std::int32_t& Start, std::int32_t& Stop, bool& Found) {
  Start = WordStart;
  Found = false;
  // Matched: how much of "END" the current word is, or -1 when it is some
  // other word. Words inside comments do not count.
  int Matched = 0;
  tAsmComment In = tAsmComment::None;
  char Prev = 0;
  do {
    const char Up = FoldChar(GetChar());
    const tAsmComment Was = In;
    In = NextAsmComment(In, Prev, Up);
    // The character that opens or closes a comment pairs with no other:
    // "(*)" is no whole comment.
    Prev = In == Was ? Up : 0;
    if (Was != tAsmComment::None || In != tAsmComment::None) {
      Matched = 0;
    } else if (!IsWordChar(Up)) {
      Matched = 0;
    } else if (Matched >= 0 && Matched < 3 && Up == "END"[Matched]) {
      if (++Matched == 3) {
        // Letters always come from the file, so D is at Position - 1.
        const std::int32_t EndStart = Position() - 3;
        if (!IsWordChar(FoldChar(GetChar()))) {
          Found = true;
          Stop = EndStart;
          // That character may have been the end of the text; scanning goes
          // back to END and meets the end again after it, so END is kept.
          EndReached = false;
          break;
        }
        Matched = -1;
      }
    } else {
      Matched = -1;
    }
  } while (!EndReached);
  if (!Found)
    Stop = Position();
  GotoPos(Stop);
}

void oPParser::CaptureAsm() {
  std::int32_t Start = 0;
  std::int32_t Stop = 0;
  bool Found = false;
  FindAsmEnd(Start, Stop, Found);
  tComment* Rec = Tokens.NewComment();
  ReadVerbatim(Start, Stop, *Rec);
  TrimAsmTail(Rec->Text);
  Rec->SetColumn(3);
  Rec->RunsToEnd = !Found;
  AttachComment(Rec);
  AsmEndNext = Found;
}

void oPParser::FindInlineEnd(std::int32_t& Start, std::int32_t& Stop, bool& Found) {
  Start = InlineBodyStart();
  bool InBrace = false;
  Found = false;
  std::int32_t PastParen = 0;
  char Ch = 0;
  do {
    Ch = GetChar();
    if (Ch == '{') {
      InBrace = true;
    } else if (Ch == '}') {
      InBrace = false;
    } else if (Ch == ')' && !InBrace) {
      Found = true;
      PastParen = Position();
      Ch = GetChar();
      break;
    }
  } while (!EndReached);
  if (Found)
    Stop = Ch == ';' ? Position() : PastParen;
  else // a Ctrl-Z that ended the text is no part of the body
    Stop = Ch == TextEndMark ? Position() - 1 : Position();
}

// A "(*" opens a comment, not the list. The byte after the "(" is looked at
// in the text: reading it could meet the end, which no move undoes.
bool oPParser::InlineCodeFollows() {
  char Ch = 0;
  do
    Ch = GetChar();
  while (!EndReached && (Ch == ' ' || Ch == '\t' || Ch == '\r' || Ch == '\n'));
  const std::string_view Held = HeldText();
  const auto After = static_cast<std::size_t>(NextPosition());
  const bool Code = Ch == '(' && (After >= Held.size() || Held[After] != '*');
  GotoPos(InlineBodyStart());
  return Code;
}

void oPParser::CaptureInline() {
  // Inline machine code is a list in parentheses. The inline directive of
  // later dialects has none, and taking everything up to the next ")" as
  // its body would swallow the code after it, a little more on every run.
  if (!InlineCodeFollows())
    return;
  std::int32_t Start = 0;
  std::int32_t Stop = 0;
  bool Closed = false;
  FindInlineEnd(Start, Stop, Closed);
  if (Stop <= Start)
    return;
  tComment* Rec = Tokens.NewComment();
  ReadVerbatim(Start, Stop, *Rec);
  Rec->Kind = ckAtColumn;
  Rec->RunsToEnd = !Closed;
  AttachComment(Rec);
}

} // namespace trellin
