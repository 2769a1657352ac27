// The file steps of a reformat run that the run-time library does not give
// directly: opening a source, reading it whole, renaming without replacing,
// following a symbolic link, and naming a file beside another. Failures
// raise EInOutError.
#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

#include "reader/text_spare.h"

namespace trellin {

/// Opens the regular file Name for reading; a directory raises EISDIR, a
/// device, a FIFO or a socket "Not a regular file" (without waiting for a
/// FIFO's writer). A symbolic link is followed unless FollowLink is false,
/// when it raises ELOOP. St receives the file's stat.
int OpenSourceFile(const std::string& Name, bool FollowLink, struct stat& St);

/// The whole contents of the regular file Name, in the storage that Spare
/// keeps when one is given.
std::string ReadFileText(const std::string& Name, tTextSpare* Spare = nullptr);
/// The contents of the open file Fd from its current offset to its end;
/// KnownSize, the size fstat gave (0 when unknown), saves the read that
/// would only find the end. Read into the storage that Spare keeps, when
/// one is given.
std::string ReadOpenFile(int Fd, off_t KnownSize, tTextSpare* Spare = nullptr);

/// Whether Name (not following a link) is the file of St, as it was.
bool NameHoldsFile(const std::string& Name, const struct stat& St);
/// Whether Name (not following a link) is the file Ino on Dev, whatever
/// was done to it: a rename changes a file's change time, so only its
/// identity counts.
bool NameIsInode(const std::string& Name, dev_t Dev, ino_t Ino);

/// Renames From to To, failing with EEXIST when To already exists.
void RenameNoReplace(const std::string& From, const std::string& To);

/// The file that a symbolic link Name finally points to; any other name as
/// it stands.
std::string ResolveLink(const std::string& Name);

/// A hidden name in Path's directory: "." Path's own name, then Suffix; the
/// own name is cut as far as the system's limit for a name asks.
std::string HiddenSibling(const std::string& Path, std::string_view Suffix);

/// Closes a descriptor when its scope ends, however it ends.
struct tFdCloser {
  int Fd;
  ~tFdCloser();
};

} // namespace trellin
