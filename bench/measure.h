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

/// A figure of a few milliseconds is mostly noise on a shared machine: short
/// work is run until its timed runs add up to this, MaxRuns times at most.
constexpr double MinTimedSeconds = 0.5;
constexpr int MaxRuns = 50;

/// Runs Setup (untimed) and then Work (timed) Runs times, and more often
/// while the timed runs add up to less than MinTimedSeconds.
tTimes TimeRuns(int Runs, const std::function<void()>& Setup, const std::function<void()>& Work);

/// Runs a program to its end with standard output sent to /dev/null; returns
/// its peak resident set in bytes, or 0 when it failed.
long RunProgram(const std::vector<std::string>& Argv);

/// Runs a program to its end with standard output sent to /dev/null, as a
/// user's shell would: no copy of the benchmark in between, for timing.
/// Whether it exited with 0.
bool RunQuietly(const std::vector<std::string>& Argv);

/// The benchmark's side of RunProgram: with the arguments "--peak-of PROGRAM
/// ARGS..." runs the program, prints its peak and returns true; otherwise
/// returns false.
bool RunPeakOf(int Argc, char** Argv);

} // namespace trellin::bench
