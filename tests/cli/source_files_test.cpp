// The tree walk: which entries of a directory are sources, and how their
// paths are spelled.
#include "cli/source_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli_test_support.h"

namespace trellin {
namespace {

std::vector<std::string> PathsOf(const std::vector<tSourceItem>& Items) {
  std::vector<std::string> Paths;
  for (const tSourceItem& Item : Items)
    Paths.push_back(Item.Path + (Item.Error.empty() ? "" : " (" + Item.Error + ")"));
  return Paths;
}

// A link to a source is a source and a link to a directory is not entered;
// a name that only starts with a dot has no extension.
TEST(CollectSources, LinksAndNamesOfATree) {
  namespace fs = std::filesystem;
  const test::tTempTree Tree;
  Tree.Write("t/sub/a.pas", "");
  Tree.Write("t/.pas", "");
  Tree.Write("t/..inc", "");
  Tree.Write("t/b.Dpr", "");
  fs::create_symlink("sub/a.pas", Tree / "t/link.pp");
  fs::create_symlink("gone.pas", Tree / "t/broken.pas");
  fs::create_directory_symlink("sub", Tree / "t/dirlink");
  fs::create_directory(Tree / "t/dir.pas");
  const std::string T = (Tree / "t").string();
  EXPECT_EQ(PathsOf(CollectSources({T + "/"}, true)),
            (std::vector<std::string>{T + "/..inc", T + "/b.Dpr", T + "/sub/a.pas"}));
  EXPECT_EQ(PathsOf(CollectSources({T + "/sub", "-"}, true)),
            (std::vector<std::string>{T + "/sub/a.pas", "-"}));
  // Named, a link is followed; a device is refused before any run.
  const auto Named = CollectSources({T + "/link.pp", "/dev/null"}, true);
  ASSERT_EQ(Named.size(), 2u);
  EXPECT_EQ(Named[0].Error, "");
  EXPECT_FALSE(Named[0].FromTree);
  EXPECT_EQ(Named[1].Error, "Not a regular file");
}

// Read on several threads, a tree of many directories, some deep, gives the
// list that one thread gives, in path order.
TEST(CollectSources, ATreeReadOnSeveralThreadsGivesTheSameList) {
  const test::tTempTree Tree;
  std::vector<std::string> Expected;
  for (int D = 0; D < 40; ++D) {
    const std::string Dir = "t/d" + std::to_string(D) + (D % 5 == 0 ? "/x/y/z" : "");
    for (const char* Name : {"/a.pas", "/b.inc", "/c.txt"})
      Tree.Write(Dir + Name, "");
  }
  const std::string T = (Tree / "t").string();
  const auto One = CollectSources({T}, true, 1);
  ASSERT_EQ(One.size(), 80u);
  EXPECT_TRUE(std::is_sorted(One.begin(), One.end(),
                             [](const auto& A, const auto& B) { return A.Path < B.Path; }));
  for (const unsigned Threads : {2u, 8u, 32u})
    EXPECT_EQ(PathsOf(CollectSources({T}, true, Threads)), PathsOf(One)) << Threads;
}

} // namespace
} // namespace trellin
