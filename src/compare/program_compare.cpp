// Compares the token sequences of a source and its reformatted text.
#include "compare/program_compare.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "lexicon/ascii_fold.h"
#include "lexicon/token_factory.h"
#include "parser/pascal_parser.h"

namespace trellin {

namespace {

/// A parser that notes the reader's position as each token is appended, so a
/// token can be given a line number without widening the token itself.
class tNotingParser : public oPParser {
public:
  /// Per token of Tokens, the reader's position just after it was scanned.
  std::vector<std::int32_t> Ends;
  /// The spans of the comments, in source order.
  std::vector<std::pair<std::int32_t, std::int32_t>> Comments;

protected:
  void DoComment(std::int32_t StartPos, std::int32_t EndPos) override {
    Comments.emplace_back(StartPos, EndPos);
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

private:
  // Only new tokens take the current position; a string piece joined onto
  // the literal before it keeps that literal's position.
  void Note() { Ends.resize(static_cast<std::size_t>(Tokens.Count()), Position()); }
};

/// One scanned text: its tokens without the comment anchor, with their lines.
class tScannedProgram {
public:
  tScannedProgram(std::string_view Text, bool DelphiOption) : Source(Text) {
    Parser = std::make_unique<tNotingParser>();
    Parser->Tokens.DelphiSyntax = DelphiOption;
    Parser->ScanText(std::string(Text));
    for (std::int32_t I = 1; I <= Parser->Tokens.Count(); ++I)
      if (Parser->Tokens.ItemAt(I)->Kind != tkNone)
        Real.push_back(I);
    for (const auto& [Start, End] : Parser->Comments) {
      const std::string_view Text =
          Source.substr(static_cast<std::size_t>(Start), static_cast<std::size_t>(End - Start));
      if (Text.starts_with("//"))
        LineComments.push_back({Text, Start});
    }
  }

  /// A line comment's text as it stands, and where it starts.
  struct tLineComment {
    std::string_view Text;
    std::int32_t Start = 0;
  };
  /// The line comments, which end where their line ends: one whose text
  /// changed holds another part of the program, or loses one.
  std::vector<tLineComment> LineComments;

  std::size_t Size() const { return Real.size(); }
  const tToken& At(std::size_t K) const { return *Parser->Tokens.ItemAt(Real[K]); }
  std::string_view TextAt(std::size_t K) const { return Parser->Tokens.GetText(At(K)); }
  bool IsReserved(std::size_t K, std::uint8_t Code) const {
    return K < Real.size() && At(K).IsReserved(Code);
  }
  bool IsSymbol(std::size_t K, std::uint8_t Code) const {
    return K < Real.size() && At(K).IsSymbol(Code);
  }

  /// The line of token K, or of the last token when K is past the end.
  std::int32_t LineAt(std::size_t K) const {
    if (Real.empty())
      return 1;
    const auto Index = static_cast<std::size_t>(Real[std::min(K, Real.size() - 1)] - 1);
    const auto End =
        Index < Parser->Ends.size() ? static_cast<std::size_t>(Parser->Ends[Index]) : Source.size();
    // The byte read last may be the lookahead after the token: not counted.
    return LineOfOffset(End == 0 ? 0 : End - 1);
  }

  std::int32_t LineOfOffset(std::size_t Offset) const {
    Offset = std::min(Offset, Source.size());
    std::int32_t Line = 1;
    for (std::size_t I = 0; I < Offset; ++I)
      if (Source[I] == '\n' ||
          (Source[I] == '\r' && (I + 1 >= Source.size() || Source[I + 1] != '\n')))
        ++Line;
    return Line;
  }

private:
  std::string_view Source;
  std::unique_ptr<tNotingParser> Parser;
  std::vector<std::int32_t> Real; ///< positions in Tokens of the real tokens
};

bool SameToken(const tScannedProgram& A, std::size_t I, const tScannedProgram& B, std::size_t J) {
  const tToken& X = A.At(I);
  const tToken& Y = B.At(J);
  if (X.Kind != Y.Kind)
    return false;
  if (X.Kind == tkIdentifier || X.Kind == tkLiteral)
    return FoldEqual(A.TextAt(I), B.TextAt(J));
  return X.Code == Y.Code;
}

/// The walk over both token sequences. Tokens that agree are passed in step;
/// where the result holds more, an inserted BEGIN is skipped and the number
/// of inserted blocks still open is counted, so that one END ; of the result
/// can be skipped for each.
class tProgramWalk {
public:
  tProgramWalk(const tScannedProgram& Source, const tScannedProgram& Result)
      : A(Source), B(Result) {}

  tProgramDifference Run() {
    while (I < A.Size() || J < B.Size()) {
      if (I < A.Size() && J < B.Size() && SameToken(A, I, B, J)) {
        ++I;
        ++J;
      } else if (!SkipInserted()) {
        return Difference();
      }
    }
    return {};
  }

private:
  bool SkipInserted() {
    if (IsInsertedBegin()) {
      ++J;
      ++OpenInserted;
      return true;
    }
    if (OpenInserted == 0)
      return false;
    if (B.IsReserved(J, rwEnd) && B.IsSymbol(J + 1, sySemicolon)) {
      J += 2;
      --OpenInserted;
      return true;
    }
    // Before ELSE or UNTIL, and where the text ends, the inserted END of a
    // loop's block stands without its ";".
    if (B.IsReserved(J, rwEnd) &&
        (J + 1 == B.Size() || B.IsReserved(J + 1, rwElse) || B.IsReserved(J + 1, rwUntil))) {
      ++J;
      --OpenInserted;
      return true;
    }
    // The END just passed in step was the inserted one and the source's own
    // END follows the inserted ";" (END END in the source).
    if (J > 0 && B.IsReserved(J - 1, rwEnd) && B.IsSymbol(J, sySemicolon) &&
        B.IsReserved(J + 1, rwEnd)) {
      J += 2;
      --OpenInserted;
      return true;
    }
    return false;
  }

  // A BEGIN of the result that the source lacks, after a DO that precedes
  // CASE (a CASE as a loop's body) or after an ELSE (the ELSE part of a CASE).
  bool IsInsertedBegin() const {
    if (J == 0 || !B.IsReserved(J, rwBegin))
      return false;
    return (B.IsReserved(J - 1, rwDo) && A.IsReserved(I, rwCase)) || B.IsReserved(J - 1, rwElse);
  }

  tProgramDifference Difference() const {
    tProgramDifference D;
    D.Same = false;
    if (I < A.Size())
      D.SourceText = A.TextAt(I);
    D.SourceLine = A.LineAt(I);
    if (J < B.Size())
      D.ResultText = B.TextAt(J);
    D.ResultLine = B.LineAt(J);
    return D;
  }

  const tScannedProgram& A;
  const tScannedProgram& B;
  std::size_t I = 0;
  std::size_t J = 0;
  std::size_t OpenInserted = 0;
};

/// The first line comment whose text differs between the two programs, as a
/// difference; Same when there is none.
tProgramDifference CompareLineComments(const tScannedProgram& A, const tScannedProgram& B) {
  const auto& X = A.LineComments;
  const auto& Y = B.LineComments;
  const auto [P, Q] = std::mismatch(X.begin(), X.end(), Y.begin(), Y.end(),
                                    [](const auto& L, const auto& R) { return L.Text == R.Text; });
  tProgramDifference D;
  if (P == X.end() && Q == Y.end())
    return D;
  D.Same = false;
  const auto Side = [](const tScannedProgram& S, const auto& It, const auto& End, std::string& Text,
                       std::int32_t& Line) {
    if (It != End) {
      Text = It->Text;
      Line = S.LineOfOffset(static_cast<std::size_t>(It->Start));
    } else {
      Line = S.LineAt(S.Size());
    }
  };
  Side(A, P, X.end(), D.SourceText, D.SourceLine);
  Side(B, Q, Y.end(), D.ResultText, D.ResultLine);
  return D;
}

/// Where two token texts first differ, without regard to ASCII case.
std::size_t FirstDifference(std::string_view A, std::string_view B) {
  const auto [X, Y] = std::mismatch(A.begin(), A.end(), B.begin(), B.end(),
                                    [](char P, char Q) { return FoldChar(P) == FoldChar(Q); });
  return static_cast<std::size_t>(X - A.begin());
}

/// How one character of a token shows in a message: line ends as \r and \n,
/// other control characters as \xNN.
void AppendShown(std::string& Out, char C) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  const auto U = static_cast<unsigned char>(C);
  if (C == '\r')
    Out += "\\r";
  else if (C == '\n')
    Out += "\\n";
  else if (U < 32 || U == 127)
    Out.append("\\x").append(1, Hex[U >> 4]).append(1, Hex[U & 15]);
  else
    Out += C;
}

/// Up to 40 characters of a token's text from From on, so a long string
/// constant shows the place where it differs.
std::string Excerpt(std::string_view Text, std::size_t From) {
  constexpr std::size_t Longest = 40;
  std::string Out = From > 0 ? "..." : "";
  for (std::size_t I = From; I < Text.size() && I < From + Longest; ++I)
    AppendShown(Out, Text[I]);
  return Text.size() > From + Longest ? Out + "..." : Out;
}

std::string DescribeSide(const char* Side, const std::string& Text, std::size_t From,
                         std::int32_t Line) {
  if (Text.empty())
    return std::string("the ") + Side + " ends after line " + std::to_string(Line);
  return std::string("the ") + Side + " has '" + Excerpt(Text, From) + "' at line " +
         std::to_string(Line);
}

} // namespace

tProgramDifference ComparePrograms(std::string_view Source, std::string_view Result,
                                   bool DelphiSyntax) {
  const tScannedProgram A(Source, DelphiSyntax);
  const tScannedProgram B(Result, DelphiSyntax);
  const tProgramDifference Tokens = tProgramWalk(A, B).Run();
  return Tokens.Same ? CompareLineComments(A, B) : Tokens;
}

std::string DescribeDifference(const tProgramDifference& Difference) {
  const std::size_t Common = FirstDifference(Difference.SourceText, Difference.ResultText);
  // Start shortly before the first differing character of a long text.
  const std::size_t From = Common > 30 ? Common - 10 : 0;
  return DescribeSide("source", Difference.SourceText, From, Difference.SourceLine) + ", " +
         DescribeSide("result", Difference.ResultText, From, Difference.ResultLine);
}

} // namespace trellin
