// The shipped formatter: the reformat run itself.
#include "cli/formatter_seam.h"

namespace trellin {

tFormatter StandardFormatter() {
  return {[](std::string Source, const tRunOptions& Options) {
            return ReformatTakenText(std::move(Source), Options);
          },
          [](const std::string& Name, const tRunOptions& Options, const tProgressFn& Progress,
             const tRunHooks& Hooks) { ReformatFile(Name, Options, Progress, Hooks); },
          [](std::string Source, const tRunOptions& Options, int Fd) {
            ReformatTakenTextTo(std::move(Source), Options, Fd);
          },
          [](std::string Source, const tRunOptions& Options, std::string_view Expected) {
            return ReformatTakenTextMatches(std::move(Source), Options, Expected);
          }};
}

} // namespace trellin
