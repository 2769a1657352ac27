// Fuzz target over the whole pipeline in memory: bytes -> scan -> parse ->
// format -> bytes, with both settings of the syntax option.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/reformat_run.h"
#include "compare/program_compare.h"
#include "parser/pascal_parser.h"

namespace {

/// Tells whether a text is what the parser itself would write: every
/// character belongs to a lexeme, a comment, a verbatim region or the layout,
/// and no string is still open at the end. An open string takes in the blanks
/// and line ends that the formatter writes after it, so it cannot read back
/// the same. The parser's own view counts: after ASM or INLINE it decides
/// what is code and what is text.
class WellFormedScan : public trellin::oPParser {
public:
  explicit WellFormedScan(std::string Text) { ScanText(std::move(Text)); }
  bool WellFormed = true;

protected:
  void DoOtherChar(char Ch) override {
    Require(Ch == ' ' || Ch == '\t' || Ch == '\r' || Ch == '\n');
  }
  // A closed string holds its two quotes and the doubled quotes between them:
  // an even count. An odd count ('abc, or ''' whose doubled quote met the
  // end) is a string still open.
  void DoString(std::string_view Text) override {
    Require(Text.front() != '\'' || std::count(Text.begin(), Text.end(), '\'') % 2 == 0);
    oPParser::DoString(Text);
  }

private:
  void Require(bool Holds) { WellFormed = WellFormed && Holds; }
};

void CheckOneSetting(std::string_view Input, bool Delphi) {
  trellin::tRunOptions Options;
  Options.DelphiSyntax = Delphi;
  const std::string Once = trellin::ReformatText(Input, Options);
  if (!WellFormedScan(std::string(Input)).WellFormed)
    return;
  const std::string Twice = trellin::ReformatText(Once, Options);
  const auto Difference = trellin::ComparePrograms(Once, Twice, Delphi);
  if (!Difference.Same) {
    std::fprintf(stderr, "formatting the result again changed the program: %s\n",
                 trellin::DescribeDifference(Difference).c_str());
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
  // Most mutated inputs open no module or section, and such a fragment is
  // written back unformatted; behind a program heading the rules see them.
  const std::string AsProgram = "PROGRAM F;\n" + std::string(Input);
  for (const bool Delphi : {true, false}) {
    CheckOneSetting(Input, Delphi);
    CheckOneSetting(AsProgram, Delphi);
  }
  return 0;
}
