// The trellin command line: options, files, jobs, messages and exit status.
#pragma once

#include <functional>

#include "cli/formatter_seam.h"

namespace trellin {

/// Exit statuses of the command line.
constexpr int ExitOk = 0;
constexpr int ExitWouldChange = 1; ///< --check found files to reformat
constexpr int ExitError = 2;       ///< a usage error or a file that failed

/// Runs the command line with its arguments and returns the exit status.
/// WorkerStart, when given, is called first on each thread that a batch
/// starts for its files.
int RunCommandLine(int argc, char** argv, const tFormatter& Formatter,
                   const std::function<void()>& WorkerStart = {});

} // namespace trellin
