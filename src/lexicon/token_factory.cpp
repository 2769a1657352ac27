// The token factory: classifies words by the word tables and the Delphi
// option, and binds identifiers and literals to their dictionary entries.
#include "lexicon/token_factory.h"

namespace trellin {

thread_local bool DelphiSyntax = true;

namespace {

// Binds the token to the entry of the first text with an equal key, so it is
// written as that first occurrence was. Entry numbers index the list's own
// dictionary, which every run makes the current one.
void AppendEntry(std::uint32_t Entry, TokenKind Kind, tTokenList& List) {
  tToken T;
  T.Kind = Kind;
  T.Entry = Entry;
  List.Append(T);
}

void AppendText(std::string_view Text, TokenKind Kind, tTokenList& List) {
  List.EndLiteral(); // a joined literal must be findable before this lookup
  AppendEntry(List.Dict().Intern(Text), Kind, List);
}

} // namespace

void AddWordToken(std::string_view Word, tTokenList& List) {
  const tFoldedWord Key = FoldWord(Word);
  std::uint8_t Code = 0;
  const WordTable Table = FindWord(Key, Code);
  AddWordToken(Word, Key, Table, Code, List);
}

void AddWordToken(std::string_view Word, const tFoldedWord& Key, WordTable Table, std::uint8_t Code,
                  tTokenList& List) {
  switch (Table) {
  case wtReserved:
    if (DelphiSyntax || !IsDelphiReserved(Code))
      return List.AppendCoded(tkReserved, Code);
    break;
  case wtTypeName:
    return List.AppendCoded(tkTypeName, Code);
  case wtDirective:
    if (DelphiSyntax || !IsDelphiDirective(Code))
      return List.AppendCoded(tkDirective, Code);
    break;
  case wtNone:
    break;
  }
  List.EndLiteral(); // a joined literal must be findable before this lookup
  AppendEntry(List.Dict().Intern(Word, Key), tkIdentifier, List);
}

void AddNumberToken(std::string_view Text, tTokenList& List) {
  AppendText(Text, tkLiteral, List);
}

void AddStringToken(std::string_view Text, tTokenList& List) {
  if (!List.JoinLiteral(Text))
    AppendText(Text, tkLiteral, List);
}

} // namespace trellin
