// The lexemes of a text joined by one separator: the same program with all
// comments dropped and a layout of our choosing, to see whether a result
// depends on the layout of its source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_helpers.h"
#include "parser/scanner.h"

namespace trellin::testing_support {

class LexemeJoiner : public trellin::oParser {
public:
  LexemeJoiner(std::string Text, std::string Separator) : Sep(std::move(Separator)) {
    ScanText(std::move(Text));
  }
  std::string Joined;
  /// ASM or INLINE: code copied with its own layout.
  bool HasVerbatim = false;
  /// A comment or a directive, which the joined text has lost.
  bool HasComments = false;

protected:
  void DoWord(std::string_view Text) override {
    const std::string Word = trellin::UpStr(Text);
    HasVerbatim = HasVerbatim || Word == "ASM" || Word == "INLINE";
    Add(Text);
  }
  void DoNumber(std::string_view Text) override { Add(Text); }
  void DoString(std::string_view Text) override { Add(Text); }
  void DoSymbol(std::string_view Text) override { Add(Text); }
  void DoStray(std::string_view Text) override { Add(Text); }
  void DoComment(std::int32_t, std::int32_t) override { HasComments = true; }
  void DoDirective(std::string_view) override { HasComments = true; }
  // What follows an open string on its line would join it.
  void DoOpenString(std::string_view Text) override {
    Add(Text);
    Joined += '\n';
  }

private:
  void Add(std::string_view Text) {
    if (!Joined.empty())
      Joined += Sep;
    Joined += Text;
  }
  std::string Sep;
};

} // namespace trellin::testing_support
