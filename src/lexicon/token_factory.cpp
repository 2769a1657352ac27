// The token factory: classifies words by the word tables and the Delphi
// option, and binds identifiers and literals to their dictionary entries.
#include "lexicon/token_factory.h"

namespace trellin {

namespace {

// Binds the token to the entry of the first text with an equal key, so it is
// written as that first occurrence was. Entry numbers index the list's own
// dictionary, which every run makes the current one.
void AppendText(std::string_view Text, TokenKind Kind, tTokenList& List) {
  List.EndLiteral(); // a joined literal must be findable before this lookup
  List.AppendEntry(Kind, List.Dict().Intern(Text));
}

} // namespace

void AddWordToken(std::string_view Word, tTokenList& List) {
  const tFoldedWord Key = FoldWord(Word);
  if (Key.Length == 0) // too long for any word table and for the cache
    return AppendText(Word, tkIdentifier, List);
  AddWordToken(Word, List.Words().Find(Key), List);
}

void BindEntry(std::string_view Text, tKnownWord& W, tTokenList& List) {
  List.EndLiteral(); // a joined literal must be findable before this lookup
  // Each record of a cache that takes keys holds a key of its own: the
  // dictionary need not look it up.
  tDictionary& Dict = List.Dict();
  W.Entry = List.Words().Full() ? Dict.Intern(Text, W.Key()) : Dict.Add(Text, W.Key());
}

void SettleWord(tKnownWord& W, bool DelphiSyntax) {
  if (W.Table == wtNone) {
    W.Token = tToken::WithEntry(tkIdentifier, W.Entry);
    W.Ready = wrAlways;
  } else if (!W.DelphiOnly() || DelphiSyntax) {
    W.Token = tToken::Coded(KindOfTable(W.Table), W.Code);
    W.Ready = W.DelphiOnly() ? wrInDelphi : wrAlways;
  }
}

void AddNumberToken(std::string_view Text, const tFoldedWord& Key, tTokenList& List) {
  if (Key.Length == 0 || IsExactNumber(Text))
    return AppendText(Text, tkLiteral, List);
  AddNumberToken(Text, List.Words().Find(Key), List);
}

void AddNumberToken(std::string_view Text, tKnownWord& W, tTokenList& List) {
  if (W.Entry == tKnownWord::NoEntry)
    BindEntry(Text, W, List);
  List.AppendEntry(tkLiteral, W.Entry);
}

void AddStringToken(std::string_view Text, tTokenList& List) {
  if (!List.JoinLiteral(Text))
    AppendText(Text, tkLiteral, List);
}

void AddStrayToken(std::string_view Text, std::uint8_t Touches, tTokenList& List) {
  AppendText(Text, tkLiteral, List);
  List.Last()->SetTouches(Touches);
}

} // namespace trellin
