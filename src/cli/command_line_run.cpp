// The driver of the command line: reformats every file named.
#include "cli/command_line_run.h"

#include <iostream>

#include "app/io_error.h"

namespace trellin {

int RunCommandLine(int argc, char** argv, const tFormatter& Formatter) {
  if (argc < 2) {
    std::cerr << "usage: trellin [OPTIONS] PATH...\n";
    return ExitError;
  }
  int Status = ExitOk;
  for (int I = 1; I < argc; ++I) {
    try {
      Formatter.File(argv[I], tRunOptions{}, {});
    } catch (const EInOutError& E) {
      std::cerr << "trellin: " << argv[I] << ": " << E.what() << '\n';
      Status = ExitError;
    }
  }
  return Status;
}

} // namespace trellin
