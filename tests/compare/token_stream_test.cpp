// A text scanned a piece at a time gives the tokens, lines and line comments
// of the text scanned whole, wherever the pieces end.
#include "compare/token_stream.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text_helpers.h"
#include "support/fpc_corpus.h"

namespace trellin {
namespace {

/// Everything a comparison reads off a stream, in one text per token. Names
/// and literals in capitals: each piece spells them as they first occur in
/// it, and the comparison ignores their case. Names and literals carry no
/// code (what Code gives for them is a byte of their dictionary entry), so
/// theirs shows as 0.
std::vector<std::string> Scanned(std::string_view Text, bool Delphi, std::size_t PieceBytes) {
  tTextSource Source(Text);
  tTokenStream S(Source, Delphi, PieceBytes);
  std::vector<std::string> Out;
  for (std::size_t K = 0; S.Has(K); ++K) {
    const tToken& T = S.At(K);
    const int Code = T.Kind() >= tkIdentifier ? 0 : T.Code();
    Out.push_back(std::to_string(T.Kind()) + "/" + std::to_string(Code) + " " +
                  UpStr(std::string(S.TextAt(K))) + " @" + std::to_string(S.LineAt(K)));
    S.Release(K);
  }
  for (const auto& C : S.LineComments)
    Out.push_back(C.Text + " @" + std::to_string(C.Line));
  Out.push_back("end @" + std::to_string(S.LineAt(SIZE_MAX)));
  return Out;
}

TEST(TokenStream, EveryPieceSizeGivesTheWholeTextsTokens) {
  // What crosses a line end: comments, an asm block, a format-off region,
  // string pieces that join, the Delphi switch, a Ctrl-Z, bare CR line ends.
  const std::string Cases[] = {
      "begin { a comment\r\n over lines } x := 1;\r\n  y := 2 (* and\r\n *) ;\r\nend.\r\n",
      "begin\r\n  asm\r\n    mov ax, 1 { end? }\r\n    nop\r\n  end;\r\n  z := 3;\r\nend.\r\n",
      "a := 1;\n{.F-}\nb   :=   2;\nc:=3;\n{.F+}\nd := 4;\n",
      "s := 'one'\n   'two'\n  #13\n;\nt := 5\n;\n",
      "x := 1; // first\n{.DELPHI}\ny := nil; // second\nclass := 2;\n",
      "p := 1;\r\nq := 2;\r\n\x1a r := 3;\r\n",
      "u := 1;\rv := 2;\rw := 3;\r",
      "procedure p; inline(\n  $90 /\n  $90);\nbegin end;\n",
  };
  for (const std::string& Text : Cases)
    for (const bool Delphi : {false, true}) {
      const auto Whole = Scanned(Text, Delphi, SIZE_MAX / 4);
      for (std::size_t Bytes = 1; Bytes <= Text.size(); ++Bytes)
        ASSERT_EQ(Scanned(Text, Delphi, Bytes), Whole) << Bytes << " bytes a piece: " << Text;
    }
}

TEST(TokenStream, PiecesOfRealSourcesGiveTheirTokens) {
  using namespace testing_support;
  const auto Files = FpcFiles({".pas", ".pp", ".inc", ".dpr", ".lpr"}, true, 7);
  if (Files.empty())
    GTEST_SKIP() << "the fpc sources are not installed";
  for (const auto& File : Files) {
    const std::string Text = ReadFileBytes(File);
    const auto Pieces = Scanned(Text, true, 4096);
    const auto Whole = Scanned(Text, true, SIZE_MAX / 4);
    const auto [P, W] = std::mismatch(Pieces.begin(), Pieces.end(), Whole.begin(), Whole.end());
    ASSERT_TRUE(P == Pieces.end() && W == Whole.end())
        << File << ": in pieces " << (P == Pieces.end() ? "the end" : *P) << ", whole "
        << (W == Whole.end() ? "the end" : *W) << " (token " << P - Pieces.begin() << ")";
  }
}

} // namespace
} // namespace trellin
