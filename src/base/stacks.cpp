// The two small stacks of the formatter: block codes and routine names.
#include "base/stacks.h"

namespace trellin {

// Two bounded stacks whose top is the container's end; a push past the limit returns without a
// sign, and an empty stack yields a neutral value.
void tCharStack::Push(std::uint8_t Ch) {
  if (Chars.size() < 255)
    Chars.push_back(static_cast<char>(Ch));
}

std::uint8_t tCharStack::Top() const {
  return Chars.empty() ? 0 : static_cast<std::uint8_t>(Chars.back());
}

std::uint8_t tCharStack::Pop() {
  // Top already gives 0 for an empty stack.
  const std::uint8_t Ch = Top();
  if (!Chars.empty())
    Chars.pop_back();
  return Ch;
}

void tCharStack::Clear() {
  Chars.clear();
}

void tStrStack::Push(std::string_view S) {
  if (Items.size() < Capacity)
    Items.emplace_back(S);
}

std::string tStrStack::Pop() {
  if (Items.empty())
    return {};
  // Moved out first, since pop_back destroys the element.
  std::string Top = std::move(Items.back());
  Items.pop_back();
  return Top;
}

void tStrStack::Done() {
  Items.clear();
}

} // namespace trellin
