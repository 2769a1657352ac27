// The speed and memory targets that the benchmark's figures are held to.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace trellin::bench {

/// Collects the figures that the targets speak of while the table is
/// printed, and prints one verdict per target at the end.
class tTargets {
public:
  /// Throughput of the whole run over the corpus on one core, in MB/s.
  void Corpus(double MBPerSecond);
  /// Median time per MB of one input kind at its smallest and largest size.
  void Growth(const std::string& Kind, double SmallMsPerMB, double LargeMsPerMB);
  /// A kind whose larger sizes were skipped because a run took too long.
  void Skipped(const std::string& Kind);
  /// Peak resident set of one run on an input of InputBytes.
  void Memory(const std::string& Kind, std::size_t InputBytes, long PeakBytes);
  /// Peak resident set of filter mode (or of --verify) beside that of the
  /// file run.
  void FilterMemory(const std::string& Kind, std::size_t InputBytes, long FilePeak,
                    long FilterPeak);
  /// The largest corpus files, one process each: MB/s and the times of
  /// ptop's time (0 when ptop was not run).
  void PerProcess(double MBPerSecond, double TimesPtop);
  /// The time of Jobs parallel jobs over the bound that whole files allow.
  void Jobs(unsigned Jobs, double OverBound);

  void Print() const;

private:
  double WorstGrowth = 0;
  std::string WorstGrowthKind;
  double WorstMemory = 0; ///< peak over the allowance
  std::string WorstMemoryKind;
  double WorstFilterExtra = -1e9; ///< filter peak less the file run's, bytes
  std::string WorstFilterKind;
  double WorstJobs = 0; ///< time over the bound of whole files
  unsigned WorstJobsCount = 0;
  bool HaveCorpus = false;
  double CorpusRate = 0;
  double PerProcessRate = 0; ///< 0: not measured
  double PerProcessTimesPtop = 0;
  std::vector<std::string> SkippedKinds;
};

} // namespace trellin::bench
