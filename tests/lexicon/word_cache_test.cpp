// Tests of the word cache: one record per folded key, classified by the word
// tables, and kept whole while the table grows.
#include "lexicon/list_spare.h"
#include "lexicon/word_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace trellin {
namespace {

TEST(WordCache, OneRecordPerFoldedKeyWithItsTable) {
  tWordCache Cache;
  tKnownWord& Begin = Cache.Find(FoldWord("begin"));
  EXPECT_EQ(Begin.Table, wtReserved);
  EXPECT_EQ(Begin.Code, rwBegin);
  EXPECT_FALSE(Begin.DelphiOnly());
  EXPECT_EQ(&Cache.Find(FoldWord("BEGIN")), &Begin);

  const tKnownWord& Try = Cache.Find(FoldWord("Try"));
  EXPECT_EQ(Try.Table, wtReserved);
  EXPECT_TRUE(Try.DelphiOnly());
  EXPECT_TRUE(Cache.Find(FoldWord("override")).DelphiOnly());
  EXPECT_EQ(Cache.Find(FoldWord("LongInt")).Table, wtTypeName);

  const tKnownWord& Name = Cache.Find(FoldWord("ALongIdentifier16"));
  EXPECT_EQ(Name.Table, wtNone);
  EXPECT_EQ(Name.Entry, tKnownWord::NoEntry);
}

// Fills Cache with thousands of keys, growing it on the way, and finds every
// record again.
void ExpectRecordsSurviveGrowth(tWordCache& Cache) {
  const auto NameOf = [](int I) { return "Name" + std::to_string(I) + "_x"; };
  for (int I = 0; I < 5000; ++I)
    Cache.Find(FoldWord(NameOf(I))).Entry = static_cast<std::uint32_t>(I);
  for (int I = 0; I < 5000; ++I) {
    std::string Upper = NameOf(I);
    for (char& Ch : Upper)
      Ch = FoldChar(Ch);
    const tKnownWord& W = Cache.Find(FoldWord(Upper));
    ASSERT_EQ(W.Entry, static_cast<std::uint32_t>(I)) << Upper;
    EXPECT_EQ(W.Table, wtNone);
  }
  EXPECT_EQ(Cache.Find(FoldWord("end")).Code, rwEnd);
}

TEST(WordCache, RecordsSurviveGrowth) {
  // Grown into fresh storage, then within the larger storage that the first
  // cache left.
  tListSpare Spare;
  for (int Round = 0; Round < 2; ++Round) {
    tWordCache Cache(&Spare);
    ExpectRecordsSurviveGrowth(Cache);
  }
}

TEST(WordCache, AFullCacheKeepsItsKeysAndRecordsNewOnesApart) {
  tWordCache Cache;
  const auto NameOf = [](int I) { return "Full" + std::to_string(I); };
  int Count = 0;
  for (; !Cache.Full(); ++Count)
    Cache.Find(FoldWord(NameOf(Count))).Entry = static_cast<std::uint32_t>(Count);
  for (int I = 0; I < Count; ++I) {
    const tFoldedWord Key = FoldWord(NameOf(I));
    ASSERT_TRUE(Cache.MayHold(Key)) << NameOf(I);
    ASSERT_EQ(Cache.Find(Key).Entry, static_cast<std::uint32_t>(I)) << NameOf(I);
  }
  // Past the bound a key gets a record that no later Find returns, and
  // still its table and code.
  int RuledOut = 0;
  for (int I = Count; I < 2 * Count; ++I) {
    const tFoldedWord Key = FoldWord(NameOf(I));
    RuledOut += Cache.MayHold(Key) ? 0 : 1;
    Cache.Find(Key).Entry = 0;
    ASSERT_EQ(Cache.Lookup(Key), nullptr) << NameOf(I);
  }
  EXPECT_GT(RuledOut, Count * 3 / 4);
  EXPECT_EQ(Cache.Find(FoldWord("end")).Code, rwEnd);
}

TEST(WordCache, ACacheAfterAnotherKnowsNoneOfItsWords) {
  // Each cache takes over the storage that the one before it left, grown or
  // not.
  const auto NameOf = [](int I) { return "Old" + std::to_string(I); };
  tListSpare Spare;
  for (const int Count : {100, 3000}) {
    {
      tWordCache First(&Spare);
      for (int I = 0; I < Count; ++I)
        First.Find(FoldWord(NameOf(I))).Entry = static_cast<std::uint32_t>(I);
    }
    tWordCache Second(&Spare);
    for (int I = 0; I < Count; ++I)
      ASSERT_EQ(Second.Lookup(FoldWord(NameOf(I))), nullptr) << Count << " " << NameOf(I);
    EXPECT_EQ(Second.Find(FoldWord(NameOf(5))).Entry, tKnownWord::NoEntry);
    EXPECT_EQ(Second.Find(FoldWord("begin")).Code, rwBegin);
  }
}

} // namespace
} // namespace trellin
