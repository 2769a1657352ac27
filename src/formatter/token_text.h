// The text the formatter writes for the current token: a view of the token
// list's own text, copied only when a rule changes it.
#pragma once

#include <string>
#include <string_view>

namespace trellin {

/// Most tokens are written as they are, so loading one only points at its
/// text; a rule that pads, prefixes or replaces it works on a copy.
class tTokText {
public:
  /// Shows Text, which must outlive the token (the token list's text or a
  /// literal).
  void Set(std::string_view Text) {
    Shown = Text;
    Owned = false;
  }
  /// Shows no text. Done for every token written, so only the length goes:
  /// an empty view's address is never read.
  void clear() {
    Shown.remove_suffix(Shown.size());
    Owned = false;
  }
  /// The current text as a string the rule may change.
  std::string& Edit() {
    if (!Owned) {
      Own.assign(Shown);
      Owned = true;
    }
    return Own;
  }
  std::string_view View() const { return Owned ? std::string_view(Own) : Shown; }
  bool empty() const { return View().empty(); }

private:
  std::string_view Shown;
  std::string Own;
  bool Owned = false;
};

} // namespace trellin
