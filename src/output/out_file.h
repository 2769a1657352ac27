// The result file: a buffered writer with one write call per buffer, raising
// EInOutError on every failed create, write or close.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trellin {

enum class tLineEnd : std::uint8_t { CrLf, Lf };

class tOutFile {
public:
  tOutFile() = default;
  ~tOutFile(); ///< closes a file still open, without raising
  tOutFile(const tOutFile&) = delete;
  tOutFile& operator=(const tOutFile&) = delete;

  /// Binds a file name; nothing is opened yet.
  void Assign(std::string Name);
  /// Creates (or replaces) the bound file for writing.
  void Rewrite();
  /// Collects the text in memory instead of a file (filter mode, tests).
  void RewriteToMemory();
  void Write(std::string_view S);
  void WriteChar(char Ch);
  /// Ends the line with the chosen line end (CR LF unless told otherwise).
  void WriteLn();
  /// Writes what is buffered and closes the file.
  void Close();
  /// Closes without raising, after a failed run.
  void Abandon();
  /// The text collected by RewriteToMemory.
  std::string TakeText();

  tLineEnd LineEnd = tLineEnd::CrLf;

private:
  // Representation is the writer implementer's choice.
  std::string Name;
};

/// The output file of the run on this thread.
extern thread_local tOutFile OutFile;

} // namespace trellin
