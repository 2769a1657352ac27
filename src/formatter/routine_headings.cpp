// Headings of procedures, functions, constructors and destructors, their
// parameter lists and directives, and procedure types.
#include <cstddef>

#include "formatter/oformater.h"
#include "formatter/padded_text.h"

namespace trellin {

namespace {

/// The routine word of a method heading (Class.Name) is padded to this.
constexpr std::size_t MethodWordWidth = 11;
/// A parameter list whose estimate is longer breaks into one name per line.
constexpr std::size_t LongestParamList = 80;
/// VAR and CONST in a broken parameter list are padded to this.
constexpr std::size_t ParamWordWidth = 6;
/// Names after the first of a group are this many levels deeper.
constexpr std::uint8_t ParamNameLevels = 3;

/// In the estimate of a parameter list these join the text before them.
constexpr tCodeSet JoinBefore = CodeSet({syColon, syComma, syLBracket, syLParen, syMinus, syPeriod,
                                         syCaret, syRBracket, syRParen, sySemicolon});
/// In the estimate the token after one of these follows it directly.
constexpr tCodeSet JoinAfter =
    CodeSet({syColon, syLBracket, syLParen, syMinus, syPeriod, syCaret, syRBracket, syRParen});

/// A routine with one of these directives has no body.
constexpr tCodeSet BodilessDirectives = CodeSet({drForward, drExternal});

} // namespace

void oFormater::FormatRoutineHeader() {
  if (Scope.UnitPart == rwInterface) {
    Scope.DeclLevel = 1;
  } else {
    if (Scope.DeclLevel == 0 || !Line.BlankLineDone) {
      NewLine();
      NewLine();
      Line.BlankLineDone = true;
    }
    ++Scope.DeclLevel;
  }
  WriteLevelMarks();
  const bool Method = PeekSymbolIn(2, CodeSet({syPeriod}));
  if (Method)
    PadRight(Cursor.TokText.Edit(), MethodWordWidth);
  else if (Cur()->IsReserved(rwFunction))
    Cursor.TokText.Edit() += ' ';
  EmitToken();
  WriteBlank();
  if (Method)
    CopyUntilSymbol(syPeriod);
  if (!NextToken())
    return;
  LoadToken();
  // An interface heading opens no body.
  if (Scope.UnitPart == rwInterface)
    Scope.DeclLevel = 0;
  else
    Scope.Names.Push(Cursor.TokText.View());
  EmitToken();
  if (PeekSymbolIn(1, CodeSet({syLParen})))
    FormatParamList();
  CopyUntilSymbol(sySemicolon);

  bool Bodiless = false;
  std::uint8_t Directive = 0;
  while (PeekDirective(1, Directive)) {
    // No body follows, so no END will close the level or need the name.
    if (InSet(BodilessDirectives, Directive) && Scope.UnitPart != rwInterface && !Bodiless) {
      Bodiless = true;
      DecClamp(Scope.DeclLevel);
      Scope.Names.Pop();
    }
    WriteBlank();
    CopyUntilSymbol(sySemicolon);
  }
  EndLineIfAny();
  Line.BlankLineDone = false;
}

void oFormater::FormatParamList() {
  if (!ParamsTooLong()) {
    CopyUntilSymbol(syRParen);
    return;
  }
  const std::uint8_t Base = Scope.UnitPart == rwInterface ? Scope.DeclLevel + 1 : IndentLevel();
  const std::uint8_t NameLevel = Base + ParamNameLevels;
  std::uint8_t WidestColon = 0;
  while (Cursor.CurTok != 0 && PeekToken(1) != nullptr) {
    NextToken();
    LoadToken();
    const tToken* T = Cur();
    if (T->IsReservedIn(CodeSet({rwVar, rwConst}))) {
      WriteBlanks(2u * Base);
      PadRight(Cursor.TokText.Edit(), ParamWordWidth);
      EmitToken();
    } else if (T->Kind() == tkReserved) {
      Separate();
      EmitToken();
    } else if (T->IsSymbolIn(CodeSet({syLParen, sySemicolon, syComma}))) {
      EmitToken();
      EndLineIfAny();
    } else if (T->IsSymbol(syColon)) {
      AlignToTab();
      if (Line.Column > WidestColon) {
        WidestColon = Line.Column;
      } else if (Line.Column < WidestColon) {
        WriteBlank();
        AlignToTab();
      }
      EmitToken();
      WriteBlank();
    } else if (T->Kind() == tkSymbol) {
      EmitToken();
    } else {
      if (Line.LineText.Line().find_first_not_of(' ') == std::string_view::npos)
        WriteBlanks(2u * NameLevel);
      else
        Separate();
      EmitToken();
    }
    if (T->IsSymbol(syRParen))
      return;
  }
}

bool oFormater::ParamsTooLong() {
  std::size_t Length = 0;
  bool JoinsNext = false;
  for (int n = 1; Length <= LongestParamList; ++n) {
    const tToken* T = PeekToken(n);
    if (T == nullptr)
      break;
    if (T->HasComments())
      return true;
    const bool Joins = T->IsSymbolIn(JoinBefore);
    Length += Tokens.GetText(*T).size() + (Joins || JoinsNext ? 0 : 1);
    JoinsNext = T->IsSymbolIn(JoinAfter);
    if (T->IsSymbol(syRParen))
      break;
  }
  return Length > LongestParamList;
}

void oFormater::FormatProcType() {
  if (!Line.BlankLineDone)
    NewLine();
  EmitPaddedTypeName();
  CopyUntilSymbol(syEqual);
  WriteBlank();
  if (NextToken()) {
    LoadToken();
    EmitToken();
  }
  if (PeekSymbolIn(1, CodeSet({syLParen}))) {
    FormatParamList();
    CopyUntilSymbol(sySemicolon);
    WriteBlank();
  } else {
    CopyUntilSymbol(sySemicolon);
  }
  CopyTypeDirectives();
  NewLine();
  NewLine();
  Line.BlankLineDone = true;
}

} // namespace trellin
