// Where the comparison reads a text from: a text in memory or an open file,
// in pieces, so that neither has to be held whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace trellin {

class tByteSource {
public:
  virtual ~tByteSource() = default;
  /// Up to Max bytes from where the last read ended into To; 0 at the end.
  /// Throws EInOutError.
  virtual std::size_t Read(char* To, std::size_t Max) = 0;
};

class tTextSource : public tByteSource {
public:
  explicit tTextSource(std::string_view Text) : Rest(Text) {}
  std::size_t Read(char* To, std::size_t Max) override;

private:
  std::string_view Rest;
};

/// The bytes of an open file from its start on, whatever its offset; the
/// descriptor stays the caller's.
class tFileSource : public tByteSource {
public:
  explicit tFileSource(int Fd) : Fd(Fd) {}
  std::size_t Read(char* To, std::size_t Max) override;

private:
  int Fd;
  std::size_t Offset = 0;
};

} // namespace trellin
