// Timing and memory figures for the benchmark.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trellin::bench {

struct tTimes {
  double Min = 0;    ///< seconds
  double Median = 0; ///< seconds
};

/// Runs Setup (untimed) and then Work (timed) Runs times.
tTimes TimeRuns(int Runs, const std::function<void()>& Setup, const std::function<void()>& Work);

/// Runs a program to its end with standard output sent to /dev/null; returns
/// its peak resident set in bytes, or 0 when it failed.
long RunProgram(const std::vector<std::string>& Argv);

/// The benchmark's side of RunProgram: with the arguments "--peak-of PROGRAM
/// ARGS..." runs the program, prints its peak and returns true; otherwise
/// returns false.
bool RunPeakOf(int Argc, char** Argv);

} // namespace trellin::bench
