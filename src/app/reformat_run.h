// The reformat run: the source becomes its backup, the backup is read into
// tokens, and the reformatted text is written under the source's name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "output/out_file.h"

namespace trellin {

struct tRunOptions {
  bool DelphiSyntax = true;          ///< "Use Delphi 1.0 Syntax"
  tLineEnd LineEnd = tLineEnd::CrLf; ///< line ends of the result
};

/// Receives progress texts such as "Reading(45)" and "Writing(30)".
using tProgressFn = std::function<void(const std::string& Msg)>;

/// Renames FileName to its backup name (erasing an older backup first) and
/// leaves the backup name in FileName.
void MakeBackup(std::string& FileName);
/// The same, when the caller already knows whether an older backup opens
/// for reading (the run's lock has opened it).
void MakeBackup(std::string& FileName, bool OlderBackupOpens);

/// One reformat run on the file Name (through a symbolic link, on the file it
/// points to). Waits while another run works on the same file. Throws
/// EInOutError when a file step fails; the user's text then survives under
/// Name or as the backup. A UTF-8 byte-order mark is kept in front.
void ReformatFile(const std::string& Name, const tRunOptions& Options,
                  const tProgressFn& Progress = {});

/// The same pipeline in memory: the reformatted text of Source.
std::string ReformatText(std::string_view Source, const tRunOptions& Options);

/// ReformatText on a source the caller no longer needs, which the run takes
/// over instead of copying it.
std::string ReformatTakenText(std::string Source, const tRunOptions& Options);

} // namespace trellin
