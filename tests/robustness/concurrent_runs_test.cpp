// Two runs at once on the same file, from two processes, must not
// interleave: one waits for the other, and the files end as after two runs
// one after the other.
#include <gtest/gtest.h>

#include "app/reformat_run.h"
#include "robust_fixture.h"

namespace trellin::robust {
namespace {

TEST(ConcurrentRuns, TwoProcessesOnOneFileTakeTurns) {
  // Large enough that the two runs overlap in time.
  const std::string Source = SampleProgram(20000);
  const std::string Once = ReformatText(Source, tRunOptions{});
  const std::string Twice = ReformatText(Once, tRunOptions{});
  for (int Round = 0; Round < 3; ++Round) {
    tScratch Dir;
    WriteFileBytes(Dir / "UNIT1.PAS", Source);
    tChildRun First = StartCommandLine(Dir.Root(), "UNIT1.PAS", {});
    tChildRun Second = StartAsWindow(Dir.Root(), "UNIT1.PAS", {});
    const tRunEnd FirstEnd = First.Finish();
    const tRunEnd SecondEnd = Second.Finish();
    EXPECT_EQ(FirstEnd.Status, 0) << FirstEnd.Message;
    EXPECT_EQ(SecondEnd.Status, 0) << SecondEnd.Message;
    const tListing After = Dir.Listing();
    ASSERT_EQ(After.size(), 2u);
    EXPECT_TRUE(After.at("UNIT1.BAK") == Once) << "round " << Round;
    EXPECT_TRUE(After.at("UNIT1.PAS") == Twice) << "round " << Round;
  }
}

} // namespace
} // namespace trellin::robust
