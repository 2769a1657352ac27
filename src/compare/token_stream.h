// The real tokens of a text and its line comments, scanned a piece at a
// time, so that a comparison holds a few pieces of each text and never the
// whole of it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "compare/byte_source.h"
#include "lexicon/token.h"

namespace trellin {

class tChunkParser;

class tTokenStream {
public:
  /// The bytes a piece starts with; a piece in which no fresh start is
  /// found (a long comment, a long line) is read again twice as long.
  static constexpr std::size_t PieceBytes = std::size_t{1} << 16;

  tTokenStream(tByteSource& Source, bool DelphiSyntax, std::size_t FirstPieceBytes = PieceBytes);
  ~tTokenStream();
  tTokenStream(const tTokenStream&) = delete;
  tTokenStream& operator=(const tTokenStream&) = delete;

  /// Whether the text has a token K (counted from 0), scanning on as needed.
  bool Has(std::size_t K) {
    while (K >= Total && !Done)
      ScanPiece();
    return K < Total;
  }
  /// Token K, which Has(K) found and Release has not let go.
  const tToken& At(std::size_t K) const;
  std::string_view TextAt(std::size_t K) const;
  bool IsReserved(std::size_t K, std::uint8_t Code) { return Has(K) && At(K).IsReserved(Code); }
  bool IsSymbol(std::size_t K, std::uint8_t Code) { return Has(K) && At(K).IsSymbol(Code); }
  /// The line of token K, or of the last token when K is past the end.
  std::int32_t LineAt(std::size_t K);
  /// Lets go of the tokens before K: no one asks for them again.
  void Release(std::size_t K);

  /// A line comment's text as it stands, and its line.
  struct tLineComment {
    std::string Text;
    std::int32_t Line = 0;
  };
  /// The line comments of the pieces scanned so far that no one has taken.
  std::deque<tLineComment> LineComments;

private:
  /// The tokens taken from one piece, in the parser that scanned them.
  struct tPiece {
    std::unique_ptr<tChunkParser> Parser;
    std::int32_t FirstItem = 1; ///< the parser's number of the first one
    std::size_t First = 0;      ///< the stream's number of the first one
    std::size_t Count = 0;
    /// The parser's number of token K of the stream.
    std::int32_t ItemOf(std::size_t K) const {
      return FirstItem + static_cast<std::int32_t>(K - First);
    }
  };

  const tPiece& PieceOf(std::size_t K) const;
  void ScanPiece();
  /// Reads until Pending holds Limit bytes or the source ends.
  void Fill(std::size_t Limit);
  /// Takes the tokens and line comments of Parser's first Events events;
  /// the bytes of the piece before Next are done with.
  void Accept(std::unique_ptr<tChunkParser> Parser, std::size_t Events, std::int32_t Tokens,
              std::size_t Next);

  tByteSource& Source;
  bool DelphiSyntax;
  std::size_t FirstPieceBytes;
  std::string Pending; ///< the bytes read and not yet done with
  bool SourceEnded = false;
  bool Done = false;
  std::size_t Total = 0;     ///< tokens taken so far
  std::int32_t BaseLine = 1; ///< the line on which Pending starts
  std::int32_t LastLine = 1; ///< the line of the last token taken
  std::deque<tPiece> Pieces;
};

} // namespace trellin
