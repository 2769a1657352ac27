// The texts of the tokens that a structured constant's value copies with
// nothing but a joining blank, each with what writing it asks for worked
// out ahead: large tables are made of little else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "formatter/token_spacing.h"
#include "lexicon/token.h"

namespace trellin {

/// One token's text and the facts about it that the copying loop needs. The
/// text is held in the record, so that it is copied by one move of a fixed
/// size from memory the record owns.
struct tPlainText {
  /// The longest text the loop writes; a longer one is handed back.
  static constexpr std::size_t MaxSize = 16;

  char Text[MaxSize] = {}; ///< zeros after its end
  /// The loop hands the token back from this column on: the column at
  /// which the line ends before it, or 0 for a token it never writes (one
  /// with blanks of its own, an empty text, one too long).
  std::uint16_t BreakColumn = 0;
  std::uint8_t Size = 0;
  /// JoinsAfter of the first character; the text is written with a blank
  /// before it when that shares a class with the line's last character.
  token_spacing::tJoinClasses FirstJoins = 0;
  token_spacing::tJoinClasses LastClass = 0; ///< ClassOfLast of the last character
  std::int8_t DepthStep = 0;                 ///< ConstDepthStep of the token
  bool Known = false;                        ///< false in an entry's record not yet filled
};

/// The kinds a coded record's place is counted in: eight to a code, so that
/// the place is the code times eight plus the kind, one address step.
constexpr unsigned CodedKinds = 8;
static_assert(tkLiteral < CodedKinds);

/// The records of the coded tokens (words and symbols), a kind for every
/// code, from tkNone to tkLiteral, whose records only serve entries out of
/// the dictionary's range. Kinds without words or symbols, and tokens
/// written with blanks of their own, get records that hand the token back.
/// Made once, at start-up; a table at a fixed address, so that the loop
/// needs no register for it.
extern const std::array<tPlainText, 256 * CodedKinds> CodedPlainTexts;

/// Where an entry's record is.
struct tPlainTextIndex {
  const tPlainText* Entries;
  std::uint32_t EntryCount;

  /// The record of T. An entry out of the dictionary's range gets the
  /// coded record of its kind, which the loop never writes.
  const tPlainText& Of(const tToken& T) const {
    // The kinds end with the two that have entries.
    static_assert(tkLiteral == tkIdentifier + 1);
    const bool Entry = T.Kind() >= tkIdentifier && T.Entry() < EntryCount;
    return Entry ? Entries[T.Entry()] : CodedPlainTexts[T.Code() * CodedKinds + T.Kind()];
  }
};

/// The records of one token list's dictionary entries, filled on first use,
/// as most entries never stand in a constant's value.
class tPlainTexts {
public:
  /// The index for a dictionary of Count entries; the entries' records are
  /// made, all unknown, unless they are there. Handed out by reference: the
  /// loop has no registers to spare for it, and reads it as it compares.
  const tPlainTextIndex& Index(std::uint32_t Count) {
    if (Entries.size() != Count)
      Entries.assign(Count, {});
    Current = {Entries.data(), Count};
    return Current;
  }
  void clear() { Entries.clear(); }
  /// Fills the record of Entry, which is not Known, from Text, its text, of
  /// a token of kind Kind.
  void Learn(std::uint32_t Entry, std::uint8_t Kind, std::string_view Text);

private:
  std::vector<tPlainText> Entries;
  tPlainTextIndex Current{}; ///< what Index returns
};

} // namespace trellin
