// The driver of the command line: parses the options, collects the files,
// runs them on the job pool and prints what each one gave, in file order.
#include "cli/command_line_run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/freed_memory.h"
#include "app/interrupt_cleanup.h"
#include "base/io_error.h"
#include "cli/backup_chains.h"
#include "cli/chain_order.h"
#include "cli/command_line_options.h"
#include "cli/file_job.h"
#include "cli/job_pool.h"
#include "cli/progress_line.h"
#include "cli/repeated_files.h"
#include "cli/source_files.h"

namespace trellin {

namespace {

void PrintError(const std::string& Name, const std::string& Message) {
  std::fflush(stdout); // what was listed before the error comes first
  std::fprintf(stderr, "trellin: %s: %s\n", Name.c_str(), Message.c_str());
}

bool WritesStandardOutput(const tCliOptions& O, const std::vector<tSourceItem>& Items) {
  if (O.ToStdout)
    return true;
  for (const tSourceItem& Item : Items)
    if (Item.IsStdin)
      return true;
  return false;
}

/// The threads that a batch's steps may use at once: no more runs than an
/// interrupt can clean up after.
unsigned ThreadsFor(const tCliOptions& O) {
  return std::min(O.Jobs ? O.Jobs : std::thread::hardware_concurrency(), MaxGuardedRuns);
}

/// The inputs of a call; in place, a file named twice is reformatted once.
std::vector<tSourceItem> CollectInputs(const tCliOptions& O) {
  std::vector<tSourceItem> Items = CollectSources(O.Paths, O.Recursive, ThreadsFor(O));
  if (!O.Check && !O.Diff && !O.ToStdout)
    DropRepeatedFiles(Items);
  return Items;
}

/// One batch: the files, their results, and the outcome that decides the
/// exit status.
class tBatch {
public:
  tBatch(const tCliOptions& O, const tFormatter& Formatter)
      : Options(O), Items(CollectInputs(O)), Results(Items.size()),
        Progress(stderr, !O.Quiet && isatty(STDERR_FILENO) && !WritesStandardOutput(O, Items),
                 Items.size()) {
    Settings = {O.Run, O.Check, O.ToStdout, O.Verify, &Formatter, O.Diff, ColorsFor(O.Color)};
  }

  int Run(const std::function<void()>& WorkerStart) {
    // A single input runs on this thread whatever the count of cores, and so
    // do streamed results, each written in file order as it is made.
    const unsigned Jobs = Items.size() <= 1 || StreamsAny() ? 1 : ThreadsFor(Options);
    auto Chains = BackupChains(Items, !Options.Check && !Options.Diff && !Options.ToStdout);
    if (Jobs > 1) {
      LargestChainsFirst(Chains, FileSizes(Items));
      // The workers' first files run side by side: what they free stays for
      // the next ones from the start, and blocks up to the heap's bound come
      // from each worker's arena.
      KeepFreedMemory();
    }
    // Each worker's storage lives as long as its work: its next file reuses
    // what its last one left.
    std::vector<tRunSpares> Spares(WorkerCount(Jobs, Chains));
    RunJobChains(
        Items.size(), Chains, Jobs,
        [this, &Spares](std::size_t N, std::size_t W) { Work(N, Spares[W]); },
        [this](std::size_t N) { Report(N); }, [&Spares](std::size_t W) { Spares[W] = {}; },
        WorkerStart);
    Progress.Clear();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      PrintError("<stdout>", IoErrorMessage(errno));
      Failed = true;
    }
    return Failed ? ExitError : WouldChange ? ExitWouldChange : ExitOk;
  }

private:
  bool StreamsAny() const {
    for (const tSourceItem& Item : Items)
      if (StreamsResult(Item, Settings))
        return true;
    return false;
  }

  void Work(std::size_t N, tRunSpares& Spares) {
    const std::string Path = DisplayName(Items[N]);
    Progress.Update(Path, "");
    tProgressFn OnProgress;
    if (Progress.Enabled())
      OnProgress = [this, &Path](const std::string& Msg) { Progress.Update(Path, Msg); };
    tRunHooks Hooks;
    Hooks.Notice = [this](const std::string& Msg) {
      Progress.Clear();
      std::fprintf(stderr, "trellin: %s\n", Msg.c_str());
    };
    Results[N] = RunFileJob(Items[N], Settings, OnProgress, Hooks, Spares);
    Progress.FileDone();
  }

  // Called in file order, one at a time; the result's memory is let go here.
  void Report(std::size_t N) {
    tJobResult R = std::move(Results[N]);
    Results[N] = {};
    if (!R.Error.empty()) {
      Progress.Clear();
      PrintError(DisplayName(Items[N]), R.Error);
      Failed = true;
    } else if (R.WouldChange) {
      Progress.Clear();
      if (Options.Diff)
        WriteSpilled(N, *R.Spilled);
      else
        std::printf("%s\n", DisplayName(Items[N]).c_str());
      WouldChange = true;
    } else if (R.Spilled) {
      WriteSpilled(N, *R.Spilled);
    }
  }

  void WriteSpilled(std::size_t N, const tSpillFile& Spilled) {
    try {
      Spilled.CopyTo(stdout);
    } catch (const std::exception& E) {
      PrintError(DisplayName(Items[N]), FailureMessage(E));
      Failed = true;
    }
  }

  const tCliOptions& Options;
  std::vector<tSourceItem> Items;
  std::vector<tJobResult> Results;
  tJobSettings Settings;
  tProgressLine Progress;
  bool Failed = false;
  bool WouldChange = false;
};

void PrintText(std::string_view Text) {
  std::fwrite(Text.data(), 1, Text.size(), stdout);
}

} // namespace

int RunCommandLine(int argc, char** argv, const tFormatter& Formatter,
                   const std::function<void()>& WorkerStart) {
  const std::vector<std::string_view> Args(argv + 1, argv + argc);
  tCliOptions Options;
  try {
    Options = ParseCommandLine(Args);
  } catch (const EUsageError& E) {
    std::fprintf(stderr, "trellin: %s\n%.*s\n", E.what(), static_cast<int>(UsageLine().size()),
                 UsageLine().data());
    return ExitError;
  }
  if (Options.Help) {
    PrintText(HelpText());
    return ExitOk;
  }
  if (Options.Version) {
    PrintText(VersionText());
    PrintText("\n");
    return ExitOk;
  }
  return tBatch(Options, Formatter).Run(WorkerStart);
}

} // namespace trellin
