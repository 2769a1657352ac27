// The result file: a buffered writer with one write call per buffer, raising
// EInOutError on every failed create, write or close.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "base/line_end.h"

namespace trellin {

/// Every byte goes through one buffer, so a file and the memory text get the
/// same bytes. With LineEnd Lf each CR LF pair becomes a bare LF wherever it
/// comes from (WriteLn or verbatim text, even split across two writes); a
/// lone CR stays. Writing to a file that is not open raises EBADF.
class tOutFile {
public:
  tOutFile() = default;
  ~tOutFile(); ///< closes a file still open, without raising
  tOutFile(const tOutFile&) = delete;
  tOutFile& operator=(const tOutFile&) = delete;

  /// Writes to Fd, a file the caller created, which Close and Abandon close.
  void Attach(int Fd);
  /// Collects the text in memory instead of a file (filter mode, tests);
  /// ExpectedBytes, when known, is about the size the text will have, and
  /// the text goes into the storage of Room, an empty string, when it has
  /// room for that many.
  void RewriteToMemory(std::size_t ExpectedBytes = 0, std::string Room = {});
  /// Compares the text with Expected as it is written, keeping none of it
  /// (--check); Expected must outlive the writing.
  void RewriteToCompare(std::string_view Expected);
  void Write(std::string_view S) {
    // Called for every line: the common case, line ends kept and room in
    // the buffer, is a copy (of something: an empty view may hold no
    // address for memcpy).
    if (LineEnd == tLineEnd::CrLf && HeldBlanks == 0 && !Ended && !S.empty() &&
        S.size() < Limit - Used) {
      std::memcpy(Buffer.get() + Used, S.data(), S.size());
      Used += S.size();
    } else {
      WriteAny(S);
    }
  }
  /// Blanks that end the text so far and are only written if something
  /// other than a line end comes next: no line ends in a blank. Blanks held
  /// again before anything is written follow those held already.
  void HoldBlanks(std::size_t Count) { HeldBlanks += Count; }
  /// Ends the text: what is written after this is dropped, but for
  /// WriteAfterEnd.
  void EndText() { Ended = true; }
  /// Writes the bytes that follow the end of the text, last of all: blanks
  /// held before them are dropped, as at a line end.
  void WriteAfterEnd(std::string_view Rest) {
    if (Rest.empty())
      return;
    Ended = false;
    HeldBlanks = 0;
    Write(Rest);
  }
  /// Ends the line with the chosen line end (CR LF unless told otherwise).
  void WriteLn() { Write("\r\n"); }
  /// Writes what is buffered and closes the file.
  void Close();
  /// Closes without raising, after a failed run.
  void Abandon();
  /// The text collected by RewriteToMemory.
  std::string TakeText();
  /// After Close: whether the text since RewriteToCompare was Expected.
  bool Matched() const { return !Differs && Compared == Against.size(); }

  /// Whether bytes have gone to the file since it was opened: after that, a
  /// failure leaves a reader of the file with part of a result.
  bool HasSent() const { return Sent; }

  tLineEnd LineEnd = tLineEnd::CrLf;

  /// Few write calls for a large result, yet small beside the huge page of
  /// fresh memory that a small run's storage fits in.
  static constexpr std::size_t BufferSize = 1 << 18;

private:
  void Start();
  /// Write for every case: a closed file, Lf line ends, held blanks, a full
  /// buffer.
  void WriteAny(std::string_view S);
  void Append(std::string_view S);
  void WriteTranslated(std::string_view S);
  void Flush();
  void CloseFd();

  int Fd = -1;
  bool ToMemory = false;
  bool Comparing = false;
  std::string_view Against; ///< what RewriteToCompare expects
  std::size_t Compared = 0; ///< the bytes of Against met so far
  bool Differs = false;
  bool Sent = false;
  bool PendingCr = false;     ///< Lf mode: a CR whose partner is not yet known
  bool Ended = false;         ///< EndText was called
  std::size_t HeldBlanks = 0; ///< blanks of HoldBlanks not yet written
  std::unique_ptr<char[]> Buffer;
  std::size_t Used = 0;
  std::size_t Limit = 0; ///< BufferSize while open, 0 otherwise
  std::string Memory;
};

} // namespace trellin
