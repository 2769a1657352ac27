// The trellin executable: runs the command line with the real formatter.
#include "cli/command_line_run.h"
#include "cli/process_heap.h"

int main(int argc, char** argv) {
  trellin::PrepareProcessHeap();
  return trellin::RunCommandLine(argc, argv, trellin::StandardFormatter(),
                                 trellin::PrepareThreadHeap);
}
