// How the lines of a result end. The command line and the window choose it,
// and it travels down to the writer as a value.
#pragma once

#include <cstdint>

namespace trellin {

enum class tLineEnd : std::uint8_t { CrLf, Lf };

} // namespace trellin
