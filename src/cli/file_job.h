// What happens to one input of a batch: reformatted in place, checked,
// diffed, or reformatted to standard output, each optionally verified.
#pragma once

#include <memory>
#include <string>

#include "cli/diff_colors.h"
#include "cli/formatter_seam.h"
#include "cli/source_files.h"
#include "cli/spill_file.h"

namespace trellin {

struct tJobSettings {
  tRunOptions Run;
  bool Check = false;
  bool ToStdout = false;
  bool Verify = false;
  const tFormatter* Formatter = nullptr;
  bool Diff = false; ///< a file that would change gives its diff
  tDiffColors Colors;
};

struct tJobResult {
  std::string Error;        ///< why the input failed; empty when it did not
  bool WouldChange = false; ///< --check, --diff: reformatting changes the text
  /// What goes to standard output once the results before it are out: a
  /// verified result, or a diff; none when the result was streamed.
  std::unique_ptr<tSpillFile> Spilled;
};

/// Whether Item's result goes to standard output as it is made, never held:
/// filter mode without a comparison.
bool StreamsResult(const tSourceItem& Item, const tJobSettings& Settings);

/// Runs one input; every failure ends up in Error, nothing is thrown.
/// Progress receives the run's progress texts of an in-place run, Hooks its
/// notices; Spares are the storage of the worker that runs it.
tJobResult RunFileJob(const tSourceItem& Item, const tJobSettings& Settings,
                      const tProgressFn& Progress, const tRunHooks& Hooks, tRunSpares& Spares);

} // namespace trellin
