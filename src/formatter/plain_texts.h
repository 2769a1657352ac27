// The texts of the tokens that a structured constant's value copies with
// nothing but a joining blank, each with what writing it asks for worked
// out ahead: large tables are made of little else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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
  std::uint8_t FirstJoins = 0; ///< JoinsAfter of the first character
  std::uint8_t LastClass = 0;  ///< LastCharClass of the last character
  char LastChar = 0;
  std::int8_t DepthStep = 0; ///< ConstDepthStep of the token
  bool Known = false;        ///< false in an entry's record not yet filled
};

/// Where a token's record is: the records of the coded tokens (words and
/// symbols) by kind and code, and those of the dictionary's entries. Held
/// by value in the copying loop, which keeps it in registers.
struct tPlainTextIndex {
  const tPlainText* Coded;
  const tPlainText* Entries;
  std::uint32_t EntryCount;

  /// The record of T; without a branch on the token's kind. An entry out of
  /// the dictionary's range gets the record of its kind's row, which the
  /// loop never writes.
  const tPlainText& Of(const tToken& T) const {
    const bool Entry = static_cast<std::uint8_t>(T.Kind - tkIdentifier) < 2 && T.Entry < EntryCount;
    return Entry ? Entries[T.Entry] : Coded[T.Kind << 8 | T.Code];
  }
};

/// The records of one token list: a table of the coded tokens, shared by
/// every list, and one record per dictionary entry, filled on first use, as
/// most entries never stand in a constant's value.
class tPlainTexts {
public:
  /// The index for a dictionary of Count entries; the entries' records are
  /// made, all unknown, unless they are there.
  tPlainTextIndex Index(std::uint32_t Count);
  void clear() { Entries.clear(); }
  /// Fills the record of Entry, which is not Known, from Text, its text.
  void Learn(std::uint32_t Entry, std::string_view Text);

private:
  std::vector<tPlainText> Entries;
};

} // namespace trellin
