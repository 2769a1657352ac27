// Constant, variable and type declarations: one to a line, the name indented
// and its sign aligned on a tab stop, long enumerations and structured
// constants wrapped near the right margin.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "formatter/const_wrap.h"
#include "formatter/oformater.h"
#include "formatter/padded_text.h"
#include "formatter/tab_stops.h"

namespace trellin {

namespace {

/// An enumeration breaks before a name past this column.
constexpr std::uint8_t EnumWrapColumn = 79;

constexpr tCodeSet EnumNoBreak = CodeSet({syComma, syRParen, sySemicolon});

/// Counts the parentheses of a structured constant open before T and in it.
void TrackDepth(const tToken& T, int& Depth) {
  const int Step = ConstDepthStep(T);
  if (Depth + Step >= 0)
    Depth += Step;
}

/// Whether a structured constant's line, Column characters long, ends before T.
bool BreaksBefore(std::uint8_t Column, const tToken& T) {
  return Column >= ConstBreakColumn(T);
}

/// The blanks that AlignToTab(2) writes at a line's start, where a
/// structured constant's lines after its first start.
constexpr std::string_view ConstIndent = "                ";
static_assert(ConstIndent.size() == TabGap[0] + 2);

/// A token writes a blank and MaxSize characters, of which the ones past
/// its text are overwritten by the next; a byte of room stays past them.
/// A line takes at most 256 tokens, and its line end follows them: the room
/// for all that is made at its start, so that the copying loop tests no
/// room of its own.
constexpr std::size_t PlainLineRoom = 256 * (1 + tPlainText::MaxSize) + LineBreak.size() + 1;

/// A line's run of plain tokens: the next token, the line's column and
/// last character's class, and the open parentheses; where the run stopped
/// on a token it did not write, that token's record.
struct tPlainRun {
  const tToken* T;
  std::size_t Col;
  token_spacing::tJoinClasses LastClass;
  int Open;
  const tPlainText* Stop;
};

/// Writes the tokens of Run while they are plain and their line goes on, up
/// to the depth's end, End or the first token whose record is not known.
/// The line's column Col is written at the address Base + Col: the column
/// is all the loop counts. Without ToEnd the run is more than 256 tokens
/// short of End: a token starts below column 256 and moves the column on,
/// so the line ends first.
template <bool ToEnd>
tPlainRun CopyPlainTokens(const tPlainTextIndex& Index, tPlainRun Run, std::uintptr_t Base,
                          const tToken* End) {
  const tToken* T = Run.T;
  std::size_t Col = Run.Col;
  token_spacing::tJoinClasses LastClass = Run.LastClass;
  int Open = Run.Open;
  const tPlainText* Stop = nullptr;
  do {
    if (ToEnd && T == End)
      break;
    const tPlainText& P = Index.Of(*T);
    if (Col >= P.BreakColumn || T->HasComments()) [[unlikely]] {
      Stop = &P;
      break;
    }
    // Read before the text is stored, which the compiler cannot tell
    // apart from the record.
    const std::size_t Size = P.Size;
    const bool BlankBefore = (P.FirstJoins & LastClass) != 0;
    LastClass = P.LastClass;
    Open += P.DepthStep;
    *reinterpret_cast<char*>(Base + Col) = ' ';
    Col += BlankBefore;
    std::memcpy(reinterpret_cast<char*>(Base + Col), P.Text, tPlainText::MaxSize);
    Col += Size;
    ++T;
  } while (Open > 0);
  return {T, Col, LastClass, Open, Stop};
}

} // namespace

int oFormater::TokensBeforeRecord() const {
  for (int n = 1; const tToken* T = PeekToken(n); ++n) {
    if (T->IsSymbol(sySemicolon) || T->IsReserved(rwEnd))
      return -1;
    if (T->IsReserved(rwRecord))
      return n - 1;
  }
  return -1;
}

void oFormater::FormatTypeDecl() {
  std::uint8_t Word = 0;
  if (!PeekWord(2, Word)) {
    // A type name, an enumeration, a subrange, a pointer type, ...
    WriteBlanks(2u * Scope.DeclLevel + 2);
    EmitToken();
    AlignToTab();
    CopyUntilSymbol(syEqual);
    WriteBlank();
    if (PeekSymbolIn(1, CodeSet({syLParen})))
      FormatEnumList();
    else
      CopyUntilSymbol(sySemicolon);
    CopyTypeDirectives();
    EndLineIfAny();
    return;
  }
  switch (Word) {
  case rwClass:
  case rwObject:
    FormatClassType(Word);
    return;
  case rwRecord:
    FormatRecordType();
    return;
  case rwProcedure:
  case rwFunction:
    FormatProcType();
    return;
  default:
    break;
  }
  Line.BlankLineDone = false;
  EmitPaddedTypeName();
  CopyTokens(1);
  WriteBlank();
  CopyDeclarationValue();
}

void oFormater::EmitPaddedTypeName() {
  // Two blanks and the name, padded together; a longer name is written whole.
  constexpr std::size_t TypeNameWidth = 14;
  std::string& Text = Cursor.TokText.Edit();
  Text.insert(0, "  ");
  PadRight(Text, TypeNameWidth);
  EmitToken();
}

void oFormater::CopyDeclarationValue() {
  // A record inside the value (PACKED RECORD, ARRAY ... OF RECORD) ends
  // the declaration with its END.
  const int BeforeRecord = TokensBeforeRecord();
  if (BeforeRecord >= 0) {
    CopyTokens(BeforeRecord);
    FormatFieldList();
    return;
  }
  CopyUntilSymbol(sySemicolon);
  if (Scope.Section == 2)
    CopyTypeDirectives();
  EndLineIfAny();
}

void oFormater::CopyTypeDirectives() {
  // A directive followed by "=" names the next type instead.
  std::uint8_t Directive = 0;
  while (PeekDirective(1, Directive) && !PeekSymbolIn(2, CodeSet({syEqual}))) {
    Blank();
    CopyUntilSymbol(sySemicolon);
  }
}

void oFormater::FormatEnumList() {
  CopyUntilSymbol(syLParen);
  do {
    if (!NextToken())
      return;
    // After a line comment the list goes on where a wrapped line would.
    if (Line.LineClosed || (Line.Column > EnumWrapColumn && !Cur()->IsSymbolIn(EnumNoBreak))) {
      EndLineIfAny();
      AlignToTab(3);
    }
    EmitNextLoaded(*Cur());
  } while (!Cur()->IsSymbol(sySemicolon));
}

void oFormater::FormatConstDecl() {
  WriteBlanks(2u * Scope.DeclLevel + 2);
  EmitToken();
  AlignToTab();
  if (!NextToken())
    return;
  LoadToken();
  const bool Typed = Cur()->IsSymbol(syColon);
  EmitToken();
  WriteBlank();
  if (!Typed) {
    CopyUntilSymbol(sySemicolon);
    NewLine();
    return;
  }
  if (PeekWordIn(1, CodeSet({rwRecord})))
    FormatFieldList();
  CopyUntilSymbol(syEqual);
  WriteBlank();
  if (!PeekSymbolIn(1, CodeSet({syLParen}))) {
    CopyUntilSymbol(sySemicolon);
    NewLine();
    return;
  }
  WriteConstValue();
}

void oFormater::WriteConstValue() {
  int Depth = 0;
  do {
    if (!NextToken())
      return;
    const tToken& T = *Cur();
    TrackDepth(T, Depth);
    // After a line comment the value goes on where a wrapped line would.
    if (Line.LineClosed || BreaksBefore(Line.Column, T))
      BreakConstLine();
    EmitNextLoaded(T);
    // The plain run writes straight into the line, which may be closed; a
    // value that T closed has nothing left for it, and what a stray run
    // touched is written here, where the touch is seen.
    if (!Line.LineClosed && Depth > 0 && (T.Touches() & stAfter) == 0)
      CopyPlainConstRun(Depth);
  } while (Depth > 0);
  CopyUntilSymbol(sySemicolon);
  EndLineIfAny();
}

void oFormater::BreakConstLine() {
  EndLineIfAny();
  AlignToTab(2);
}

char* oFormater::BreakPlainConstLine(char* At) {
  Line.LineText.SetEnd(At);
  NewLine();
  // AlignToTab(2) at the line's start, and the room of the line after it.
  At = Line.LineText.MakeRoom(ConstIndent.size() + PlainLineRoom).At;
  std::memcpy(At, ConstIndent.data(), ConstIndent.size());
  Line.Column = ConstIndent.size();
  Line.EndWith(' ');
  return At + ConstIndent.size();
}

void oFormater::CopyPlainConstRun(int& Depth) {
  const tPlainTextIndex& Index = PlainTexts.Index(Tokens.Dict().Count());
  // CurTok, 1-based, is the last token written; the run ends with the list
  // at the latest, so that CurTok stays on a token.
  const tToken* const End = Cursor.FirstTok + Cursor.TokCount;
  const tToken* const First = Cursor.FirstTok + Cursor.CurTok;
  // Not wrapped in 8 bits: every token's break column is at most 256, so
  // the line's run ends before the column would wrap.
  tPlainRun Run{First, Line.Column, token_spacing::ClassOfLast(Line.LastChar, Line.PrevKind), Depth,
                nullptr};
  const tToken* LineFirst = First;
  char* At = Line.LineText.MakeRoom(PlainLineRoom).At;
  std::uintptr_t Base = reinterpret_cast<std::uintptr_t>(At) - Run.Col;
  for (;;) {
    Run = End - Run.T > 256 ? CopyPlainTokens<false>(Index, Run, Base, End)
                            : CopyPlainTokens<true>(Index, Run, Base, End);
    At = reinterpret_cast<char*>(Base + Run.Col);
    if (Run.T == End || Run.Open <= 0 || Run.T->HasComments())
      break;
    // The line's room stays made while its text is learned.
    const tPlainText& P = *Run.Stop;
    if (!P.Known) {
      PlainTexts.Learn(Run.T->Entry(), Run.T->Kind(), Tokens.GetText(*Run.T));
      continue;
    }
    // A plain token past its break column starts the next line; the others
    // are handed back, as is any token once the column wraps.
    if (P.BreakColumn == 0 || Run.Col > 0xFF)
      break;
    At = BreakPlainConstLine(At);
    Run.Col = ConstIndent.size();
    Base = reinterpret_cast<std::uintptr_t>(At) - Run.Col;
    Run.LastClass = token_spacing::LastCharClass[' '];
    LineFirst = Run.T;
  }
  Line.LineText.SetEnd(At);
  Line.Column = static_cast<std::uint8_t>(Run.Col);
  if (Run.T != LineFirst) {
    // No text is empty, so the last one written ends the line.
    Line.EndWith(At[-1]);
  }
  if (Run.T != First)
    Line.PrevKind = Run.T[-1].Kind();
  Cursor.CurTok = static_cast<std::int32_t>(Run.T - Cursor.FirstTok);
  Depth = Run.Open;
}

void oFormater::FormatVarDecl() {
  for (;;) {
    WriteBlanks(2u * Scope.DeclLevel + 2);
    EmitToken();
    if (PeekWordIn(2, CodeSet({rwRecord}))) {
      AlignToTab();
      FormatFieldList();
      return;
    }
    if (!NextToken())
      return;
    LoadToken();
    const tToken* T = Cur();
    if (T->IsSymbol(syComma)) {
      // Each name of a list on its own line.
      EmitToken();
      EndLineIfAny();
      if (!NextToken())
        return;
      LoadToken();
      continue;
    }
    if (!T->IsSymbol(syColon)) {
      // Not a declaration after all: the main loop writes this token.
      Cursor.RepeatToken = true;
      return;
    }
    AlignToTab();
    EmitToken();
    WriteBlank();
    CopyDeclarationValue();
    return;
  }
}

} // namespace trellin
