// The storage that one run leaves for the next run of the same owner: each
// worker of a batch, the window's run or a single run holds one and hands
// it to the stages that take and keep storage.
#pragma once

#include "lexicon/list_spare.h"
#include "reader/text_spare.h"

namespace trellin {

struct tRunSpares {
  tTextSpare Text;  ///< the source text's, and the result's room in memory
  tListSpare Lists; ///< the token list's
};

} // namespace trellin
