// Trellin's benchmark: throughput, growth with input size, the ratio to the
// cost of copying the file, peak memory, and the speed-up of parallel jobs.
// Usage: trellin_bench [--runs N] [--quick] [--budget SECONDS] [--trellin PATH] [--only NAME]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/file_steps.h"
#include "app/reformat_run.h"
#include "generators.h"
#include "measure.h"
#include "parser/run_spares.h"
#include "targets.h"

namespace fs = std::filesystem;
using namespace trellin::bench;

namespace {

constexpr double MB = 1024.0 * 1024.0;

struct tSettings {
  int Runs = 3;
  std::vector<std::size_t> SizesMB{1, 4, 16, 64};
  /// A kind whose run takes longer than this at one size is not run at the
  /// larger ones: growth that steep shows already, and would take hours.
  double BudgetSeconds = 30;
  fs::path Trellin;
  /// Measure only the rows whose name holds this text ("fpc sources" is the
  /// corpus, "largest" its largest files one process each, "jobs" the -j
  /// figures); empty: all of them.
  std::string Only;

  bool Wanted(std::string_view Name) const { return Name.find(Only) != std::string_view::npos; }
};

/// One row's figures.
struct tRow {
  double MedianSeconds = 0;
  double MsPerMB = 0;
  long Peak = 0;
  long FilterPeak = 0; ///< the larger of the --stdout and the standard-input peaks
  long VerifyPeak = 0; ///< the larger of the file run's and --stdout's with --verify
};

/// The run's own whole-file read, so that the floor reads as the run does.
std::string ReadAll(const fs::path& Path) {
  return trellin::ReadFileText(Path.string());
}

void WriteAll(const fs::path& Path, const std::string& Text) {
  std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
}

/// A set of source files that each timed run reformats afresh.
struct tWorkSet {
  std::vector<fs::path> Paths;
  std::vector<std::string> Texts;
  std::size_t Bytes = 0;

  void Add(const fs::path& Path, std::string Text) {
    Bytes += Text.size();
    Paths.push_back(Path);
    Texts.push_back(std::move(Text));
  }
  /// Writes the sources back, removes what the runs before left (backups,
  /// copies), and waits until all of it is on the disk: each timed run starts
  /// as a first run on the tree would, and neither the write-back of the
  /// restored sources nor the file system's freeing of removed files' blocks
  /// falls into it.
  void Restore() const {
    for (std::size_t I = 0; I < Paths.size(); ++I) {
      WriteAll(Paths[I], Texts[I]);
      for (const char* Left : {".BAK", ".copy"}) {
        std::error_code Ignored;
        fs::remove(fs::path(Paths[I]).replace_extension(Left), Ignored);
      }
    }
    ::sync();
  }
  /// One batch, as one worker of the command line runs it: each run leaves
  /// its storage for the next.
  void Reformat() const {
    trellin::tRunSpares Spares;
    for (const auto& Path : Paths)
      trellin::ReformatFile(Path.string(), {}, {}, {}, &Spares);
  }
  /// Reading and writing the same bytes in the same process: the floor.
  void Copy() const {
    for (const auto& Path : Paths)
      WriteAll(fs::path(Path).replace_extension(".copy"), ReadAll(Path));
  }
};

void PrintHeader() {
  std::printf("%-30s %7s %10s %10s %9s %8s %8s %9s %7s %10s %9s %10s\n", "input", "MB", "min ms",
              "median ms", "MB/s", "ms/MB", "x floor", "peak MB", "x size", "stdout MB", "stdin MB",
              "verify MB");
}

/// One row of the table.
tRow MeasureRow(const std::string& Name, const tWorkSet& Set, const tSettings& S, bool Memory) {
  const auto Run = TimeRuns(
      S.Runs, [&] { Set.Restore(); }, [&] { Set.Reformat(); });
  const auto Floor = TimeRuns(
      S.Runs, [&] { Set.Restore(); }, [&] { Set.Copy(); });
  const double Size = Set.Bytes / MB;
  // The file run and both ways into filter mode, each streaming its result.
  long Peak = 0, StdoutPeak = 0, StdinPeak = 0, VerifyPeak = 0;
  if (Memory && !S.Trellin.empty()) {
    const std::string Path = Set.Paths.front().string();
    Set.Restore();
    Peak = RunProgram({S.Trellin.string(), "-q", Path});
    Set.Restore();
    StdoutPeak = RunProgram({S.Trellin.string(), "--stdout", Path});
    StdinPeak = RunProgram({"/bin/sh", "-c", "exec \"$0\" - <\"$1\"", S.Trellin.string(), Path});
    VerifyPeak = RunProgram({S.Trellin.string(), "--verify", "--stdout", Path});
    Set.Restore();
    VerifyPeak = std::max(VerifyPeak, RunProgram({S.Trellin.string(), "-q", "--verify", Path}));
  }
  std::printf("%-30s %7.1f %10.1f %10.1f %9.1f %8.2f %8.2f %9.1f %7.2f %10.1f %9.1f %10.1f\n",
              Name.c_str(), Size, Run.Min * 1e3, Run.Median * 1e3, Size / Run.Median,
              Run.Median * 1e3 / Size, Run.Median / Floor.Median, Peak / MB, Peak / MB / Size,
              StdoutPeak / MB, StdinPeak / MB, VerifyPeak / MB);
  return {Run.Median, Run.Median * 1e3 / Size, Peak, std::max(StdoutPeak, StdinPeak), VerifyPeak};
}

/// The fpc sources without // comments, copied under Dir with their
/// directories and names, so that parallel jobs see a real tree's layout
/// rather than one directory whose every rename and create they share.
tWorkSet CorpusSet(const fs::path& Dir) {
  const fs::path Root = "/usr/share/fpcsrc/3.2.2";
  tWorkSet Set;
  fs::create_directories(Dir);
  for (const auto& Entry : fs::recursive_directory_iterator(Root)) {
    const auto Ext = Entry.path().extension();
    if (!Entry.is_regular_file() || (Ext != ".pas" && Ext != ".pp"))
      continue;
    std::string Text = ReadAll(Entry.path());
    if (Text.find("//") != std::string::npos)
      continue;
    const fs::path Copy = Dir / Entry.path().lexically_relative(Root);
    fs::create_directories(Copy.parent_path());
    Set.Add(Copy, std::move(Text));
  }
  return Set;
}

void MeasureKind(const tInputKind& Kind, const fs::path& Dir, const tSettings& S,
                 tTargets& Targets) {
  std::vector<double> PerMB;
  for (std::size_t Size : S.SizesMB) {
    tWorkSet Set;
    Set.Add(Dir / "input.pas", Kind.Make(Size << 20));
    const tRow Row = MeasureRow(Kind.Name, Set, S, true);
    PerMB.push_back(Row.MsPerMB);
    const long OtherPeak = std::max(Row.FilterPeak, Row.VerifyPeak);
    Targets.Memory(Kind.Name, Set.Bytes, std::max(Row.Peak, OtherPeak));
    Targets.FilterMemory(Kind.Name, Set.Bytes, Row.Peak, OtherPeak);
    if (Row.MedianSeconds > S.BudgetSeconds && Size != S.SizesMB.back()) {
      std::printf("%-30s larger sizes skipped: %.0f s over the budget of %.0f s\n", "",
                  Row.MedianSeconds, S.BudgetSeconds);
      Targets.Skipped(Kind.Name);
      return;
    }
  }
  std::printf("%-30s growth of ms/MB from %zu to %zu MB: %.2f\n", "", S.SizesMB.front(),
              S.SizesMB.back(), PerMB.back() / PerMB.front());
  Targets.Growth(Kind.Name, PerMB.front(), PerMB.back());
}

/// The Count largest files of Corpus, copied under Dir.
tWorkSet LargestSet(const tWorkSet& Corpus, const fs::path& Dir, std::size_t Count) {
  std::vector<std::size_t> Order(Corpus.Paths.size());
  for (std::size_t I = 0; I < Order.size(); ++I)
    Order[I] = I;
  Count = std::min(Count, Order.size());
  std::partial_sort(Order.begin(), Order.begin() + Count, Order.end(),
                    [&](std::size_t A, std::size_t B) {
                      return Corpus.Texts[A].size() > Corpus.Texts[B].size();
                    });
  tWorkSet Set;
  fs::create_directories(Dir);
  for (std::size_t I = 0; I < Count; ++I)
    // Numbered: two directories of the corpus may hold the same name.
    Set.Add(Dir / (std::to_string(I) + "-" + Corpus.Paths[Order[I]].filename().string()),
            Corpus.Texts[Order[I]]);
  return Set;
}

/// The time of running Program on each file of Set, one process a file, as
/// a user's loop would; Args come before the file's name, Result after it.
tTimes TimeEachFile(const tWorkSet& Set, const tSettings& S,
                    const std::vector<std::string>& Program, bool WithResult) {
  return TimeRuns(
      S.Runs, [&] { Set.Restore(); },
      [&] {
        for (const auto& Path : Set.Paths) {
          std::vector<std::string> Argv = Program;
          Argv.push_back(Path.string());
          if (WithResult)
            Argv.push_back(fs::path(Path).replace_extension(".copy").string());
          RunQuietly(Argv);
        }
      });
}

/// The largest files, one process each, beside ptop on the same files.
void MeasurePerProcess(const tWorkSet& Set, const tSettings& S, tTargets& Targets) {
  if (S.Trellin.empty() || Set.Paths.empty())
    return;
  const tTimes Own = TimeEachFile(Set, S, {S.Trellin.string(), "-q"}, false);
  const fs::path Ptop = "/usr/bin/ptop";
  const tTimes Other = fs::exists(Ptop) ? TimeEachFile(Set, S, {Ptop.string()}, true) : tTimes{};
  const double Size = Set.Bytes / MB;
  std::printf("%-30s %7.1f %10.1f %10.1f %9.1f %8.2f   ptop: median %.1f ms, %.1f x\n",
              ("largest " + std::to_string(Set.Paths.size()) + ", one process each").c_str(), Size,
              Own.Min * 1e3, Own.Median * 1e3, Size / Own.Median, Own.Median * 1e3 / Size,
              Other.Median * 1e3, Other.Median / Own.Median);
  Targets.PerProcess(Size / Own.Median, Other.Median / Own.Median);
}

/// The wall time of "trellin -q -r -j Jobs" on Dir, with Mode in front of
/// the paths; each run sees the sources as they were. A mode that writes
/// nothing needs them restored only once.
tTimes TimeJobs(const tWorkSet& Corpus, const fs::path& Dir, const tSettings& S, unsigned Jobs,
                const std::string& Mode) {
  std::vector<std::string> Argv = {S.Trellin.string(), "-q", "-r", "-j", std::to_string(Jobs)};
  if (!Mode.empty()) {
    Argv.push_back(Mode);
    Corpus.Restore();
  }
  Argv.push_back(Dir.string());
  const auto Setup = [&] {
    if (Mode.empty())
      Corpus.Restore();
  };
  return TimeRuns(S.Runs, Setup, [&] { RunQuietly(Argv); });
}

/// The -j rows, and beside each the same batch with --check, which writes
/// nothing: its scaling is the formatting's own, and what the file run adds
/// to it is the file steps'.
void MeasureJobs(const tWorkSet& Corpus, const tWorkSet& Largest, const fs::path& Dir,
                 const tSettings& S, tTargets& Targets) {
  if (S.Trellin.empty())
    return;
  const unsigned Cores = std::thread::hardware_concurrency();
  // No schedule of whole files ends before the largest file's own run.
  tWorkSet First;
  First.Add(Largest.Paths.front(), Largest.Texts.front());
  const double LargestFile = TimeEachFile(First, S, {S.Trellin.string(), "-q"}, false).Median;
  std::printf("\n%u cores; the largest file alone: %.1f ms; check: the same with --check\n"
              "%-10s %10s %10s %9s %10s %8s %10s %9s\n",
              Cores, LargestFile * 1e3, "jobs", "min ms", "median ms", "speed-up", "bound ms",
              "x bound", "check ms", "speed-up");
  double Single = 0;
  double SingleCheck = 0;
  for (unsigned Jobs = 1; Jobs <= Cores;
       Jobs = Jobs < Cores && Jobs * 2 > Cores ? Cores : Jobs * 2) {
    const tTimes T = TimeJobs(Corpus, Dir, S, Jobs, "");
    const tTimes Check = TimeJobs(Corpus, Dir, S, Jobs, "--check");
    if (Jobs == 1) {
      Single = T.Median;
      SingleCheck = Check.Median;
    }
    const double Bound = std::max(LargestFile, Single / Jobs);
    std::printf("%-10u %10.1f %10.1f %9.2f %10.1f %8.2f %10.1f %9.2f\n", Jobs, T.Min * 1e3,
                T.Median * 1e3, Single / T.Median, Bound * 1e3, T.Median / Bound,
                Check.Median * 1e3, SingleCheck / Check.Median);
    Targets.Jobs(Jobs, T.Median / Bound);
    if (Jobs == Cores)
      break;
  }
}

tSettings ParseArgs(int Argc, char** Argv) {
  tSettings S;
  S.Trellin = fs::canonical("/proc/self/exe").parent_path().parent_path() / "src/cli/trellin";
  for (int I = 1; I < Argc; ++I) {
    const std::string A = Argv[I];
    if (A == "--runs" && I + 1 < Argc)
      S.Runs = std::max(1, std::atoi(Argv[++I]));
    else if (A == "--quick")
      S.SizesMB = {1, 4};
    else if (A == "--budget" && I + 1 < Argc)
      S.BudgetSeconds = std::atof(Argv[++I]);
    else if (A == "--trellin" && I + 1 < Argc)
      S.Trellin = Argv[++I];
    else if (A == "--only" && I + 1 < Argc)
      S.Only = Argv[++I];
    else {
      std::fprintf(stderr, "usage: trellin_bench [--runs N] [--quick] [--budget SECONDS] "
                           "[--trellin PATH] [--only NAME]\n");
      std::exit(2);
    }
  }
  if (!fs::exists(S.Trellin))
    S.Trellin.clear();
  return S;
}

} // namespace

int main(int Argc, char** Argv) {
  if (RunPeakOf(Argc, Argv))
    return 0;
  const tSettings S = ParseArgs(Argc, Argv);
  // Rows appear as they are measured, also when the output is a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  tTargets Targets;
  char Template[] = "/tmp/trellin-bench-XXXXXX";
  const fs::path Dir = mkdtemp(Template);
  std::printf(
      "runs per figure: %d, and more while they add up to less than %.1f s;\n"
      "times are the whole run (read, scan, parse, format, write);\n"
      "x floor: median time over reading and writing the same bytes in this process;\n"
      "peak MB: resident set of one 'trellin FILE' process, which streams its result;\n"
      "stdout MB, stdin MB: the same for 'trellin --stdout FILE' and 'trellin - <FILE';\n"
      "verify MB: the larger of 'trellin --verify FILE' and 'trellin --verify --stdout FILE'.\n\n",
      S.Runs, MinTimedSeconds);
  PrintHeader();

  const bool WithCorpus = S.Wanted("fpc sources") || S.Wanted("largest") || S.Wanted("jobs");
  const tWorkSet Corpus = WithCorpus ? CorpusSet(Dir / "corpus") : tWorkSet();
  if (!Corpus.Paths.empty() && S.Wanted("fpc sources")) {
    const tRow Row = MeasureRow("fpc sources (" + std::to_string(Corpus.Paths.size()) + " files)",
                                Corpus, S, false);
    Targets.Corpus(Corpus.Bytes / MB / Row.MedianSeconds);
  }
  const tWorkSet Largest =
      Corpus.Paths.empty() ? tWorkSet() : LargestSet(Corpus, Dir / "largest", 20);
  if (S.Wanted("largest"))
    MeasurePerProcess(Largest, S, Targets);
  for (const auto& Kind : InputKinds())
    if (S.Wanted(Kind.Name))
      MeasureKind(Kind, Dir, S, Targets);

  if (!Corpus.Paths.empty() && S.Wanted("jobs"))
    MeasureJobs(Corpus, Largest, Dir / "corpus", S, Targets);
  Targets.Print();
  fs::remove_all(Dir);
}
