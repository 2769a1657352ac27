// Constant, variable and type declarations: one to a line, the name indented
// and its sign aligned on a tab stop, long enumerations and structured
// constants wrapped near the right margin.
#include <cstddef>

#include "formatter/oformater.h"
#include "formatter/padded_text.h"

namespace trellin {

namespace {

/// An enumeration breaks before a name past this column.
constexpr std::uint8_t EnumWrapColumn = 79;
/// A structured constant breaks before "(" from this column on ...
constexpr std::uint8_t ConstParenWrapColumn = 65;
/// ... and before any token but ")" and ";" from this one.
constexpr std::uint8_t ConstWrapColumn = 79;

constexpr tCodeSet EnumNoBreak = CodeSet({syComma, syRParen, sySemicolon});
constexpr tCodeSet ConstNoBreak = CodeSet({syRParen, sySemicolon});

/// Counts the parentheses of a structured constant open before T and in it.
void TrackDepth(const tToken& T, int& Depth) {
  if (T.IsSymbol(syLParen))
    ++Depth;
  else if (T.IsSymbol(syRParen) && Depth > 0)
    --Depth;
}

/// Whether a structured constant's line, Column characters long, ends before T.
bool BreaksBefore(std::uint8_t Column, const tToken& T) {
  return (Column >= ConstParenWrapColumn && T.IsSymbol(syLParen)) ||
         (Column >= ConstWrapColumn && !T.IsSymbolIn(ConstNoBreak));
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
      AlignToTab();
      WriteBlanks(3);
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
    if (BreaksBefore(Column, T)) {
      EndLineIfAny();
      AlignToTab();
      WriteBlanks(2);
    }
    EmitNextLoaded(T);
    CopyPlainConstRun(Depth);
  } while (Depth > 0);
  CopyUntilSymbol(sySemicolon);
  EndLineIfAny();
}

void oFormater::CopyPlainConstRun(int& Depth) {
  std::uint8_t Col = Column;
  bool Blank = AfterBlank;
  char Last = LastChar;
  std::uint8_t Prev = PrevKind;
  const tToken* const First = FirstTok;
  const std::uint32_t Count = TokCount;
  // Pos, 1-based, is the last token written; the run stops before the last
  // token of the list, so that CurTok stays on a token.
  std::uint32_t Pos = static_cast<std::uint32_t>(CurTok);
  for (; Depth > 0 && Pos < Count; ++Pos) {
    const tToken& T = First[Pos];
    if (NeedsSpecial(T.Kind, T) || BreaksBefore(Col, T))
      break;
    TrackDepth(T, Depth);
    const std::string_view Text = Tokens.GetText(T);
    const bool BlankBefore = WouldJoin(Last, Prev, Text);
    Prev = T.Kind;
    Advance(Col, Blank, Last, BlankBefore, Text, false);
    LineText.Append(BlankBefore, Text, false);
  }
  CurTok = static_cast<std::int32_t>(Pos);
  Column = Col;
  AfterBlank = Blank;
  LastChar = Last;
  PrevKind = Prev;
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
