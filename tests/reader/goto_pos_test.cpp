// Tests of moving the block reader to a file position.
#include "reader/zblkread.h"

#include <gtest/gtest.h>

#include "reader/reader_probe.h"

namespace trellin {
namespace {

// The text has 5 bytes, so 6 is the first position too far. A refused move must also keep the x
// given back, which does not count in Position.
TEST(GotoPos, RefusesPositionsOutsideTheFileAndChangesNothing) {
  tProbe R;
  R.OpenText("ab\rcd");
  R.Read(4);
  R.UnGetStr("x");
  EXPECT_FALSE(R.GotoPos(-1));
  EXPECT_FALSE(R.GotoPos(6));
  EXPECT_EQ(R.Position(), 4);
  EXPECT_EQ(R.Index, 4);
  EXPECT_EQ(R.Lines, 1);
  EXPECT_EQ(R.GetChar(), 'x');
}

// Moving to position 2, where the reader already stands, keeps the x; a real move in either
// direction drops it.
TEST(GotoPos, OnlyTheCurrentPositionKeepsCharactersGivenBack) {
  tProbe R;
  R.OpenText("abcd");
  R.Read(2);
  R.UnGetStr("x");
  EXPECT_TRUE(R.GotoPos(2));
  EXPECT_EQ(R.GetChar(), 'x');
  R.UnGetStr("x");
  EXPECT_TRUE(R.GotoPos(1));
  EXPECT_EQ(R.GetChar(), 'b');
  R.UnGetStr("x");
  EXPECT_TRUE(R.GotoPos(3));
  EXPECT_EQ(R.GetChar(), 'd');
}

// A move back inside the block does not lower Lines. The two carriage returns read again raise it
// from 2 to 4.
TEST(GotoPos, BackWithinTheBlockCountsLineEndsAgain) {
  tProbe R;
  R.OpenText("a\rb\rc");
  R.Read(4);
  EXPECT_EQ(R.Lines, 2);
  EXPECT_TRUE(R.GotoPos(1));
  EXPECT_EQ(R.Lines, 2);
  EXPECT_EQ(R.Index, 1);
  EXPECT_EQ(R.Read(3), "\rb\r");
  EXPECT_EQ(R.Lines, 4);
}

TEST(GotoPos, ForwardConsumesLineEndsAndCtrlZ) {
  tProbe R;
  std::string Text = Pattern(70000);
  Text[1000] = '\x1a';
  R.OpenText(Text);
  EXPECT_TRUE(R.GotoPos(40000));
  EXPECT_EQ(R.Position(), 40000);
  EXPECT_EQ(R.Block, 2);
  EXPECT_EQ(R.Index, 40000 - 32768);
  EXPECT_EQ(R.Lines, 400);
  EXPECT_TRUE(R.Open);
  // The call comes before the Ctrl-Z is consumed, so it sees position 1000 and the 10 line ends
  // before it; the move then goes on to its target.
  EXPECT_EQ(R.Stops, (std::vector<tStop>{{1000, 1000, 1, 10, true}}));
  EXPECT_EQ(R.GetChar(), Text[40000]);

  // The end of the file is a position too; the next fetch finds nothing.
  EXPECT_TRUE(R.GotoPos(70000));
  EXPECT_EQ(R.Lines, 700);
  EXPECT_EQ(R.Block, 3);
  EXPECT_FALSE(R.Open);
  EXPECT_EQ(R.Stops.size(), 1u);
  EXPECT_EQ(R.GetChar(), '\0');
  EXPECT_EQ(R.Stops.size(), 2u);
}

// The target is the last byte of the first block, which is no longer loaded. Reading again from
// the start sets Lines to 327, the carriage returns in 32767 bytes, instead of keeping 400.
TEST(GotoPos, IntoAnEarlierBlockRecountsLinesFromTheStart) {
  tProbe R;
  const std::string Text = Pattern(70000);
  R.OpenText(Text);
  R.Read(40000);
  R.UnGetStr("x");
  EXPECT_TRUE(R.GotoPos(32767));
  EXPECT_EQ(R.Position(), 32767);
  EXPECT_EQ(R.Block, 1);
  EXPECT_EQ(R.Index, 32767);
  EXPECT_EQ(R.LastByte, 32768);
  EXPECT_EQ(R.Lines, 327);
  EXPECT_TRUE(R.Open);
  // The two characters straddle the block end: one from index 32767, the next from index 0 of the
  // second block.
  EXPECT_EQ(R.Read(2), Text.substr(32767, 2));
  EXPECT_EQ(R.Block, 2);
  EXPECT_EQ(R.Index, 1);

  EXPECT_TRUE(R.GotoPos(0));
  EXPECT_EQ(R.Position(), 0);
  EXPECT_EQ(R.Lines, 0);
  EXPECT_EQ(R.Block, 1);
  EXPECT_EQ(R.Index, 0);
  EXPECT_TRUE(R.Stops.empty());
}

TEST(GotoPos, ToABlockStartLeavesThePreviousBlockLoaded) {
  tProbe R;
  const std::string Text = Pattern(70000);
  R.OpenText(Text);
  R.Read(66000);
  // 65536 still lies in the third block, 32768 does not.
  EXPECT_TRUE(R.GotoPos(65536));
  EXPECT_EQ(R.Block, 3);
  EXPECT_EQ(R.Index, 0);
  EXPECT_EQ(R.Lines, 660);
  // Reading again from the start stops once 32768 bytes are consumed, so the first block stays
  // loaded with Index at its end. The next GetChar loads the second block.
  EXPECT_TRUE(R.GotoPos(32768));
  EXPECT_EQ(R.Block, 1);
  EXPECT_EQ(R.Index, 32768);
  EXPECT_EQ(R.Lines, 327);
  EXPECT_EQ(R.GetChar(), Text[32768]);
  EXPECT_EQ(R.Block, 2);
  EXPECT_EQ(R.Index, 1);
}

TEST(GotoPos, IntoAnEarlierBlockCallsNoMoreTextForEveryCtrlZPassed) {
  tProbe R;
  std::string Text = Pattern(70000);
  Text[1000] = Text[1001] = Text[40000] = '\x1a';
  R.OpenText(Text);
  R.Read(66000);
  // Reading 66000 characters has already recorded these Ctrl-Z bytes; clearing leaves just the
  // calls that the move makes.
  R.Stops.clear();
  EXPECT_TRUE(R.GotoPos(50000));
  EXPECT_EQ(R.Stops, (std::vector<tStop>{{1000, 1000, 1, 10, true},
                                         {1001, 1001, 1, 10, true},
                                         {40000, 40000 - 32768, 2, 400, true}}));
  EXPECT_EQ(R.Block, 2);
  EXPECT_EQ(R.Index, 50000 - 32768);
  EXPECT_EQ(R.Lines, 500);

  R.Stops.clear();
  R.EofAtCtrlZ = false;
  R.Read(20000);
  EXPECT_TRUE(R.GotoPos(10));
  EXPECT_TRUE(R.Stops.empty());
}

// Position 65535 forces a recount from 700 to 655, and 32767 one from 655 to 327. Here 32768 is
// reached from inside the second block, so Block is 2 with that block still loaded, unlike a move
// there from the third block.
TEST(GotoPos, SteppingBackByteByByteRecountsAtEachBlockChange) {
  tProbe R;
  R.OpenText(Pattern(70000));
  R.GotoPos(70000);
  for (std::int32_t P = 69999; P >= 0; --P) {
    ASSERT_TRUE(R.GotoPos(P));
    ASSERT_EQ(R.Position(), P);
    // Moves within a block keep the count; the move out of one recounts.
    const std::int32_t Lines = P >= 65536 ? 700 : P >= 32768 ? 655 : 327;
    ASSERT_EQ(R.Lines, Lines) << P;
    ASSERT_EQ(R.Block, P >= 65536 ? 3 : P >= 32768 ? 2 : 1) << P;
  }
}

} // namespace
} // namespace trellin
