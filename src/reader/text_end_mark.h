// The byte at which a reader ends a source text, as the compilers of its
// time did: Ctrl-Z. The bytes after it stay the file's.
#pragma once

namespace trellin {

inline constexpr char TextEndMark = 26;

} // namespace trellin
