// A comment record: one comment, directive or verbatim region of the source,
// hung on the token that precedes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trellin {

enum CommentKind : std::uint8_t {
  ckOwnLine = 0,  ///< written on lines of its own
  ckAtColumn = 1, ///< placed on the current line at StartCol when it fits
};

/// Records of one token form a ring: the token list holds the last record,
/// whose Next leads to the first. Records live in the token list's pool, so
/// Done only releases the text.
struct tComment {
  std::uint8_t StartCol = 0; ///< 1-based source column; 0 = begins on a new line
  CommentKind Kind = ckOwnLine;
  std::string Text; ///< the whole text, of any length
  tComment* Next = nullptr;
  /// The text met the end of the source before its closing bracket (or a
  /// format-off region its "{.F+}"): whatever came after it would belong to
  /// it when read again.
  bool RunsToEnd = false;

  /// Short records (at most 255 characters) and long blocks are placed by
  /// different rules.
  std::size_t Len() const { return Text.size(); }
  void Init(std::string_view S);
  void InitBuf(std::string Buf);
  void SetColumn(std::uint8_t C) { StartCol = C; }
  /// The empty record that follows a string left open at its line's end.
  bool IsOpenStringMark() const { return Text.empty(); }
  /// Nothing may follow this record on its line: a line comment, which
  /// would take it in, or the mark after a string left open.
  bool EndsLine() const {
    return IsOpenStringMark() || (Kind == ckAtColumn && Text.starts_with("//"));
  }
  void Done();
};

/// Whether Text, a brace or "(*" comment or directive, lacks its closing
/// bracket; a line comment never does.
bool LacksCloser(std::string_view Text);

} // namespace trellin
