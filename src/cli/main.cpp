// The trellin executable: runs the command line with the real formatter.
#include "cli/command_line_run.h"

int main(int argc, char** argv) {
  return trellin::RunCommandLine(argc, argv, trellin::StandardFormatter());
}
