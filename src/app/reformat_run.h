// The reformat run: the source is read into tokens, the reformatted text is
// written beside it, and then the source becomes its backup and the result
// takes its name.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/line_end.h"
#include "parser/run_spares.h"

namespace trellin {

struct tRunOptions {
  bool DelphiSyntax = true;          ///< "Use Delphi 1.0 Syntax"
  tLineEnd LineEnd = tLineEnd::CrLf; ///< line ends of the result
  /// A symbolic link given as the file is followed to the file it points
  /// to; a file found in a tree walk is refused should it have turned into
  /// a link since.
  bool FollowLink = true;
  /// How long a file run waits for another run on the same file.
  std::chrono::milliseconds LockTimeout{30000};
};

/// Receives progress texts such as "Reading(45)" and "Writing(30)".
using tProgressFn = std::function<void(const std::string& Msg)>;

/// The points of a file run between its file steps, in their order.
enum class tRunStep {
  ResultCreated, ///< the hidden result file exists, still empty; the lock is held
  SourceRead,    ///< the source is read whole
  ResultWritten, ///< the result is complete and closed, with the source's mode
  BackupErased,  ///< an older backup (if any) is gone
  SourceRenamed, ///< the source is the backup now; nothing under its name
  ResultRenamed, ///< the result has the source's name: the run is done
};

/// The names of one file run.
struct tRunFiles {
  const std::string& Source;
  const std::string& Backup;
  const std::string& Result;
};

/// What a file run tells besides its progress.
struct tRunHooks {
  /// A notice for the user, such as "waiting for another run on FILE".
  std::function<void(const std::string& Msg)> Notice;
  /// Called at every step; for tests, which change the files in between.
  std::function<void(tRunStep, const tRunFiles&)> AtStep;
  /// Called once the result is complete and closed, before any name
  /// changes, while the source is still the file that was read, with the
  /// run's own descriptors of the source and of the result (to be read
  /// with pread, from their start): no name is opened again, so nothing put
  /// under a name meanwhile is read. It throws to refuse the result, and the
  /// run then ends with the source as it was.
  std::function<void(int SourceFd, int ResultFd)> CheckResult;
};

/// Renames FileName to its backup name (erasing an older backup first) and
/// leaves the backup name in FileName.
void MakeBackup(std::string& FileName);
/// Erases the file BakName if it opens for reading; one that does not is
/// left, for the rename onto it to fail.
void EraseOlderBackup(const std::string& BakName);

/// One reformat run on the file Name (through a symbolic link, on the file it
/// points to, unless Options say otherwise). Waits while another run works
/// on the same file. Throws EInOutError when a file step fails, and
/// "changed during the run" when the file under Name was replaced or
/// changed while the run read and formatted it; the user's text is then
/// under Name or, after the source became the backup, in the backup. A
/// UTF-8 byte-order mark is kept in front.
///
/// Every run takes the storage that Spares keep from the runs before it and
/// leaves its own there, so that a batch touches fresh memory only for a
/// file larger than all before it; a run without them has fresh storage.
void ReformatFile(const std::string& Name, const tRunOptions& Options,
                  const tProgressFn& Progress = {}, const tRunHooks& Hooks = {},
                  tRunSpares* Spares = nullptr);

/// The same pipeline in memory: the reformatted text of Source.
std::string ReformatText(std::string_view Source, const tRunOptions& Options,
                         tRunSpares* Spares = nullptr);

/// ReformatText on a source the caller no longer needs, which the run takes
/// over instead of copying it.
std::string ReformatTakenText(std::string Source, const tRunOptions& Options,
                              tRunSpares* Spares = nullptr);

/// A failure of ReformatTakenTextTo after its first block went out: the
/// descriptor holds the start of the result. Its message is the cause's.
class EPartlyWritten : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// ReformatTakenText with the result written to the open descriptor Fd
/// (left open) in the blocks of the file run as it is made, never held
/// whole. A failure after the first block went out is EPartlyWritten.
void ReformatTakenTextTo(std::string Source, const tRunOptions& Options, int Fd,
                         tRunSpares* Spares = nullptr);

/// Whether the reformatted text of Source is Expected, compared as it is
/// made and never held whole.
bool ReformatTakenTextMatches(std::string Source, const tRunOptions& Options,
                              std::string_view Expected, tRunSpares* Spares = nullptr);

} // namespace trellin
