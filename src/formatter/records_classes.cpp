// Structured types: records with their variant parts, and classes and
// objects with their fields, visibility sections, methods and properties.
#include <cstddef>
#include <string>
#include <vector>

#include "formatter/oformater.h"
#include "formatter/padded_text.h"

namespace trellin {

namespace {

/// The field list rule marks its section with this value of Section.
constexpr std::uint8_t FieldListSection = 5;
/// Member words of a class (PROCEDURE, PROPERTY, ...) are padded to this
/// after four blanks.
constexpr std::size_t MemberWordWidth = 12;
constexpr std::string_view MemberIndent = "    ";

constexpr tCodeSet VisibilityWords = CodeSet({drPrivate, drProtected, drPublic, drPublished});
constexpr tCodeSet MethodWords = CodeSet({rwFunction, rwProcedure, rwConstructor, rwDestructor});
/// After a field's name, these symbols are followed by a blank.
constexpr tCodeSet BlankAfterSymbols = CodeSet({syEqual, sySemicolon, syColon});

} // namespace

bool oFormater::WriteCommaAndLoadNextName() {
  NextToken();
  LoadToken();
  EmitToken();
  EndLineIfAny();
  if (!NextToken())
    return false;
  LoadToken();
  return true;
}

void oFormater::FormatRecordType() {
  if (!Line.BlankLineDone)
    NewLine();
  Line.BlankLineDone = false;
  WriteBlanks(2u * Scope.DeclLevel + 2);
  EmitToken();
  AlignToTab();
  FormatFieldList();
}

struct oFormater::tFieldList {
  /// The variant part of one record. A record nested in a field has its own,
  /// starting from the indentation of that field, and is written one level
  /// deeper.
  struct tVariantPart {
    std::uint8_t Base = 0;
    std::uint8_t Extra = 0;
    std::uint8_t OpenVariants = 0;
    bool VariantSeen = false;
  };

  tVariantPart Part;                   ///< the variant part of the current record
  std::vector<tVariantPart> Enclosing; ///< those of the records around it
  bool Opened = false;                 ///< the first RECORD has been written
};

std::uint8_t oFormater::FieldLevel(const tFieldList& List) const {
  return static_cast<std::uint8_t>(Scope.DeclLevel + List.Enclosing.size());
}

void oFormater::WriteFieldSymbol() {
  if (Cur()->IsSymbolIn(BlankAfterSymbols))
    Cursor.TokText.Edit() += ' ';
  EmitToken();
}

// A field that ends with ")" closes the variant around it, and each
// further ")" one more variant with the variant part that held it.
void oFormater::CloseVariants(tFieldList& List) {
  tFieldList::tVariantPart& Part = List.Part;
  const std::uint8_t Open = Part.OpenVariants;
  for (int i = 1; i <= Open && PeekSymbolIn(-i, CodeSet({syRParen})); ++i) {
    Part.Extra -= 2;
    DecClamp(Part.OpenVariants);
    if (i > 1)
      Part.Extra -= 2;
  }
}

// A RECORD that opens in the type is left for the field-list loop, which
// writes it as a nested field list.
void oFormater::WriteFieldType(tFieldList& List) {
  const int BeforeRecord = TokensBeforeRecord();
  if (BeforeRecord >= 0) {
    CopyTokens(BeforeRecord);
    return;
  }
  CopyUntilSymbol(sySemicolon);
  CloseVariants(List);
  EndLineIfAny();
}

void oFormater::OpenRecord(tFieldList& List) {
  if (List.Opened) {
    List.Enclosing.push_back(List.Part);
    List.Part = tFieldList::tVariantPart{List.Part.Extra, List.Part.Extra, 0, false};
  }
  List.Opened = true;
  EmitToken();
  EndLineIfAny();
}

void oFormater::WriteVariantCase(tFieldList& List) {
  EndLineIfAny();
  WriteBlanks(2u * FieldLevel(List) + List.Part.Extra + 4);
  EmitToken();
  CopyUntilWord(rwOf);
  EndLineIfAny();
  List.Part.Extra += 2;
  List.Part.VariantSeen = true;
}

void oFormater::WriteVariantLabel(tFieldList& List) {
  tFieldList::tVariantPart& Part = List.Part;
  WriteBlanks(2u * FieldLevel(List));
  WriteBlanks(Part.Extra + 4u);
  EmitToken();
  AlignToTab();
  if (PeekSymbolIn(3, CodeSet({syRParen}))) {
    CopyUntilSymbol(sySemicolon); // an empty variant
    EndLineIfAny();
  } else if (PeekSymbolIn(6, CodeSet({syRParen}))) {
    CopyTokens(3); // a variant of one field stays on the label's line
    AlignToTab();
    CopyUntilSymbol(sySemicolon);
    EndLineIfAny();
  } else {
    Part.Extra += 2;
    ++Part.OpenVariants;
    CopyUntilSymbol(syLParen);
    NewLine();
  }
}

// False also when the list ends before its ":".
bool oFormater::WriteNameList(tFieldList& List) {
  const tFieldList::tVariantPart& Part = List.Part;
  for (;;) {
    const bool Last = !PeekSymbolIn(1, CodeSet({syComma}));
    // Relative to a nested record's own indentation, as in the outer one.
    WriteBlanks(2u * (FieldLevel(List) + Part.Extra - Part.Base) + 4 + Part.Base);
    if (Last && Part.VariantSeen)
      WriteBlanks(Part.Extra + 4u);
    EmitToken();
    if (Last)
      break;
    if (!WriteCommaAndLoadNextName())
      return false;
  }
  // The token after the last name takes the colon's place: after the names
  // of an enumeration that is a field's type, its ")". An END closes the
  // list instead.
  if (PeekToken(1) == nullptr || PeekWordIn(1, CodeSet({rwEnd})))
    return false;
  AlignToTab();
  NextToken();
  LoadToken();
  EmitToken();
  WriteBlank();
  WriteFieldType(List);
  return true;
}

void oFormater::WriteSingleField(tFieldList& List) {
  WriteBlanks(2u * FieldLevel(List));
  WriteBlanks(List.Part.Extra + 4u);
  EmitToken();
  AlignToTab();
  // The colon gets its blank from the field-list copy.
  if (PeekSymbolIn(1, CodeSet({syColon})) && TokensBeforeRecord() > 0)
    CopyUntilSymbol(syColon);
  WriteFieldType(List);
}

bool oFormater::WriteRecordEnd(tFieldList& List) {
  EndLineIfAny();
  WriteBlanks(2u * FieldLevel(List) + List.Part.Base + 2);
  EmitToken();
  WriteWordRemark(rwRecord);
  if (!List.Enclosing.empty()) {
    CloseNestedRecord(List);
    return true;
  }
  EndOuterRecord();
  return false;
}

// The END of a nested record ends the field that holds it; a ")" after it
// closes the variant that this field ends.
void oFormater::CloseNestedRecord(tFieldList& List) {
  if (PeekSymbolIn(1, CodeSet({sySemicolon, syRParen})))
    CopyUntilSymbol(sySemicolon);
  List.Part = List.Enclosing.back();
  List.Enclosing.pop_back();
  CloseVariants(List);
  EndLineIfAny();
}

void oFormater::EndOuterRecord() {
  if (PeekSymbolIn(1, CodeSet({sySemicolon})))
    CopyUntilSymbol(sySemicolon);
  // The record of a typed constant: its value follows on this line.
  if (PeekSymbolIn(1, CodeSet({syEqual})))
    return;
  EndLineIfAny();
  if (Scope.DeclLevel == 0) {
    NewLine();
    Line.BlankLineDone = true;
  }
  NewLine();
}

void oFormater::FormatFieldList() {
  const std::uint8_t SavedSection = Scope.Section;
  Scope.Section = FieldListSection;
  tFieldList List;
  bool More = true;
  while (More && NextToken()) {
    LoadToken();
    const tToken* T = Cur();
    if (T->IsReserved(rwRecord)) {
      OpenRecord(List);
    } else if (T->IsReserved(rwCase)) {
      WriteVariantCase(List);
    } else if (T->IsReserved(rwEnd)) {
      More = WriteRecordEnd(List);
    } else if (T->Kind() == tkReserved) {
      Separate();
      EmitToken();
    } else if (T->Kind() == tkSymbol) {
      WriteFieldSymbol();
    } else if (PeekSymbolIn(2, CodeSet({syLParen}))) {
      WriteVariantLabel(List);
    } else if (PeekSymbolIn(1, CodeSet({syComma}))) {
      More = WriteNameList(List);
    } else {
      WriteSingleField(List);
    }
  }
  Scope.Section = SavedSection;
}

struct oFormater::tClassBody {
  std::uint8_t WidestColon = 0; ///< column of the widest field colon so far
  bool FieldLast = false;       ///< the last member written is a field
  bool NoBody = false;          ///< the type turned out to have no body
};

// A field may be named by a directive word (Name, Index, ...).
bool oFormater::IsClassFieldName(const tToken& T) const {
  return T.Kind() == tkIdentifier ||
         (T.Kind() == tkDirective && !T.IsDirectiveIn(VisibilityWords) &&
          PeekSymbolIn(1, CodeSet({syColon, syComma})));
}

// The colon of a field lines up with the widest one written so far.
void oFormater::AlignColon(tClassBody& Body, bool Once) {
  AlignToTab();
  if (Line.Column > Body.WidestColon) {
    Body.WidestColon = Line.Column;
    return;
  }
  while (Line.Column < Body.WidestColon) {
    WriteBlank();
    AlignToTab();
    if (Once)
      return;
  }
}

void oFormater::WriteClassField(tClassBody& Body) {
  Body.FieldLast = true;
  if (WriteClassFieldNames(Body))
    WriteClassFieldType(Body);
}

bool oFormater::WriteClassFieldNames(tClassBody& Body) {
  WriteText(MemberIndent);
  EmitToken();
  const bool Several = PeekSymbolIn(1, CodeSet({syComma}));
  while (PeekSymbolIn(1, CodeSet({syComma}))) {
    if (!WriteCommaAndLoadNextName())
      return false;
    WriteText(MemberIndent);
    EmitToken();
  }
  // Names that an END follows (invalid input) have no type: the END is the
  // type's own, and stays a word.
  if (PeekWordIn(1, CodeSet({rwEnd})))
    return false;
  AlignColon(Body, Several);
  if (!Several) {
    CopyUntilSymbol(syColon);
    return true;
  }
  // The token after the last name takes the colon's place, whatever it is.
  if (!NextToken())
    return false;
  LoadToken();
  EmitToken();
  WriteBlank();
  return true;
}

void oFormater::WriteClassFieldType(tClassBody& Body) {
  if (const int BeforeRecord = TokensBeforeRecord(); BeforeRecord >= 0) {
    // A record type: its fields go one level deeper than the members, and
    // the field list ends with the empty line that a group of fields gets.
    CopyTokens(BeforeRecord);
    ++Scope.DeclLevel;
    FormatFieldList();
    --Scope.DeclLevel;
    Body.FieldLast = false;
    return;
  }
  CopyUntilSymbol(sySemicolon);
  NewLine();
}

void oFormater::WriteVisibilityWord() {
  EndLineIfAny();
  WriteBlanks(2);
  EmitToken();
  EndLineIfAny();
}

bool oFormater::WriteClassReserved(tClassBody& Body) {
  const tToken* T = Cur();
  if (Body.FieldLast) {
    NewLine(); // an empty line after a group of fields
    Body.FieldLast = false;
  }
  if (T->IsReserved(rwEnd))
    return false;
  if (T->IsReservedIn(CodeSet({rwClass, rwObject}))) {
    Body.NoBody = WriteParentList();
    return !Body.NoBody;
  }
  if (T->IsReservedIn(MethodWords)) {
    WriteMemberWord();
    FormatMethodHeader();
  } else if (T->IsReserved(rwProperty)) {
    WriteProperty();
  } else {
    Blank();
    EmitToken();
  }
  return true;
}

// A type has no body when it is a forward declaration, a class with a
// parent and nothing more, or a class reference type.
bool oFormater::WriteParentList() {
  EmitToken();
  bool Bodiless = false;
  if (PeekSymbolIn(1, CodeSet({syLParen}))) {
    while (NextToken()) {
      LoadToken();
      EmitToken();
      if (Cur()->IsSymbol(syRParen))
        break;
    }
  } else if (PeekWordIn(1, CodeSet({rwOf}))) {
    CopyUntilSymbol(sySemicolon);
    Bodiless = true;
  }
  if (PeekSymbolIn(1, CodeSet({sySemicolon}))) {
    NextToken();
    LoadToken();
    EmitToken();
    Bodiless = true;
  }
  EndLineIfAny();
  return Bodiless;
}

void oFormater::WriteMemberWord() {
  std::string& Text = Cursor.TokText.Edit();
  PadRight(Text, MemberWordWidth);
  Text.insert(0, MemberIndent);
  EmitToken();
}

void oFormater::WriteProperty() {
  WriteMemberWord();
  CopyUntilSymbol(sySemicolon);
  // The DEFAULT of an array property follows its ";" on its line.
  std::uint8_t Directive = 0;
  while (PeekDirective(1, Directive) && Directive == drDefault) {
    WriteBlank();
    CopyUntilSymbol(sySemicolon);
  }
  EndLineIfAny();
}

void oFormater::WriteClassEnd(std::uint8_t Word) {
  std::string& Text = Cursor.TokText.Edit();
  Text = "  END {";
  Text += ReservedText(Word);
  Text += '}';
  EmitToken();
  CopyUntilSymbol(sySemicolon);
  NewLine();
  NewLine();
  Line.BlankLineDone = true;
}

void oFormater::FormatClassType(std::uint8_t Word) {
  if (!PeekWordIn(-1, CodeSet({rwType})) && !Line.BlankLineDone) {
    NewLine();
    NewLine();
  }
  WriteBlanks(2);
  EmitToken();
  AlignToTab();
  tClassBody Body;
  bool More = true;
  while (More) {
    if (!NextToken())
      return;
    LoadToken();
    const tToken* T = Cur();
    if (IsClassFieldName(*T)) {
      WriteClassField(Body);
    } else if (T->IsDirectiveIn(VisibilityWords)) {
      WriteVisibilityWord();
    } else if (T->Kind() == tkReserved) {
      More = WriteClassReserved(Body);
    } else if (T->Kind() == tkSymbol) {
      WriteFieldSymbol();
    } else {
      Blank();
      EmitToken();
    }
  }
  if (!Body.NoBody)
    WriteClassEnd(Word);
  NewLine();
}

void oFormater::FormatMethodHeader() {
  if (!NextToken())
    return;
  LoadToken();
  EmitToken();
  if (PeekSymbolIn(1, CodeSet({syLParen}))) {
    // The list is indented as if the method were one level deep.
    const std::uint8_t SavedLevel = Scope.DeclLevel;
    Scope.DeclLevel = 1;
    FormatParamList();
    Scope.DeclLevel = SavedLevel;
  }
  CopyUntilSymbol(sySemicolon);
  std::uint8_t Directive = 0;
  while (PeekDirective(1, Directive) && !InSet(VisibilityWords, Directive)) {
    WriteBlank();
    CopyUntilSymbol(sySemicolon);
  }
  NewLine();
}

} // namespace trellin
