// The Pascal parser's events: each lexeme becomes a token through the token
// factory, except the regions after ASM and INLINE, which are kept verbatim.
#include "parser/pascal_parser.h"

#include "lexicon/token_factory.h"

namespace trellin {

oPParser::oPParser() {
  ReportProgress(1);
}

void oPParser::DoWord(std::string_view Text) {
  const tFoldedWord Key = FoldName(Text);
  if (Key.Length == 0) { // too long for any word table: an identifier
    AddWordToken(Text, Tokens);
  } else {
    tKnownWord& Word = Tokens.Words().Find(Key);
    if (!IsSettled(Word))
      return DoNewWord(Text, Word);
    Tokens.Append(Word.Token);
  }
  MarkAsmEnd();
  ReportReading();
}

void oPParser::DoNewWord(std::string_view Text, tKnownWord& Word) {
  const bool Reserved = Word.Table == wtReserved;
  if (Reserved && Word.Code == rwAsm) {
    CaptureAsm(); // the block goes into a record; ASM itself makes no token
    return ReportReading();
  }
  AddWordToken(Text, Word, Tokens);
  // INLINE stays unsettled: each one brings its body along.
  const bool Inline = Reserved && Word.Code == rwInline;
  if (!Inline)
    SettleWord(Word);
  MarkAsmEnd();
  if (Inline)
    CaptureInline();
  ReportReading();
}

void oPParser::DoNumber(std::string_view Text) {
  AddNumberToken(Text, Tokens);
  ReportReading();
}

void oPParser::DoString(std::string_view Text) {
  AddStringToken(Text, Tokens);
  ReportReading();
}

void oPParser::DoSymbol(std::string_view Text) {
  AddSymbolToken(Text, Tokens);
  ReportReading();
}

} // namespace trellin
