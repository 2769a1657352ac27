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
/// AddNumberToken of a number whose text is its key, or too long to fold.
void AddExactNumberToken(std::string_view Text, tTokenList& List);

/// AddWordToken of a Word whose record in List's word cache is W.
inline void AddWordToken(std::string_view Word, tKnownWord& W, tTokenList& List) {
  if (W.Table != wtNone && (DelphiSyntax || !W.DelphiOnly()))
    return List.AppendCoded(KindOfTable(W.Table), W.Code);
  if (W.Entry == tKnownWord::NoEntry)
    BindEntry(Word, W, List);
  List.AppendEntry(tkIdentifier, W.Entry);
}
/// Whether W.Token is the token that AddWordToken of a word of W's key makes
/// now: the word needs no classifying.
inline bool IsSettled(const tKnownWord& W) {
  return W.Ready == wrAlways || (W.Ready == wrInDelphi && DelphiSyntax);
}
/// Notes in W the token that AddWordToken makes of the words of its key, once
/// one of them has been made, for as long as it stays the same.
void SettleWord(tKnownWord& W);

/// A literal token for a number, as the scanner delivers it (FoldName folds
/// it). Inline: the parser makes one of every number, mostly of a number seen
/// before.
inline void AddNumberToken(std::string_view Text, tTokenList& List) {
  const tFoldedWord Key = FoldName(Text);
  if (Key.Length == 0 || Text.front() == '\'' || Text.front() == '#')
    return AddExactNumberToken(Text, List);
  tKnownWord& W = List.Words().Find(Key);
  if (W.Entry == tKnownWord::NoEntry)
    BindEntry(Text, W, List);
  List.AppendEntry(tkLiteral, W.Entry);
}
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
