// Padding of a text with blanks to a width without ever cutting it.
#pragma once

#include <cstddef>
#include <string>

namespace trellin {

/// Appends blanks to S up to Width characters; a longer S is left whole.
inline void PadRight(std::string& S, std::size_t Width) {
  if (S.size() < Width)
    S.resize(Width, ' ');
}

} // namespace trellin
