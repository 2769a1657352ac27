// File names as messages show them.
#pragma once

#include <string>
#include <string_view>

namespace trellin {

/// Name with its control characters escaped (\n, \t, \r, \xHH), so that a
/// name never breaks a message or a list of names into two lines.
std::string ShownName(std::string_view Name);

} // namespace trellin
