// Tests of taking runs of characters from the block reader: a run must leave
// the reader exactly as reading its characters one by one would.
#include "reader/zblkread.h"

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "reader/reader_probe.h"

namespace trellin {
namespace {

/// The observable state after a read, and what the read delivered.
struct tAfter {
  std::string Chars;
  std::int32_t Position;
  std::uint16_t Index;
  std::uint16_t Block;
  std::int32_t Lines;
  char LastChar;
  std::vector<tStop> Stops;
  bool operator==(const tAfter&) const = default;
};

tAfter StateOf(const tProbe& R, std::string Chars) {
  return {std::move(Chars), R.Position(), R.Index, R.Block, R.Lines, R.LastChar, R.Stops};
}

constexpr tByteSet Letters = [] {
  tByteSet Set{};
  for (int B = 'a'; B <= 'z'; ++B)
    Set[B] = true;
  return Set;
}();

// Three blocks of letters with carriage returns, a line feed (skipped by a
// new reader) and a Ctrl-Z in the second block.
std::string Sample() {
  std::string S = Pattern(2 * tZBuffer::BlockSize + 700);
  S[tZBuffer::BlockSize + 10] = '\n';
  S[tZBuffer::BlockSize + 20] = 26;
  S[tZBuffer::BlockSize - 1] = '.'; // a run that stops just before a block end
  return S;
}

TEST(TakeRun, RunsReadAsCharacterByCharacter) {
  for (const bool SkipLineFeeds : {true, false}) {
    tProbe ByRuns, ByChars;
    for (tProbe* R : {&ByRuns, &ByChars}) {
      R->SkipChars['\n'] = SkipLineFeeds;
      R->OpenText(Sample());
    }
    std::string Runs;
    while (ByRuns.Stops.size() < 2) {
      Runs += ByRuns.TakeRun(Letters);
      Runs += ByRuns.GetChar();
    }
    std::string Chars;
    while (ByChars.Stops.size() < 2)
      Chars += ByChars.GetChar();
    EXPECT_EQ(StateOf(ByRuns, Runs), StateOf(ByChars, Chars)) << SkipLineFeeds;
  }
}

TEST(TakeRun, ReadCharsReadsAsCharacterByCharacter) {
  const std::int32_t Size = 2 * tZBuffer::BlockSize + 700;
  // From the start, across both block ends, up to and past the end.
  const struct {
    std::int32_t From, Count;
  } Cases[] = {{0, 5}, {0, Size}, {100, tZBuffer::BlockSize}, {Size - 10, 30}};
  for (const bool SkipLineFeeds : {true, false})
    for (const auto& C : Cases) {
      tProbe ByRuns, ByChars;
      for (tProbe* R : {&ByRuns, &ByChars}) {
        R->SkipChars['\n'] = SkipLineFeeds;
        R->OpenText(Sample());
        R->GotoPos(C.From);
        R->Stops.clear();
      }
      const std::string Runs = ByRuns.ReadChars(static_cast<std::size_t>(C.Count));
      const std::string Chars = ByChars.Read(C.Count);
      EXPECT_EQ(StateOf(ByRuns, Runs), StateOf(ByChars, Chars))
          << C.From << " " << C.Count << " " << SkipLineFeeds;
    }
}

TEST(TakeRun, StopsAtALimitAndWhileCharactersAreGivenBack) {
  tProbe R;
  R.OpenText("abcdef");
  EXPECT_EQ(R.TakeRun(Letters, 2), "ab");
  R.UnGetChar('x');
  EXPECT_EQ(R.TakeRun(Letters), "");
  EXPECT_EQ(R.GetChar(), 'x');
  EXPECT_EQ(R.TakeRun(Letters), "cdef");
  EXPECT_EQ(R.Position(), 6);
  EXPECT_EQ(R.LastChar, 'f');
}

// A run that ends inside a block is taken inline; one that reaches the block
// end goes on in the next block.
TEST(TakeRun, RunsEndInsideAndAcrossABlockEnd) {
  tProbe R;
  std::string S(tZBuffer::BlockSize + 20, 'a');
  S[10] = '.';
  R.OpenText(S);
  EXPECT_EQ(R.TakeRun(Letters).size(), 10u);
  EXPECT_EQ(R.GetChar(), '.');
  EXPECT_EQ(R.TakeRun(Letters).size(), tZBuffer::BlockSize + 9u);
  EXPECT_EQ(R.Block, 2);
  EXPECT_EQ(R.Position(), tZBuffer::BlockSize + 20);
}

// A lexeme is taken whole only where the reading of its rest would find
// nothing but plain bytes in the block; otherwise nothing is consumed.
TEST(TakeLexeme, TakesALexemeThatAPlainByteEndsInTheBlock) {
  const std::string BlockOfLetters(tZBuffer::BlockSize, 'a');
  const struct {
    std::string Text;
    std::string Expected;
  } Cases[] = {
      {"ab cd", "ab"},
      {"a;", "a"},
      {"abc", ""},                // the end of the text ends it
      {"ab\r;", ""},              // a carriage return counts a line
      {"ab\n;", "ab"},            // a line feed that is not skipped
      {"ab\x1a;", ""},            // a Ctrl-Z ends the text
      {BlockOfLetters + ";", ""}, // it runs to the end of the block
  };
  for (const auto& C : Cases) {
    tProbe R;
    R.SkipChars.reset();
    R.OpenText(C.Text);
    const char First = R.GetChar();
    EXPECT_EQ(R.TakeLexeme(First, Letters), C.Expected) << C.Text.substr(0, 8);
    const auto Taken = static_cast<std::int32_t>(std::max<std::size_t>(C.Expected.size(), 1));
    EXPECT_EQ(R.Position(), Taken);
    EXPECT_EQ(R.LastChar, C.Text[static_cast<std::size_t>(Taken) - 1]);
  }
  // A first character that was given back is not in the block before the
  // rest; a reader that skips bytes reads them one by one.
  tProbe R;
  R.SkipChars.reset();
  R.OpenText("bc;");
  R.UnGetChar('a');
  EXPECT_EQ(R.TakeLexeme(R.GetChar(), Letters), "");
  EXPECT_EQ(R.Position(), 0);
  tProbe Skipping;
  Skipping.OpenText("ab;");
  EXPECT_EQ(Skipping.TakeLexeme(Skipping.GetChar(), Letters), "");
  EXPECT_EQ(Skipping.Position(), 1);
}

TEST(PeekPlain, ShowsOnlyWhatGetCharWouldTakePlainlyFromTheBlock) {
  tProbe R; // skips line feeds
  R.OpenText("a\r\n\x1a");
  EXPECT_EQ(R.PeekPlain(), 'a');
  EXPECT_EQ(R.Position(), 0); // nothing is consumed
  R.UnGetChar('x');
  EXPECT_EQ(R.PeekPlain(), -1); // a character given back comes first
  EXPECT_EQ(R.GetChar(), 'x');
  EXPECT_EQ(R.GetChar(), 'a');
  EXPECT_EQ(R.PeekPlain(), -1); // a carriage return counts a line
  EXPECT_EQ(R.GetChar(), '\r');
  EXPECT_EQ(R.PeekPlain(), -1); // a skipped line feed
  R.SkipChars.reset();
  EXPECT_EQ(R.PeekPlain(), '\n');
  EXPECT_EQ(R.GetChar(), '\n');
  EXPECT_EQ(R.PeekPlain(), -1); // a Ctrl-Z ends the text
  EXPECT_EQ(R.GetChar(), '\x1a');
  EXPECT_EQ(R.PeekPlain(), -1); // the end
}

// A view's holder trusts it for as long as Holds says so: every other way
// of moving the reader, or of making its bytes unplain, must end that.
TEST(PlainView, HoldsThroughItsOwnTakesAndNoOtherMove) {
  tProbe R;
  R.SkipChars.reset();
  R.OpenText("abc def");
  tPlainView View = R.PlainView();
  ASSERT_EQ(std::string_view(View.From, View.End), "abc def");
  R.TakePlainTo(View, View.From + 3);
  EXPECT_TRUE(R.Holds(View));
  EXPECT_EQ(StateOf(R, ""), (tAfter{"", 3, 3, 1, 0, 'c', {}}));
  R.PassPlainTo(View, View.From + 4);
  EXPECT_TRUE(R.Holds(View));
  EXPECT_EQ(R.Position(), 4);

  const std::function<void(tProbe&)> Moves[] = {
      [](tProbe& P) { P.GetChar(); },
      [](tProbe& P) { P.UnGetChar('x'); },
      [](tProbe& P) { P.UnGetStr("xy"); },
      [](tProbe& P) { P.ClearPushBack(); },
      [](tProbe& P) { P.GotoPos(0); },
      [](tProbe& P) { P.TakeRun(Letters); },
      [](tProbe& P) { P.ReadChars(1); },
      [](tProbe& P) { P.TakeLexeme(P.GetChar(), Letters); },
      [](tProbe& P) { P.PlainView(); },
      [](tProbe& P) { P.SkipChars['d'] = true; },
      [](tProbe& P) { P.OpenText("abc def"); },
      [](tProbe& P) { P.ReleaseText(); },
  };
  for (std::size_t I = 0; I < std::size(Moves); ++I) {
    tProbe Moved;
    Moved.SkipChars.reset();
    Moved.OpenText("abc def");
    Moved.GetChar();
    const tPlainView Held = Moved.PlainView();
    Moves[I](Moved);
    EXPECT_FALSE(Moved.Holds(Held)) << I;
  }
}

TEST(PlainRunBefore, StopsAtTheFloorTheBlockStartAndEveryByteGetCharTreatsSpecially) {
  tProbe R; // skips line feeds
  R.OpenText("ab\rcd.f\ng\x1ah");
  const struct {
    std::int32_t P, Floor, Expected;
  } Cases[] = {
      {6, 0, 0},  // '.' is not a letter
      {5, 0, 2},  // back to the carriage return
      {2, 0, 2},  // back to the start
      {2, 1, 1},  // not before the floor
      {9, 0, 1},  // the skipped line feed stops
      {11, 0, 1}, // so does the Ctrl-Z
      {12, 0, 0}, // past the end of the text
  };
  for (const auto& C : Cases)
    EXPECT_EQ(R.PlainRunBefore(C.P, Letters, C.Floor), C.Expected) << C.P;

  tProbe Far;
  Far.OpenText(std::string(tZBuffer::BlockSize + 10, 'x'));
  Far.GotoPos(tZBuffer::BlockSize + 8); // loads the second block
  EXPECT_EQ(Far.PlainRunBefore(tZBuffer::BlockSize + 5, Letters, 0), 5);
  EXPECT_EQ(Far.PlainRunBefore(tZBuffer::BlockSize + 11, Letters, 0), 0); // past the text
}

TEST(PlainRunBefore, StopsWhereTheByteByByteWalkWouldWithNothingSkipped) {
  // Nothing skipped and a set without carriage returns and Ctrl-Z: the run
  // is passed several bytes at a time, and must stop on the same byte.
  constexpr tByteSet Plain = RunSetOf([](char Ch) { return Ch != '.'; });
  tProbe R;
  R.SkipChars.reset();
  const std::string Text = "abcdefghij.klmnopq\rrstu\x1avwxyz0123";
  R.OpenText(Text);
  for (std::int32_t Floor = 0; Floor < 4; ++Floor)
    for (std::int32_t P = Floor; P <= static_cast<std::int32_t>(Text.size()); ++P) {
      std::int32_t Q = P;
      while (Q > Floor && Plain[static_cast<unsigned char>(Text[Q - 1])])
        --Q;
      EXPECT_EQ(R.PlainRunBefore(P, Plain, Floor), P - Q) << P << " floor " << Floor;
    }
}

} // namespace
} // namespace trellin
