// Parses a text in memory and renders its tokens and comment records as
// short strings that the parser tests compare.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lexicon/token_factory.h"
#include "parser/pascal_parser.h"

namespace trellin {

inline std::unique_ptr<oPParser> Parse(const std::string& Text, bool Delphi = true) {
  auto Parser = std::make_unique<oPParser>();
  Parser->Tokens.DelphiSyntax = Delphi;
  Parser->ScanText(Text);
  return Parser;
}

/// The texts of the tokens separated by blanks; the anchor shows as "<>".
inline std::string TokenTexts(oPParser& P) {
  std::string All;
  for (std::int32_t I = 1; I <= P.Tokens.Count(); ++I) {
    const tToken& T = *P.Tokens.ItemAt(I);
    if (I > 1)
      All += ' ';
    All += T.Kind() == tkNone ? std::string("<>") : std::string(P.Tokens.GetText(T));
  }
  return All;
}

/// Every record as "TOKEN:KIND:COLUMN:TEXT" (TOKEN the 1-based position of
/// the token it hangs on, KIND "own" or "col"), in ring order.
inline std::vector<std::string> Records(oPParser& P) {
  std::vector<std::string> All;
  for (std::int32_t I = 1; I <= P.Tokens.Count(); ++I) {
    const tComment* Ring = P.Tokens.CommentsOf(I);
    if (Ring == nullptr)
      continue;
    const tComment* R = Ring;
    do {
      R = R->Next;
      All.push_back(std::to_string(I) + (R->Kind == ckOwnLine ? ":own:" : ":col:") +
                    std::to_string(R->StartCol) + ":" + R->Text);
    } while (R != Ring);
  }
  return All;
}

} // namespace trellin
