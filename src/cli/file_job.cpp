// Runs one input of a batch through the formatter.
#include "cli/file_job.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unistd.h>

#include "app/file_steps.h"
#include "base/io_error.h"
#include "cli/standard_input.h"
#include "cli/unified_diff.h"
#include "cli/verify_result.h"

namespace trellin {

namespace {

/// What the message of a failure adds when the output holds part of the
/// result, so that the user knows the text shown is cut short.
constexpr std::string_view PartWrittenNote = ", after part of the result was written";

/// The diff of a file that would change, which waits in a file for its turn
/// to be written.
void DiffToSpill(const tSourceItem& Item, const tJobSettings& S, std::string Before,
                 std::string After, tJobResult& R) {
  R.WouldChange = After != Before;
  if (!R.WouldChange)
    return;
  auto Diff = std::make_unique<tSpillFile>();
  UnifiedDiffTo(DisplayName(Item), Before, After, S.Colors,
                [&Diff](std::string_view Block) { Diff->Write(Block); });
  R.Spilled = std::move(Diff);
}

/// Check, diff and filter modes with verification: the source and the result
/// wait in files while they are compared, so that a refused result goes
/// nowhere and neither text is held twice.
void RunVerified(const tSourceItem& Item, const tJobSettings& S, std::string Source,
                 tRunSpares& Spares, tJobResult& R) {
  tSpillFile Kept;
  Kept.Write(Source);
  auto Made = std::make_unique<tSpillFile>();
  // A failure here leaves its part of the result in the waiting file, not
  // in the output: its message tells of no part written.
  S.Formatter->Stream(std::move(Source), S.Run, Made->Fd(), Spares);
  R.Error = VerifyResult(Kept.Fd(), Made->Fd(), S.Run);
  if (!R.Error.empty())
    return;
  if (S.Check) {
    R.WouldChange = !Made->Holds(Kept.ReadAll());
  } else if (S.Diff) {
    DiffToSpill(Item, S, Kept.ReadAll(), Made->ReadAll(), R);
  } else {
    R.Spilled = std::move(Made);
  }
}

/// Check, diff and filter modes: no file is written; the result is streamed
/// or, to be compared with the source, made in memory.
void RunInMemory(const tSourceItem& Item, const tJobSettings& S, tRunSpares& Spares,
                 tJobResult& R) {
  std::string Source = Item.IsStdin ? ReadStandardInput() : ReadFileText(Item.Path, &Spares.Text);
  if (S.Verify)
    return RunVerified(Item, S, std::move(Source), Spares, R);
  if (StreamsResult(Item, S)) {
    std::fflush(stdout); // what an earlier result left in the stream's buffer goes first
    try {
      S.Formatter->Stream(std::move(Source), S.Run, STDOUT_FILENO, Spares);
    } catch (const EPartlyWritten& E) {
      R.Error = FailureMessage(E).append(PartWrittenNote);
    }
    return;
  }
  if (S.Check) {
    R.WouldChange = !S.Formatter->Matches(std::string(Source), S.Run, Source, Spares);
    return;
  }
  std::string Result = S.Formatter->Text(std::string(Source), S.Run, Spares);
  DiffToSpill(Item, S, std::move(Source), std::move(Result), R);
}

/// The reformat run on the file. With verification the result file, once
/// complete, is compared with the source before either is renamed: a
/// refused result is removed with the run, and the file stays as it was.
void RunInPlace(const tSourceItem& Item, const tJobSettings& S, const tProgressFn& Progress,
                const tRunHooks& Hooks, tRunSpares& Spares) {
  tRunOptions Run = S.Run;
  Run.FollowLink = !Item.FromTree;
  tRunHooks Checked = Hooks;
  if (S.Verify)
    Checked.CheckResult = [&Run](int SourceFd, int ResultFd) {
      if (std::string Refusal = VerifyResult(SourceFd, ResultFd, Run); !Refusal.empty())
        throw std::runtime_error(Refusal);
    };
  S.Formatter->File(Item.Path, Run, Progress, Checked, Spares);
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
      RunInPlace(Item, Settings, Progress, Hooks, Spares);
  } catch (const std::exception& E) {
    R.Error = FailureMessage(E);
  }
  return R;
}

} // namespace trellin
