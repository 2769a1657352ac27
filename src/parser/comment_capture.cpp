// Comment capture: turns comment spans and directives into comment records,
// drops the remarks that the formatter wrote on an earlier run and the
// separator comments, and hangs every record on the token before it.
#include <algorithm>
#include <utility>

#include "base/text_helpers.h"
#include "lexicon/ascii_fold.h"
#include "lexicon/token_factory.h"
#include "lexicon/word_tables.h"
#include "parser/pascal_parser.h"

namespace trellin {

namespace {

// Records of this length or more are kept as long blocks: placed at column
// 0 and never taken for a remark, filler or control comment.
constexpr std::int32_t LongCommentLen = 256;

// A backward search that went this far is not walked again. Shorter walks
// are repeated exactly, line ends they pass counting again as lines read.
constexpr std::int32_t LongBackWalk = 256;

bool IsBraceComment(std::string_view Text) {
  return !Text.empty() && Text.front() == '{';
}

// The text between the brackets of a brace comment (Text holds at least two
// characters).
std::string_view BraceInner(std::string_view Text) {
  return Text.substr(1, Text.size() - 2);
}

// Whether Text is a brace comment whose inner text begins with Prefix, in
// any letter case.
bool BraceTextBegins(std::string_view Text, std::string_view Prefix) {
  if (!IsBraceComment(Text))
    return false;
  const std::string_view Inner = BraceInner(Text);
  return Inner.size() >= Prefix.size() && FoldEqual(Inner.substr(0, Prefix.size()), Prefix);
}

// Trim's text as a view into S: a comment is tested many times, copied once.
std::string_view TrimmedView(std::string_view S) {
  std::size_t End = S.size();
  while (End > 0 && static_cast<unsigned char>(S[End - 1]) <= ' ')
    --End;
  S = S.substr(0, End);
  const std::size_t First = S.find_first_not_of(' ');
  return First == std::string_view::npos ? std::string_view() : S.substr(First);
}

bool IsLineEnd(char Ch) {
  return Ch == '\r' || Ch == '\n';
}

// Whether Text, read from a span of Len bytes, shows that span to hold no
// line end, Ctrl-Z or skipped byte that a reader crossing it would count or
// stop at.
bool IsPlainSpan(std::string_view Text, std::int32_t Len) {
  return Text.size() == static_cast<std::size_t>(Len) && Text.find('\r') == Text.npos &&
         Text.find('\x1a') == Text.npos && Text.find('\0') == Text.npos;
}

// A blank or a line end: what separates the words of a comment. A closure,
// unlike a function's address, is inlined into the search that tests it.
constexpr auto IsBreak = [](char Ch) { return Ch == ' ' || IsLineEnd(Ch); };

// The bytes that a backward search for a line feed or an E passes over.
constexpr tByteSet NotLineFeed = RunSetOf([](char Ch) { return Ch != '\n'; });
constexpr tByteSet NotLetterE = RunSetOf([](char Ch) { return FoldChar(Ch) != 'E'; });

} // namespace

void oPParser::DoComment(std::int32_t StartPos, std::int32_t EndPos) {
  const std::int32_t Len = EndPos - StartPos;
  if (Len <= 1)
    return;
  CurStart = StartPos;
  CurEnd = EndPos;
  CurChainEnd = std::exchange(EndChainEnd, -1);
  tComment* Rec = nullptr;
  if (Len >= LongCommentLen) {
    Rec = Tokens.NewComment();
    Rec->InitBuf(ReadTextAt(StartPos, Len));
    Rec->Kind = ckAtColumn;
  } else {
    std::string Text = ReadTextAt(StartPos, Len);
    CurPlain = IsPlainSpan(Text, Len);
    Rec = CaptureShortComment(std::move(Text));
    if (Rec == nullptr)
      return; // dropped comments make no progress report
  }
  // A format-off region has told already whether it reached the end; any
  // other record tells by its closing bracket.
  Rec->RunsToEnd = Rec->RunsToEnd || LacksCloser(Rec->Text);
  ExtendEndChain(CurEnd);
  AttachComment(Rec);
  ReportReading();
}

// A directive is written among END's comments as any other, and the remark
// after them follows it.
void oPParser::ExtendEndChain(std::int32_t End) {
  if (Tokens.Count() > 0 && Tokens.Last()->IsReserved(rwEnd))
    EndChainEnd = End;
}

tComment* oPParser::CaptureShortComment(std::string Text) {
  // The control comments come first: "{.F-}" on the line after an END has no
  // blank in it and stands close enough to the END to pass for a remark the
  // formatter wrote, but no remark begins with a period.
  const bool DelphiSwitch = IsDelphiSwitch(Text);
  const bool FormatOff = !DelphiSwitch && IsFormatOff(Text);
  if (!DelphiSwitch && !FormatOff && IsGeneratedComment(Text))
    return nullptr;
  tComment* Rec = nullptr;
  if (DelphiSwitch) {
    Tokens.DelphiSyntax = true;
    Rec = Tokens.NewComment();
    ReadVerbatim(CurStart, CurEnd, *Rec);
  } else if (FormatOff) {
    bool Closed = false;
    const std::int32_t RegionEnd = FindFormatOn(Closed);
    Rec = Tokens.NewComment();
    ReadVerbatim(CurStart, RegionEnd, *Rec);
    Rec->RunsToEnd = !Closed;
  } else if (!IsFillerComment(Text)) {
    Rec = Tokens.NewComment();
    Rec->InitBuf(std::move(Text));
    Rec->Kind = ckAtColumn;
    Rec->SetColumn(SourceColumn());
  }
  return Rec;
}

void oPParser::DoDirective(std::string_view Text) {
  tComment* Rec = Tokens.NewComment();
  Rec->Init(Text);
  Rec->Kind = ckOwnLine;
  Rec->RunsToEnd = LacksCloser(Text);
  ExtendEndChain(Position());
  AttachComment(Rec);
  ReportReading();
}

void oPParser::AttachComment(tComment* Rec) {
  if (Tokens.Count() == 0)
    Tokens.Append(tToken{}); // the anchor for comments before the first token
  Tokens.HangComment(Rec);
}

std::string oPParser::ReadTextAt(std::int32_t Pos, std::int32_t Count) {
  if (!GotoPos(Pos))
    return {};
  return ReadChars(static_cast<std::size_t>(Count));
}

void oPParser::ReadVerbatim(std::int32_t StartPos, std::int32_t EndPos, tComment& Rec) {
  Rec.InitBuf(ReadTextAt(StartPos, EndPos - StartPos));
  Rec.Kind = ckOwnLine;
}

bool oPParser::IsGeneratedComment(std::string_view Text) {
  if (!IsBraceComment(Text))
    return false;
  switch (RemarkTextOf(TrimmedView(BraceInner(Text)))) {
  case tRemarkText::Kept:
    return false;
  case tRemarkText::ClosingWord:
    return true;
  case tRemarkText::OneWord:
    break;
  }
  // The remarks written after END hold their name alone, with no blank even
  // inside the braces: "{ enums }" is its author's own. The reader still
  // moves as for any other one-word comment, which the line count follows.
  const std::string_view Whole = BraceInner(Text);
  const bool Bare = std::none_of(Whole.begin(), Whole.end(), IsBreak);
  if (FollowsEndChain()) {
    if (Bare)
      EndChainEnd = CurEnd;
    return Bare;
  }
  // A remark of one word counts as generated only right after END.
  const std::int32_t P = SearchBack('E');
  bool Generated = false;
  if (CurStart - P < 6 && GotoPos(P - 1)) {
    std::string W = GetChars(5);
    if (!W.empty() && IsLineEnd(W.front()))
      W.front() = ' '; // END at the start of a line
    W = UpStr(Trim(W));
    if (!W.empty() && W.front() == '}')
      W.erase(0, 1);
    if (!W.empty() && W.back() == '{')
      W.pop_back();
    Generated = W == "END";
  }
  GotoPos(CurEnd);
  return Generated && Bare;
}

// A remark written after the comments that hang on END follows the last of
// them with one blank; a later run reads it, and its own remarks, there.
bool oPParser::FollowsEndChain() {
  const std::int32_t Gap = CurStart - CurChainEnd;
  if (CurChainEnd < 0 || Gap > 2 || !Tokens.Last()->IsReserved(rwEnd))
    return false;
  const bool Blanks = ReadTextAt(CurChainEnd, Gap).find_first_not_of(' ') == std::string::npos;
  GotoPos(CurEnd);
  return Blanks;
}

bool oPParser::IsDelphiSwitch(std::string_view Text) {
  return BraceTextBegins(Text, ".DELPHI");
}

bool oPParser::IsFormatOff(std::string_view Text) {
  return BraceTextBegins(Text, ".F-");
}

bool oPParser::IsFillerComment(std::string_view Text) {
  if (!IsBraceComment(Text))
    return false;
  const std::string_view Inner = BraceInner(Text);
  return Inner.empty() || Inner.find_first_not_of(Inner.front()) == std::string_view::npos;
}

std::int32_t oPParser::SearchBack(char Ch) {
  const char Wanted = FoldChar(Ch);
  tBackSearch& Last = Wanted == '\n' ? LineFeedSearch : LetterESearch;
  // Comments come in source order, so the previous search of the same
  // character answers for everything before its start. Where that answer
  // lay far back (a long line, a file without line feeds) it is taken
  // instead of walking there again, which would make the scan quadratic.
  const bool Known =
      Last.From >= 0 && Last.From <= CurStart && Last.From - Last.Found >= LongBackWalk;
  const tByteSet& Passed = Wanted == '\n' ? NotLineFeed : NotLetterE;
  std::int32_t P = CurStart;
  char Cur = '\xff';
  bool Remembered = false;
  // Where the bytes up to CurEnd are known to be plain: from the start of
  // the run passed when it ends at a plain comment.
  std::int32_t PlainFrom = CurPlain ? CurStart : CurEnd;
  while (P > 0 && FoldChar(Cur) != Wanted) {
    if (Known && P == Last.From) {
      P = Last.Found;
      Remembered = true;
      break;
    }
    // A run of bytes that neither match nor end a line is passed in one
    // move; the step below reads the byte before it, as the walk would, and
    // the shortcut's start is still met on the way.
    const std::int32_t RunEnd = P;
    P -= PlainRunBefore(P, Passed, Known && Last.From < P ? Last.From + 1 : 1);
    PlainFrom = RunEnd == CurStart && CurPlain ? P : CurEnd;
    --P;
    if (!GotoPos(P)) {
      PlainFrom = CurEnd;
      break;
    }
    ClearPushBack();
    Cur = GetChar();
  }
  if (!Remembered && FoldChar(Cur) != Wanted)
    P = -1;
  ReturnToEnd(PlainFrom);
  Last = {CurStart, P};
  return P;
}

void oPParser::ReturnToEnd(std::int32_t PlainFrom) {
  // Passing plain bytes of the loaded block leaves the reader as GotoPos
  // would: no line end to count, no Ctrl-Z to stop at, no block to load.
  const tPlainView Ahead = PlainView();
  const std::int32_t At = Position();
  if (At >= PlainFrom && At <= CurEnd && CurEnd - At <= Ahead.End - Ahead.From)
    return PassPlainTo(Ahead, Ahead.From + (CurEnd - At));
  GotoPos(CurEnd);
}

std::uint8_t oPParser::SourceColumn() {
  return static_cast<std::uint8_t>(CurStart - SearchBack('\n'));
}

} // namespace trellin
