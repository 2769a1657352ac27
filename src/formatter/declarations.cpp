// Constant, variable and type declarations: one to a line, the name indented
// and its sign aligned on a tab stop, long enumerations and structured
// constants wrapped near the right margin.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "formatter/const_wrap.h"
#include "formatter/oformater.h"
#include "formatter/padded_text.h"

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
    WriteBlanks(2u * DeclLevel + 2);
    EmitToken();
    AlignToTab();
    CopyUntilSymbol(syEqual);
    WriteBlank();
    if (PeekSymbolIn(1, CodeSet({syLParen})))
      FormatEnumList();
    else
      CopyUntilSymbol(sySemicolon);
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
  BlankLineDone = false;
  EmitPaddedTypeName();
  CopyTokens(1);
  WriteBlank();
  CopyDeclarationValue();
}

void oFormater::EmitPaddedTypeName() {
  // Two blanks and the name, padded together; a longer name is written whole.
  constexpr std::size_t TypeNameWidth = 14;
  std::string& Text = TokText.Edit();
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
  EndLineIfAny();
}

void oFormater::FormatEnumList() {
  CopyUntilSymbol(syLParen);
  do {
    if (!NextToken())
      return;
    if (Column > EnumWrapColumn && !Cur()->IsSymbolIn(EnumNoBreak)) {
      EndLineIfAny();
      AlignToTab(3);
    }
    EmitNextLoaded(*Cur());
  } while (!Cur()->IsSymbol(sySemicolon));
}

void oFormater::FormatConstDecl() {
  WriteBlanks(2u * DeclLevel + 2);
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
    if (BreaksBefore(Column, T))
      BreakConstLine();
    EmitNextLoaded(T);
    CopyPlainConstRun(Depth);
  } while (Depth > 0);
  CopyUntilSymbol(sySemicolon);
  EndLineIfAny();
}

void oFormater::BreakConstLine() {
  EndLineIfAny();
  AlignToTab(2);
}

void oFormater::CopyPlainConstRun(int& Depth) {
  // A token writes a blank and MaxSize characters, of which the ones past
  // its text are overwritten by the next; a byte of room stays past them.
  // The room for a whole line is made at its start, so that the loop tests
  // no room of its own.
  constexpr std::size_t MaxStep = 1 + tPlainText::MaxSize;
  constexpr std::size_t LineRoom = 4096;
  const tPlainTextIndex Index = PlainTexts.Index(Tokens.Dict().Count());
  int Open = Depth;
  // CurTok, 1-based, is the last token written; the run ends with the list
  // at the latest, so that CurTok stays on a token.
  const tToken* T = FirstTok + CurTok;
  const tToken* const End = FirstTok + TokCount;
  bool LineEnds = Open > 0;
  while (LineEnds) {
    LineEnds = false;
    auto [At, Limit] = LineText.MakeRoom(LineRoom);
    // Not wrapped in 8 bits: every token's break column is at most 256, so
    // the line's run ends before the column would wrap.
    unsigned Col = Column;
    std::uint8_t LastClass = token_spacing::LastCharClass[static_cast<unsigned char>(LastChar)];
    const tToken* const Start = T;
    const std::size_t Steps = static_cast<std::size_t>(Limit - At - 1) / MaxStep;
    const tToken* const Stop = Start + std::min<std::size_t>(End - Start, Steps);
    for (;;) {
      while (T != Stop) {
        const tPlainText& P = Index.Of(*T);
        if (Col >= P.BreakColumn || T->HasComments) [[unlikely]]
          break;
        // Read before the text is stored, which the compiler cannot tell
        // apart from the record.
        const std::uint8_t Size = P.Size;
        const bool BlankBefore = (P.FirstJoins & LastClass) != 0;
        LastClass = P.LastClass;
        Open += P.DepthStep;
        *At = ' ';
        At += BlankBefore;
        std::memcpy(At, P.Text, tPlainText::MaxSize);
        At += Size;
        Col += BlankBefore + Size;
        ++T;
        if (Open <= 0)
          break;
      }
      if (T == Stop || Open <= 0 || T->HasComments)
        break;
      const tPlainText& P = Index.Of(*T);
      if (P.Known) {
        // A plain token past its break column starts the next line; the
        // others are handed back, as is any token once the column wraps.
        LineEnds = P.BreakColumn != 0 && Col <= 0xFF;
        break;
      }
      PlainTexts.Learn(T->Entry, Tokens.GetText(*T));
    }
    LineText.SetEnd(At);
    Column = static_cast<std::uint8_t>(Col);
    if (T != Start) {
      // No text is empty, so the last one written ends the line.
      LastChar = At[-1];
      AfterBlank = LastChar == ' ';
      PrevKind = T[-1].Kind;
    }
    if (LineEnds)
      BreakConstLine();
  }
  CurTok = static_cast<std::int32_t>(T - FirstTok);
  Depth = Open;
}

void oFormater::FormatVarDecl() {
  for (;;) {
    WriteBlanks(2u * DeclLevel + 2);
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
      RepeatToken = true;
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
