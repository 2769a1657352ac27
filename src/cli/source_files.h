// The list of inputs of one call: the files named, and the Pascal sources
// found under the directories named, in a stable order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace trellin {

/// A source file as its lookup found it while the inputs were collected.
struct tFoundFile {
  dev_t Dev = 0;
  ino_t Ino = 0;
  std::uintmax_t Size = 0;
  /// The directory that holds it, where a tree walk read it (DirIno 0:
  /// not known).
  dev_t DirDev = 0;
  ino_t DirIno = 0;
};

struct tSourceItem {
  std::string Path;      ///< as given or found; "-" for standard input
  std::string Error;     ///< set when the path cannot be used
  bool IsStdin = false;  ///< "-": read standard input, write standard output
  bool FromTree = false; ///< found in a tree walk, so never through a link
  /// The regular file at Path (a link named followed), none where it did
  /// not look up as one.
  std::optional<tFoundFile> Found = std::nullopt;
};

/// The items for Paths, in their order; a directory (with Recursive) gives
/// its .pas, .pp, .dpr and .inc files, any letter case, sorted by path.
/// Symbolic links inside a tree are not followed; one named is. A named
/// path that is neither a directory nor a regular file is an error at once.
/// A tree's directories are read on up to Threads threads at once, and each
/// source's identity and size are looked up there, beside its directory
/// entry, where a later lookup would walk its whole path again.
std::vector<tSourceItem> CollectSources(const std::vector<std::string>& Paths, bool Recursive,
                                        unsigned Threads = 1);

/// The name shown for an item in messages, its control characters escaped.
std::string DisplayName(const tSourceItem& Item);

} // namespace trellin
