// Statement headers: IF, FOR, WHILE and WITH up to their THEN or DO, where
// the controlled statement goes, the BEGIN ... END put around a CASE that is
// a loop's body, and the wrapping of headers longer than the line width.
#include <algorithm>
#include <string>

#include "formatter/oformater.h"

namespace trellin {

namespace {

constexpr std::size_t MeasuredLimit = 255;
static_assert(MeasuredLimit <= tLineText::HeadSize, "a long line keeps only its head");
/// Tokens that the measured line joins without a blank before them.
constexpr tCodeSet TightSymbols =
    CodeSet({syComma, syLBracket, syLParen, syMinus, syPeriod, syCaret, syRBracket, syRParen});

void AppendCut(std::string& Line, std::string_view Text) {
  if (Line.size() < MeasuredLimit)
    Line.append(Text.substr(0, MeasuredLimit - Line.size()));
}

/// The 1-based position just after Word in Line (the blank that follows
/// it), counting from a position 0 when Word does not occur.
std::size_t CutAfter(const std::string& Line, const std::string& Spaced) {
  const std::size_t At = Line.find(Spaced);
  const std::size_t Position = At == std::string::npos ? 0 : At + 1;
  return Position + Spaced.size() - 1;
}

} // namespace

void oFormater::FormatIf() {
  // An IF that starts a line after ELSE or THEN stands at their level.
  EndLineIfAny();
  DecClamp(Line.HangDepth);
  WriteIndent();
  EmitToken();
  WriteBlank();
  Blocks.InIf = true;
  FormatHeader(rwThen);
}

void oFormater::FormatThen() {
  WriteBlank();
  EmitToken();
  if (PeekWordIn(1, CodeSet({rwBegin}))) {
    Blocks.CloseStack.Push(rwIf);
    return;
  }
  EndLineIfAny();
  ++Line.HangDepth;
}

void oFormater::FormatLoopHeader() {
  Blocks.InIf = false;
  EndLineIfAny();
  WriteIndent();
  EmitToken();
  if (Blocks.LoopWord == 0)
    Blocks.LoopWord = Blocks.WordCode;
  FormatHeader(rwDo);
}

void oFormater::FormatDo() {
  WriteBlank();
  EmitToken();
  std::uint8_t Next = 0;
  if (PeekWord(1, Next)) {
    Blocks.WordCode = Next;
    if (Next == rwBegin) {
      Blocks.CloseStack.Push(Blocks.LoopWord);
      Blocks.LoopWord = 0;
      return;
    }
    // The CASE's END is followed by an inserted END naming the loop.
    if (Next == rwCase && MayInsertBegin()) {
      PlaceBegin();
      WriteText(ReservedText(rwBegin));
      Blocks.BlockStack.Push(rwDo);
      // As for DO BEGIN: an ON clause's 0 keeps its END from taking the
      // remark of the block around it.
      Blocks.CloseStack.Push(Blocks.LoopWord);
      Blocks.LoopWord = 0;
      ++Blocks.BlockDepth;
      if constexpr (MarkInserted)
        WriteText(" {<begin>}");
      NewLine();
      return;
    }
  }
  NewLine();
  ++Line.HangDepth;
  Blocks.LoopWord = 0;
}

void oFormater::FormatHeader(std::uint8_t Terminator) {
  // The header is measured as the line so far and every token up to the
  // terminator, each after a blank unless it is tight; of that, only the
  // first MeasuredLimit characters count.
  HeaderLine.clear();
  HeaderLine.Append(Line.LineText.Line().substr(0, MeasuredLimit));
  std::uint8_t Ands = 0, Ors = 0, Parens = 0;
  // The tokens after the current one, as PeekToken counts them.
  const tToken* const End =
      Cursor.CurTok != 0 ? Cursor.FirstTok + Cursor.TokCount : Cursor.FirstTok;
  // No header holds a ";": text that is not Pascal (an inactive branch of
  // a conditional) would otherwise reach the next terminator.
  for (const tToken* T = Cursor.FirstTok + Cursor.CurTok; T < End && !T->IsSymbol(sySemicolon);
       ++T) {
    if (T->IsReserved(rwAnd))
      ++Ands;
    else if (T->IsReserved(rwOr))
      ++Ors;
    else if (T->IsSymbol(syLParen))
      ++Parens;
    if (HeaderLine.size() < MeasuredLimit)
      HeaderLine.Append(!T->IsSymbolIn(TightSymbols), Tokens.GetText(*T), false);
    if (T->IsReserved(Terminator))
      break;
  }
  Cursor.TokText.clear();
  const std::string_view Line = HeaderLine.View().substr(0, MeasuredLimit);
  if (Line.size() <= HeaderWidth)
    return;

  // A wrapped loop header keeps one blank after its word, as IF writes its
  // own; IF wrapped at AND takes one more so that its condition lines up
  // with those after the ANDs.
  const bool IsIf = Cur()->IsReserved(rwIf);
  if (!IsIf)
    WriteBlank();
  if (Ands > 0 && TryBreakAt(Line, rwAnd)) {
    if (IsIf)
      WriteBlank();
    BreakAtWord(rwAnd, Terminator);
  } else if (Ors > 0 && TryBreakAt(Line, rwOr)) {
    BreakAtWord(rwOr, Terminator);
  } else if (Parens > 2) {
    BreakAtParen(Parens / 2, Terminator);
  } else {
    BreakAtWord(rwNone, Terminator);
  }
}

bool oFormater::TryBreakAt(std::string_view Measured, std::uint8_t Word) const {
  std::string Line(Measured);
  const std::string Spaced = " " + std::string(ReservedText(Word)) + " ";
  std::size_t Cut = CutAfter(Line, Spaced);
  while (Cut != 0) {
    if (std::min(Cut, Line.size()) > HeaderWidth)
      return false;
    std::string Rest = Blanks(2u * IndentLevel());
    if (Cut < Line.size())
      AppendCut(Rest, std::string_view(Line).substr(Cut));
    Line = std::move(Rest);
    Cut = Line.find(Spaced) == std::string::npos ? 0 : CutAfter(Line, Spaced);
  }
  // The last piece is not measured.
  return true;
}

bool oFormater::NextHeaderToken(std::uint8_t Terminator) {
  if (!NextToken())
    return false;
  if (Cur()->IsReserved(Terminator) || Cur()->IsSymbol(sySemicolon)) {
    // The THEN or DO rule writes the terminator, the main loop the ";".
    --Cursor.CurTok;
    return false;
  }
  LoadToken();
  return true;
}

void oFormater::BreakAtWord(std::uint8_t Word, std::uint8_t Terminator) {
  while (NextHeaderToken(Terminator)) {
    if (Word != rwNone && Cur()->IsReserved(Word)) {
      EndLineIfAny();
      WriteBlanks(2u * IndentLevel());
    }
    EmitToken();
  }
  Cursor.TokText.clear();
}

void oFormater::BreakAtParen(unsigned n, std::uint8_t Terminator) {
  unsigned Count = 0;
  while (NextHeaderToken(Terminator)) {
    if (Cur()->IsSymbol(syLParen) && ++Count == n) {
      Count = 0;
      EndLineIfAny();
      WriteBlanks(2u * IndentLevel());
    }
    EmitToken();
  }
  Cursor.TokText.clear();
}

} // namespace trellin
