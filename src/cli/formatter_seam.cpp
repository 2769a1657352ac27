// The shipped formatter: the reformat run itself.
#include "cli/formatter_seam.h"

namespace trellin {

tFormatter StandardFormatter() {
  // The lambdas fill tFormatter's fields by position, so they must keep the order Text, File,
  // Stream, Matches.
  return {[](std::string Source, const tRunOptions& Options, tRunSpares& Spares) {
            return ReformatTakenText(std::move(Source), Options, &Spares);
          },
          [](const std::string& Name, const tRunOptions& Options, const tProgressFn& Progress,
             const tRunHooks& Hooks,
             tRunSpares& Spares) { ReformatFile(Name, Options, Progress, Hooks, &Spares); },
          [](std::string Source, const tRunOptions& Options, int Fd, tRunSpares& Spares) {
            ReformatTakenTextTo(std::move(Source), Options, Fd, &Spares);
          },
          [](std::string Source, const tRunOptions& Options, std::string_view Expected,
             tRunSpares& Spares) {
            // Expected is only a view: the caller's text must outlive the call and be separate
            // from the moved Source, which is why RunInMemory passes a copy as Source.
            return ReformatTakenTextMatches(std::move(Source), Options, Expected, &Spares);
          }};
}

} // namespace trellin
