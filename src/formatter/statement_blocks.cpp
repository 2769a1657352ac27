// Statement blocks: BEGIN, CASE, TRY and REPEAT open them, ELSE, EXCEPT,
// FINALLY and UNTIL divide or end them, and END closes them with a remark
// that names what it closes.
#include "formatter/oformater.h"

namespace trellin {

namespace {

/// Blocks after whose END an empty line follows.
constexpr tCodeSet ClosedCompound = CodeSet({rwFor, rwIf, rwTry, rwWhile, rwWith});
/// CloseStack codes that an END writes as its remark.
constexpr tCodeSet RemarkWords = CodeSet({rwFor, rwIf, rwWhile, rwWith});

} // namespace

// DO BEGIN, THEN BEGIN and ELSE BEGIN stay on one line. An inserted BEGIN
// goes where a written one would, or a later run would move it.
void oFormater::PlaceBegin() {
  if (Column == 0)
    WriteIndent();
  else
    Blank();
}

void oFormater::FormatBegin() {
  Section = 0;
  PlaceBegin();
  EmitToken();
  EndLineIfAny();
  ++BlockDepth;
  BlockStack.Push(rwBegin);

  // A labelled BEGIN and the CASE's ELSE BEGIN owe no remark; the BEGIN of
  // an IF's ELSE owes the remark IF, whatever blocks came before it.
  if (PeekSymbolIn(-1, CodeSet({syColon})))
    CloseStack.Push(rwBegin);
  else if (PeekWordIn(-1, CodeSet({rwElse})))
    CloseStack.Push(PeekSymbolIn(-2, CodeSet({sySemicolon})) || CurTok - 1 == CaseElsePos ? rwBegin
                                                                                          : rwIf);
}

// A directive among the token's comments may open a conditional region:
// the inserted BEGIN goes before them then, or it would belong to one branch
// of the region only.
void oFormater::EmitTokenThenBegin() {
  const bool BeginFirst = CommentsHoldDirective(CurTok);
  if (BeginFirst)
    EmitTokenHoldingComments();
  else
    EmitToken();
  PlaceBegin();
  WriteText(ReservedText(rwBegin));
  if (BeginFirst)
    EmitComments();
}

bool oFormater::CommentsHoldDirective(std::int32_t Pos) const {
  const tComment* Last = Tokens.CommentsOf(Pos);
  for (const tComment* C = Last; C; C = C->Next == Last ? nullptr : C->Next)
    if (C->Text.starts_with("{$") || C->Text.starts_with("(*$"))
      return true;
  return false;
}

void oFormater::FormatCase() {
  InIf = false;
  BlockStack.Push(rwCase);
  NewLine();
  WriteIndent();
  EmitToken();
  ++CaseDepth;
}

void oFormater::FormatElse() {
  // END ELSE stays on one line: the END has left a blank after itself.
  if (!PeekWordIn(-1, CodeSet({rwEnd}))) {
    EndLineIfAny();
    if (PeekSymbolIn(-1, CodeSet({sySemicolon}))) {
      if (!PeekWordIn(-2, CodeSet({rwEnd})))
        NewLine();
    } else if (!InIf) {
      NewLine();
    }
    WriteIndent();
  }
  // Only the CASE's own ELSE follows a ";"; any other belongs to an IF.
  if (PeekWordIn(1, CodeSet({rwBegin})) || BlockStack.Top() != rwCase ||
      !PeekSymbolIn(-1, CodeSet({sySemicolon}))) {
    EmitToken();
    if (!PeekWordIn(1, CodeSet({rwBegin}))) {
      NewLine();
      ++HangDepth;
    }
    return;
  }
  EmitTokenThenBegin();
  BlockStack.Push(rwElse);
  ++BlockDepth;
  if constexpr (MarkInserted)
    WriteText(" {<begin>}");
  NewLine();
}

void oFormater::FormatTry() {
  EndLineIfAny();
  WriteIndent();
  EmitToken();
  EndLineIfAny();
  BlockStack.Push(rwTry);
  ++BlockDepth;
}

void oFormater::FormatExceptFinally() {
  EndLineIfAny();
  // The word lines up with its TRY; the statements after it do not.
  --BlockDepth;
  WriteIndent();
  ++BlockDepth;
  EmitToken();
  EndLineIfAny();
}

void oFormater::FormatRepeat() {
  InIf = false;
  if (!BlankLineDone)
    NewLine();
  BlankLineDone = false;
  WriteIndent();
  EmitToken();
  EndLineIfAny();
  ++RepeatDepth;
}

void oFormater::FormatUntil() {
  --RepeatDepth;
  // The statement before UNTIL need not end with ";".
  EndLineIfAny();
  WriteIndent();
  EmitToken();
}

void oFormater::FormatEnd() {
  InIf = false;
  // An asm statement's END closes the assembler text, not a block.
  if (Cur()->EndsAsm && BlockDepth > 0)
    CloseAsmStatement();
  else
    CloseBlock();
}

void oFormater::CloseBlock() {
  std::uint8_t Code = BlockStack.Pop();
  for (bool Again = true; Again;) {
    Again = false;
    switch (Code) {
    case rwInitialization:
      if (UnitPart == rwInitialization) {
        DecClamp(BlockDepth);
        EndLineIfAny();
        EmitToken();
        WriteRemark(Names.Pop());
        CopyUntilSymbol(syPeriod);
        return;
      }
      break;
    case rwBegin:
    case rwTry:
      DecClamp(BlockDepth);
      break;
    case rwCase:
      DecClamp(CaseDepth);
      break;
    case rwDo:
      EndLineIfAny();
      while (Code == rwDo) {
        WriteInsertedLoopEnd();
        Code = BlockStack.Pop();
      }
      Again = true;
      break;
    case rwElse:
      Code = BlockStack.Pop();
      DecClamp(BlockDepth);
      EndLineIfAny();
      WriteIndent();
      WriteText(ReservedText(rwEnd));
      WriteText(";");
      if constexpr (MarkInserted)
        WriteText(" {<end>}");
      NewLine();
      // As after a written END with the CASE below it.
      NewLine();
      DecClamp(CaseDepth);
      break;
    default:
      break;
    }
  }
  if (BlockDepth == 0)
    CloseRoutine();
  else
    CloseStatement(Code);
}

// Each inserted END is written as the END a later run reads in its place,
// with the remark that END owes and its ";".
std::uint8_t oFormater::WriteInsertedLoopEnd(bool EndLine) {
  WriteLoopEnd();
  const std::uint8_t Closed = WriteOwedRemark(rwBegin);
  WriteText(";");
  if constexpr (MarkInserted)
    WriteText(" {<end>}");
  if (EndLine)
    NewLine();
  return Closed;
}

void oFormater::WriteLoopEnd() {
  DecClamp(BlockDepth);
  WriteIndent();
  WriteText(ReservedText(rwEnd));
}

// The loop's inserted END has to come before the word after the CASE's END
// (ELSE, UNTIL), or that word would land inside the loop's block.
void oFormater::CloseLoopCaseBeforeWord() {
  EndLineIfAny();
  WriteIndent();
  EmitToken();
  WriteWordRemark(rwCase);
  for (;;) {
    NewLine();
    BlockStack.Pop();
    WriteLoopEnd();
    if constexpr (MarkInserted)
      WriteText(" {<end>}");
    if (BlockStack.Top() != rwDo)
      break;
    WriteOwedRemark(rwBegin);
  }
  // The last END is followed by the word, as a written END would be.
  if (PeekWordIn(1, CodeSet({rwElse})))
    CloseStack.Pop();
  WriteBlank();
}

void oFormater::CloseRoutine() {
  EndLineIfAny();
  WriteLevelMarks();
  EmitToken();
  WriteRemark(Names.Pop());
  if (PeekSymbolIn(1, CodeSet({sySemicolon}))) {
    CopyUntilSymbol(sySemicolon);
    NewLine();
  } else if (PeekSymbolIn(1, CodeSet({syPeriod}))) {
    CopyUntilSymbol(syPeriod);
    NewLine();
    return;
  }
  NewLine();
  NewLine();
  BlankLineDone = true;
  DecClamp(DeclLevel);
  BlockStack.Clear();
  CloseStack.Clear();
}

bool oFormater::WriteInnerEnd() {
  EndLineIfAny();
  WriteIndent();
  EmitToken();
  // END ELSE and the like continue the line.
  if (PeekSymbolIn(1, CodeSet({sySemicolon})) || PeekWordIn(1, CodeSet({rwEnd})))
    return true;
  WriteBlank();
  return false;
}

void oFormater::CopySemicolonAndEndLine() {
  if (PeekSymbolIn(1, CodeSet({sySemicolon})))
    CopyUntilSymbol(sySemicolon);
  NewLine();
}

void oFormater::CloseStatement(std::uint8_t Code) {
  if (Code == rwCase && BlockStack.Top() == rwDo && !PeekSymbolIn(1, CodeSet({sySemicolon})) &&
      !PeekWordIn(1, CodeSet({rwEnd}))) {
    CloseLoopCaseBeforeWord();
    return;
  }
  if (!WriteInnerEnd()) {
    // A block that ELSE, UNTIL or the like follows is closed here, so the
    // remark it owed goes with it instead of landing on the END of an
    // enclosing statement.
    if (Code == rwBegin && CloseStack.Pop() == rwBegin && BlockStack.Top() == rwCase &&
        PeekWordIn(1, CodeSet({rwElse})))
      CaseElsePos = CurTok + 1; // the branch's END: the ELSE is the CASE's
    return;
  }
  if (Code == rwCase) {
    WriteWordRemark(rwCase);
    // This END closes the loop blocks inserted around the CASE as well, and
    // nothing else: whatever else lies below the CASE stays open.
    if (BlockStack.Top() != rwDo) {
      CopySemicolonAndEndLine();
      return;
    }
    // A directive after the ";" may open a conditional region: the inserted
    // ENDs go before it, or they would belong to one branch of it only.
    const bool EndsFirst =
        PeekSymbolIn(1, CodeSet({sySemicolon})) && CommentsHoldDirective(CurTok + 1);
    if (EndsFirst) {
      NextToken();
      LoadToken();
      EmitTokenHoldingComments();
      NewLine();
    } else {
      CopySemicolonAndEndLine();
    }
    std::uint8_t Closed = rwBegin;
    while (BlockStack.Top() == rwDo) {
      BlockStack.Pop();
      // The directive then hangs on the last END's ";", as a later run reads it.
      const bool HoldsDirective = EndsFirst && BlockStack.Top() != rwDo;
      Closed = WriteInsertedLoopEnd(!HoldsDirective);
    }
    if (EndsFirst) {
      EmitComments();
      NewLine();
    }
    SeparateAfterEnd(Closed);
    return;
  }
  Code = WriteOwedRemark(Code);
  CopySemicolonAndEndLine();
  SeparateAfterEnd(Code);
}

std::uint8_t oFormater::WriteOwedRemark(std::uint8_t Code) {
  if (Code == rwTry) {
    WriteWordRemark(rwTry);
  } else if (InSet(RemarkWords, CloseStack.Top())) {
    WriteWordRemark(CloseStack.Top());
    Code = CloseStack.Pop();
  } else if (CloseStack.Top() == rwBegin || CloseStack.Top() == 0) {
    // A 0 is the entry of a DO BEGIN without a loop word (an ON clause):
    // left behind, it would hide the remark of the block around it.
    CloseStack.Pop();
  }
  return Code;
}

void oFormater::SeparateAfterEnd(std::uint8_t Code) {
  if (InSet(ClosedCompound, Code) && !PeekWordIn(1, CodeSet({rwEnd, rwUntil})))
    NewLine();
  if (BlockStack.Top() == rwCase)
    NewLine();
}

void oFormater::CloseAsmStatement() {
  if (WriteInnerEnd())
    CopySemicolonAndEndLine();
}

} // namespace trellin
