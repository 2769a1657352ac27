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
  if (!BlankLineDone)
    NewLine();
  BlankLineDone = false;
  WriteBlanks(2u * DeclLevel + 2);
  EmitToken();
  AlignToTab();
  FormatFieldList();
}

void oFormater::FormatFieldList() {
  const std::uint8_t SavedSection = Section;
  Section = FieldListSection;
  // The variant part of one record. A record nested in a field has its own,
  // starting from the indentation of that field, and is written one level
  // deeper.
  struct VariantPart {
    std::uint8_t Base = 0;
    std::uint8_t Extra = 0;
    std::uint8_t OpenVariants = 0;
    bool VariantSeen = false;
  };
  VariantPart Part;
  std::vector<VariantPart> Enclosing;
  bool Opened = false;
  std::uint8_t& Extra = Part.Extra;
  std::uint8_t& OpenVariants = Part.OpenVariants;
  bool& VariantSeen = Part.VariantSeen;
  const auto Level = [&] { return static_cast<std::uint8_t>(DeclLevel + Enclosing.size()); };

  // A field that ends with ")" closes the variant around it, and each
  // further ")" one more variant with the variant part that held it.
  const auto CloseVariants = [&] {
    const std::uint8_t Open = OpenVariants;
    for (int i = 1; i <= Open && PeekSymbolIn(-i, CodeSet({syRParen})); ++i) {
      Extra -= 2;
      DecClamp(OpenVariants);
      if (i > 1)
        Extra -= 2;
    }
  };
  // Writes the type of a field up to its ";", or up to a record that opens
  // in it, which the loop then writes as a nested field list.
  const auto WriteFieldType = [&] {
    const int BeforeRecord = TokensBeforeRecord();
    if (BeforeRecord >= 0) {
      CopyTokens(BeforeRecord);
      return;
    }
    CopyUntilSymbol(sySemicolon);
    CloseVariants();
    EndLineIfAny();
  };
  const auto OpenRecord = [&] {
    if (Opened) {
      Enclosing.push_back(Part);
      Part = VariantPart{Part.Extra, Part.Extra, 0, false};
    }
    Opened = true;
    EmitToken();
    EndLineIfAny();
  };
  const auto WriteEnd = [&] {
    EndLineIfAny();
    WriteBlanks(2u * Level() + Part.Base + 2);
    EmitToken();
    WriteWordRemark(rwRecord);
  };
  // The END of a nested record ends the field that holds it; a ")" after it
  // closes the variant that this field ends.
  const auto CloseNestedRecord = [&] {
    if (PeekSymbolIn(1, CodeSet({sySemicolon, syRParen})))
      CopyUntilSymbol(sySemicolon);
    Part = Enclosing.back();
    Enclosing.pop_back();
    CloseVariants();
    EndLineIfAny();
  };
  const auto WriteVariantLabel = [&] {
    WriteBlanks(2u * Level());
    WriteBlanks(Extra + 4u);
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
      Extra += 2;
      ++OpenVariants;
      CopyUntilSymbol(syLParen);
      NewLine();
    }
  };
  // False when the list ends before its ":".
  const auto WriteNameList = [&] {
    for (;;) {
      const bool Last = !PeekSymbolIn(1, CodeSet({syComma}));
      // Relative to a nested record's own indentation, as in the outer one.
      WriteBlanks(2u * (Level() + Extra - Part.Base) + 4 + Part.Base);
      if (Last && VariantSeen)
        WriteBlanks(Extra + 4u);
      EmitToken();
      if (Last)
        break;
      if (!WriteCommaAndLoadNextName())
        return false;
    }
    if (!PeekSymbolIn(1, CodeSet({syColon})))
      return false;
    AlignToTab();
    NextToken();
    LoadToken();
    EmitToken();
    WriteBlank();
    WriteFieldType();
    return true;
  };
  const auto WriteField = [&] {
    WriteBlanks(2u * Level());
    WriteBlanks(Extra + 4u);
    EmitToken();
    AlignToTab();
    // The colon gets its blank from the field-list copy.
    if (PeekSymbolIn(1, CodeSet({syColon})) && TokensBeforeRecord() > 0)
      CopyUntilSymbol(syColon);
    WriteFieldType();
  };

  for (;;) {
    if (!NextToken()) {
      Section = SavedSection;
      return;
    }
    LoadToken();
    const tToken* T = Cur();
    if (T->IsReserved(rwRecord)) {
      OpenRecord();
    } else if (T->IsReserved(rwCase)) {
      EndLineIfAny();
      WriteBlanks(2u * Level() + Extra + 4);
      EmitToken();
      CopyUntilWord(rwOf);
      EndLineIfAny();
      Extra += 2;
      VariantSeen = true;
    } else if (T->IsReserved(rwEnd)) {
      WriteEnd();
      if (!Enclosing.empty()) {
        CloseNestedRecord();
        continue;
      }
      if (PeekSymbolIn(1, CodeSet({sySemicolon})))
        CopyUntilSymbol(sySemicolon);
      // The record of a typed constant: its value follows on this line.
      if (PeekSymbolIn(1, CodeSet({syEqual}))) {
        Section = SavedSection;
        return;
      }
      EndLineIfAny();
      break;
    } else if (T->Kind == tkReserved) {
      Separate();
      EmitToken();
    } else if (T->Kind == tkSymbol) {
      if (T->IsSymbolIn(BlankAfterSymbols))
        TokText += ' ';
      EmitToken();
    } else if (PeekSymbolIn(2, CodeSet({syLParen}))) {
      WriteVariantLabel();
    } else if (PeekSymbolIn(1, CodeSet({syComma}))) {
      if (!WriteNameList()) {
        Section = SavedSection;
        return;
      }
    } else {
      WriteField();
    }
  }
  if (DeclLevel == 0) {
    NewLine();
    BlankLineDone = true;
  }
  NewLine();
  Section = SavedSection;
}

void oFormater::FormatClassType(std::uint8_t Word) {
  if (!PeekWordIn(-1, CodeSet({rwType})) && !BlankLineDone) {
    NewLine();
    NewLine();
  }
  WriteBlanks(2);
  EmitToken();
  AlignToTab();

  std::uint8_t WidestColon = 0;
  bool FieldLast = false;
  bool NoBody = false;

  // The colon of a field lines up with the widest one written so far.
  const auto AlignColon = [&](bool Once) {
    AlignToTab();
    if (Column > WidestColon) {
      WidestColon = Column;
      return;
    }
    while (Column < WidestColon) {
      WriteBlank();
      AlignToTab();
      if (Once)
        return;
    }
  };
  // False when the token list ends inside the field.
  const auto WriteField = [&] {
    WriteText(MemberIndent);
    EmitToken();
    if (!PeekSymbolIn(1, CodeSet({syComma}))) {
      AlignColon(false);
      CopyUntilSymbol(syColon);
    } else {
      do {
        if (!WriteCommaAndLoadNextName())
          return false;
        WriteText(MemberIndent);
        EmitToken();
      } while (PeekSymbolIn(1, CodeSet({syComma})));
      AlignColon(true);
      if (PeekSymbolIn(1, CodeSet({syColon}))) {
        NextToken();
        LoadToken();
        EmitToken();
        WriteBlank();
      }
    }
    if (const int BeforeRecord = TokensBeforeRecord(); BeforeRecord >= 0) {
      // A record type: its fields go one level deeper than the members, and
      // the field list ends with the empty line that a group of fields gets.
      CopyTokens(BeforeRecord);
      ++DeclLevel;
      FormatFieldList();
      --DeclLevel;
      FieldLast = false;
      return true;
    }
    CopyUntilSymbol(sySemicolon);
    NewLine();
    return true;
  };
  // Writes the CLASS or OBJECT word with its parent list; true when the
  // type turns out to have no body (a forward declaration, a class with a
  // parent and nothing more, a class reference type).
  const auto WriteTypeWord = [&] {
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
  };
  const auto WriteMemberWord = [&] {
    PadRight(TokText, MemberWordWidth);
    TokText.insert(0, MemberIndent);
    EmitToken();
  };

  for (;;) {
    if (!NextToken())
      return;
    LoadToken();
    const tToken* T = Cur();
    // A field may be named by a directive word (Name, Index, ...).
    const bool FieldName =
        T->Kind == tkIdentifier || (T->Kind == tkDirective && !T->IsDirectiveIn(VisibilityWords) &&
                                    PeekSymbolIn(1, CodeSet({syColon, syComma})));
    if (FieldName) {
      FieldLast = true;
      if (!WriteField())
        return;
    } else if (T->IsDirectiveIn(VisibilityWords)) {
      EndLineIfAny();
      WriteBlanks(2);
      EmitToken();
      EndLineIfAny();
    } else if (T->Kind == tkReserved) {
      if (FieldLast) {
        NewLine(); // an empty line after a group of fields
        FieldLast = false;
      }
      if (T->IsReserved(rwEnd))
        break;
      if (T->IsReservedIn(CodeSet({rwClass, rwObject}))) {
        NoBody = WriteTypeWord();
        if (NoBody)
          break;
      } else if (T->IsReservedIn(MethodWords)) {
        WriteMemberWord();
        FormatMethodHeader();
      } else if (T->IsReserved(rwProperty)) {
        WriteMemberWord();
        CopyUntilSymbol(sySemicolon);
        // The DEFAULT of an array property follows its ";" on its line.
        std::uint8_t Directive = 0;
        while (PeekDirective(1, Directive) && Directive == drDefault) {
          WriteBlank();
          CopyUntilSymbol(sySemicolon);
        }
        EndLineIfAny();
      } else {
        Blank();
        EmitToken();
      }
    } else if (T->Kind == tkSymbol) {
      if (T->IsSymbolIn(BlankAfterSymbols))
        TokText += ' ';
      EmitToken();
    } else {
      Blank();
      EmitToken();
    }
  }
  if (!NoBody) {
    TokText = "  END {";
    TokText += ReservedText(Word);
    TokText += '}';
    EmitToken();
    CopyUntilSymbol(sySemicolon);
    NewLine();
    NewLine();
    BlankLineDone = true;
  }
  NewLine();
}

void oFormater::FormatMethodHeader() {
  if (!NextToken())
    return;
  LoadToken();
  EmitToken();
  if (PeekSymbolIn(1, CodeSet({syLParen}))) {
    // The list is indented as if the method were one level deep.
    const std::uint8_t SavedLevel = DeclLevel;
    DeclLevel = 1;
    FormatParamList();
    DeclLevel = SavedLevel;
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
