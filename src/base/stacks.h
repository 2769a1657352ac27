// The two small stacks of the formatter: block codes and routine names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trellin {

/// A stack of at most 255 one-byte codes; a push onto a full stack is lost and
/// a pop or top of an empty stack gives 0.
class tCharStack {
public:
  void Push(std::uint8_t Ch);
  std::uint8_t Pop();
  std::uint8_t Top() const;
  void Clear();

private:
  std::string Chars;
};

/// A stack of at most 64 strings; a 65th push is dropped and a pop of an empty
/// stack gives the empty string.
class tStrStack {
public:
  static constexpr std::uint8_t Capacity = 64;
  std::uint8_t Count() const { return static_cast<std::uint8_t>(Items.size()); }
  void Push(std::string_view S);
  std::string Pop();
  void Done();

private:
  std::vector<std::string> Items;
};

} // namespace trellin
