// Compares the token sequences of a source and its reformatted text.
#include "app/program_compare.h"

#include <algorithm>
#include <memory>
#include <vector>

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

protected:
  void DoComment(std::int32_t StartPos, std::int32_t EndPos) override {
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
  void Note() { Ends.resize(static_cast<std::size_t>(Tokens.Count()), Position); }
};

/// One scanned text: its tokens without the comment anchor, with their lines.
class tScannedProgram {
public:
  tScannedProgram(std::string_view Text, bool DelphiOption) : Source(Text) {
    DelphiSyntax = DelphiOption;
    Parser = std::make_unique<tNotingParser>();
    Parser->ScanText(std::string(Text));
    for (std::int32_t I = 1; I <= Parser->Tokens.Count(); ++I)
      if (Parser->Tokens.ItemAt(I)->Kind != tkNone)
        Real.push_back(I);
  }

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

private:
  std::int32_t LineOfOffset(std::size_t Offset) const {
    Offset = std::min(Offset, Source.size());
    std::int32_t Line = 1;
    for (std::size_t I = 0; I < Offset; ++I)
      if (Source[I] == '\n' ||
          (Source[I] == '\r' && (I + 1 >= Source.size() || Source[I + 1] != '\n')))
        ++Line;
    return Line;
  }

  std::string_view Source;
  std::unique_ptr<tNotingParser> Parser;
  std::vector<std::int32_t> Real; ///< positions in Tokens of the real tokens
};

bool SameTextIgnoringCase(std::string_view A, std::string_view B) {
  auto Up = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; };
  return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                    [&](char X, char Y) { return Up(X) == Up(Y); });
}

bool SameToken(const tScannedProgram& A, std::size_t I, const tScannedProgram& B, std::size_t J) {
  const tToken& X = A.At(I);
  const tToken& Y = B.At(J);
  if (X.Kind != Y.Kind)
    return false;
  if (X.Kind == tkIdentifier || X.Kind == tkLiteral)
    return SameTextIgnoringCase(A.TextAt(I), B.TextAt(J));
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

std::string DescribeSide(const char* Side, const std::string& Text, std::int32_t Line) {
  if (Text.empty())
    return std::string("the ") + Side + " ends after line " + std::to_string(Line);
  return std::string("the ") + Side + " has '" + Text + "' at line " + std::to_string(Line);
}

} // namespace

tProgramDifference ComparePrograms(std::string_view Source, std::string_view Result,
                                   bool DelphiSyntax) {
  const tScannedProgram A(Source, DelphiSyntax);
  const tScannedProgram B(Result, DelphiSyntax);
  return tProgramWalk(A, B).Run();
}

std::string DescribeDifference(const tProgramDifference& Difference) {
  return DescribeSide("source", Difference.SourceText, Difference.SourceLine) + ", " +
         DescribeSide("result", Difference.ResultText, Difference.ResultLine);
}

} // namespace trellin
