// The token factory: classifies each scanned lexeme and appends its token.
#pragma once

#include <string_view>

#include "lexicon/token_list.h"

namespace trellin {

/// The "Use Delphi 1.0 Syntax" option of the current run on this thread; read
/// for every word, so a {.DELPHI} comment switches it on from that point.
extern thread_local constinit bool DelphiSyntax;

/// A reserved word, standard type name, directive or identifier token.
void AddWordToken(std::string_view Word, tTokenList& List);
/// Binds W, the word cache's record of Text, to the dictionary entry of its
/// key, as the first token of that key does.
void BindEntry(std::string_view Text, tKnownWord& W, tTokenList& List);

/// The kind of token that the words of a table make.
constexpr TokenKind KindOfTable(WordTable Table) {
  switch (Table) {
  case wtReserved:
    return tkReserved;
  case wtDirective:
    return tkDirective;
  case wtTypeName:
    return tkTypeName;
  case wtNone:
    break;
  }
  return tkIdentifier;
}

/// AddWordToken of a Word whose record in List's word cache is W. Inline:
/// the parser makes a token of every word here, mostly of a word seen before.
inline void AddWordToken(std::string_view Word, tKnownWord& W, tTokenList& List) {
  if (W.Table != wtNone && (DelphiSyntax || !W.DelphiOnly))
    return List.AppendCoded(KindOfTable(W.Table), W.Code);
  if (W.Entry == tKnownWord::NoEntry)
    BindEntry(Word, W, List);
  List.AppendEntry(tkIdentifier, W.Entry);
}
/// A literal token for a number.
void AddNumberToken(std::string_view Text, tTokenList& List);
/// A literal token for a piece of a string or character constant; a piece
/// that follows a literal is joined onto it (not across a directive or other
/// own-line record), and the comments of that literal move to the joined one.
void AddStringToken(std::string_view Text, tTokenList& List);
/// A symbol token; a text that is not in the symbol table makes none.
/// Inline: symbols are the most frequent tokens.
inline void AddSymbolToken(std::string_view Text, tTokenList& List) {
  const std::uint8_t Code = SymbolCodeOf(Text);
  if (Code != 0)
    List.AppendCoded(tkSymbol, Code);
}

} // namespace trellin
