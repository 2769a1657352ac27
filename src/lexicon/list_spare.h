// The storage of a token list that one run leaves for the next: its tokens,
// its dictionary's texts and starts, and its word cache's table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/spare_storage.h"
#include "lexicon/token.h"
#include "lexicon/word_cache.h"

namespace trellin {

struct tListSpare {
  tSpare<std::vector<tToken>> Tokens;
  tSpare<std::string> DictionaryTexts;
  tSpare<std::vector<std::uint32_t>> DictionaryStarts;
  /// The word cache's slots and their index, left with every slot free.
  tSpare<std::vector<tKnownWord>> WordSlots;
  tSpare<std::vector<std::uint32_t>> WordsTaken;
  /// What holds the keys of a growing word cache while they move.
  tSpare<std::vector<tKnownWord>> MovingWords;
};

} // namespace trellin
