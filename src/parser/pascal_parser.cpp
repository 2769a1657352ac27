// The Pascal parser's events: each lexeme becomes a token through the token
// factory, except the regions after ASM and INLINE, which are kept verbatim.
#include "parser/pascal_parser.h"

#include "lexicon/token_factory.h"
#include "lexicon/word_tables.h"

namespace trellin {

oPParser::oPParser() {
  ReportProgress(1);
}

void oPParser::DoWord(std::string_view Text) {
  const tFoldedWord Key = FoldWord(Text);
  std::uint8_t Code = 0;
  const WordTable Table = FindWord(Key, Code);
  const bool Reserved = Table == wtReserved;
  if (Reserved && Code == rwAsm) {
    CaptureAsm(); // the block goes into a record; ASM itself makes no token
  } else {
    AddWordToken(Text, Key, Table, Code, Tokens);
    if (AsmEndNext) {
      AsmEndNext = false;
      Tokens.Last()->EndsAsm = true;
    }
    if (Reserved && Code == rwInline)
      CaptureInline();
  }
  ReportProgress(Lines);
}

void oPParser::DoNumber(std::string_view Text) {
  AddNumberToken(Text, Tokens);
  ReportProgress(Lines);
}

void oPParser::DoString(std::string_view Text) {
  AddStringToken(Text, Tokens);
  ReportProgress(Lines);
}

void oPParser::DoSymbol(std::string_view Text) {
  AddSymbolToken(Text, Tokens);
  ReportProgress(Lines);
}

} // namespace trellin
