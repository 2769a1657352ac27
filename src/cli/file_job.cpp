// Runs one input of a batch through the formatter.
#include "cli/file_job.h"

#include <cstdio>
#include <exception>
#include <unistd.h>

#include "app/file_steps.h"
#include "base/io_error.h"
#include "cli/standard_input.h"
#include "cli/unified_diff.h"
#include "cli/verify_result.h"

namespace trellin {

namespace {

/// Check, diff and filter modes: no file is written; the result is streamed
/// or, to be compared with the source, made in memory.
void RunInMemory(const tSourceItem& Item, const tJobSettings& S, tRunSpares& Spares,
                 tJobResult& R) {
  std::string Source = Item.IsStdin ? ReadStandardInput() : ReadFileText(Item.Path, &Spares.Text);
  if (StreamsResult(Item, S)) {
    std::fflush(stdout); // what an earlier result left in the stream's buffer goes first
    S.Formatter->Stream(std::move(Source), S.Run, STDOUT_FILENO, Spares);
    return;
  }
  if (S.Check && !S.Verify) {
    R.WouldChange = !S.Formatter->Matches(std::string(Source), S.Run, Source, Spares);
    return;
  }
  std::string Result = S.Formatter->Text(std::string(Source), S.Run, Spares);
  if (S.Verify) {
    R.Error = VerifyResult(Source, Result, S.Run);
    if (!R.Error.empty())
      return;
  }
  if (S.Check || S.Diff) {
    R.WouldChange = Result != Source;
    if (S.Diff)
      R.Output = UnifiedDiff(DisplayName(Item), Source, Result, S.Colors);
  } else {
    R.HasOutput = true;
    R.Output = std::move(Result);
  }
}

/// The reformat run on the file. With verification the text is reformatted
/// in memory and compared first, so a refused result leaves the file as it
/// was; the run's own output must then be those same bytes.
void RunInPlace(const tSourceItem& Item, const tJobSettings& S, const tProgressFn& Progress,
                const tRunHooks& Hooks, tRunSpares& Spares, tJobResult& R) {
  std::string Expected;
  if (S.Verify) {
    const std::string Source = ReadFileText(Item.Path);
    Expected = S.Formatter->Text(std::string(Source), S.Run, Spares);
    R.Error = VerifyResult(Source, Expected, S.Run);
    if (!R.Error.empty())
      return;
  }
  tRunOptions Run = S.Run;
  Run.FollowLink = !Item.FromTree;
  S.Formatter->File(Item.Path, Run, Progress, Hooks, Spares);
  if (S.Verify && ReadFileText(Item.Path) != Expected)
    R.Error = "the file written differs from the verified text; the original is in the backup";
}

} // namespace

bool StreamsResult(const tSourceItem& Item, const tJobSettings& Settings) {
  return (Item.IsStdin || Settings.ToStdout) && !Settings.Check && !Settings.Diff &&
         !Settings.Verify;
}

tJobResult RunFileJob(const tSourceItem& Item, const tJobSettings& Settings,
                      const tProgressFn& Progress, const tRunHooks& Hooks, tRunSpares& Spares) {
  tJobResult R;
  if (!Item.Error.empty()) {
    R.Error = Item.Error;
    return R;
  }
  try {
    if (Item.IsStdin || Settings.Check || Settings.Diff || Settings.ToStdout)
      RunInMemory(Item, Settings, Spares, R);
    else
      RunInPlace(Item, Settings, Progress, Hooks, Spares, R);
  } catch (const std::exception& E) {
    R.Error = FailureMessage(E);
  }
  return R;
}

} // namespace trellin
