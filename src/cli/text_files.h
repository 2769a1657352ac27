// Reads a whole source into memory, from a file or from standard input.
#pragma once

#include <string>

namespace trellin {

/// The bytes of the file Name. Throws EInOutError.
std::string ReadFileText(const std::string& Name);
/// The bytes of standard input up to its end. Throws EInOutError.
std::string ReadStandardInput();

} // namespace trellin
