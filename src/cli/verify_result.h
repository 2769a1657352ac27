// The check of --verify: does a reformatted text hold the source's program?
#pragma once

#include <string>

#include "app/reformat_run.h"

namespace trellin {

/// Empty when the file open as ResultFd holds the same program as the one
/// open as SourceFd, both read from their start a piece at a time;
/// otherwise the reason, naming the first token that differs and its lines.
/// Throws EInOutError.
std::string VerifyResult(int SourceFd, int ResultFd, const tRunOptions& Options);

} // namespace trellin
