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
  if (Line.Column == 0)
    WriteIndent();
  else
    Blank();
}

// Statements outside every block stand in text that is no program: a later
// run would read an inserted BEGIN and its END there as a routine's body.
bool oFormater::MayInsertBegin() const {
  return Blocks.BlockDepth > 0;
}

void oFormater::FormatBegin() {
  Scope.Section = 0;
  PlaceBegin();
  EmitToken();
  EndLineIfAny();
  ++Blocks.BlockDepth;
  Blocks.BlockStack.Push(rwBegin);

  // A labelled BEGIN and the CASE's ELSE BEGIN owe no remark; the BEGIN of
  // an IF's ELSE owes the remark IF, whatever blocks came before it. THEN
  // and DO have pushed what theirs owes; any other BEGIN inside statements
  // owes none, and says so, so that its END never takes the remark of the
  // block around it.
  if (PeekSymbolIn(-1, CodeSet({syColon})))
    Blocks.CloseStack.Push(rwBegin);
  else if (PeekWordIn(-1, CodeSet({rwElse})))
    Blocks.CloseStack.Push(PeekSymbolIn(-2, CodeSet({sySemicolon})) ||
                                   Cursor.CurTok - 1 == Blocks.CaseElsePos
                               ? rwBegin
                               : rwIf);
  else if (!PeekWordIn(-1, CodeSet({rwThen, rwDo})) && Blocks.BlockDepth > 1)
    Blocks.CloseStack.Push(rwBegin);
}

// A directive among the token's comments may open a conditional region:
// the inserted BEGIN goes before them then, or it would belong to one branch
// of the region only.
void oFormater::EmitTokenThenBegin() {
  const bool BeginFirst = CommentsHoldDirective(Cursor.CurTok);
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
  Blocks.InIf = false;
  Blocks.BlockStack.Push(rwCase);
  NewLine();
  WriteIndent();
  EmitToken();
  ++Blocks.CaseDepth;
}

void oFormater::FormatElse() {
  // END ELSE stays on one line: the END has left a blank after itself.
  if (!PeekWordIn(-1, CodeSet({rwEnd}))) {
    EndLineIfAny();
    if (PeekSymbolIn(-1, CodeSet({sySemicolon}))) {
      if (!PeekWordIn(-2, CodeSet({rwEnd})))
        NewLine();
    } else if (!Blocks.InIf) {
      NewLine();
    }
    WriteIndent();
  }
  // Only the CASE's own ELSE follows a ";"; any other belongs to an IF.
  if (PeekWordIn(1, CodeSet({rwBegin})) || Blocks.BlockStack.Top() != rwCase ||
      !PeekSymbolIn(-1, CodeSet({sySemicolon})) || !MayInsertBegin()) {
    EmitToken();
    if (!PeekWordIn(1, CodeSet({rwBegin}))) {
      NewLine();
      ++Line.HangDepth;
    }
    return;
  }
  EmitTokenThenBegin();
  Blocks.BlockStack.Push(rwElse);
  ++Blocks.BlockDepth;
  if constexpr (MarkInserted)
    WriteText(" {<begin>}");
  NewLine();
}

void oFormater::FormatTry() {
  EndLineIfAny();
  WriteIndent();
  EmitToken();
  EndLineIfAny();
  Blocks.BlockStack.Push(rwTry);
  ++Blocks.BlockDepth;
}

void oFormater::FormatExceptFinally() {
  EndLineIfAny();
  // The word lines up with its TRY; the statements after it do not.
  --Blocks.BlockDepth;
  WriteIndent();
  ++Blocks.BlockDepth;
  EmitToken();
  EndLineIfAny();
}

void oFormater::FormatRepeat() {
  Blocks.InIf = false;
  if (!Line.BlankLineDone)
    NewLine();
  Line.BlankLineDone = false;
  WriteIndent();
  EmitToken();
  EndLineIfAny();
  ++Blocks.RepeatDepth;
}

void oFormater::FormatUntil() {
  --Blocks.RepeatDepth;
  // The statement before UNTIL need not end with ";".
  EndLineIfAny();
  WriteIndent();
  EmitToken();
}

void oFormater::FormatEnd() {
  Blocks.InIf = false;
  // An asm statement's END closes the assembler text, not a block.
  if (Cur()->EndsAsm() && Blocks.BlockDepth > 0)
    CloseAsmStatement();
  else
    CloseBlock();
}

void oFormater::CloseBlock() {
  std::uint8_t Code = Blocks.BlockStack.Pop();
  for (bool Again = true; Again;) {
    Again = false;
    switch (Code) {
    case rwInitialization:
      if (Scope.UnitPart == rwInitialization) {
        DecClamp(Blocks.BlockDepth);
        EndLineIfAny();
        EmitToken();
        WriteNameRemark(Scope.Names.Pop());
        CopyUntilSymbol(syPeriod);
        return;
      }
      break;
    case rwBegin:
    case rwTry:
      DecClamp(Blocks.BlockDepth);
      break;
    case rwCase:
      DecClamp(Blocks.CaseDepth);
      break;
    case rwDo:
      // The loop block just taken, and those inserted below it.
      EndLineIfAny();
      WriteInsertedLoopEnd();
      CloseInsertedLoops();
      Code = Blocks.BlockStack.Pop();
      Again = true;
      break;
    case rwElse:
      Code = Blocks.BlockStack.Pop();
      DecClamp(Blocks.BlockDepth);
      EndLineIfAny();
      WriteIndent();
      WriteText(ReservedText(rwEnd));
      WriteText(";");
      if constexpr (MarkInserted)
        WriteText(" {<end>}");
      NewLine();
      // As after a written END with the CASE below it.
      NewLine();
      DecClamp(Blocks.CaseDepth);
      break;
    default:
      break;
    }
  }
  if (Blocks.BlockDepth == 0)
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

std::uint8_t oFormater::CloseInsertedLoops(bool EndLast) {
  std::uint8_t Closed = rwBegin;
  while (Blocks.BlockStack.Top() == rwDo) {
    Blocks.BlockStack.Pop();
    Closed = WriteInsertedLoopEnd(EndLast || Blocks.BlockStack.Top() == rwDo);
  }
  return Closed;
}

void oFormater::WriteLoopEnd() {
  DecClamp(Blocks.BlockDepth);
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
    Blocks.BlockStack.Pop();
    WriteLoopEnd();
    if constexpr (MarkInserted)
      WriteText(" {<end>}");
    if (Blocks.BlockStack.Top() != rwDo)
      break;
    WriteOwedRemark(rwBegin);
  }
  // The last END is followed by the word, as a written END would be, and
  // its remark is settled with it.
  Blocks.CloseStack.Pop();
  WriteBlank();
}

void oFormater::CloseRoutine() {
  EndLineIfAny();
  WriteLevelMarks();
  EmitToken();
  WriteNameRemark(Scope.Names.Pop());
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
  Line.BlankLineDone = true;
  DecClamp(Scope.DeclLevel);
  Blocks.ClearStacks();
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
  if (Code == rwCase && Blocks.BlockStack.Top() == rwDo &&
      !PeekSymbolIn(1, CodeSet({sySemicolon})) && !PeekWordIn(1, CodeSet({rwEnd}))) {
    CloseLoopCaseBeforeWord();
    return;
  }
  if (!WriteInnerEnd()) {
    // A block that ELSE, UNTIL or the like follows is closed here, so the
    // remark it owed goes with it instead of landing on the END of an
    // enclosing statement.
    if (Code == rwBegin && Blocks.CloseStack.Pop() == rwBegin &&
        Blocks.BlockStack.Top() == rwCase && PeekWordIn(1, CodeSet({rwElse})))
      Blocks.CaseElsePos = Cursor.CurTok + 1; // the branch's END: the ELSE is the CASE's
    return;
  }
  if (Code == rwCase) {
    WriteWordRemark(rwCase);
    // This END closes the loop blocks inserted around the CASE as well, and
    // nothing else: whatever else lies below the CASE stays open.
    if (Blocks.BlockStack.Top() != rwDo) {
      CopySemicolonAndEndLine();
      return;
    }
    // A directive after the ";" may open a conditional region: the inserted
    // ENDs go before it, or they would belong to one branch of it only.
    const bool EndsFirst =
        PeekSymbolIn(1, CodeSet({sySemicolon})) && CommentsHoldDirective(Cursor.CurTok + 1);
    if (EndsFirst) {
      NextToken();
      LoadToken();
      EmitTokenHoldingComments();
      NewLine();
    } else {
      CopySemicolonAndEndLine();
    }
    // The directive then hangs on the last END's ";", as a later run reads it.
    const std::uint8_t Closed = CloseInsertedLoops(!EndsFirst);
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
  } else if (InSet(RemarkWords, Blocks.CloseStack.Top())) {
    WriteWordRemark(Blocks.CloseStack.Top());
    Code = Blocks.CloseStack.Pop();
  } else if (Blocks.CloseStack.Top() == rwBegin || Blocks.CloseStack.Top() == 0) {
    // A 0 is the entry of a DO BEGIN without a loop word (an ON clause):
    // left behind, it would hide the remark of the block around it.
    Blocks.CloseStack.Pop();
  }
  return Code;
}

void oFormater::SeparateAfterEnd(std::uint8_t Code) {
  if (InSet(ClosedCompound, Code) && !PeekWordIn(1, CodeSet({rwEnd, rwUntil})))
    NewLine();
  if (Blocks.BlockStack.Top() == rwCase)
    NewLine();
}

void oFormater::CloseAsmStatement() {
  if (WriteInnerEnd())
    CopySemicolonAndEndLine();
}

} // namespace trellin
