// Tests of the block-code and routine-name stacks.
#include "base/stacks.h"

#include <gtest/gtest.h>

namespace trellin {
namespace {

// Pins down how the two bounded stacks behave at their limits. Taking from an empty stack gives 0
// or an empty string instead of failing, and a push onto a full one is dropped without a sign,
// leaving the earlier entries intact.
TEST(CharStack, EmptyStackGivesNul) {
  tCharStack Stack;
  EXPECT_EQ(Stack.Top(), 0);
  EXPECT_EQ(Stack.Pop(), 0);
  Stack.Push(7);
  EXPECT_EQ(Stack.Top(), 7);
  EXPECT_EQ(Stack.Top(), 7);
  Stack.Clear();
  EXPECT_EQ(Stack.Pop(), 0);
}

TEST(CharStack, HoldsAtMost255CodesAndLosesFurtherPushes) {
  tCharStack Stack;
  for (int Code = 0; Code < 256; ++Code)
    Stack.Push(static_cast<std::uint8_t>(Code));
  // The 256th push (code 255) was lost; the rest come back in reverse.
  for (int Code = 254; Code >= 0; --Code)
    ASSERT_EQ(Stack.Pop(), Code);
  EXPECT_EQ(Stack.Pop(), 0);
  // An overflow leaves no lasting mark: once emptied, the stack takes codes again.
  Stack.Push(9);
  EXPECT_EQ(Stack.Pop(), 9);
}

TEST(StrStack, HoldsAtMost64StringsAndLosesFurtherPushes) {
  tStrStack Stack;
  EXPECT_EQ(Stack.Pop(), "");
  for (int I = 1; I <= 65; ++I)
    Stack.Push("s" + std::to_string(I));
  EXPECT_EQ(Stack.Count(), 64);
  for (int I = 64; I >= 1; --I)
    ASSERT_EQ(Stack.Pop(), "s" + std::to_string(I));
  EXPECT_EQ(Stack.Count(), 0);
  EXPECT_EQ(Stack.Pop(), "");
}

TEST(StrStack, DoneEmptiesTheStack) {
  tStrStack Stack;
  Stack.Push("a");
  Stack.Push("");
  Stack.Done();
  // Pop gives an empty string for an empty stack as well as for a pushed one, so only Count shows
  // that both entries are gone.
  EXPECT_EQ(Stack.Count(), 0);
  Stack.Push("b");
  EXPECT_EQ(Stack.Pop(), "b");
}

} // namespace
} // namespace trellin
