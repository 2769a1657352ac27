// The check of --verify: does a reformatted text hold the source's program?
#pragma once

#include <string>
#include <string_view>

#include "app/reformat_run.h"

namespace trellin {

/// Empty when Result holds the same program as Source; otherwise the reason,
/// naming the first token that differs and its lines.
std::string VerifyResult(std::string_view Source, std::string_view Result,
                         const tRunOptions& Options);

} // namespace trellin
