// The speed and memory targets that the benchmark's figures are held to.
#include "targets.h"

#include <cstdio>

namespace trellin::bench {

namespace {

// Records the benchmark's figures as they arrive and judges them against fixed limits at the end.
// Corpus and PerProcess keep the last figure given, while the other numeric recorders keep only
// the worst one, with a label saying where it arose. Print reads that state, so it belongs after
// the recording calls, and a figure still at its initial value gets no line.
constexpr double MB = 1024.0 * 1024.0;
constexpr double CorpusTarget = 150;     ///< MB/s on one core
constexpr double GrowthTarget = 1.25;    ///< ms/MB at the largest size over the smallest
constexpr double MemoryFactor = 6;       ///< peak <= 6 x input ...
constexpr double MemoryExtraMB = 20;     ///< ... + 20 MB
constexpr double FilterExtraMB = 8;      ///< filter mode's peak <= the file run's + 8 MB
constexpr double PerProcessTarget = 150; ///< MB/s over the largest files, one process each
constexpr double PtopTarget = 25;        ///< ... and that many times ptop's speed
constexpr double JobsBoundTarget = 1.3;  ///< -j N within 1.3 x the bound of whole files

// Format goes to printf as it is, so it must hold exactly two floating-point conversions, the
// figure first and the target second.
void PrintVerdict(bool Met, const char* Format, double A, double B, const std::string& Where) {
  std::printf("  [%s] ", Met ? "met" : "MISSED");
  std::printf(Format, A, B);
  if (!Where.empty())
    std::printf(" (%s)", Where.c_str());
  std::printf("\n");
}

} // namespace

void tTargets::Corpus(double MBPerSecond) {
  HaveCorpus = true;
  CorpusRate = MBPerSecond;
}

void tTargets::Growth(const std::string& Kind, double SmallMsPerMB, double LargeMsPerMB) {
  // With 8 ms/MB at the smallest size and 10 at the largest the ratio is 1.25, which still meets
  // the target.
  const double Ratio = LargeMsPerMB / SmallMsPerMB;
  if (Ratio > WorstGrowth) {
    WorstGrowth = Ratio;
    WorstGrowthKind = Kind;
  }
}

void tTargets::Skipped(const std::string& Kind) {
  SkippedKinds.push_back(Kind);
}

void tTargets::Memory(const std::string& Kind, std::size_t InputBytes, long PeakBytes) {
  // RunProgram returns 0 for a failed run, and a row measured without the program also holds 0.
  if (PeakBytes <= 0)
    return;
  // An input of 4 MB is allowed 6 x 4 + 20 = 44 MB, so a peak of 33 MB is stored as 0.75.
  const double Allowed = MemoryFactor * InputBytes + MemoryExtraMB * MB;
  if (PeakBytes / Allowed > WorstMemory) {
    WorstMemory = PeakBytes / Allowed;
    WorstMemoryKind = Kind + ", " + std::to_string(InputBytes >> 20) + " MB";
  }
}

void tTargets::FilterMemory(const std::string& Kind, std::size_t InputBytes, long FilePeak,
                            long FilterPeak) {
  if (FilePeak <= 0 || FilterPeak <= 0)
    return;
  // The difference can be negative; the start value of -1e9 lets such a result be recorded too.
  if (FilterPeak - FilePeak > WorstFilterExtra) {
    WorstFilterExtra = static_cast<double>(FilterPeak - FilePeak);
    WorstFilterKind = Kind + ", " + std::to_string(InputBytes >> 20) + " MB";
  }
}

void tTargets::PerProcess(double MBPerSecond, double TimesPtop) {
  PerProcessRate = MBPerSecond;
  PerProcessTimesPtop = TimesPtop;
}

void tTargets::Jobs(unsigned Jobs, double OverBound) {
  // One job is its own baseline: its ratio cannot exceed 1 and says nothing about scaling.
  if (Jobs > 1 && OverBound > WorstJobs) {
    WorstJobs = OverBound;
    WorstJobsCount = Jobs;
  }
}

void tTargets::Print() const {
  std::printf("\ntargets:\n");
  if (HaveCorpus)
    PrintVerdict(CorpusRate >= CorpusTarget, "corpus on one core: %.1f MB/s (target >= %.0f)",
                 CorpusRate, CorpusTarget, "");
  if (PerProcessRate > 0) {
    PrintVerdict(PerProcessRate >= PerProcessTarget,
                 "largest files, one process each: %.1f MB/s (target >= %.0f)", PerProcessRate,
                 PerProcessTarget, "");
    if (PerProcessTimesPtop > 0)
      PrintVerdict(PerProcessTimesPtop >= PtopTarget,
                   "largest files, one process each: %.1f x ptop's speed (target >= %.0f)",
                   PerProcessTimesPtop, PtopTarget, "");
  }
  // A skipped kind never reaches Growth, so its steepness is missing from the ratio; one such kind
  // is enough to miss the target.
  if (!WorstGrowthKind.empty())
    PrintVerdict(WorstGrowth <= GrowthTarget && SkippedKinds.empty(),
                 "worst growth of ms/MB: %.2f (target <= %.2f)", WorstGrowth, GrowthTarget,
                 WorstGrowthKind);
  for (const std::string& Kind : SkippedKinds)
    std::printf("  [MISSED] %s: larger sizes skipped, a run took too long\n", Kind.c_str());
  // The figure is already a share of the allowance, hence the limit of 1. The 6 and 20 in the text
  // must follow MemoryFactor and MemoryExtraMB.
  if (!WorstMemoryKind.empty())
    PrintVerdict(WorstMemory <= 1, "worst peak memory: %.2f of 6 x input + 20 MB (target <= %.0f)",
                 WorstMemory, 1.0, WorstMemoryKind);
  if (!WorstFilterKind.empty())
    PrintVerdict(WorstFilterExtra <= FilterExtraMB * MB,
                 "worst filter-mode or --verify peak over the file run's: %.1f MB (target <= %.0f)",
                 WorstFilterExtra / MB, FilterExtraMB, WorstFilterKind);
  if (WorstJobsCount > 0)
    PrintVerdict(WorstJobs <= JobsBoundTarget,
                 "worst -j time: %.2f x the bound of whole files (target <= %.1f)", WorstJobs,
                 JobsBoundTarget, "-j " + std::to_string(WorstJobsCount));
}

} // namespace trellin::bench
