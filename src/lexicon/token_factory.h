// The token factory: classifies each scanned lexeme and appends its token.
#pragma once

#include <string_view>

#include "lexicon/token_list.h"

namespace trellin {

/// The "Use Delphi 1.0 Syntax" option of the current run on this thread; read
/// for every word, so a {.DELPHI} comment switches it on from that point.
extern thread_local bool DelphiSyntax;

/// A reserved word, standard type name, directive or identifier token.
void AddWordToken(std::string_view Word, tTokenList& List);
/// The same for a Word whose FoldWord is Key and that FindWord has already
/// placed in Table with Code.
void AddWordToken(std::string_view Word, const tFoldedWord& Key, WordTable Table, std::uint8_t Code,
                  tTokenList& List);
/// A literal token for a number.
void AddNumberToken(std::string_view Text, tTokenList& List);
/// A literal token for a piece of a string or character constant; a piece
/// that follows a literal is joined onto it (not across a directive or other
/// own-line record), and the comments of that literal move to the joined one.
void AddStringToken(std::string_view Text, tTokenList& List);
/// A symbol token; a text that is not in the symbol table makes none.
/// Inline: symbols are the most frequent tokens.
inline void AddSymbolToken(std::string_view Text, tTokenList& List) {
  std::uint8_t Code = 0;
  if (FindSymbol(Text, Code))
    List.AppendCoded(tkSymbol, Code);
}

} // namespace trellin
