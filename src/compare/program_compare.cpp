// Compares the token sequences of a source and its reformatted text.
#include "compare/program_compare.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/text_helpers.h"
#include "compare/token_stream.h"
#include "lexicon/ascii_fold.h"

namespace trellin {

namespace {

bool SameToken(const tTokenStream& A, std::size_t I, const tTokenStream& B, std::size_t J) {
  const tToken& X = A.At(I);
  const tToken& Y = B.At(J);
  if (X.Kind() != Y.Kind())
    return false;
  if (X.Kind() == tkIdentifier || X.Kind() == tkLiteral)
    return FoldEqual(A.TextAt(I), B.TextAt(J));
  return X.Code() == Y.Code();
}

/// The line comments of both texts, paired off in their order as the scans
/// find them; the first pair whose texts differ is kept.
class tLineCommentCheck {
public:
  void Match(tTokenStream& A, tTokenStream& B) {
    auto& X = A.LineComments;
    auto& Y = B.LineComments;
    for (; !Found.has_value() && !X.empty() && !Y.empty(); X.pop_front(), Y.pop_front())
      if (X.front().Text != Y.front().Text)
        Found = tProgramDifference{false, X.front().Text, X.front().Line, Y.front().Text,
                                   Y.front().Line};
    // Past a difference the rest is of no interest.
    if (Found) {
      X.clear();
      Y.clear();
    }
  }

  /// Once both texts are scanned: the first difference, or one text's
  /// comment that the other lacks, or Same.
  tProgramDifference Finish(tTokenStream& A, tTokenStream& B) {
    Match(A, B);
    if (Found)
      return *Found;
    tProgramDifference D;
    if (A.LineComments.empty() && B.LineComments.empty())
      return D;
    D.Same = false;
    const auto Side = [](tTokenStream& S, std::string& Text, std::int32_t& Line) {
      if (!S.LineComments.empty()) {
        Text = S.LineComments.front().Text;
        Line = S.LineComments.front().Line;
      } else {
        Line = S.LineAt(SIZE_MAX);
      }
    };
    Side(A, D.SourceText, D.SourceLine);
    Side(B, D.ResultText, D.ResultLine);
    return D;
  }

private:
  std::optional<tProgramDifference> Found;
};

/// The walk over both token sequences. Tokens that agree are passed in step;
/// where the result holds more, an inserted BEGIN is skipped and the number
/// of inserted blocks still open is counted, so that one END ; of the result
/// can be skipped for each.
class tProgramWalk {
public:
  tProgramWalk(tTokenStream& Source, tTokenStream& Result) : A(Source), B(Result) {}

  tProgramDifference Run() {
    for (;;) {
      Comments.Match(A, B);
      const bool MoreA = A.Has(I);
      const bool MoreB = B.Has(J);
      if (!MoreA && !MoreB)
        return Comments.Finish(A, B);
      if (MoreA && MoreB && SameToken(A, I, B, J)) {
        ++I;
        ++J;
      } else if (!SkipInserted()) {
        return Difference();
      }
      // The walk looks back one token of the result, none of the source.
      A.Release(I);
      B.Release(J == 0 ? 0 : J - 1);
    }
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
        (!B.Has(J + 1) || B.IsReserved(J + 1, rwElse) || B.IsReserved(J + 1, rwUntil))) {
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
  bool IsInsertedBegin() {
    if (J == 0 || !B.IsReserved(J, rwBegin))
      return false;
    return (B.IsReserved(J - 1, rwDo) && A.IsReserved(I, rwCase)) || B.IsReserved(J - 1, rwElse);
  }

  tProgramDifference Difference() {
    tProgramDifference D;
    D.Same = false;
    if (A.Has(I))
      D.SourceText = A.TextAt(I);
    D.SourceLine = A.LineAt(I);
    if (B.Has(J))
      D.ResultText = B.TextAt(J);
    D.ResultLine = B.LineAt(J);
    return D;
  }

  tTokenStream& A;
  tTokenStream& B;
  std::size_t I = 0;
  std::size_t J = 0;
  std::size_t OpenInserted = 0;
  tLineCommentCheck Comments;
};

/// Where two token texts first differ, without regard to ASCII case.
std::size_t FirstDifference(std::string_view A, std::string_view B) {
  const auto [X, Y] = std::mismatch(A.begin(), A.end(), B.begin(), B.end(),
                                    [](char P, char Q) { return FoldChar(P) == FoldChar(Q); });
  return static_cast<std::size_t>(X - A.begin());
}

/// Up to 40 characters of a token's text from From on, so a long string
/// constant shows the place where it differs.
std::string Excerpt(std::string_view Text, std::size_t From) {
  constexpr std::size_t Longest = 40;
  const std::string Shown = ShownText(Text.substr(std::min(From, Text.size()), Longest));
  return (From > 0 ? "..." : "") + Shown + (Text.size() > From + Longest ? "..." : "");
}

std::string DescribeSide(const char* Side, const std::string& Text, std::size_t From,
                         std::int32_t Line) {
  if (Text.empty())
    return std::string("the ") + Side + " ends after line " + std::to_string(Line);
  return std::string("the ") + Side + " has '" + Excerpt(Text, From) + "' at line " +
         std::to_string(Line);
}

} // namespace

tProgramDifference ComparePrograms(tByteSource& Source, tByteSource& Result, bool DelphiSyntax) {
  tTokenStream A(Source, DelphiSyntax);
  tTokenStream B(Result, DelphiSyntax);
  return tProgramWalk(A, B).Run();
}

tProgramDifference ComparePrograms(std::string_view Source, std::string_view Result,
                                   bool DelphiSyntax) {
  tTextSource A(Source);
  tTextSource B(Result);
  return ComparePrograms(A, B, DelphiSyntax);
}

std::string DescribeDifference(const tProgramDifference& Difference) {
  const std::size_t Common = FirstDifference(Difference.SourceText, Difference.ResultText);
  // Start shortly before the first differing character of a long text.
  const std::size_t From = Common > 30 ? Common - 10 : 0;
  return DescribeSide("source", Difference.SourceText, From, Difference.SourceLine) + ", " +
         DescribeSide("result", Difference.ResultText, From, Difference.ResultLine);
}

} // namespace trellin
