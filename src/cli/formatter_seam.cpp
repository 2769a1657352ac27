// The shipped formatter: the reformat run itself.
#include "cli/formatter_seam.h"

namespace trellin {

tFormatter StandardFormatter() {
  return {[](std::string_view Source, const tRunOptions& Options) {
            return ReformatText(Source, Options);
          },
          [](const std::string& Name, const tRunOptions& Options, const tProgressFn& Progress) {
            ReformatFile(Name, Options, Progress);
          }};
}

} // namespace trellin
