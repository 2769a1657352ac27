// The token factory: classifies each scanned lexeme and appends its token.
#pragma once

#include <string_view>

#include "lexicon/token_list.h"

namespace trellin {

/// A reserved word, standard type name, directive or identifier token.
void AddWordToken(std::string_view Word, tTokenList& List);
/// Binds W, the word cache's record of Text, to the dictionary entry of its
/// key, as the first token of that key does.
void BindEntry(std::string_view Text, tKnownWord& W, tTokenList& List);

/// AddWordToken of a Word whose record in List's word cache is W.
inline void AddWordToken(std::string_view Word, tKnownWord& W, tTokenList& List) {
  if (W.Table != wtNone && (List.DelphiSyntax || !W.DelphiOnly()))
    return List.AppendCoded(KindOfTable(W.Table), W.Code);
  if (W.Entry == tKnownWord::NoEntry)
    BindEntry(Word, W, List);
  List.AppendEntry(tkIdentifier, W.Entry);
}
/// Whether W.Token is the token that AddWordToken of a word of W's key makes
/// now, with or without Delphi syntax: the word needs no classifying.
inline bool IsSettled(const tKnownWord& W, bool DelphiSyntax) {
  return W.Ready == wrAlways || (W.Ready == wrInDelphi && DelphiSyntax);
}
/// The record in List's word cache of the words whose key is Key; null when
/// it holds none, and for a key 0 long.
inline tKnownWord* KnownWord(const tFoldedWord& Key, tTokenList& List) {
  return Key.Length == 0 ? nullptr : List.Words().Lookup(Key);
}
/// KnownWord of Key when it is settled; null otherwise.
inline const tKnownWord* SettledWord(const tFoldedWord& Key, tTokenList& List) {
  const tKnownWord* W = KnownWord(Key, List);
  return W != nullptr && IsSettled(*W, List.DelphiSyntax) ? W : nullptr;
}
/// Notes in W the token that AddWordToken makes of the words of its key, once
/// one of them has been made with or without Delphi syntax, for as long as
/// it stays the same.
void SettleWord(tKnownWord& W, bool DelphiSyntax);

/// Whether a number, as the scanner delivers it, keys the dictionary as it
/// stands, letter case and all.
inline bool IsExactNumber(std::string_view Text) {
  return Text.front() == '\'' || Text.front() == '#';
}
/// A literal token for a number, as the scanner delivers it, whose FoldName
/// is Key.
void AddNumberToken(std::string_view Text, const tFoldedWord& Key, tTokenList& List);
inline void AddNumberToken(std::string_view Text, tTokenList& List) {
  AddNumberToken(Text, FoldName(Text), List);
}
/// AddNumberToken of a number whose record in List's word cache is W.
void AddNumberToken(std::string_view Text, tKnownWord& W, tTokenList& List);
/// A literal token for a piece of a string or character constant; a piece
/// that follows a literal is joined onto it (not across a directive or other
/// own-line record), and the comments of that literal move to the joined one.
void AddStringToken(std::string_view Text, tTokenList& List);
/// A literal token for a run of characters that start no lexeme: written
/// as it stood, and compared as a literal is; Touches, its StrayTouch bits,
/// go in its token.
void AddStrayToken(std::string_view Text, std::uint8_t Touches, tTokenList& List);
/// A symbol token; a text that is not in the symbol table makes none.
/// Inline: symbols are the most frequent tokens.
inline void AddSymbolToken(std::string_view Text, tTokenList& List) {
  const std::uint8_t Code = SymbolCodeOf(Text);
  if (Code != 0)
    List.AppendCoded(tkSymbol, Code);
}

} // namespace trellin
