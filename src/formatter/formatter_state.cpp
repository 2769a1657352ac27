// The formatter's primitives: cursor and lookahead over the token list, and
// the writing of text, line ends, indentation, tab stops, remarks and tokens.
#include "formatter/oformater.h"

#include "lexicon/ascii_fold.h"
#include "output/comment_writer.h"
#include <algorithm>
#include <array>

namespace trellin {

namespace {

constexpr std::uint8_t FirstTabStop = 14;
constexpr std::uint8_t TabStopStep = 5;
constexpr std::string_view LevelMark = "{}";

constexpr tCodeSet SpacedSymbols =
    CodeSet({syAssign, syGreaterEqual, syGreater, syLessEqual, syNotEqual});
/// Among statements "=" compares, so it is spaced too.
constexpr tCodeSet SpacedStatementSymbols = SpacedSymbols | CodeSet({syEqual});
constexpr tCodeSet SpacedWords = CodeSet(
    {rwAnd, rwAs, rwDiv, rwDownto, rwIn, rwIs, rwMod, rwNot, rwOr, rwShl, rwShr, rwTo, rwXor});
/// After these symbols NOT follows directly, without a blank before it.
constexpr tCodeSet TightBeforeNot = CodeSet({syColon, syComma, syLBracket, syLParen});

/// 255 blanks, so that indentation is written without building a string.
constexpr std::string_view BlankRun =
    "                                                                                "
    "                                                                                "
    "                                                                                "
    "               ";
static_assert(BlankRun.size() == 255);

constexpr bool IsEndOfWord(char Ch) {
  return (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z') || (Ch >= '0' && Ch <= '9') ||
         Ch == '_' || Ch == '\'';
}

// Whether two characters join is asked for every token written, so it is
// answered from two tables: the class of the line's last character, and the
// classes after which a first character joins.
constexpr std::uint8_t AfterWord = 1, AfterPeriod = 2, AfterColonOrGreater = 4, AfterLess = 8,
                       AfterLParen = 16, AfterDigit = 32, AfterDollar = 64, AfterNumberSign = 128;

constexpr std::array<std::uint8_t, 256> LastCharClass = [] {
  std::array<std::uint8_t, 256> Class{};
  for (int Ch = 0; Ch < 256; ++Ch)
    if (IsEndOfWord(static_cast<char>(Ch)))
      Class[Ch] = AfterWord;
  for (int Ch = '0'; Ch <= '9'; ++Ch)
    Class[Ch] |= AfterDigit;
  Class['.'] = AfterPeriod;
  Class[':'] = Class['>'] = AfterColonOrGreater;
  Class['<'] = AfterLess;
  Class['('] = AfterLParen;
  // A "$" or "#" still waiting for its digits.
  Class['$'] = AfterDollar;
  Class['#'] = AfterNumberSign;
  return Class;
}();

constexpr std::array<std::uint8_t, 256> JoinsAfter = [] {
  std::array<std::uint8_t, 256> Classes{};
  for (int Ch = 0; Ch < 256; ++Ch)
    if (IsEndOfWord(static_cast<char>(Ch)) || Ch == '#' || Ch == '$')
      Classes[Ch] = AfterWord;
  Classes['.'] = AfterPeriod | AfterDigit;        // ".." and, after an integer, "1."
  Classes['='] = AfterColonOrGreater | AfterLess; // ":=" ">=" "<="
  Classes['>'] = AfterLess;                       // "<>"
  Classes['*'] = AfterLParen;                     // "(*" would open a comment
  for (int Ch = 0; Ch < 256; ++Ch) {
    if (IsHexDigit(static_cast<char>(Ch)))
      Classes[Ch] |= AfterDollar; // "$" and "AB" read back as "$AB"
    if (IsDigit(static_cast<char>(Ch)))
      Classes[Ch] |= AfterNumberSign; // "#" and "13" as "#13"
  }
  Classes['$'] |= AfterNumberSign; // "#$0D"
  return Classes;
}();

/// Whether Next written right after LastChar, the line's last character,
/// would read back as part of one lexeme with it: two words, ".." ":=" "<="
/// "<>" ">=", a "(*" that opens a comment, an integer (PrevKind literal)
/// and a period, or a "$" or "#" and the digits it lacked. EmitToken writes
/// a blank between them, so no rule ever changes the program so.
bool WouldJoin(char LastChar, std::uint8_t PrevKind, std::string_view Next) {
  if (Next.empty())
    return false;
  const std::uint8_t Joins = JoinsAfter[static_cast<unsigned char>(Next.front())] &
                             LastCharClass[static_cast<unsigned char>(LastChar)];
  // A digit and a period only join when they are an integer and a period
  // alone, which would read back as a real number.
  if (Joins == AfterDigit)
    return PrevKind == tkLiteral && Next.size() == 1;
  return Joins != 0;
}

} // namespace

// --- Cursor and lookahead ---------------------------------------------------

const tToken* oFormater::PeekToken(int n) const {
  // Past the last token there is no place to count from.
  if (CurTok == 0)
    return nullptr;
  return TokenAt(CurTok + n);
}

bool oFormater::PeekWord(int n, std::uint8_t& Code) const {
  const tToken* T = PeekToken(n);
  Code = (T != nullptr && T->Kind == tkReserved) ? T->Code : 0;
  return Code != 0;
}

bool oFormater::PeekDirective(int n, std::uint8_t& Code) const {
  const tToken* T = PeekToken(n);
  Code = (T != nullptr && T->Kind == tkDirective) ? T->Code : 0;
  return Code != 0;
}

bool oFormater::PeekSymbol(int n, std::uint8_t& Code) const {
  const tToken* T = PeekToken(n);
  Code = (T != nullptr && T->Kind == tkSymbol) ? T->Code : 0;
  return Code != 0;
}

bool oFormater::PeekWordIn(int n, tCodeSet Set) const {
  const tToken* T = PeekToken(n);
  return T != nullptr && T->IsReservedIn(Set);
}

bool oFormater::PeekSymbolIn(int n, tCodeSet Set) const {
  const tToken* T = PeekToken(n);
  return T != nullptr && T->IsSymbolIn(Set);
}

bool oFormater::PeekKindIn(int n, std::uint16_t Kinds) const {
  const tToken* T = PeekToken(n);
  return T != nullptr && T->Kind < 16 && ((Kinds >> T->Kind) & 1) != 0;
}

// --- Writing ------------------------------------------------------------------

std::uint8_t oFormater::IndentLevel() const {
  return static_cast<std::uint8_t>(BlockDepth + CaseDepth + HangDepth + DeclLevel + RepeatDepth);
}

void oFormater::FlushLine() {
  if (Flushed < LineText.size()) {
    Out->Write(LineText.View().substr(Flushed));
    Flushed = LineText.size();
  }
}

void oFormater::NewLine() {
  FlushLine();
  Out->WriteLn();
  ++LineCount;
  Column = 0;
  HangDepth = 0;
  AfterBlank = false;
  LastChar = 0;
  LineText.clear();
  Flushed = 0;
  ReportProgress(-LineCount);
}

void oFormater::EndLineIfAny() {
  if (Column > 0)
    NewLine();
}

std::string oFormater::Blanks(unsigned n) {
  return std::string(n % 256, ' ');
}

void oFormater::WriteBlanks(unsigned n) {
  n %= 256;
  if (n > 0)
    WriteText(BlankRun.substr(0, n));
}

void oFormater::WriteIndent() {
  WriteBlanks(2u * IndentLevel());
}

void oFormater::WriteLevelMarks() {
  for (unsigned Level = 0; Level < DeclLevel; ++Level)
    WriteText(LevelMark);
}

void oFormater::AlignToTab() {
  // The stops run 14, 19, ... 254 and then wrap in 8 bits, so the last
  // column, 255, is only ever reached by wrapping round onto itself.
  if (Column == 255)
    return;
  const unsigned Stop =
      Column <= FirstTabStop
          ? FirstTabStop
          : FirstTabStop + (Column - FirstTabStop + TabStopStep - 1) / TabStopStep * TabStopStep;
  WriteBlanks(Stop - Column);
}

void oFormater::WriteRemark(std::string_view Text) {
  WriteText(" {");
  // A "}" in the name (a module named by a string) would close the remark
  // early and turn the rest of it into program text.
  for (std::size_t From = 0; From < Text.size();) {
    const std::size_t Brace = std::min(Text.find('}', From), Text.size());
    WriteText(Text.substr(From, Brace - From));
    From = Brace + 1;
  }
  WriteText("}");
}

void oFormater::WriteWordRemark(std::uint8_t Code) {
  WriteRemark(ReservedText(Code));
}

void oFormater::DecClamp(std::uint8_t& Counter) {
  if (Counter > 0)
    --Counter;
}

inline bool oFormater::IsSpaced(const tToken& T, tCodeSet Symbols) const {
  if (TokKind == tkSymbol)
    return T.IsSymbolIn(Symbols);
  return TokKind == tkReserved && T.IsReservedIn(SpacedWords);
}

oFormater::tSpacing oFormater::SpacingOf(const tToken& T) const {
  if (!IsSpaced(T, Section == 0 ? SpacedStatementSymbols : SpacedSymbols))
    return {};
  // A word's blank before is only written where there is none yet.
  const bool Before = TokKind == tkSymbol ||
                      (!AfterBlank && (!T.IsReserved(rwNot) || !PeekSymbolIn(-1, TightBeforeNot)));
  return {Before, true};
}

inline void oFormater::WriteToken(tSpacing Spacing) {
  const std::string_view Text = TokText.View();
  const bool BlankBefore = Spacing.Before || WouldJoin(LastChar, PrevKind, Text);
  // Text stays valid: clearing only drops the view, and a changed text's
  // string stays until the next edit.
  TokText.clear();
  PrevKind = TokKind;
  TokKind = tkNone;
  WriteSpaced(BlankBefore, Text, Spacing.After);
}

void oFormater::EmitToken() {
  const tToken* T = Cur();
  // Most tokens have no blanks of their own and no comments: that path
  // calls nothing but the rare growing of the line. The statements' symbols
  // hold every spaced symbol, so the section is left to SpacingOf, off the
  // common path.
  static_assert((SpacedSymbols & ~SpacedStatementSymbols) == 0);
  if (T != nullptr && (T->HasComments || IsSpaced(*T, SpacedStatementSymbols)))
    return EmitSpecialToken(*T);
  WriteToken({});
}

void oFormater::EmitSpecialToken(const tToken& T) {
  WriteToken(SpacingOf(T));
  if (T.HasComments)
    EmitComments();
}

void oFormater::EmitComments() {
  IndentCol = static_cast<std::uint8_t>(2 * IndentLevel());
  // The comment writer writes straight to the file: the line goes first.
  FlushLine();
  FlushComments(Tokens.TakeComments(CurTok), Column);
  LineCount += OutLines;
  AfterBlank = true;
  // The comment writer leaves a comment or a line end behind: neither joins
  // a following word.
  LastChar = ' ';
}

// --- Copying runs of tokens ---------------------------------------------------

void oFormater::CopyTokens(int n) {
  for (int Step = 0; Step < n && NextToken(); ++Step) {
    LoadToken();
    Separate();
    EmitToken();
  }
}

void oFormater::CopyUntilWord(std::uint8_t Code) {
  while (NextToken()) {
    LoadToken();
    const bool Done = Cur()->IsReserved(Code);
    if (Section == 2 && Cur()->IsSymbol(syColon))
      TokText.Set(": ");
    Separate();
    EmitToken();
    if (Done)
      return;
  }
}

void oFormater::CopyUntilSymbol(std::uint8_t Code) {
  while (NextToken()) {
    LoadToken();
    const tToken* T = Cur();
    if ((Section == 5 || Section == 2) && T->IsSymbol(syColon))
      TokText.Set(": ");
    if (Section == 5 && T->IsReserved(rwEnd)) {
      // The END closes the field list: the main loop writes it.
      --CurTok;
      return;
    }
    const bool Done = T->IsSymbol(Code);
    Separate();
    EmitToken();
    if (Done)
      return;
  }
}

} // namespace trellin
