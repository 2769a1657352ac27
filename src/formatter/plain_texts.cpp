// The records of the tokens that a structured constant's value copies as
// they are.
#include "formatter/plain_texts.h"

#include "formatter/const_wrap.h"
#include "formatter/short_copy.h"
#include "formatter/token_spacing.h"
#include "lexicon/token_list.h"

namespace trellin {

namespace {

/// The record of a token of kind Kind whose text is Text, with the line
/// breaking before it from BreakColumn on.
tPlainText Record(std::string_view Text, std::uint16_t BreakColumn, std::int8_t DepthStep,
                  std::uint8_t Kind) {
  tPlainText R;
  R.Known = true;
  R.DepthStep = DepthStep;
  if (Text.empty() || Text.size() > tPlainText::MaxSize)
    return R;
  // Whether a period joins an integer before it depends on the tokens
  // around it (see Join), which the loop does not look at: a lone period
  // is handed back, and a longer text never joins so.
  token_spacing::tJoinClasses Joins =
      token_spacing::JoinsAfter[static_cast<unsigned char>(Text.front())];
  if ((Joins & token_spacing::AfterDigit) != 0) {
    if (Text.size() == 1)
      return R;
    Joins &= ~token_spacing::AfterDigit;
  }
  R.BreakColumn = BreakColumn;
  R.Size = static_cast<std::uint8_t>(Text.size());
  CopyShort(R.Text, Text.data(), Text.size());
  R.FirstJoins = Joins;
  R.LastClass = token_spacing::ClassOfLast(Text.back(), Kind);
  return R;
}

} // namespace

const std::array<tPlainText, 256 * CodedKinds> CodedPlainTexts = [] {
  std::array<tPlainText, 256 * CodedKinds> Rows;
  Rows.fill(Record({}, 0, 0, tkNone)); // the kinds past tkLiteral, which no token has
  for (unsigned Kind = tkNone; Kind <= tkLiteral; ++Kind) {
    for (unsigned Code = 0; Code < 256; ++Code) {
      const tToken T = tToken::Coded(static_cast<TokenKind>(Kind), static_cast<std::uint8_t>(Code));
      const bool Plain = !MayBeSpaced(T.Kind(), T);
      Rows[Code * CodedKinds + Kind] =
          Record(Plain ? CodedText(T.Kind(), T.Code()) : std::string_view(), ConstBreakColumn(T),
                 ConstDepthStep(T), T.Kind());
    }
  }
  return Rows;
}();

void tPlainTexts::Learn(std::uint32_t Entry, std::uint8_t Kind, std::string_view Text) {
  // Names and literals are never spaced, nor parentheses. A stray run is
  // handed back: whether it touched its neighbours is its token's, not
  // its text's. So is a string: after a control character (^M#10) it is
  // part of one string with it, which its neighbours tell.
  const bool HandedBack = IsStrayRun(Text) || Text.starts_with('#') || Text.starts_with('\'');
  Entries[Entry] = HandedBack ? Record({}, 0, 0, Kind) : Record(Text, ConstWrapColumn, 0, Kind);
}

} // namespace trellin
