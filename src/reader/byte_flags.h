// A flag for each byte value that also tells at once whether any is set.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

namespace trellin {

/// The operations of std::bitset<256> that the reader's users need, with an
/// emptiness test that costs no walk over the flags: the reader asks it for
/// every lexeme it serves in place.
class tByteFlags {
public:
  /// One flag, assignable as a flag of std::bitset is.
  class reference {
  public:
    reference(tByteFlags& Flags, std::size_t Byte) : Flags(Flags), Byte(Byte) {}
    reference& operator=(bool Value) {
      Flags.set(Byte, Value);
      return *this;
    }
    operator bool() const { return Flags.Bits[Byte]; }

  private:
    tByteFlags& Flags;
    std::size_t Byte;
  };

  tByteFlags() = default;
  /// Flags whose every change bumps *Changes: the reader counts them among
  /// its moves, so that the plain views it gave out stop holding.
  explicit tByteFlags(std::uint64_t* Changes) : Changes(Changes) {}

  bool operator[](std::size_t Byte) const { return Any && Bits[Byte]; }
  reference operator[](std::size_t Byte) { return {*this, Byte}; }
  tByteFlags& set(std::size_t Byte, bool Value = true) {
    Bits.set(Byte, Value);
    Any = Bits.any();
    Changed();
    return *this;
  }
  tByteFlags& reset() {
    Bits.reset();
    Any = false;
    Changed();
    return *this;
  }
  std::size_t count() const { return Bits.count(); }
  bool none() const { return !Any; }

private:
  std::bitset<256> Bits;
  bool Any = false;
  std::uint64_t* Changes = nullptr;

  void Changed() {
    if (Changes != nullptr)
      ++*Changes;
  }
};

} // namespace trellin
