// Counts the collapsed lines of a formatted text: lines that hold two or
// more statement- or declaration-ending ";" outside brackets, which a
// formatter writing one statement or declaration to a line never gives.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "lexicon/word_tables.h"

namespace trellin::testing_support {

/// Walks a formatted text line by line. Comments (line comments too), strings,
/// assembler text
/// and regions between {.F-} and {.F+} are passed over; brackets count
/// across lines, so a structured constant wrapped over several lines is
/// one bracketed run. A ";" followed on its line by a directive (P;
/// VIRTUAL; ABSTRACT;) belongs to a heading and ends nothing.
class tCollapseCounter {
public:
  explicit tCollapseCounter(std::string_view Text) : Text(Text) {
    while (At < Text.size())
      ScanLine();
  }
  std::size_t Lines = 0;      ///< collapsed lines
  std::string FirstCollapsed; ///< the first of them, for a readable failure

private:
  enum class tIn { Code, Brace, ParenStar, Asm, FormatOff };

  void ScanLine() {
    const std::size_t Start = At;
    int Endings = 0;
    bool PendingSemicolon = false;
    while (At < Text.size() && Text[At] != '\n') {
      if (In != tIn::Code) {
        PassRegion();
        continue;
      }
      const char Ch = Text[At];
      if (Text.substr(At).starts_with("//")) { // a line comment ends the line
        At = std::min(Text.find('\n', At), Text.size());
        continue;
      }
      if (std::isalpha(static_cast<unsigned char>(Ch)) || Ch == '_') {
        const std::string_view Word = TakeWord();
        std::uint8_t Code = 0;
        if (PendingSemicolon && !FindDirective(Word, Code))
          ++Endings;
        PendingSemicolon = false;
        if (EqualsUpper(Word, "ASM"))
          In = tIn::Asm;
        continue;
      }
      if (PendingSemicolon && !std::isspace(static_cast<unsigned char>(Ch)) && !Opens(Ch)) {
        ++Endings;
        PendingSemicolon = false;
      }
      ++At;
      if (Ch == '{')
        In = Text.substr(At).starts_with(".F-") ? tIn::FormatOff : tIn::Brace;
      else if (Ch == '(' && At < Text.size() && Text[At] == '*')
        ++At, In = tIn::ParenStar;
      else if (Ch == '\'')
        PassString();
      else if (Ch == '(' || Ch == '[')
        ++Depth;
      else if ((Ch == ')' || Ch == ']') && Depth > 0)
        --Depth;
      else if (Ch == ';' && Depth == 0)
        PendingSemicolon = true;
    }
    Endings += PendingSemicolon;
    if (Endings >= 2 && Lines++ == 0)
      FirstCollapsed = std::string(Text.substr(Start, std::min<std::size_t>(At - Start, 300)));
    if (At < Text.size())
      ++At;
  }

  /// A comment opening after a ";" hides whether a directive follows.
  bool Opens(char Ch) const {
    return Ch == '{' || (Ch == '(' && At + 1 < Text.size() && Text[At + 1] == '*');
  }

  void PassRegion() {
    switch (In) {
    case tIn::Brace:
      In = Text[At] == '}' ? tIn::Code : In;
      ++At;
      return;
    case tIn::FormatOff:
      if (Text.substr(At).starts_with("{.F+}"))
        At += 4, In = tIn::Code;
      ++At;
      return;
    case tIn::ParenStar:
      if (Text.substr(At).starts_with("*)"))
        ++At, In = tIn::Code;
      ++At;
      return;
    case tIn::Asm:
      if (std::isalpha(static_cast<unsigned char>(Text[At])) || Text[At] == '_') {
        if (EqualsUpper(TakeWord(), "END"))
          In = tIn::Code;
        return;
      }
      ++At;
      return;
    case tIn::Code:
      return;
    }
  }

  void PassString() {
    while (At < Text.size() && Text[At] != '\'' && Text[At] != '\n')
      ++At;
    if (At < Text.size() && Text[At] == '\'')
      ++At;
  }

  std::string_view TakeWord() {
    const std::size_t Start = At;
    while (At < Text.size() &&
           (std::isalnum(static_cast<unsigned char>(Text[At])) || Text[At] == '_'))
      ++At;
    return Text.substr(Start, At - Start);
  }

  static bool EqualsUpper(std::string_view Word, std::string_view Upper) {
    if (Word.size() != Upper.size())
      return false;
    for (std::size_t I = 0; I < Word.size(); ++I)
      if (std::toupper(static_cast<unsigned char>(Word[I])) != Upper[I])
        return false;
    return true;
  }

  std::string_view Text;
  std::size_t At = 0;
  tIn In = tIn::Code;
  int Depth = 0;
};

} // namespace trellin::testing_support
