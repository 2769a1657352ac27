// A nameless file in the temporary directory: where a text that is to be
// checked before it goes anywhere waits, so that memory never holds it
// whole.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace trellin {

/// Created in $TMPDIR (or /tmp) with no name, so that nothing is left behind
/// however the process ends; gone when the object ends. Throws EInOutError.
class tSpillFile {
public:
  tSpillFile();
  ~tSpillFile();
  tSpillFile(const tSpillFile&) = delete;
  tSpillFile& operator=(const tSpillFile&) = delete;

  int Fd() const { return Handle; }
  /// Appends Text.
  void Write(std::string_view Text);
  /// Every byte of the file.
  std::string ReadAll() const;
  /// Whether the file holds Text, read a block at a time.
  bool Holds(std::string_view Text) const;
  /// Writes the file's bytes to Out a block at a time.
  void CopyTo(std::FILE* Out) const;

private:
  /// Hands each block of the file to Take, which returns false to stop.
  template <typename TakeFn> void EachBlock(TakeFn Take) const;

  int Handle = -1;
};

} // namespace trellin
