// The scanner: turns the characters of the source into lexeme events.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reader/zblkread.h"

namespace trellin {

/// For every lexeme Scan calls one event with its text; comments are reported
/// by their span in the file, so their text is never copied here. Lexemes of
/// any length are delivered whole.
class oParser : public tZBuffer {
public:
  oParser();

  /// Opens Name and scans it; when it cannot be opened sets ErrorCode 2.
  void ScanFile(const std::string& Name);
  /// Scans Text held in memory, as ScanFile would scan a file holding it.
  void ScanText(std::string Text, std::string Name = "");
  /// Reads the whole input and raises the events in source order.
  void Scan();
  /// Records the end of the text instead of stopping the program; the plain
  /// views taken before stop holding.
  void NoMoreText() override;

  /// Set by NoMoreText alone.
  bool EndReached = false;
  std::uint16_t ErrorCode = 0; ///< 2: the source could not be opened

protected:
  virtual void DoComment(std::int32_t StartPos, std::int32_t EndPos);
  virtual void DoDirective(std::string_view Text);
  virtual void DoWord(std::string_view Text);
  virtual void DoNumber(std::string_view Text);
  /// A character that starts no lexeme: a blank, a line end, an unknown
  /// character. This version only notes that the class does not listen:
  /// Scan then passes such characters without raising the event, so an
  /// override must not call it.
  virtual void DoOtherChar(char Ch);
  virtual void DoString(std::string_view Text);
  virtual void DoSymbol(std::string_view Text);
  /// A run of characters that start no lexeme and are no layout.
  virtual void DoStray(std::string_view Text);
  /// A string still open at its line's end or at the end of the text; this
  /// version raises DoString.
  virtual void DoOpenString(std::string_view Text);

  /// Offset of the first character of the word that DoWord is handling.
  std::int32_t WordStart = 0;
  /// The StrayTouch bits of the run that DoStray is handling.
  std::uint8_t StrayTouches = 0;

private:
  // The lexeme being collected; reused so that scanning allocates nothing
  // once it has grown to the longest lexeme.
  std::string Lexeme;
  /// Set once the DoOtherChar of this class turned out to be the one above.
  bool OthersUnheard = false;

  /// Gives Ch back to the reader, except the NUL that marks the end of the
  /// text: the reader stays at the end, and a NUL given back would count as
  /// a character not yet read.
  void GiveBack(char Ch) {
    if (Ch != 0 || !EndReached)
      UnGetChar(Ch);
  }
  /// Appends a fetched character to Lexeme, except the NUL that only marks
  /// the end of the text: written out, it would add a byte that the source
  /// never had, and one more on every run.
  void AppendFetched(char Ch) {
    if (Ch != 0 || !EndReached)
      Lexeme += Ch;
  }
  /// Raises the lexeme that Ch, just fetched, starts.
  void ScanFrom(char Ch);
  /// Raises the lexemes that lie whole in the plain bytes of the block, up
  /// to the first one that GetChar must deliver itself.
  void ScanPlain();
  /// Raises the lexeme at P in View, or at the end of the layout that P
  /// begins, and returns where it ends; or leaves the reader where GetChar
  /// must deliver the next character itself and returns nullptr.
  const char* RaiseInPlace(const tPlainView& View, const char* P);
  /// Raises the comment or directive that the "{" at P in View starts, as
  /// ScanBrace would, when its "}" lies in View before its last byte, and
  /// returns where it ends; nullptr, the reader left alone, otherwise.
  const char* RaiseBraceInPlace(const tPlainView& View, const char* P);
  /// Raises the string that the quote at P in View starts, as ScanQuoted
  /// would, when it and the character after it lie in View; false, the
  /// reader left alone, otherwise.
  bool RaiseQuotedInPlace(const tPlainView& View, const char* P);
  /// Raises the line comment that the "//" at P in View starts, as
  /// ScanLineComment would, when the line end that ends it lies in View;
  /// false, the reader left alone, otherwise.
  bool RaiseLineCommentInPlace(const tPlainView& View, const char* P);
  /// Consumes the bytes of View up to and with the one At, none of them a
  /// Ctrl-Z, and gives that one back, as GetChar would leave the reader,
  /// a carriage return counted; the view stops holding.
  void FetchAndGiveBack(const tPlainView& View, const char* At);
  /// Moves the reader to P, in View, for GetChar to go on from; nullptr.
  const char* LeaveTo(const tPlainView& View, const char* P);
  void ScanWord(char First);
  /// ScanWord of a word that does not lie whole in the loaded block before a
  /// plain character.
  void ScanSplitWord(char First);
  /// A number that begins with the digit First.
  void ScanNumber(char First);
  void ScanBrace();
  void ScanParen();
  void ScanParenComment(std::int32_t StartPos);
  void ScanQuoted();
  /// A "/" alone, joined with "=", or opening a line comment.
  void ScanSlash();
  /// The comment from the "//" at StartPos to the end of its line.
  void ScanLineComment(std::int32_t StartPos);
  /// A "%" or "&": a binary or octal number, an escaped name, or a stray.
  void ScanPrefixed(char First);
  void ScanStray(char First);
  /// The StrayTouch bits of the stray run in Lexeme, which ends where
  /// GetChar goes on.
  std::uint8_t TouchesOfStray() const;
  void ScanCharCode();
  /// Raises ":", ">", "<" or "." alone or joined with the next character.
  void ScanPairSymbol(char First);
  /// TakeRun(Chars) of a run that only Stop ends, whose text is not needed.
  void PassRunTo(char Stop, const tByteSet& Chars);
  /// Appends the characters from here on that are in Chars to Lexeme.
  void ReadRun(const tByteSet& Chars);
  void ReadNumber();
};

} // namespace trellin
