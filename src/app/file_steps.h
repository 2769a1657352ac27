// The file steps of a reformat run that the run-time library does not give
// directly: identifying, reading whole, renaming without replacing, and
// following a symbolic link. Failures raise EInOutError.
#pragma once

#include <string>
#include <sys/types.h>

namespace trellin {

/// What a name refers to, as far as stat can tell.
struct tFileId {
  bool Exists = false;
  dev_t Dev = 0;
  ino_t Ino = 0;
  mode_t Mode = 0;
  off_t Size = 0;

  bool SameFile(const tFileId& Other) const {
    return Exists == Other.Exists && (!Exists || (Dev == Other.Dev && Ino == Other.Ino));
  }
};

/// The file Name refers to now (symbolic links followed).
tFileId IdentifyFile(const std::string& Name);
/// The file an open descriptor refers to.
tFileId IdentifyFd(int Fd);

/// The whole contents of the file Name.
std::string ReadFileText(const std::string& Name);
/// The contents of the open file Fd from its current offset to its end;
/// KnownSize, the size fstat gave (0 when unknown), saves the read that
/// would only find the end.
std::string ReadOpenFile(int Fd, off_t KnownSize);

/// Renames From to To, failing when To already exists.
void RenameNoReplace(const std::string& From, const std::string& To);

/// The file that a symbolic link Name finally points to; any other name as
/// it stands.
std::string ResolveLink(const std::string& Name);

} // namespace trellin
