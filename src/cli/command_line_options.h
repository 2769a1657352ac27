// The options of the trellin command line and their parser.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/reformat_run.h"

namespace trellin {

/// When --diff colours its lines.
enum class tColorMode { Auto, Always, Never };

struct tCliOptions {
  std::vector<std::string> Paths; ///< "-" stands for standard input
  tRunOptions Run;
  bool Recursive = false;
  bool Check = false;    ///< write nothing, list the files that would change
  bool ToStdout = false; ///< write the results to standard output
  bool Diff = false;     ///< write nothing, print how each file would change
  bool Verify = false;   ///< refuse a result that is not the same program
  bool Quiet = false;
  unsigned Jobs = 0; ///< 0: one per core
  tColorMode Color = tColorMode::Auto;
  bool Help = false;
  bool Version = false;
};

/// A mistake in the arguments; its text is shown before the usage line.
class EUsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Parses the arguments after the program's name. Throws EUsageError.
tCliOptions ParseCommandLine(std::span<const std::string_view> Args);

std::string_view UsageLine();
std::string_view HelpText();
std::string_view VersionText();

} // namespace trellin
