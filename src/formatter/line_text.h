// The text of the output line being built: a growing buffer that every
// written token and blank is appended to, inline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace trellin {

/// Appending is called for every token and blank, so its common case is a
/// bounds test and a copy; the storage only ever grows, to the longest line
/// of the run, and is never cut.
class tLineText {
public:
  void Append(std::string_view S) {
    if (S.size() > Store.size() - Used)
      Grow(S.size());
    // A symbol or blank is one character: a store is cheaper than a call.
    if (S.size() == 1)
      Store[Used] = S.front();
    else if (!S.empty()) // an empty view may hold no address for memcpy
      std::memcpy(Store.data() + Used, S.data(), S.size());
    Used += S.size();
  }
  void clear() { Used = 0; }
  std::size_t size() const { return Used; }
  std::string_view View() const { return {Store.data(), Used}; }

private:
  void Grow(std::size_t More) { Store.resize(std::max({Store.size() * 2, Used + More, MinSize})); }

  static constexpr std::size_t MinSize = 256;
  std::string Store; ///< all of it is room; the text is its first Used bytes
  std::size_t Used = 0;
};

} // namespace trellin
