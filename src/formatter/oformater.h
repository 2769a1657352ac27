// The formatter: walks the token list once and writes the reformatted text,
// deciding every line break, indentation, blank, alignment and remark from
// the tokens alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/stacks.h"
#include "formatter/line_text.h"
#include "formatter/plain_texts.h"
#include "formatter/token_spacing.h"
#include "formatter/token_text.h"
#include "output/comment_writer.h"
#include "parser/pascal_parser.h"

namespace trellin {

/// When on, the BEGIN and END that the formatter inserts carry the remarks
/// {<begin>} and {<end>}. A build setting; nothing switches it on.
constexpr bool MarkInserted = false;

/// Line width at which statement headers are wrapped.
constexpr int HeaderWidth = 100;

/// What ends every line; the output file turns it into its own line end.
constexpr std::string_view LineBreak = "\r\n";

/// One object reads, scans, parses and formats one file. Each rule lives in
/// the source file named after its part of the layout: formatter_state.cpp
/// (cursor, lookahead, emission), main_loop.cpp, statement_blocks.cpp,
/// statement_headers.cpp, module_structure.cpp, routine_headings.cpp,
/// declarations.cpp and records_classes.cpp.
class oFormater : public oPParser {
public:
  /// Formats into Output, which the caller opens before FormatAll and
  /// closes after it; Spares as oPParser takes them.
  explicit oFormater(tOutput& Output, tRunSpares* Spares = nullptr)
      : oPParser(Spares), Output(Output) {}

  /// Formats the whole token list into the output's file.
  void FormatAll();
  /// Whether the text is a fragment (table rows, an enumeration's names,
  /// statements): its first token opens no module, section, routine or
  /// block, so the rules have no context to lay it out in.
  bool IsFragment() const;

private:
  // --- Configuration: set at construction, the same for the whole run -----
  tOutput& Output; ///< where the text and the comments go

  // --- Current state, in groups (counters are 8-bit and wrap as such) ------

  /// Where the cursor stands in the token list, and the token loaded there.
  struct tCursor {
    std::int32_t CurTok = 0;          ///< 1-based position of the current token; 0 = none
    const tToken* FirstTok = nullptr; ///< the list's first token, set by FormatAll
    std::uint32_t TokCount = 0;       ///< the list's length, set by FormatAll
    tTokText TokText;                 ///< text to write for the current token (never cut)
    std::uint8_t TokKind = 0;         ///< kind of the loaded token; 0 once emitted
    /// A rule stopped on a loaded token that it did not write: the main loop
    /// handles that token next instead of moving on.
    bool RepeatToken = false;

    /// Nothing is left to write of the loaded token: it has been written,
    /// or none is loaded yet.
    void Unload() {
      TokText.clear();
      TokKind = tkNone;
    }
  };
  tCursor Cursor;

  /// The line being written, and what the lines before it left behind.
  struct tLine {
    /// The text written on the current line so far (comments aside), after
    /// the lines ended before it that have not gone to the output file yet:
    /// it is also the output buffer. Whatever measures the line reads only
    /// its first 255 characters, which is all a long line keeps of what went
    /// to the file.
    tLineText LineText;
    std::uint8_t Column = 0;    ///< characters on the current line, modulo 256
    std::uint8_t HangDepth = 0; ///< continuation levels of the current line
    std::uint8_t PrevKind = 0;  ///< kind of the last emitted token
    char LastChar = 0;          ///< last character written on the current line; 0 at its start
    bool AfterBlank = false;    ///< the last character written is a blank
    /// The current line ends in a line comment or an open string: the next
    /// text written starts a new line.
    bool LineClosed = false;
    bool BlankLineDone = false; ///< a separating empty line has just been written
    std::int32_t LineCount = 0; ///< lines written so far

    /// The line now ends in Last (0 at its start), which tells AfterBlank.
    void EndWith(char Last) {
      LastChar = Last;
      AfterBlank = Last == ' ';
    }

    /// Writes S on the line with a blank before it and one after it where
    /// asked.
    void Append(bool BlankBefore, std::string_view S, bool BlankAfter) {
      Column = static_cast<std::uint8_t>(Column + BlankBefore + S.size() + BlankAfter);
      if (BlankAfter) {
        EndWith(' ');
      } else if (!S.empty()) {
        EndWith(S.back());
      } else {
        // AfterBlank tells whether the text written ends in a blank, and an
        // empty one does not.
        AfterBlank = false;
        if (BlankBefore)
          LastChar = ' ';
      }
      LineText.Append(BlankBefore, S, BlankAfter);
    }
  };
  tLine Line;

  /// The statement blocks open around the current token, which the block
  /// and header rules share.
  struct tBlocks {
    tCharStack BlockStack;        ///< open blocks, newest on top
    tCharStack CloseStack;        ///< remarks owed by the ENDs of those blocks
    std::uint8_t BlockDepth = 0;  ///< open statement blocks
    std::uint8_t CaseDepth = 0;   ///< open CASE statements
    std::uint8_t RepeatDepth = 0; ///< open REPEAT statements
    std::uint8_t WordCode = 0;    ///< the reserved word being handled, or the one after a DO
    std::uint8_t LoopWord = 0;    ///< the FOR, WHILE or WITH of the header being written; 0 = none
    bool InIf = false;            ///< an IF is being written, and no END, loop or CASE came since
    bool InlinePending = false;   ///< a routine header has just been followed by INLINE
    /// Position of an ELSE that follows the END of a CASE branch's BEGIN: the
    /// CASE's ELSE, whose BEGIN owes no remark IF. 0 when none.
    std::int32_t CaseElsePos = 0;

    /// Forgets every open block, as the END of a routine does.
    void ClearStacks() {
      BlockStack.Clear();
      CloseStack.Clear();
    }
  };
  tBlocks Blocks;

  /// Where in the module the current token stands: the unit's part, the
  /// declaration section and the routines around it.
  struct tScope {
    std::uint8_t Section = 0;   ///< 0 statements, 1 CONST, 2 TYPE, 3 VAR, 5 field list
    std::uint8_t DeclLevel = 0; ///< nesting of routine declarations
    std::uint8_t UnitPart = 0;  ///< 0, rwImplementation, rwInitialization or rwInterface
    tStrStack Names;            ///< names of the routines whose bodies are open
  };
  tScope Scope;

  // --- Working storage that rules reuse, so that it is allocated once ------
  tLineText HeaderLine;   ///< a statement header as FormatHeader measures it
  tPlainTexts PlainTexts; ///< what CopyPlainConstRun writes tokens with

  // --- Cursor and lookahead (formatter_state.cpp) --------------------------
  /// The token at a 1-based position, or null outside the list. Asked
  /// several times for every token, so it reads the list's storage, which
  /// stays put while the list is formatted, instead of going through ItemAt.
  const tToken* TokenAt(std::int32_t Pos) const {
    return InList(Pos) ? &Cursor.FirstTok[Pos - 1] : nullptr;
  }
  /// Whether a 1-based position holds a token.
  bool InList(std::int32_t Pos) const {
    return static_cast<std::uint32_t>(Pos - 1) < Cursor.TokCount;
  }
  const tToken* Cur() const { return TokenAt(Cursor.CurTok); }
  // Both are called for every token.
  bool NextToken() {
    if (Cursor.CurTok == 0)
      return false;
    Cursor.CurTok =
        static_cast<std::uint32_t>(Cursor.CurTok) < Cursor.TokCount ? Cursor.CurTok + 1 : 0;
    return Cursor.CurTok != 0;
  }
  /// NextToken and then Cur, in one step for the loops that copy tokens:
  /// the token moved to, or null at the end of the list.
  const tToken* StepToken() {
    if (Cursor.CurTok == 0)
      return nullptr;
    if (static_cast<std::uint32_t>(Cursor.CurTok) >= Cursor.TokCount) {
      Cursor.CurTok = 0;
      return nullptr;
    }
    // CurTok is 1-based: as a 0-based index it is the next token.
    return &Cursor.FirstTok[Cursor.CurTok++];
  }
  void LoadToken() {
    // The position is tested once, where a pointer would be tested twice.
    if (InList(Cursor.CurTok)) {
      const tToken& T = Cursor.FirstTok[Cursor.CurTok - 1];
      Cursor.TokText.Set(Tokens.GetText(T));
      Cursor.TokKind = T.Kind();
    } else {
      Cursor.TokText.Set({});
      Cursor.TokKind = tkNone;
    }
  }
  /// The token n places from CurTok, or null past either end or when CurTok
  /// is null. It and the two tests after it are asked around most tokens,
  /// so they are inline.
  const tToken* PeekToken(int n) const {
    // Past the last token there is no place to count from.
    return Cursor.CurTok == 0 ? nullptr : TokenAt(Cursor.CurTok + n);
  }
  bool PeekWordIn(int n, tCodeSet Set) const {
    const tToken* T = PeekToken(n);
    return T != nullptr && T->IsReservedIn(Set);
  }
  bool PeekSymbolIn(int n, tCodeSet Set) const {
    const tToken* T = PeekToken(n);
    return T != nullptr && T->IsSymbolIn(Set);
  }
  bool PeekWord(int n, std::uint8_t& Code) const;
  bool PeekDirective(int n, std::uint8_t& Code) const;
  bool PeekSymbol(int n, std::uint8_t& Code) const;
  bool PeekKindIn(int n, std::uint16_t Kinds) const;

  // --- Writing (formatter_state.cpp) ---------------------------------------
  std::uint8_t IndentLevel() const;
  void WriteText(std::string_view S) { WriteSpaced(false, S, false); }
  /// Writes S with a blank before it and one after it where asked; the
  /// same as writing the three in turn.
  void WriteSpaced(bool BlankBefore, std::string_view S, bool BlankAfter) {
    if (Line.LineClosed) [[unlikely]]
      return WriteOnNextLine(S, BlankAfter);
    Line.Append(BlankBefore, S, BlankAfter);
  }
  /// WriteSpaced on a closed line: S starts a line of its own at the
  /// current indentation, without the blank asked for before it.
  [[gnu::noinline]] void WriteOnNextLine(std::string_view S, bool BlankAfter);
  /// Hands the part of LineText not yet written to the output file. Out of
  /// line, so that HoldLine, called for every line, saves no registers for
  /// the rare hand-over.
  [[gnu::noinline]] void FlushLine();
  void NewLine();
  /// Ends the line whose line end LineText ends with: a new line starts,
  /// and the lines held go to the output file once they fill a few kilobytes. Lines are
  /// handed over so, not one by one, since most are short. Inline in its
  /// two callers, which end every line.
  void HoldLine() {
    constexpr std::size_t HandOverSize = 2048;
    ++Line.LineCount;
    Line.Column = 0;
    Line.HangDepth = 0;
    Line.LineClosed = false;
    Line.EndWith(0);
    if (Line.LineText.size() >= HandOverSize) {
      FlushLine();
      Line.LineText.clear();
    } else {
      Line.LineText.StartLine();
    }
    ReportProgress(-Line.LineCount);
  }
  void EndLineIfAny();
  void WriteBlank() { WriteText(" "); }
  void Blank() {
    if (!Line.AfterBlank)
      WriteBlank();
  }
  void Separate() { Separate(Cursor.TokKind); }
  /// Separate for a token of kind Kind that is not loaded.
  void Separate(std::uint8_t Kind) {
    if (IsWordKind(Line.PrevKind) && IsWordKind(Kind) && !ContinuesControlString(Kind) &&
        !TouchesStray(Kind))
      Blank();
  }
  /// Tells whether the current token, of kind Kind, continues a string that
  /// a control character began: ^M#10 and ^G'x' are one string each to a
  /// compiler, which a blank would cut in two.
  bool ContinuesControlString(std::uint8_t Kind) const;
  static std::string Blanks(unsigned n);
  /// Writes Blanks(n) without building the string.
  void WriteBlanks(unsigned n);
  void WriteIndent();
  void WriteLevelMarks();
  /// Writes blanks up to the next tab stop and Extra blanks more; Extra is
  /// small, so that all of them go in one write.
  void AlignToTab(unsigned Extra = 0);
  void WriteRemark(std::string_view Text);
  void WriteWordRemark(std::uint8_t Code);
  /// The remark after the END of a module or routine named Name.
  void WriteNameRemark(std::string_view Name);
  static void DecClamp(std::uint8_t& Counter);
  /// Writes the current token with the blanks its kind and the line ask for
  /// and then the comments that follow it.
  void EmitToken();
  /// The blanks a token is written with by its own kind.
  struct tSpacing {
    bool Before = false;
    bool After = false;
  };
  tSpacing SpacingOf(const tToken& T) const;
  /// Writes the current token's text with Spacing and the blank that keeps
  /// it from joining the line's last lexeme, and moves past it.
  void WriteToken(tSpacing Spacing) {
    const std::string_view Text = Cursor.TokText.View();
    // Text stays valid: clearing only drops the view, and a changed text's
    // string stays until the next edit.
    const std::uint8_t Kind = Cursor.TokKind;
    Cursor.Unload();
    WriteTokenText(Kind, Text, Spacing);
  }
  /// Writes Text, of a token of kind Kind, with Spacing and the blank that
  /// keeps it from joining the line's last lexeme.
  void WriteTokenText(std::uint8_t Kind, std::string_view Text, tSpacing Spacing) {
    bool BlankBefore = Spacing.Before || (WouldJoin(Line.LastChar, Line.PrevKind, Text) &&
                                          !ContinuesControlString(Kind));
    // Only a blank about to be written can part a stray run from what it
    // touched, so the rare test waits for one.
    if (BlankBefore && TouchesStray(Kind)) [[unlikely]]
      BlankBefore = false;
    Line.PrevKind = Kind;
    WriteSpaced(BlankBefore, Text, Spacing.After);
  }
  /// Whether the token at CurTok, of kind Kind, and the last one written
  /// are a stray run and its neighbour that touched in the source, with
  /// nothing written between them since. Strays are literals: other tokens
  /// are told apart without reading the list.
  bool TouchesStray(std::uint8_t Kind) const {
    return (Kind == tkLiteral || Line.PrevKind == tkLiteral) && StrayTouchesLast(Kind);
  }
  bool StrayTouchesLast(std::uint8_t Kind) const;
  /// LoadToken and EmitToken for T, the token at CurTok, in one step. A
  /// token without blanks of its own or comments, the common one, goes from
  /// the list to the line without passing through TokText. Inline, for the
  /// loops that copy long runs of tokens.
  void EmitNextLoaded(const tToken& T) {
    if (NeedsSpecial(T.Kind(), T)) {
      LoadToken();
      return EmitSpecialToken(T);
    }
    Cursor.Unload();
    WriteTokenText(T.Kind(), Tokens.GetText(T), {});
  }
  /// Whether T, loaded with kind Kind, has blanks of its own or comments
  /// after it. The section is left to SpacingOf, off the common path.
  static bool NeedsSpecial(std::uint8_t Kind, const tToken& T) {
    return T.HasComments() || MayBeSpaced(Kind, T);
  }
  /// EmitToken for a token with blanks of its own or comments after it.
  void EmitSpecialToken(const tToken& T);
  /// EmitToken without the comments, which a later EmitComments writes.
  void EmitTokenHoldingComments();
  /// Writes the comments that follow the current token.
  void EmitComments();
  void CopyTokens(int n);
  void CopyUntilWord(std::uint8_t Code);
  void CopyUntilSymbol(std::uint8_t Code);

  // --- Main loop (main_loop.cpp) -------------------------------------------
  void FormatWord();
  void FormatSymbol();
  void FormatDefault();
  /// Hands a token that no other rule wrote to the rule of the current
  /// section; true when the section has ended and the token is to be
  /// handled again.
  bool FormatInSection();
  void WriteParenGroup();
  /// Whether a "(" group of a statement ends before the next token, a ";".
  bool EndsStatementGroup() const;

  // --- Statement blocks (statement_blocks.cpp) -----------------------------
  void FormatBegin();
  void FormatCase();
  void FormatElse();
  void FormatTry();
  void FormatExceptFinally();
  void FormatRepeat();
  void FormatUntil();
  void FormatEnd();
  void CloseBlock();
  void CloseRoutine();
  void CloseStatement(std::uint8_t Code);
  void CloseAsmStatement();
  /// Writes where a BEGIN goes: indented on an empty line, else after a blank.
  void PlaceBegin();
  /// Whether a BEGIN may be inserted here: only inside a block.
  bool MayInsertBegin() const;
  /// Writes the current token, an ELSE, and the BEGIN inserted after it.
  void EmitTokenThenBegin();
  /// Tells whether a compiler directive is among the comments of the token
  /// at Pos.
  bool CommentsHoldDirective(std::int32_t Pos) const;
  /// Writes the END of one loop block inserted around a CASE, its remark and
  /// ";", and with EndLine ends the line; returns what it closed, as
  /// WriteOwedRemark does.
  std::uint8_t WriteInsertedLoopEnd(bool EndLine = true);
  /// Closes the loop blocks inserted on top of BlockStack with their ENDs,
  /// each ending its line but, without EndLast, the last; returns what the
  /// last one closed (BEGIN when there is none).
  std::uint8_t CloseInsertedLoops(bool EndLast = true);
  /// Writes the word END of a loop block inserted around a CASE.
  void WriteLoopEnd();
  /// Writes the remark that the END of a block Code owes; returns the word
  /// it names, or Code when it names none.
  std::uint8_t WriteOwedRemark(std::uint8_t Code);
  /// The empty lines after the line of an END that closed Code.
  void SeparateAfterEnd(std::uint8_t Code);
  /// The END of a loop's CASE followed by a word such as ELSE or UNTIL:
  /// closes the loops' inserted blocks before that word.
  void CloseLoopCaseBeforeWord();
  /// The END of a block inside statements; false when a word such as ELSE
  /// follows it on the same line.
  bool WriteInnerEnd();
  void CopySemicolonAndEndLine();

  // --- Statement headers (statement_headers.cpp) ---------------------------
  void FormatIf();
  void FormatThen();
  void FormatLoopHeader();
  void FormatDo();
  void FormatHeader(std::uint8_t Terminator);
  void BreakAtWord(std::uint8_t Word, std::uint8_t Terminator);
  void BreakAtParen(unsigned n, std::uint8_t Terminator);
  /// Whether breaking the measured header before every Word gives pieces
  /// that fit.
  bool TryBreakAt(std::string_view Measured, std::uint8_t Word) const;
  /// Moves to the next token of a header and loads it; false at the end of
  /// the list or on the terminator, which is left for the main loop.
  bool NextHeaderToken(std::uint8_t Terminator);

  // --- Module structure (module_structure.cpp) -----------------------------
  void FormatModuleHeader();
  void FormatInterface();
  void FormatImplementation();
  void FormatInitialization();
  void FormatUses();
  void FormatSectionWord();
  void FormatInline();
  /// Writes INTERFACE or IMPLEMENTATION on its line, the empty line after it
  /// (unless USES follows), and starts the part's declarations afresh.
  void WritePartWord();

  // --- Routine headings (routine_headings.cpp) -----------------------------
  void FormatRoutineHeader();
  void FormatParamList();
  bool ParamsTooLong();
  void FormatProcType();

  // --- Declarations (declarations.cpp) -------------------------------------
  void FormatTypeDecl();
  void FormatEnumList();
  /// Copies the directives that follow a type declaration's ";" (CDECL,
  /// FAR, ...) onto its line, each up to its own ";".
  void CopyTypeDirectives();
  void FormatConstDecl();
  /// Writes a structured constant's value, breaking its lines near the
  /// right margin, and the rest of its declaration.
  void WriteConstValue();
  /// Ends a structured constant's line and indents the next one.
  void BreakConstLine();
  /// BreakConstLine for CopyPlainConstRun at At, the end of LineText,
  /// with room for the line end. Returns the new line's end, with room for
  /// a line of plain tokens after it.
  char* BreakPlainConstLine(char* At);
  /// Writes the tokens after CurTok that WriteConstValue would write with
  /// nothing but their text and a joining blank, and its line breaks, while
  /// Depth stays open. Such runs fill most of a large table, so the line's
  /// state is kept in locals and stored once at the line's end.
  void CopyPlainConstRun(int& Depth);
  void FormatVarDecl();
  /// How many tokens after CurTok come before a RECORD that opens ahead of
  /// the next ";" or END; -1 when there is none.
  int TokensBeforeRecord() const;
  /// Copies a declaration's value up to its ";", or hands a record inside
  /// it to the field-list rule, which ends the declaration with its END.
  void CopyDeclarationValue();
  /// Writes the name of a type whose value starts with a reserved word (or
  /// a procedure type) two blanks in, padded to the first tab stop.
  void EmitPaddedTypeName();

  // --- Records, objects and classes (records_classes.cpp) ------------------
  void FormatRecordType();
  void FormatFieldList();
  void FormatClassType(std::uint8_t Word);
  void FormatMethodHeader();

  /// The state that the steps of one field list share.
  struct tFieldList;
  /// Indentation of a field list's lines: the declaration level and the
  /// records that enclose the current one.
  std::uint8_t FieldLevel(const tFieldList& List) const;
  /// Writes a symbol of a field list or class body, with a blank after it
  /// where one belongs.
  void WriteFieldSymbol();
  /// Closes the variants that the ")" ending the current field closes.
  void CloseVariants(tFieldList& List);
  /// Writes a field's type up to its ";" or up to a RECORD opening in it.
  void WriteFieldType(tFieldList& List);
  /// Writes a RECORD word, entering a nested record after the first one.
  void OpenRecord(tFieldList& List);
  /// Writes the CASE that opens a variant part, up to its OF.
  void WriteVariantCase(tFieldList& List);
  /// Writes a variant's label, and its field when it has only one.
  void WriteVariantLabel(tFieldList& List);
  /// Writes a list of field names and their type; false when the list ends.
  bool WriteNameList(tFieldList& List);
  /// Writes a field of a single name and its type.
  void WriteSingleField(tFieldList& List);
  /// Writes a record's END; false when it ends the whole field list.
  bool WriteRecordEnd(tFieldList& List);
  /// Ends the field that holds a nested record after that record's END.
  void CloseNestedRecord(tFieldList& List);
  /// Ends the outermost record after its END.
  void EndOuterRecord();

  /// The state that the steps of one class or object body share.
  struct tClassBody;
  /// Whether T names a field of a class body.
  bool IsClassFieldName(const tToken& T) const;
  /// Pads a field's colon to the widest colon of the body so far.
  void AlignColon(tClassBody& Body, bool Once);
  /// Writes a field of a class body.
  void WriteClassField(tClassBody& Body);
  /// Writes a field's names and its ":"; false when no type follows them:
  /// the token list ends, or an END comes after the names.
  bool WriteClassFieldNames(tClassBody& Body);
  /// Writes a field's type, handing a record type to the field-list rule.
  void WriteClassFieldType(tClassBody& Body);
  /// Writes a visibility word (PRIVATE, PUBLIC, ...) on its own line.
  void WriteVisibilityWord();
  /// Writes a reserved word of a class body; false at its END or when the
  /// type has no body.
  bool WriteClassReserved(tClassBody& Body);
  /// Writes the CLASS or OBJECT word with its parent list; true when the
  /// type has no body.
  bool WriteParentList();
  /// Writes a member word (PROCEDURE, PROPERTY, ...) padded after its indent.
  void WriteMemberWord();
  /// Writes a property up to its ";", with an array property's DEFAULT.
  void WriteProperty();
  /// Writes the END of a class body with its remark.
  void WriteClassEnd(std::uint8_t Word);
  /// Writes the "," after a name of a field list on the name's line, ends
  /// the line and loads the next name; false when the token list ends.
  bool WriteCommaAndLoadNextName();
};

} // namespace trellin
