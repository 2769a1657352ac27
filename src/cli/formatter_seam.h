// The formatting functions the command line calls, gathered in one place so
// that a test build can put a deliberately broken formatter in their stead.
#pragma once

#include <functional>
#include <string>

#include "app/reformat_run.h"

namespace trellin {

/// Each function takes the spare storage of the worker that calls it, and
/// leaves its own there for the worker's next job.
struct tFormatter {
  /// Reformats a text in memory (check, verify and filter modes); the
  /// source is the formatter's to keep.
  std::function<std::string(std::string Source, const tRunOptions& Options, tRunSpares& Spares)>
      Text;
  /// Reformats a file in place, leaving its backup beside it.
  std::function<void(const std::string& Name, const tRunOptions& Options,
                     const tProgressFn& Progress, const tRunHooks& Hooks, tRunSpares& Spares)>
      File;
  /// Reformats a text to the open descriptor Fd as the result is made
  /// (filter mode); the source is the formatter's to keep.
  std::function<void(std::string Source, const tRunOptions& Options, int Fd, tRunSpares& Spares)>
      Stream;
  /// Whether a text reformats to Expected (--check), without holding the
  /// result; the source is the formatter's to keep.
  std::function<bool(std::string Source, const tRunOptions& Options, std::string_view Expected,
                     tRunSpares& Spares)>
      Matches;
};

/// ReformatTakenText, ReformatFile, ReformatTakenTextTo and
/// ReformatTakenTextMatches themselves.
tFormatter StandardFormatter();

} // namespace trellin
