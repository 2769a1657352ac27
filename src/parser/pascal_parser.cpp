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
  const tKnownWord* Word = SettledWord(Key, Tokens);
  if (Word == nullptr)
    return DoNewWord(Text, Key.Lo, Key.Hi, Key.Length);
  Tokens.Append(Word->Token);
  MarkAsmEnd();
  ReportReading();
}

void oPParser::DoNewWord(std::string_view Text, std::uint64_t Lo, std::uint64_t Hi,
                         std::uint8_t Length) {
  if (Length == 0) { // too long for any word table: an identifier
    AddWordToken(Text, Tokens);
    MarkAsmEnd();
    return ReportReading();
  }
  tKnownWord& Word = Tokens.Words().Find({Lo, Hi, Length});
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
  const tFoldedWord Key = FoldName(Text);
  const std::uint32_t Entry = KnownNumberEntry(Text, Key, Tokens);
  if (Entry == tKnownWord::NoEntry)
    return DoNewNumber(Text, Key.Lo, Key.Hi, Key.Length);
  Tokens.AppendEntry(tkLiteral, Entry);
  ReportReading();
}

void oPParser::DoNewNumber(std::string_view Text, std::uint64_t Lo, std::uint64_t Hi,
                           std::uint8_t Length) {
  AddNumberToken(Text, {Lo, Hi, Length}, Tokens);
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
