// The block reader: serves a source text one character at a time from
// 32768-byte blocks, counts carriage returns, takes characters back and moves
// to any byte position, forwards or backwards.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trellin {

/// Root of the reader -> scanner -> parser -> formatter chain. The observable
/// fields (Block, Index, LastByte, Position, Lines, ...) follow the block
/// discipline exactly; the bytes themselves are held in memory, so moving
/// back into an earlier block costs no re-read of the file.
class tZBuffer {
public:
  static constexpr std::int32_t BlockSize = 32768;

  tZBuffer();
  virtual ~tZBuffer();
  tZBuffer(const tZBuffer&) = delete;
  tZBuffer& operator=(const tZBuffer&) = delete;

  /// Opens the file Name and loads its first block; on failure keeps the
  /// error number in OpenResult and returns false.
  bool OpenFile(const std::string& Name);
  /// Serves Text as if it were a file called Name (filter mode, tests, fuzzing).
  bool OpenText(std::string Text, std::string Name = "");

  /// The next character of the text; at the end NoMoreText is called and NUL
  /// is returned. The common case is inline: it is called once per byte.
  char GetChar() {
    if (PushBack.empty() && Index < LastByte) {
      const char Ch = Buffer[Index];
      if (Ch != 26 && Ch != 13 && !SkipChars[static_cast<unsigned char>(Ch)]) {
        ++Index;
        ++Position;
        LastChar = Ch;
        return Ch;
      }
    }
    return GetCharSlow();
  }
  /// Called whenever a fetch finds the text exhausted and when a Ctrl-Z is
  /// consumed. This version prints a diagnostic report and stops the program.
  virtual void NoMoreText();

  /// Up to N characters through GetChar.
  std::string GetChars(std::uint8_t N);
  /// Gives S back; it is delivered before the next file byte, first char first.
  void UnGetStr(std::string_view S);
  void ClearPushBack();
  /// Moves to file position P (0..FileSize); false when P is outside.
  bool GotoPos(std::int32_t P);

  // Observable state, as the scanner and the parser read it.
  std::uint16_t Block = 0;
  std::uint16_t Index = 0;
  std::uint16_t LastByte = 0;
  char LastChar = 0;
  bool Open = false;
  std::int32_t Position = 0;
  std::int32_t FileSize = 0;
  std::int16_t OpenResult = 0;
  std::int32_t Lines = 0;
  std::bitset<256> SkipChars;
  bool EofAtCtrlZ = true;
  const std::string& FileName() const { return SrcName; }

private:
  void Rewind();
  void ReadBlock();
  char ReadRawChar();
  void Consume(char Ch);
  char GetCharSlow();
  void SkipForwardTo(std::int32_t P);
  void CountCarriageReturnsPerBlock();

  std::string SrcName;
  std::string Data;             ///< the whole text
  const char* Buffer = nullptr; ///< the current block within Data
  std::string PushBack;         ///< characters given back, first one first
  /// Carriage returns before each block, so that moving back into an earlier
  /// block recounts Lines without reading the text again.
  std::vector<std::int32_t> CrBefore;
};

} // namespace trellin
