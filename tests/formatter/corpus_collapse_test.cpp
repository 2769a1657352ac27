// The collapse measure over the Free Pascal sources: a line of a result that
// holds two or more statement- or declaration-ending ";" is a class, a
// section or a routine written on one line, which no rule means to give.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/reformat_run.h"
#include "base/text_helpers.h"
#include "parser/scanner.h"
#include "support/collapsed_lines.h"
#include "support/fpc_corpus.h"

namespace {

namespace fs = std::filesystem;
using trellin::testing_support::FpcPascalFiles;
using trellin::testing_support::FpcSourceRoot;
using trellin::testing_support::ReadFileBytes;
using trellin::testing_support::tCollapseCounter;

/// The whole units and programs whose results still hold collapsed lines,
/// by cause; none of these is a slip of the rules as they stand.
const std::map<std::string_view, std::set<std::string_view>> KnownCollapses = {
    {"a procedure type in a record field or a variable whose parameter list holds \";\" and "
     "CONST: the declaration's copy stops at the first \";\", and CONST opens a section",
     {"packages/pasjpeg/src/jpeglib.pas", "packages/winunits-base/src/flatsb.pp"}},
    {"a variant field named ON, a reserved word in Delphi 1.0 syntax", {"rtl/palmos/pilot.pp"}},
    {"words of later dialects that Delphi 1.0 does not know (REINTRODUCE, OVERLOAD, STDCALL "
     "and INLINE after methods, STRICT, OUT, class constants, operators, interface GUIDs, "
     "external Java classes), taken for fields, sections or headings",
     {"compiler/aasmcnst.pas",
      "compiler/aopt.pas",
      "compiler/crefs.pas",
      "compiler/llvm/rgllvm.pas",
      "compiler/ncgrtti.pas",
      "compiler/nopt.pas",
      "compiler/nset.pas",
      "compiler/optvirt.pas",
      "compiler/wpobase.pas",
      "packages/fcl-db/src/base/dbcoll.pp",
      "packages/fcl-db/src/base/sqltypes.pp",
      "packages/fcl-fpcunit/src/testdecorator.pp",
      "packages/fcl-passrc/src/passrcutil.pp",
      "packages/fcl-process/examples/dbugsrv.pp",
      "packages/fcl-res/src/resfactory.pp",
      "packages/fcl-res/src/versiontypes.pp",
      "packages/fcl-sdo/src/base/sdo_imp_utils.pas",
      "packages/fcl-sdo/src/base/sdo_logger_intf.pas",
      "packages/fcl-sdo/src/das/sdo_das.pas",
      "packages/fcl-sdo/tests/test_suite/test_dataobjectlist.pas",
      "packages/fcl-sdo/tests/test_suite/test_property.pas",
      "packages/pastojs/src/pas2jsresstrfile.pp",
      "packages/ptc/examples/mojo.pp",
      "packages/rtl-objpas/tests/tests.rtti.impl.pas",
      "packages/rtl-objpas/tests/tests.rtti.invoke.pas",
      "packages/rtl-objpas/tests/tests.rtti.util.pas",
      "packages/symbolic/src/symbolic.pas",
      "packages/winunits-base/src/oleserver.pp",
      "rtl/android/jvm/androidr14.pas",
      "rtl/java/jdk15.pas"}},
};

bool IsKnownCollapse(std::string_view File) {
  for (const auto& [Reason, Files] : KnownCollapses)
    if (Files.contains(File))
      return true;
  return false;
}

/// The first word of a text, comments and directives aside; empty when the
/// text begins with a number, a string or a symbol.
class FirstWord : public trellin::oParser {
public:
  explicit FirstWord(std::string Text) { ScanText(std::move(Text)); }
  std::string Word;

protected:
  void DoWord(std::string_view Text) override { Note(trellin::UpStr(Text)); }
  void DoNumber(std::string_view) override { Note({}); }
  void DoString(std::string_view) override { Note({}); }
  void DoSymbol(std::string_view) override { Note({}); }

private:
  void Note(std::string First) {
    if (!Seen)
      Word = std::move(First);
    Seen = true;
  }
  bool Seen = false;
};

/// A file with // comments is written for a later dialect, whose words
/// (OVERLOAD, REINTRODUCE, STRICT, ...) the Delphi 1.0 rules do not know.
bool UsesLineComments(const std::string& Text) {
  return Text.find("//") != std::string::npos;
}

bool IsWholeModule(const std::string& Text) {
  const std::string Word = FirstWord(Text).Word;
  return Word == "UNIT" || Word == "PROGRAM" || Word == "LIBRARY";
}

/// Collapsed lines and the files that hold them.
struct tTally {
  std::size_t Files = 0;
  std::size_t Lines = 0;
  void Add(std::size_t CollapsedLines) {
    Files += CollapsedLines > 0;
    Lines += CollapsedLines;
  }
};

TEST(CorpusCollapse, NoWholeUnitOrProgramHasACollapsedLine) {
  const auto Paths = FpcPascalFiles(1);
  ASSERT_GT(Paths.size(), 1000u) << "the fpc-source package is not installed";

  tTally Modules, Known, Others;
  std::size_t ModuleCount = 0;
  int Failures = 0;
  for (const auto& Path : Paths) {
    const std::string Source = ReadFileBytes(Path);
    if (UsesLineComments(Source))
      continue;
    const std::string Result = trellin::ReformatText(Source, {});
    const tCollapseCounter Count(Result);
    const std::string File = Path.lexically_relative(FpcSourceRoot).generic_string();
    if (!IsWholeModule(Source)) {
      // A fragment comes back as it was: its lines are its author's.
      if (Result != Source)
        Others.Add(Count.Lines);
    } else if (IsKnownCollapse(File)) {
      Known.Add(Count.Lines);
    } else {
      ++ModuleCount;
      Modules.Add(Count.Lines);
      if (Count.Lines > 0 && ++Failures <= 5)
        ADD_FAILURE() << File << ": " << Count.Lines << " collapsed lines, the first:\n"
                      << Count.FirstCollapsed;
    }
  }
  std::printf("collapsed lines: %zu in %zu of %zu whole units and programs; %zu in the %zu "
              "known ones; %zu in %zu other files formatted (include files, mostly)\n",
              Modules.Lines, Modules.Files, ModuleCount, Known.Lines, Known.Files, Others.Lines,
              Others.Files);
  EXPECT_EQ(Modules.Lines, 0u);
}

} // namespace
