// The Pascal parser's events: each lexeme becomes a token through the token
// factory, except the regions after ASM and INLINE, which are kept verbatim.
#include "parser/pascal_parser.h"

#include "lexicon/token_factory.h"

namespace trellin {

oPParser::oPParser(tRunSpares* Spares) : Tokens(Spares != nullptr ? &Spares->Lists : nullptr) {
  UseTextSpare(Spares != nullptr ? &Spares->Text : nullptr);
  ReportProgress(1);
}

void oPParser::DoWord(std::string_view Text) {
  const tFoldedWord Key = FoldName(Text);
  // The fold leaves the high bit of every byte as it was.
  if (((Key.Lo | Key.Hi) & 0x8080808080808080u) != 0)
    return DoHighWord(Text);
  if (Tokens.Words().Full())
    return DoWordPastFullCache(Text, Key.Lo, Key.Hi, Key.Length);
  const tKnownWord* Word = SettledWord(Key, Tokens);
  if (Word == nullptr)
    return DoNewWord(Text, Key.Lo, Key.Hi, Key.Length);
  AppendSettledWord(Word->Token);
}

void oPParser::DoWordPastFullCache(std::string_view Text, std::uint64_t Lo, std::uint64_t Hi,
                                   std::uint8_t Length) {
  // Mostly a new name: its dictionary probe is started first, and the word
  // cache's own table is left alone when its map rules the key out.
  const tFoldedWord Key{Lo, Hi, Length};
  Tokens.Dict().Prefetch(Key);
  const tKnownWord* Word = Tokens.Words().MayHold(Key) ? SettledWord(Key, Tokens) : nullptr;
  if (Word == nullptr)
    return DoNewWord(Text, Lo, Hi, Length);
  AppendSettledWord(Word->Token);
}

void oPParser::DoHighWord(std::string_view Text) {
  AddWordToken(Text, Tokens);
  MarkAsmEnd();
  ReportReading();
}

inline void oPParser::AppendSettledWord(tToken Token) {
  if (!Tokens.TryAppend(Token))
    return AppendWordSlowly(Token);
  MarkAsmEnd();
  ReportReading();
}

void oPParser::AppendWordSlowly(tToken Token) {
  Tokens.Append(Token);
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
    SettleWord(Word, Tokens.DelphiSyntax);
  MarkAsmEnd();
  if (Inline)
    CaptureInline();
  ReportReading();
}

void oPParser::DoNumber(std::string_view Text) {
  std::uint32_t* const Slot = Tokens.Numbers().SlotOf(Text);
  if (Slot == nullptr)
    return DoNumberByKey(Text);
  // The table sees each number first, so the word cache never holds one and
  // stays small for the names: no other entry can have this key.
  if (*Slot == tNumberEntries::NoEntry) {
    Tokens.EndLiteral(); // a joined literal must be findable before this entry
    *Slot = Tokens.Dict().Add(Text, FoldName(Text));
  }
  const tToken Number = tToken::WithEntry(tkLiteral, *Slot);
  if (!Tokens.TryAppend(Number))
    return AppendSlowly(Number);
  ReportReading();
}

void oPParser::DoNumberByKey(std::string_view Text) {
  const tFoldedWord Key = FoldName(Text);
  tKnownWord* Known = IsExactNumber(Text) ? nullptr : KnownWord(Key, Tokens);
  if (Known == nullptr)
    return DoNewNumber(Text, Key.Lo, Key.Hi, Key.Length);
  if (Known->Entry == tKnownWord::NoEntry)
    return DoKnownNumber(Text, *Known);
  const tToken Number = tToken::WithEntry(tkLiteral, Known->Entry);
  if (!Tokens.TryAppend(Number))
    return AppendSlowly(Number);
  ReportReading();
}

void oPParser::DoNewNumber(std::string_view Text, std::uint64_t Lo, std::uint64_t Hi,
                           std::uint8_t Length) {
  const tFoldedWord Key{Lo, Hi, Length};
  if (Length == 0 || IsExactNumber(Text))
    AddNumberToken(Text, Key, Tokens);
  else
    AddNumberToken(Text, Tokens.Words().Enter(Key), Tokens);
  ReportReading();
}

void oPParser::DoKnownNumber(std::string_view Text, tKnownWord& Known) {
  AddNumberToken(Text, Known, Tokens);
  ReportReading();
}

void oPParser::DoString(std::string_view Text) {
  AddStringToken(Text, Tokens);
  ReportReading();
}

void oPParser::DoStray(std::string_view Text) {
  AddStrayToken(Text, StrayTouches, Tokens);
  ReportReading();
}

void oPParser::DoOpenString(std::string_view Text) {
  DoString(Text);
  // An empty own-line record: it writes nothing, and no later piece of a
  // string is joined across it.
  tComment* Mark = Tokens.NewComment();
  Mark->Init({});
  Mark->Kind = ckOwnLine;
  AttachComment(Mark);
}

void oPParser::DoSymbol(std::string_view Text) {
  // AddSymbolToken of a one-character symbol, most symbols; what may call
  // further goes to functions of its own.
  if (Text.size() != 1)
    return DoLongSymbol(Text);
  const std::uint8_t Code = OneCharSymbols[static_cast<unsigned char>(Text[0])];
  if (Code != 0 && !Tokens.TryAppend(tToken::Coded(tkSymbol, Code)))
    return AppendSlowly(tToken::Coded(tkSymbol, Code));
  ReportReading();
}

void oPParser::DoLongSymbol(std::string_view Text) {
  AddSymbolToken(Text, Tokens);
  ReportReading();
}

void oPParser::AppendSlowly(tToken Token) {
  Tokens.Append(Token);
  ReportReading();
}

} // namespace trellin
