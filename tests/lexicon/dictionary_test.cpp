// Tests of the dictionary: keys, first-occurrence texts, growth and literals
// that grow before they are looked up.
#include "lexicon/dictionary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "base/io_error.h"

namespace trellin {
namespace {

constexpr auto NoEntry = tDictionary::NoEntry;

TEST(DictKey, FoldsIdentifiersAndNumbersButNotConstants) {
  EXPECT_EQ(DictKey("MyValue"), "MYVALUE");
  EXPECT_EQ(DictKey("$ff"), "$FF");
  EXPECT_EQ(DictKey("caf\xe9"), "CAF\xe9");
  EXPECT_EQ(DictKey("'abc'"), "'abc'");
  EXPECT_EQ(DictKey("#13'x'"), "#13'x'");
  EXPECT_EQ(DictKey(""), "");
}

TEST(DictCompare, OrdersKeysAsUnsignedBytes) {
  struct tCase {
    const char* A;
    const char* B;
    int Expected;
  };
  const tCase Cases[] = {
      {"abc", "ABC", 0},   {"ABC", "ABCD", -1}, {"ABCD", "abc", 1}, {"'abc'", "'ABC'", 1},
      {"abc", "'abc'", 1}, {"#10", "abc", -1},  {"", "a", -1},      {"", "", 0},
      {"\xe9", "z", 1},    {"a_", "A[", 1},     {"Z", "a", 1},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(DictCompare(C.A, C.B), C.Expected) << C.A << " / " << C.B;
}

TEST(Dictionary, KeepsTheFirstSpellingOfEachKey) {
  tDictionary D;
  EXPECT_EQ(D.Find("MyValue"), NoEntry);
  const auto My = D.Insert("MyValue");
  EXPECT_EQ(D.Find("MYVALUE"), My);
  EXPECT_EQ(D.Find("myvalue"), My);
  EXPECT_EQ(D.Text(My), "MyValue");

  const auto Upper = D.Insert("'ABC'");
  EXPECT_EQ(D.Find("'abc'"), NoEntry);
  const auto Lower = D.Insert("'abc'");
  EXPECT_NE(Upper, Lower);
  EXPECT_EQ(D.Text(Upper), "'ABC'");
  EXPECT_EQ(D.Text(Lower), "'abc'");

  const auto Hex = D.Insert("$FF");
  EXPECT_EQ(D.Find("$ff"), Hex);
  EXPECT_EQ(D.Find("#255"), NoEntry);

  const auto Empty = D.Insert("");
  EXPECT_EQ(D.Find(""), Empty);
  EXPECT_EQ(D.Count(), 5u);
}

TEST(Dictionary, RefusesTheEntryPastItsLimitAndKeepsTheOthers) {
  // A token holds no larger entry number than its list's limit allows: the
  // entry that would pass it must stop the run, never share a number.
  tDictionary D(nullptr, 3);
  const auto Alpha = D.Intern("Alpha");
  D.Add("Beta", FoldWord("Beta"));
  const auto Quote = D.Intern("'x'");
  const auto Expect = [&](const auto& Step) {
    try {
      Step();
      ADD_FAILURE() << "a fourth entry was made";
    } catch (const EDictionaryFull& E) {
      // The user sees the cause, not the "Out of memory" of a failed allocation.
      EXPECT_EQ(FailureMessage(E), "Too many different names and constants (more than 3)");
    }
  };
  Expect([&] { D.Intern("Gamma"); });
  Expect([&] { D.Add("Delta", FoldWord("Delta")); });
  Expect([&] { D.Extend(Quote, "#10"); });
  EXPECT_EQ(D.Count(), 3u);
  EXPECT_EQ(D.Intern("ALPHA"), Alpha);
  EXPECT_EQ(D.Text(D.Intern("beta")), "Beta");
  EXPECT_EQ(D.Find("'x'"), Quote);
}

TEST(Dictionary, HoldsThousandsOfKeysInsertedInAscendingOrder) {
  tDictionary D;
  constexpr int N = 50000;
  char Name[16];
  for (int I = 0; I < N; ++I) {
    std::snprintf(Name, sizeof Name, "Key%06d", I);
    ASSERT_EQ(D.Find(Name), NoEntry) << Name;
    ASSERT_EQ(D.Insert(Name), static_cast<std::uint32_t>(I));
  }
  EXPECT_EQ(D.Count(), static_cast<std::uint32_t>(N));
  for (int I = 0; I < N; ++I) {
    std::snprintf(Name, sizeof Name, "KEY%06d", I);
    const auto E = D.Find(Name);
    ASSERT_EQ(E, static_cast<std::uint32_t>(I)) << Name;
    std::snprintf(Name, sizeof Name, "Key%06d", I);
    ASSERT_EQ(D.Text(E), Name);
  }
  D.Clear();
  EXPECT_EQ(D.Count(), 0u);
  EXPECT_EQ(D.Find("Key000000"), NoEntry);
  EXPECT_EQ(D.Insert("Key000000"), 0u);
}

// Past some hundred thousand keys the table filters its probes and fills the
// newest entry's slot late: that entry, the ones already placed and new keys
// must all still be told apart.
TEST(Dictionary, LargeTablesFindTheNewestAndTheOldestEntries) {
  tDictionary D;
  const auto Hex = D.Insert("$ff");
  constexpr int N = 600000;
  char Name[16], Upper[16];
  for (int I = 1; I <= N; ++I) {
    std::snprintf(Name, sizeof Name, "Id%07d", I);
    std::snprintf(Upper, sizeof Upper, "ID%07d", I);
    ASSERT_EQ(D.Intern(Name, FoldWord(Name)), static_cast<std::uint32_t>(I)) << Name;
    ASSERT_EQ(D.Find(Upper), static_cast<std::uint32_t>(I)) << Name;
    ASSERT_EQ(D.Intern(Upper, FoldWord(Upper)), static_cast<std::uint32_t>(I)) << Name;
    std::snprintf(Upper, sizeof Upper, "ID%07d", I / 2 + 1);
    ASSERT_EQ(D.Intern(Upper, FoldWord(Upper)), static_cast<std::uint32_t>(I / 2 + 1)) << Upper;
  }
  EXPECT_EQ(D.Find("Id0000000"), NoEntry);
  EXPECT_EQ(D.Find("Id0600001"), NoEntry);
  EXPECT_EQ(D.Text(D.Find("ID0000001")), "Id0000001");
  // A constant settles onto the entry made just before it.
  const auto Joined = D.Intern("$FF'X'", FoldWord("$FF'X'"));
  D.Extend(Hex, "'x'");
  EXPECT_EQ(D.Settle(), Joined);
  EXPECT_EQ(D.Count(), static_cast<std::uint32_t>(N + 2));
  EXPECT_EQ(D.Find("'x'"), NoEntry);
  EXPECT_EQ(D.Intern("'x'"), static_cast<std::uint32_t>(N + 2));
}

TEST(Dictionary, GrowingTextIsFoundOnlyOnceSettled) {
  tDictionary D;
  const auto A = D.Insert("'a'");
  auto G = D.Extend(A, "#13");
  EXPECT_NE(G, A);
  EXPECT_EQ(D.Text(A), "'a'"); // the piece's own entry is untouched
  G = D.Extend(G, "#10");
  EXPECT_EQ(D.Text(G), "'a'#13#10");
  EXPECT_EQ(D.Find("'a'#13#10"), NoEntry);
  EXPECT_EQ(D.Settle(), G);
  EXPECT_EQ(D.Find("'a'#13#10"), G);
  EXPECT_EQ(D.Settle(), NoEntry);

  // A second constant of the same text settles onto the first one's entry.
  const auto Count = D.Count();
  D.Extend(A, "#13#10");
  EXPECT_EQ(D.Count(), Count + 1);
  EXPECT_EQ(D.Settle(), G);
  EXPECT_EQ(D.Count(), Count);
  EXPECT_EQ(D.Text(G), "'a'#13#10");
  EXPECT_EQ(D.Find("'a'"), A);
}

TEST(Dictionary, NumberStartedTextsSettleOnFoldedKeys) {
  tDictionary D;
  const auto N = D.Insert("$ff");
  const auto G = D.Extend(N, "'x'");
  EXPECT_EQ(D.Settle(), G);
  EXPECT_EQ(D.Find("$FF'X'"), G);
  EXPECT_EQ(D.Find("$ff"), N);
}

// Interning with a folded key and finding through the text's own hash must
// meet in the same entry, at every length around the eight-byte chunks and
// past the longest folded key.
TEST(Dictionary, FoldedAndPlainLookupsMeet) {
  const std::string Letters = "aBcDeFgHiJkLmNoPqRsT";
  for (std::size_t Length = 1; Length <= Letters.size(); ++Length) {
    tDictionary D;
    const std::string Name = Letters.substr(0, Length);
    std::string Upper = Name;
    for (char& C : Upper)
      C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    const auto E = D.Intern(Name, FoldWord(Name));
    EXPECT_EQ(D.Find(Upper), E) << Name;
    EXPECT_EQ(D.Intern(Upper), E) << Name;
    EXPECT_EQ(D.Intern(Upper, FoldWord(Upper)), E) << Name;
    EXPECT_EQ(D.Text(E), Name);
    // A key one byte shorter or longer is another key.
    EXPECT_EQ(D.Find(Name + "u"), NoEntry) << Name;
    EXPECT_NE(D.Intern(Name.substr(0, Length - 1)), E) << Name;
  }
}

TEST(Dictionary, SettledNumberTextMeetsAFoldedLookup) {
  tDictionary D;
  const auto Joined = D.Intern("$FF'X'", FoldWord("$FF'X'"));
  D.Extend(D.Insert("$ff"), "'x'");
  EXPECT_EQ(D.Settle(), Joined);
  // A constant's exact key is never met by a folded one.
  const auto Quoted = D.Insert("'ab'");
  EXPECT_NE(D.Intern("AB", FoldWord("AB")), Quoted);
}

// Entries that Add makes without their slots are found by the first lookup of
// a word key, whichever it is; lookups of constants and long names leave
// them waiting.
TEST(Dictionary, EntriesAddedWithoutSlotsAreFoundByEveryLookup) {
  const auto Lookups = {
      +[](tDictionary& D, const char* Text) { return D.Find(Text); },
      +[](tDictionary& D, const char* Text) { return D.Intern(Text); },
      +[](tDictionary& D, const char* Text) { return D.Intern(Text, FoldWord(Text)); }};
  for (const auto Lookup : Lookups) {
    tDictionary D;
    std::vector<std::uint32_t> Added;
    for (int I = 0; I < 2000; ++I) {
      const std::string Name = "Name" + std::to_string(I);
      Added.push_back(D.Add(Name, FoldWord(Name)));
      if (I % 500 == 0) {
        const auto Next = D.Count();
        EXPECT_EQ(D.Intern("'s" + std::to_string(I) + "'"), Next);
      }
    }
    const auto Long = D.Intern("AVeryLongNameOfSeventeen");
    EXPECT_EQ(Lookup(D, "NAME1999"), Added.back());
    for (int I = 0; I < 2000; ++I)
      ASSERT_EQ(D.Find("name" + std::to_string(I)), Added[I]) << I;
    EXPECT_EQ(D.Intern("averylongnameofseventeen"), Long);
    EXPECT_EQ(D.Find("'s500'"), Added[500] + 1);
    // Once ended, Add looks its key up like Intern.
    EXPECT_EQ(D.Add("NAME7", FoldWord("NAME7")), Added[7]);
  }
}

// A literal that grows while entries wait for their slots is not taken for
// one of them while it grows, and settles onto one with an equal key.
TEST(Dictionary, AGrowingTextSettlesAmongAddedEntries) {
  tDictionary D;
  const auto Joined = D.Add("5'A'", FoldWord("5'A'"));
  const auto Five = D.Add("5", FoldWord("5"));
  const auto Grown = D.Extend(D.Add("6", FoldWord("6")), "'b'");
  EXPECT_EQ(D.Settle(), Grown);
  EXPECT_EQ(D.Find("6'B'"), Grown);
  D.Extend(Five, "'a'");
  EXPECT_EQ(D.Settle(), Joined);
  EXPECT_EQ(D.Find("5"), Five);
}

} // namespace
} // namespace trellin
