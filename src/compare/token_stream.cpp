// Scans a text piece by piece. The tokens of a piece are taken up to the
// last place where a scan may start afresh and read the rest as the scan of
// the whole text would: where the reader stood after a token that is no
// literal (a string later on would join it), scanned before the reader met
// the piece's end, with the next event past that place. Between lexemes the
// scanner keeps nothing that decides a token. The rest of the piece is
// scanned again as the start of the next one.
#include "compare/token_stream.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "parser/pascal_parser.h"
#include "reader/text_end_mark.h"

namespace trellin {

namespace {

constexpr std::size_t ReadStep = std::size_t{1} << 20;

/// Counts the line ends before an offset of a text, as the offsets come: a
/// line feed, or a carriage return without one after it.
class tLineCounter {
public:
  explicit tLineCounter(std::string_view Text) : Text(Text) {}

  std::int32_t Before(std::size_t Offset) {
    Offset = std::min(Offset, Text.size());
    if (Offset < Pos) {
      Pos = 0;
      Ends = 0;
    }
    // Line feeds are counted in one pass; the rare carriage returns one by
    // one, those of a CR LF pair left to its line feed.
    const char* const From = Text.data() + Pos;
    const char* const To = Text.data() + Offset;
    Ends += static_cast<std::int32_t>(std::count(From, To, '\n'));
    for (auto* Cr = static_cast<const char*>(std::memchr(From, '\r', Offset - Pos)); Cr != nullptr;
         Cr = static_cast<const char*>(
             std::memchr(Cr + 1, '\r', static_cast<std::size_t>(To - Cr - 1))))
      if (Cr + 1 == Text.data() + Text.size() || Cr[1] != '\n')
        ++Ends;
    Pos = Offset;
    return Ends;
  }

private:
  std::string_view Text;
  std::size_t Pos = 0;
  std::int32_t Ends = 0;
};

} // namespace

/// A parser that notes where each token ends, the spans of the line
/// comments, and where a fresh scan could take over.
class tChunkParser : public oPParser {
public:
  /// Per token of Tokens, the reader's position just after it was scanned;
  /// once the piece is taken, the token's line.
  std::vector<std::int32_t> Ends;
  struct tSpan {
    std::int32_t Start = 0;
    std::int32_t End = 0;
    std::size_t Event = 0; ///< the number of the event that raised it
  };
  std::vector<tSpan> LineComments;
  /// A place to start afresh: after the first Event events, which made the
  /// first Tokens tokens, at At.
  struct tRestart {
    std::size_t Event = 0;
    std::int32_t Tokens = 0;
    std::int32_t At = 0;
    bool DelphiSyntax = false;
  };
  /// The last place found that the event after it confirmed.
  std::optional<tRestart> Best;
  std::size_t Events = 0;

  void NoMoreText() override {
    EndHit = true;
    oPParser::NoMoreText();
  }
  /// After the scan: a place that no event followed counts as well.
  void Finish() {
    if (Candidate)
      Best = Candidate;
  }

protected:
  void DoComment(std::int32_t StartPos, std::int32_t EndPos) override {
    if (HeldText().substr(static_cast<std::size_t>(StartPos), 2) == "//")
      LineComments.push_back({StartPos, EndPos, Events + 1});
    oPParser::DoComment(StartPos, EndPos);
    Note();
  }
  void DoDirective(std::string_view Text) override {
    oPParser::DoDirective(Text);
    Note();
  }
  void DoWord(std::string_view Text) override {
    oPParser::DoWord(Text);
    Note();
  }
  void DoNumber(std::string_view Text) override {
    oPParser::DoNumber(Text);
    Note();
  }
  void DoString(std::string_view Text) override {
    oPParser::DoString(Text);
    Note();
  }
  void DoSymbol(std::string_view Text) override {
    oPParser::DoSymbol(Text);
    Note();
  }
  void DoStray(std::string_view Text) override {
    oPParser::DoStray(Text);
    Track();
  }

private:
  // Only new tokens take the current position; a string piece joined onto
  // the literal before it keeps that literal's position.
  void Note() {
    Ends.resize(static_cast<std::size_t>(Tokens.Count()), Position());
    Track();
  }

  void Track() {
    ++Events;
    const std::int32_t At = NextPosition();
    // The event after a place must lie past it, or the place was no clean
    // end of a lexeme.
    if (Candidate && At > Candidate->At)
      Best = Candidate;
    Candidate.reset();
    if (EndHit || (Tokens.Count() > 0 && Tokens.Last()->Kind() == tkLiteral))
      return;
    Candidate = tRestart{Events, Tokens.Count(), At, Tokens.DelphiSyntax};
  }

  /// Set once the reader met the end of the piece: the events after that
  /// may differ from those of the whole text.
  bool EndHit = false;
  std::optional<tRestart> Candidate;
};

tTokenStream::tTokenStream(tByteSource& Source, bool DelphiSyntax, std::size_t FirstPieceBytes)
    : Source(Source), DelphiSyntax(DelphiSyntax), FirstPieceBytes(FirstPieceBytes) {
}

tTokenStream::~tTokenStream() = default;

const tTokenStream::tPiece& tTokenStream::PieceOf(std::size_t K) const {
  for (const tPiece& P : Pieces)
    if (K < P.First + P.Count)
      return P;
  return Pieces.back();
}

const tToken& tTokenStream::At(std::size_t K) const {
  const tPiece& P = PieceOf(K);
  return *P.Parser->Tokens.ItemAt(P.ItemOf(K));
}

std::string_view tTokenStream::TextAt(std::size_t K) const {
  return PieceOf(K).Parser->Tokens.GetText(At(K));
}

std::int32_t tTokenStream::LineAt(std::size_t K) {
  if (!Has(K))
    return LastLine;
  const tPiece& P = PieceOf(K);
  return P.Parser->Ends[static_cast<std::size_t>(P.ItemOf(K) - 1)];
}

void tTokenStream::Release(std::size_t K) {
  while (!Pieces.empty() && Pieces.front().First + Pieces.front().Count <= K)
    Pieces.pop_front();
}

void tTokenStream::Fill(std::size_t Limit) {
  while (Pending.size() < Limit && !SourceEnded) {
    // Read in steps: a large limit says how much is wanted, not how much
    // there is.
    const std::size_t Old = Pending.size();
    const std::size_t Step = std::min(Limit - Old, ReadStep);
    Pending.resize(Old + Step);
    const std::size_t N = Source.Read(Pending.data() + Old, Step);
    Pending.resize(Old + N);
    SourceEnded = N == 0;
  }
}

void tTokenStream::ScanPiece() {
  for (std::size_t Limit = FirstPieceBytes;; Limit *= 2) {
    Fill(Limit);
    const std::size_t Cut = Pending.size();
    auto Parser = std::make_unique<tChunkParser>();
    Parser->Tokens.DelphiSyntax = DelphiSyntax;
    Parser->ScanText(Pending.substr(0, Cut));
    Parser->Finish();
    // Nothing after a Ctrl-Z is read, in a piece as in the whole text.
    if (SourceEnded || std::memchr(Pending.data(), TextEndMark, Cut) != nullptr) {
      const std::size_t Events = Parser->Events;
      const std::int32_t Tokens = Parser->Tokens.Count();
      Accept(std::move(Parser), Events, Tokens, Pending.size());
      Done = true;
      return;
    }
    if (const auto Restart = Parser->Best) {
      DelphiSyntax = Restart->DelphiSyntax;
      Accept(std::move(Parser), Restart->Event, Restart->Tokens,
             static_cast<std::size_t>(Restart->At));
      return;
    }
  }
}

void tTokenStream::Accept(std::unique_ptr<tChunkParser> Parser, std::size_t Events,
                          std::int32_t Tokens, std::size_t Next) {
  const std::string_view Text = Parser->HeldText();
  tPiece Piece;
  Piece.First = Total;
  // Only the first token can be the anchor of the comments before it.
  Piece.FirstItem = Tokens > 0 && Parser->Tokens.ItemAt(1)->Kind() == tkNone ? 2 : 1;
  Piece.Count = static_cast<std::size_t>(std::max(0, Tokens - Piece.FirstItem + 1));
  // Each end becomes its token's line, in place.
  std::vector<std::int32_t>& Ends = Parser->Ends;
  Ends.resize(static_cast<std::size_t>(Tokens), static_cast<std::int32_t>(Text.size()));
  tLineCounter Lines(Text);
  for (auto& End : Ends) {
    const auto At = static_cast<std::size_t>(End);
    // The byte read last may be the lookahead after the token: not counted.
    End = BaseLine + Lines.Before(At == 0 ? 0 : At - 1);
  }
  if (Piece.Count > 0)
    LastLine = Ends.back();
  tLineCounter CommentLines(Text);
  for (const auto& Span : Parser->LineComments)
    if (Span.Event <= Events)
      LineComments.push_back(
          {std::string(Text.substr(static_cast<std::size_t>(Span.Start),
                                   static_cast<std::size_t>(Span.End - Span.Start))),
           BaseLine + CommentLines.Before(static_cast<std::size_t>(Span.Start))});
  BaseLine += Lines.Before(Next);
  Pending.erase(0, Next);
  Parser->ReleaseText();
  Parser->LineComments = {};
  Total += Piece.Count;
  if (Piece.Count > 0) {
    Piece.Parser = std::move(Parser);
    Pieces.push_back(std::move(Piece));
  }
}

} // namespace trellin
