// The frame of a program, library or unit: the module heading, the interface,
// implementation and initialization parts, the uses clause, the words that
// open declaration sections, and inline routines.
#include <string_view>

#include "formatter/oformater.h"
#include "output/comment_writer.h"

namespace trellin {

namespace {

/// Written on the line before IMPLEMENTATION.
constexpr std::string_view SeparatorLine =
    "              {=================================================}";
static_assert(SeparatorLine.size() == 65);

/// Names of a uses clause start on this grid: columns 2, 12, 22, ...
constexpr int UsesGridStart = 2;
constexpr int UsesGridStep = 10;
/// A comma past this column ends the line of a uses clause.
constexpr int UsesLineLimit = 63;
constexpr int UsesInColumn = 11;
/// The comment after an IN file name is placed from this column.
constexpr std::uint8_t UsesInCommentColumn = 31;

constexpr tCodeSet UsesSeparators = CodeSet({syComma, sySemicolon});

/// The words that a whole text of Pascal, or a part with context enough,
/// begins with.
constexpr tCodeSet TextOpeningWords =
    CodeSet({rwUnit, rwProgram, rwLibrary, rwConst, rwType, rwVar, rwLabel, rwUses, rwProcedure,
             rwFunction, rwConstructor, rwDestructor, rwBegin, rwInterface, rwImplementation,
             rwInitialization, rwExports});

} // namespace

bool oFormater::IsFragment() const {
  // Comments and directives before the first token ride on placeholders.
  for (std::int32_t Pos = 1; const tToken* T = Tokens.ItemAt(Pos); ++Pos)
    if (T->Kind() != tkNone)
      return !T->IsReservedIn(TextOpeningWords);
  return false;
}

void oFormater::FormatModuleHeader() {
  EndLineIfAny();
  EmitToken();
  WriteBlank();
  if (PeekToken(1) == nullptr)
    return;
  NextToken();
  LoadToken();
  // The name comes back as the remark after the module's final END.
  Scope.Names.Push(Cursor.TokText.View());
  EmitToken();
}

void oFormater::WritePartWord() {
  EmitToken();
  EndLineIfAny();
  if (!PeekWordIn(1, CodeSet({rwUses})))
    NewLine();
  Blocks.BlockDepth = 0;
  Line.PrevKind = 0;
  Scope.DeclLevel = 0;
}

void oFormater::FormatInterface() {
  Scope.UnitPart = rwInterface;
  EndLineIfAny();
  WritePartWord();
}

void oFormater::FormatImplementation() {
  Scope.UnitPart = rwImplementation;
  NewLine();
  WriteText(SeparatorLine);
  NewLine();
  WritePartWord();
  Scope.Section = 0;
}

void oFormater::FormatInitialization() {
  Scope.UnitPart = rwInitialization;
  // The unit's final END closes this part.
  Blocks.BlockStack.Push(rwInitialization);
  EndLineIfAny();
  EmitToken();
  EndLineIfAny();
  Blocks.BlockDepth = 1;
  Line.PrevKind = 0;
  Scope.DeclLevel = 0;
}

void oFormater::FormatUses() {
  EndLineIfAny();
  EmitToken();
  EndLineIfAny();
  while (Cursor.CurTok != 0) {
    if (!NextToken())
      return;
    LoadToken();
    const tToken* T = Cur();
    // After a line comment the next name starts a line as the first does.
    if (Line.LineClosed)
      NewLine();
    if (Line.Column == 0) {
      WriteBlanks(2);
      EmitToken();
    } else if (T->IsSymbol(sySemicolon)) {
      EmitToken();
      break;
    } else if (T->IsSymbol(syComma)) {
      EmitToken();
      // A name followed by IN gets a line of its own.
      if (Line.Column > UsesLineLimit || !PeekSymbolIn(2, UsesSeparators))
        EndLineIfAny();
    } else if (T->IsReserved(rwIn)) {
      while (Line.Column < UsesInColumn)
        WriteBlank();
      EmitToken();
      if (!NextToken())
        return;
      LoadToken();
      if (tComment* Last = Tokens.CommentsOf(Cursor.CurTok))
        Last->StartCol = UsesInCommentColumn;
      EmitToken();
    } else {
      while ((Line.Column - UsesGridStart) % UsesGridStep != 0)
        WriteBlank();
      EmitToken();
    }
  }
  NewLine();
  NewLine();
  NewLine();
  Line.BlankLineDone = true;
}

void oFormater::FormatSectionWord() {
  if (Scope.DeclLevel == 0)
    NewLine();
  const std::uint8_t Word = Cur()->Code();
  WriteBlanks(2u * Scope.DeclLevel);
  EmitToken();
  EndLineIfAny();
  Line.PrevKind = 0;
  Scope.Section = Word == rwConst ? 1 : Word == rwType ? 2 : 3;
}

void oFormater::FormatInline() {
  // The heading before it opened a level and pushed its name, except in an
  // interface part; an inline routine has no body to close them.
  if (Blocks.InlinePending && Scope.UnitPart != rwInterface)
    Scope.Names.Pop();
  const bool OwnLevel = Scope.UnitPart == 0 || Scope.UnitPart == rwInterface;
  if (OwnLevel)
    ++Scope.DeclLevel;
  // The code list hangs on the word like a comment and follows it at once.
  Output.SameLine = true;
  WriteIndent();
  EmitToken();
  Output.SameLine = false;
  if (OwnLevel)
    --Scope.DeclLevel;
  if (PeekSymbolIn(1, CodeSet({sySemicolon})))
    CopyUntilSymbol(sySemicolon);
  EndLineIfAny();
  NewLine();
  if (Blocks.InlinePending) {
    DecClamp(Scope.DeclLevel);
    Blocks.InlinePending = false;
  }
}

} // namespace trellin
