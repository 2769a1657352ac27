// Filling and releasing a comment record.
#include "lexicon/comment.h"

#include <utility>

namespace trellin {

void tComment::Init(std::string_view S) {
  Text.assign(S);
  StartCol = 0;
  RunsToEnd = false;
}

void tComment::InitBuf(std::string Buf) {
  Text = std::move(Buf);
  StartCol = 0;
  Kind = ckOwnLine;
  RunsToEnd = false;
}

void tComment::Done() {
  // The record itself stays in the list's pool; only its text is released.
  std::string().swap(Text);
  StartCol = 0;
}

// "(*)" opens a comment and closes none.
bool LacksCloser(std::string_view Text) {
  if (Text.starts_with('{'))
    return !Text.ends_with('}');
  if (Text.starts_with("(*"))
    return Text.size() < 4 || !Text.ends_with("*)");
  return false;
}

} // namespace trellin
