// The storage of a source text that one run leaves for the next on the same
// thread, kept with its bytes: a file read into it then has only the part
// that reaches beyond the text before it cleared first.
#pragma once

#include <cstddef>
#include <string>

#include "base/spare_storage.h"

namespace trellin {

/// Gives the empty Text the storage kept for source texts, with the bytes
/// that it held, when it has room for Size bytes; resizing Text to Size then
/// clears only the bytes past them. Without that room Text stays empty, so
/// that growing it copies nothing.
inline void TakeTextSpare(std::string& Text, std::size_t Size) {
  std::string& Spare = SpareStorage<tSourceTextSpare, std::string>();
  if (Spare.capacity() > Text.capacity())
    Text.swap(Spare);
  if (Text.capacity() < Size)
    Text.clear();
}

/// Keeps the storage of Text, bytes and all, for the next TakeTextSpare,
/// when it is larger than what is kept and not too large to keep.
inline void KeepTextSpare(std::string& Text) {
  std::string& Spare = SpareStorage<tSourceTextSpare, std::string>();
  if (Text.capacity() <= Spare.capacity() || Text.capacity() > MaxSpareTextBytes)
    return;
  Text.swap(Spare);
}

} // namespace trellin
