// The token list: the tokens of one source file in order, the dictionary of
// their texts, the pool of their comment records and the rings hung on them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "lexicon/comment.h"
#include "lexicon/dictionary.h"
#include "lexicon/list_spare.h"
#include "lexicon/number_entries.h"
#include "lexicon/token.h"
#include "lexicon/word_cache.h"
#include "lexicon/word_tables.h"

namespace trellin {

/// The word table's text of a word or symbol token of kind Kind with code
/// Code; empty for the other kinds, whose text is a dictionary entry's.
inline std::string_view CodedText(std::uint8_t Kind, std::uint8_t Code) {
  // Tested in the order of how often they come: symbols outnumber words.
  if (Kind == tkSymbol)
    return SymbolText(Code);
  if (Kind == tkReserved)
    return ReservedText(Code);
  if (Kind == tkDirective)
    return DirectiveText(Code);
  if (Kind == tkTypeName)
    return TypeNameText(Code);
  return {};
}

/// Positions are 1-based as the formatter counts them; position 0 and
/// positions past Count are "no token". Every lookup costs constant time.
/// The parser appends (and removes only the last token, when a string piece
/// joins onto it); the formatter only reads.
class tTokenList {
public:
  /// Takes over the storage that the last list of Spare's owner left
  /// behind; without a spare, its storage is its own.
  explicit tTokenList(tListSpare* Spare = nullptr);
  /// Leaves its storage in the spare for the next list.
  ~tTokenList();
  tTokenList(const tTokenList&) = delete;
  tTokenList& operator=(const tTokenList&) = delete;

  /// The "Use Delphi 1.0 Syntax" option: read for every word, so that a
  /// {.DELPHI} comment switches it on from that point of the list.
  bool DelphiSyntax = true;

  std::int32_t Count() const { return static_cast<std::int32_t>(Items.size()); }
  tToken* First() { return Items.empty() ? nullptr : &Items.front(); }
  tToken* Last() { return Items.empty() ? nullptr : &Items.back(); }
  /// The token at a 1-based position, or null outside 1..Count.
  tToken* ItemAt(std::int32_t Index) {
    return Index >= 1 && Index <= Count() ? &Items[Index - 1] : nullptr;
  }
  const tToken* ItemAt(std::int32_t Index) const {
    return Index >= 1 && Index <= Count() ? &Items[Index - 1] : nullptr;
  }
  /// The 1-based position of a token of this list; 0 for null or a stranger.
  std::int32_t IndexOf(const tToken* Token) const;

  /// Makes room for the tokens of a source of SourceBytes bytes, so that the
  /// list never moves while it grows: no token takes less than one byte,
  /// and the anchor is the one token more. Pages that no token reaches are
  /// never touched. Where the room cannot be had, the list grows as usual.
  void ReserveFor(std::size_t SourceBytes);

  /// Append and the three below are always inline: a call would cost as much
  /// as the append itself, and there is one for every token.
  [[gnu::always_inline]] void Append(tToken Token) {
    if (!TryAppend(Token))
      AppendSlowly(Token);
  }
  /// Append of the common case only: false, with nothing done, when the list
  /// must grow or a literal is still open, which are rare once ReserveFor
  /// has run. A caller that leaves the rest to a function of its own needs
  /// no call here.
  [[gnu::always_inline]] bool TryAppend(tToken Token) {
    if (std::to_address(Items.end()) == AppendEnd)
      return false;
    // Short of AppendEnd, the tokens are short of the end of their room.
    if (Items.size() == Items.capacity())
      __builtin_unreachable();
    Items.push_back(Token);
    return true;
  }
  /// Appends a token of a word table or the symbol table.
  [[gnu::always_inline]] void AppendCoded(TokenKind Kind, std::uint8_t Code) {
    Append(tToken::Coded(Kind, Code));
  }
  /// Appends an identifier or literal token bound to a dictionary entry.
  [[gnu::always_inline]] void AppendEntry(TokenKind Kind, std::uint32_t Entry) {
    Append(tToken::WithEntry(Kind, Entry));
  }
  /// Removes the last token and unhooks its comment ring (whose records stay
  /// in the pool).
  void DeleteLast();

  /// Joins a piece of a string constant onto the last token when that is a
  /// literal and no own-line record (a directive, say) hangs on it; the
  /// token keeps its comments. False when the piece must start a new token.
  /// The joined text is looked up in the dictionary once, when the literal
  /// ends, so a constant of many pieces costs time linear in its length.
  bool JoinLiteral(std::string_view Piece);
  /// Ends a literal that pieces were joined onto: from here its entry is the
  /// one its key finds. Every Append does this first.
  void EndLiteral() {
    if (Dictionary.Unsettled() != tDictionary::NoEntry)
      SettleLiteral();
  }

  /// The text written for a token: the word table's text for words and
  /// symbols, the dictionary entry's for identifiers and literals, empty for
  /// the anchor. Asked for every token formatted, so answered inline.
  std::string_view GetText(const tToken& Token) const {
    // Tested in the order of how often they come: most tokens are names,
    // numbers and symbols.
    const TokenKind Kind = Token.Kind();
    if (Kind == tkIdentifier || Kind == tkLiteral)
      return Dictionary.Text(Token.Entry());
    return CodedText(Kind, Token.Code());
  }

  tDictionary& Dict() { return Dictionary; }
  const tDictionary& Dict() const { return Dictionary; }
  /// The words and numbers of this list seen so far, bound to entries of its
  /// dictionary.
  tWordCache& Words() { return WordCache; }
  /// The entries of the short decimal numbers of this list seen so far.
  tNumberEntries& Numbers() { return NumberEntries; }
  /// A fresh comment record owned by the list (addresses stay valid).
  tComment* NewComment();
  /// Hangs Rec, the newest record of the pool, at the end of the ring of the
  /// last token. Records come in source order, so a ring only grows while
  /// its token is the last one.
  void HangComment(tComment* Rec);
  /// The last record of the ring hung on the token at Pos (its Next leads to
  /// the first), or null when no comment follows that token. Constant time
  /// when positions are asked in order, as the formatter does; a jump costs
  /// a binary search.
  tComment* CommentsOf(std::int32_t Pos) {
    const std::uint32_t I = RingIndex(Pos);
    return I == NoRing ? nullptr : &Comments[I];
  }
  const tComment* CommentsOf(std::int32_t Pos) const {
    const std::uint32_t I = RingIndex(Pos);
    return I == NoRing ? nullptr : &Comments[I];
  }
  /// Takes the ring off the token at Pos, for the writer that disposes of
  /// its records; null when it has none.
  tComment* TakeComments(std::int32_t Pos);

private:
  /// The ring of one token that has comments, as the pool index of its last
  /// record; kept in token order.
  struct tRingSlot {
    std::int32_t Pos;
    std::uint32_t Last;
  };

  static constexpr std::uint32_t NoRing = UINT32_MAX;
  /// The pool index of the last record of the ring at Pos, or NoRing.
  std::uint32_t RingIndex(std::int32_t Pos) const;
  /// The index in Rings of the slot of Pos, a token that has comments.
  std::size_t FindRing(std::int32_t Pos) const;
  const tComment* LastRing() const;
  /// Append of a token that must end a literal first or grow the list.
  void AppendSlowly(tToken Token);
  void SettleLiteral();
  /// Sets AppendEnd for the tokens and the literal as they now stand.
  void AimAppends();

  tListSpare* Spare; ///< where the storage goes at the end; null: nowhere
  std::vector<tToken> Items;
  /// Where TryAppend finds no room: the end of the room the tokens have,
  /// or the end of the tokens themselves while a literal is open. One test
  /// of it stands for the two.
  const tToken* AppendEnd = nullptr;
  tDictionary Dictionary;
  tWordCache WordCache;
  tNumberEntries NumberEntries;
  std::deque<tComment> Comments;
  std::vector<tRingSlot> Rings;
  /// The slot of the last lookup: the next one is usually it or the next.
  mutable std::size_t RingCursor = 0;
  /// The last record of the last token's ring when a piece last joined onto
  /// it: records up to it are known not to stop a join.
  const tComment* JoinedUpTo = nullptr;
};

} // namespace trellin
