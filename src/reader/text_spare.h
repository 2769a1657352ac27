// The storage of a source text that one run leaves for the next, kept with
// its bytes: a file read into it then has only the part that reaches beyond
// the text before it cleared first.
#pragma once

#include <cstddef>
#include <string>

#include "base/spare_storage.h"

namespace trellin {

class tTextSpare {
public:
  /// Gives the empty Text the storage kept, with the bytes that it held,
  /// when it has room for Size bytes; resizing Text to Size then clears only
  /// the bytes past them. Without that room Text stays empty, so that
  /// growing it copies nothing.
  void Take(std::string& Text, std::size_t Size) {
    if (Kept.capacity() > Text.capacity())
      Text.swap(Kept);
    if (Text.capacity() < Size)
      Text.clear();
  }
  /// Keeps the storage of Text, bytes and all, for the next Take, when it is
  /// larger than what is kept and not too large to keep.
  void Keep(std::string& Text) {
    if (Text.capacity() <= Kept.capacity() || Text.capacity() > MaxSpareTextBytes)
      return;
    Text.swap(Kept);
  }

private:
  std::string Kept;
};

} // namespace trellin
