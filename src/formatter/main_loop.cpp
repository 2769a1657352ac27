// The formatting loop: walks the token list once and hands every token that
// no earlier rule consumed to the rule for its kind, word or section.
#include "formatter/oformater.h"

namespace trellin {

namespace {

constexpr std::uint16_t IdentOrLiteral = (1u << tkIdentifier) | (1u << tkLiteral);

} // namespace

void oFormater::FormatAll() {
  // Every group of the state starts afresh; the line keeps the storage it
  // has grown.
  Cursor = {};
  Cursor.FirstTok = Tokens.First();
  Cursor.TokCount = static_cast<std::uint32_t>(Tokens.Count());
  Cursor.CurTok = Cursor.TokCount > 0 ? 1 : 0;
  Line = {.LineText = std::move(Line.LineText)};
  Line.LineText.clear();
  Line.LineText.WriteTo(&Output.File);
  Blocks = {};
  Scope = {};
  PlainTexts.clear();

  while (Cursor.CurTok != 0) {
    // A token handed back by a rule keeps the last written token's kind as
    // PrevKind; one handed back because its section ended takes its own.
    if (Cursor.TokKind != 0 && !Cursor.RepeatToken)
      Line.PrevKind = Cursor.TokKind;
    Cursor.RepeatToken = false;
    LoadToken();
    if (Cursor.TokKind == tkNone)
      EmitToken();
    else if (Cursor.TokKind == tkSymbol)
      FormatSymbol();
    if (!Cursor.RepeatToken && Cursor.TokKind == tkReserved)
      FormatWord();
    const bool SectionEnded = !Cursor.RepeatToken && !Cursor.TokText.empty() && FormatInSection();
    if (!Cursor.RepeatToken && !SectionEnded)
      NextToken();
  }
  FlushLine();
  Scope.Names.Done();
}

bool oFormater::FormatInSection() {
  switch (Scope.Section) {
  case 2:
    if (PeekSymbolIn(1, CodeSet({syEqual}))) {
      FormatTypeDecl();
      return false;
    }
    Scope.Section = 0;
    return true;
  case 1:
    Line.BlankLineDone = false;
    if (PeekSymbolIn(1, CodeSet({syColon, syEqual}))) {
      FormatConstDecl();
      return false;
    }
    Scope.Section = 0;
    return true;
  case 3:
    Line.BlankLineDone = false;
    if (PeekSymbolIn(1, CodeSet({syColon, syComma}))) {
      FormatVarDecl();
      return false;
    }
    Scope.Section = 0;
    return true;
  default:
    FormatDefault();
    return false;
  }
}

void oFormater::FormatDefault() {
  Scope.Section = 0;
  std::uint8_t Code = 0;
  // A label after a finished branch: the ";" has ended the line, so this
  // leaves an empty line between the branches.
  // The kind is tested first: the block stack's top is a call away.
  if ((Cursor.TokKind == tkIdentifier || Cursor.TokKind == tkLiteral) &&
      Blocks.BlockStack.Top() == rwCase && PeekSymbolIn(-1, CodeSet({sySemicolon})) &&
      !PeekWord(-2, Code) && PeekSymbolIn(1, CodeSet({syColon, syComma})))
    NewLine();
  if (Line.Column == 0)
    WriteIndent();
  else
    Separate();
  EmitToken();
}

void oFormater::FormatWord() {
  Blocks.WordCode = Cur()->Code();
  switch (Blocks.WordCode) {
  case rwBegin:
    FormatBegin();
    break;
  case rwCase:
    FormatCase();
    break;
  case rwConst:
  case rwType:
  case rwVar:
    FormatSectionWord();
    break;
  case rwConstructor:
  case rwDestructor:
    Scope.DeclLevel = 0;
    FormatRoutineHeader();
    Blocks.InIf = false;
    break;
  case rwDo:
    FormatDo();
    break;
  case rwElse:
    FormatElse();
    break;
  case rwEnd:
    FormatEnd();
    break;
  case rwExcept:
  case rwFinally:
    FormatExceptFinally();
    break;
  case rwFor:
  case rwWhile:
  case rwWith:
    FormatLoopHeader();
    break;
  case rwFunction:
  case rwProcedure:
    FormatRoutineHeader();
    Blocks.InIf = false;
    Blocks.InlinePending = PeekWordIn(1, CodeSet({rwInline}));
    break;
  case rwIf:
    FormatIf();
    break;
  case rwImplementation:
    FormatImplementation();
    break;
  case rwInitialization:
    FormatInitialization();
    break;
  case rwInline:
    FormatInline();
    break;
  case rwInterface:
    FormatInterface();
    break;
  case rwLibrary:
  case rwProgram:
  case rwUnit:
    FormatModuleHeader();
    break;
  case rwOf:
    // The OF that ends a CASE header.
    WriteBlank();
    EmitToken();
    EndLineIfAny();
    break;
  case rwRepeat:
    FormatRepeat();
    break;
  case rwThen:
    FormatThen();
    break;
  case rwTry:
    FormatTry();
    break;
  case rwUntil:
    FormatUntil();
    break;
  case rwUses:
    FormatUses();
    break;
  default:
    if (Line.Column == 0)
      WriteIndent();
    else
      Blank();
    EmitToken();
    break;
  }
}

void oFormater::FormatSymbol() {
  switch (Cur()->Code()) {
  case sySemicolon:
    EmitToken();
    // The INTERFACE and USES rules end the line themselves.
    if (!PeekWordIn(1, CodeSet({rwInterface, rwUses})))
      NewLine();
    break;
  case syColon:
    // Case labels line their colons up on the tab stops.
    if (Blocks.BlockStack.Top() == rwCase && Line.Column > 0) {
      AlignToTab();
      EmitToken();
      WriteBlank();
    }
    break;
  case syComma:
    // One label of a label list to a line.
    if (Blocks.BlockStack.Top() == rwCase && PeekKindIn(-1, IdentOrLiteral) &&
        PeekKindIn(1, IdentOrLiteral)) {
      EmitToken();
      NewLine();
    }
    break;
  case syLParen:
    WriteParenGroup();
    break;
  default:
    break;
  }
}

// In a statement a ")" missing (in one branch of a conditional) must not take
// the rest of the text into the group. Outside every block the group belongs
// to a declaration that no rule knows (an operator's parameters), whose ";"
// parts are the group's own.
bool oFormater::EndsStatementGroup() const {
  return Scope.Section == 0 && Blocks.BlockDepth > 0 && PeekSymbolIn(1, CodeSet({sySemicolon}));
}

void oFormater::WriteParenGroup() {
  int Depth = 0;
  // The "(" comes loaded; the tokens after it are loaded as they are written.
  const tToken* T = Cur();
  for (bool Loaded = true;; Loaded = false) {
    if (T->IsSymbol(syLParen))
      ++Depth;
    else if (T->IsSymbol(syRParen))
      --Depth;
    if (Line.Column == 0)
      WriteIndent();
    if (Loaded)
      EmitToken();
    else
      EmitNextLoaded(*T);
    if (Depth <= 0 || EndsStatementGroup() || (T = StepToken()) == nullptr)
      return;
  }
}

} // namespace trellin
