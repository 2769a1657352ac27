// Reads standard input whole, for filter mode.
#pragma once

#include <string>

namespace trellin {

/// The bytes of standard input up to its end. Throws EInOutError.
std::string ReadStandardInput();

} // namespace trellin
