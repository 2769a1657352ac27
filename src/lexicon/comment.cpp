// Filling and releasing a comment record.
#include "lexicon/comment.h"

#include <utility>

namespace trellin {

void tComment::Init(std::string_view S) {
  Text.assign(S);
  StartCol = 0;
}

void tComment::InitBuf(std::string Buf) {
  Text = std::move(Buf);
  StartCol = 0;
  Kind = ckOwnLine;
}

void tComment::Done() {
  // The record itself stays in the list's pool; only its text is released.
  std::string().swap(Text);
  StartCol = 0;
}

} // namespace trellin
