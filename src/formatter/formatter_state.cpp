// The formatter's primitives: cursor and lookahead over the token list, and
// the writing of text, line ends, indentation, tab stops, remarks and tokens.
#include "formatter/oformater.h"

#include "formatter/tab_stops.h"
#include "lexicon/word_tables.h"
#include "output/comment_writer.h"
#include <algorithm>

namespace trellin {

namespace {

constexpr std::string_view LevelMark = "{}";

/// After these symbols NOT follows directly, without a blank before it.
constexpr tCodeSet TightBeforeNot = CodeSet({syColon, syComma, syLBracket, syLParen});

/// 255 blanks, so that indentation is written without building a string.
constexpr std::string_view BlankRun =
    "                                                                                "
    "                                                                                "
    "                                                                                "
    "               ";
static_assert(BlankRun.size() == 255);

std::size_t TrailingBlanks(std::string_view Text) {
  const std::size_t Last = Text.find_last_not_of(' ');
  return Last == std::string_view::npos ? Text.size() : Text.size() - Last - 1;
}

} // namespace

// --- Cursor and lookahead ---------------------------------------------------

bool oFormater::PeekWord(int n, std::uint8_t& Code) const {
  const tToken* T = PeekToken(n);
  Code = (T != nullptr && T->Kind() == tkReserved) ? T->Code() : 0;
  return Code != 0;
}

bool oFormater::PeekDirective(int n, std::uint8_t& Code) const {
  const tToken* T = PeekToken(n);
  Code = (T != nullptr && T->Kind() == tkDirective) ? T->Code() : 0;
  return Code != 0;
}

bool oFormater::PeekSymbol(int n, std::uint8_t& Code) const {
  const tToken* T = PeekToken(n);
  Code = (T != nullptr && T->Kind() == tkSymbol) ? T->Code() : 0;
  return Code != 0;
}

bool oFormater::PeekKindIn(int n, std::uint16_t Kinds) const {
  const tToken* T = PeekToken(n);
  return T != nullptr && ((Kinds >> T->Kind()) & 1) != 0;
}

// --- Writing ------------------------------------------------------------------

std::uint8_t oFormater::IndentLevel() const {
  return static_cast<std::uint8_t>(Blocks.BlockDepth + Blocks.CaseDepth + Line.HangDepth +
                                   Scope.DeclLevel + Blocks.RepeatDepth);
}

void oFormater::FlushLine() {
  Line.LineText.Flush();
}

void oFormater::WriteOnNextLine(std::string_view S, bool BlankAfter) {
  // Blanks too start the new line: the rules that align count the columns
  // they write, and a blank left on the closed line would trail it. The
  // rules that lay out declarations and fields indent their lines by
  // themselves, beyond the level: the text goes on at the closed line's
  // indentation there.
  const std::string_view Closed = Line.LineText.Line();
  const unsigned Indent = std::max<std::size_t>(
      2u * IndentLevel(), std::min(Closed.find_first_not_of(' '), Closed.size()));
  NewLine();
  WriteBlanks(Indent);
  WriteSpaced(false, S, BlankAfter);
}

void oFormater::NewLine() {
  Line.LineText.TrimBlanks();
  Line.LineText.Append(LineBreak);
  HoldLine();
}

void oFormater::EndLineIfAny() {
  // A closed line ends even where its column wrapped to 0.
  if (Line.Column > 0 || Line.LineClosed)
    NewLine();
}

std::string oFormater::Blanks(unsigned n) {
  return std::string(n % 256, ' ');
}

void oFormater::WriteBlanks(unsigned n) {
  n %= 256;
  if (n > 0)
    WriteText(BlankRun.substr(0, n));
}

void oFormater::WriteIndent() {
  // Even the empty indentation of level 0 is written: after a comment it
  // leaves no blank behind, so a spaced word gets its own.
  WriteText(BlankRun.substr(0, (2u * IndentLevel()) % 256));
}

void oFormater::WriteLevelMarks() {
  for (unsigned Level = 0; Level < Scope.DeclLevel; ++Level)
    WriteText(LevelMark);
}

void oFormater::AlignToTab(unsigned Extra) {
  WriteBlanks(TabGap[Line.Column] + Extra);
}

void oFormater::WriteRemark(std::string_view Text) {
  WriteText(" {");
  WriteText(Text);
  WriteText("}");
}

void oFormater::WriteWordRemark(std::uint8_t Code) {
  WriteRemark(ReservedText(Code));
}

// A "}" in the name (a module named by a string) would close the remark
// early and turn the rest of it into program text. A remark that a later
// run would keep as its author's, and write its own beside (a module named
// by a reserved word or by a string with blanks, in text that is no
// program), is left out, so that one run is enough.
void oFormater::WriteNameRemark(std::string_view Name) {
  std::string Inner(Name);
  std::erase(Inner, '}');
  if (RemarkTextOf(Inner) != tRemarkText::Kept)
    WriteRemark(Inner);
}

void oFormater::DecClamp(std::uint8_t& Counter) {
  if (Counter > 0)
    --Counter;
}

bool oFormater::StrayTouchesLast(std::uint8_t Kind) const {
  // A line end, a comment, a rule's blank or a word a rule wrote since
  // (the line then ends otherwise than the token before) keeps them apart.
  const tToken* Prev = PeekToken(-1);
  if (Line.LastChar == 0 || Line.AfterBlank || Prev == nullptr)
    return false;
  const std::string_view PrevText = Tokens.GetText(*Prev);
  if (PrevText.empty() || FoldChar(PrevText.back()) != FoldChar(Line.LastChar))
    return false;
  const tToken* T = Cur();
  return (Kind == tkLiteral && T != nullptr && (T->Touches() & stBefore) != 0) ||
         (Line.PrevKind == tkLiteral && (Prev->Touches() & stAfter) != 0);
}

oFormater::tSpacing oFormater::SpacingOf(const tToken& T) const {
  if (!IsSpaced(Cursor.TokKind, T, Scope.Section == 0 ? SpacedStatementSymbols : SpacedSymbols))
    return {};
  // A word's blank before is only written where there is none yet.
  const bool Before =
      Cursor.TokKind == tkSymbol ||
      (!Line.AfterBlank && (!T.IsReserved(rwNot) || !PeekSymbolIn(-1, TightBeforeNot)));
  return {Before, true};
}

bool oFormater::ContinuesControlString(std::uint8_t Kind) const {
  const tToken* T = PeekToken(0);
  const tToken* Letter = PeekToken(-1);
  if (Kind != tkLiteral || !T || !Letter || !PeekSymbolIn(-2, CodeSet({syCaret})))
    return false;
  const std::string_view Text = Tokens.GetText(*T);
  return Tokens.GetText(*Letter).size() == 1 && (Text.front() == '#' || Text.front() == '\'');
}

void oFormater::EmitToken() {
  // Most tokens have no blanks of their own and no comments: that path
  // calls nothing but the rare growing of the line. The position is tested
  // instead of Cur's pointer, which the compiler would test once more.
  if (InList(Cursor.CurTok)) {
    const tToken& T = Cursor.FirstTok[Cursor.CurTok - 1];
    if (NeedsSpecial(Cursor.TokKind, T))
      return EmitSpecialToken(T);
  }
  WriteToken({});
}

void oFormater::EmitSpecialToken(const tToken& T) {
  WriteToken(SpacingOf(T));
  if (T.HasComments())
    EmitComments();
}

void oFormater::EmitTokenHoldingComments() {
  WriteToken(SpacingOf(Cursor.FirstTok[Cursor.CurTok - 1]));
}

void oFormater::EmitComments() {
  Output.IndentCol = static_cast<std::uint8_t>(2 * IndentLevel());
  // The comment writer writes straight to the file: the line goes first,
  // and its last blanks only if the comment stays on it. The blanks that
  // end a string left open are its own, and read back as part of it.
  tComment* const Ring = Tokens.TakeComments(Cursor.CurTok);
  const bool OpenString = Ring != nullptr && Ring->Next->IsOpenStringMark();
  Line.LineText.FlushHoldingBlanks(OpenString ? TrailingBlanks(Tokens.GetText(*Cur())) : 0);
  Output.FlushComments(Ring, Line.Column, Line.LineClosed);
  Line.LineCount += Output.OutLines;
  // The comment writer leaves a comment or a line end behind: neither joins
  // a following word.
  Line.EndWith(' ');
}

// --- Copying runs of tokens ---------------------------------------------------

void oFormater::CopyTokens(int n) {
  for (int Step = 0; Step < n && NextToken(); ++Step) {
    LoadToken();
    Separate();
    EmitToken();
  }
}

void oFormater::CopyUntilWord(std::uint8_t Code) {
  while (NextToken()) {
    LoadToken();
    const bool Done = Cur()->IsReserved(Code);
    if (Scope.Section == 2 && Cur()->IsSymbol(syColon))
      Cursor.TokText.Set(": ");
    Separate();
    EmitToken();
    if (Done)
      return;
  }
}

void oFormater::CopyUntilSymbol(std::uint8_t Code) {
  // Read once: the compiler cannot see that writing a token leaves Section
  // alone, and would load it again for every token.
  const bool FieldList = Scope.Section == 5;
  const bool SpacedColon = FieldList || Scope.Section == 2;
  while (const tToken* Next = StepToken()) {
    const tToken& T = *Next;
    if (FieldList && T.IsReserved(rwEnd)) {
      // The END closes the field list: the main loop writes it.
      LoadToken();
      --Cursor.CurTok;
      return;
    }
    const bool Done = T.IsSymbol(Code);
    if (SpacedColon && T.IsSymbol(syColon)) {
      LoadToken();
      Cursor.TokText.Set(": ");
      Separate();
      EmitToken();
    } else {
      Separate(T.Kind());
      EmitNextLoaded(T);
    }
    if (Done)
      return;
  }
}

} // namespace trellin
