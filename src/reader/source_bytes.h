// Reads a source file into memory in one go, as far as its blocks reach.
#pragma once

#include <cstdint>
#include <string>

#include "reader/text_spare.h"

namespace trellin {

/// What opening and reading a source file gave.
struct tSourceBytes {
  int Error = 0;         ///< errno of a failed open, 0 on success
  std::int32_t Size = 0; ///< the file's size when it was opened
  std::string Bytes;     ///< the bytes its blocks hold
};

/// Opens Name and reads it to its end, but no further than the blocks of
/// BlockSize bytes that its size covers (at least one), which is all that a
/// block-by-block read of the file would ever load. Directories give EISDIR
/// and files above 2 GB - 1 byte give EFBIG. A read error ends the read and
/// keeps what was read. The bytes go into the storage that Spare keeps, when
/// one is given.
tSourceBytes ReadSourceBytes(const std::string& Name, std::int32_t BlockSize,
                             tTextSpare* Spare = nullptr);

} // namespace trellin
