// The reformat run on a file, and the same pipeline over a text in memory.
#include "app/reformat_run.h"

#include <cerrno>
#include <sys/stat.h>

#include "app/file_steps.h"
#include "app/freed_memory.h"
#include "app/io_error.h"
#include "app/run_lock.h"
#include "app/spare_storage.h"
#include "formatter/oformater.h"
#include "lexicon/token_factory.h"
#include "output/comment_writer.h"

namespace trellin {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
/// Smaller sources reuse the token storage of the run before, which is
/// cheaper than fresh room.
constexpr std::size_t LargeSource = std::size_t{1} << 20;

/// Removes a UTF-8 byte-order mark from the front of Text; it is not program
/// text, and left in it would shift the columns of the first line.
bool StripByteOrderMark(std::string& Text) {
  if (!Text.starts_with(ByteOrderMark)) {
    return false;
  }
  Text.erase(0, ByteOrderMark.size());
  return true;
}

/// Scans Source and formats it into OutFile, which Create opens; what both
/// the file run and the memory run do, so that they give the same bytes.
template <typename CreateFn>
void FormatInto(std::string Source, const std::string& ScanName, const tRunOptions& Options,
                const tProgressFn& Progress, CreateFn Create) {
  ResetOutput();
  OutFile.LineEnd = Options.LineEnd;
  const bool HadMark = StripByteOrderMark(Source);
  oFormater Formater;
  if (Progress) {
    Formater.OnProgress = [&Progress](oPParser&, const std::string& Msg) { Progress(Msg); };
  }
  // A large source gets its token room at once, so that its list never
  // holds an old and a new copy while it grows.
  if (Source.size() >= LargeSource) {
    Formater.Tokens.ReserveFor(Source.size());
  }
  Formater.ScanText(std::move(Source), ScanName);
  // A fragment gives the rules no context: it goes back as it came.
  const bool Fragment = Formater.IsFragment();
  // Formatting reads the tokens only.
  if (!Fragment) {
    Formater.ReleaseText();
  }
  try {
    Create();
    if (HadMark) {
      OutFile.Write(ByteOrderMark);
    }
    if (Fragment) {
      OutFile.LineEnd = tLineEnd::CrLf; // the bytes as they are
      OutFile.Write(Formater.HeldText());
    } else {
      Formater.ReportProgress(-1);
      Formater.FormatAll();
    }
    OutFile.Close();
  } catch (...) {
    OutFile.Abandon();
    throw;
  }
}

/// The backup's text, read through the lock's descriptor of the source that
/// became the backup; when it cannot be read, the backup gets its old name
/// back, so that the failed run leaves the file as it found it. Should a file
/// have appeared under that name meanwhile, the text stays as the backup.
std::string ReadBackup(const tRunLock& Lock) {
  try {
    return Lock.SourceFd() >= 0 ? ReadOpenFile(Lock.SourceFd(), Lock.SourceId().Size)
                                : ReadFileText(Lock.BackupName());
  } catch (const EInOutError&) {
    try {
      RenameNoReplace(Lock.BackupName(), Lock.SourceName());
    } catch (const EInOutError&) {
    }
    throw;
  }
}

/// Refuses what must not be renamed: a missing source (an older backup might
/// hold the only copy of the text), a directory or a device.
void RequireRegularFile(const tFileId& Id) {
  if (!Id.Exists) {
    RaiseIoError(ENOENT);
  }
  if (S_ISDIR(Id.Mode)) {
    RaiseIoError(EISDIR);
  }
  if (!S_ISREG(Id.Mode)) {
    RaiseIoError(EINVAL);
  }
}

} // namespace

void ReformatFile(const std::string& Name, const tRunOptions& Options,
                  const tProgressFn& Progress) {
  DelphiSyntax = Options.DelphiSyntax;
  const tRunLock Lock(Name);
  RequireRegularFile(Lock.SourceId());
  OutFile.Assign(Lock.SourceName());
  // The result keeps the source's permissions: a private file stays private.
  OutFile.CreateMode = Lock.SourceId().Mode & 0777;
  std::string BakName = Lock.SourceName();
  MakeBackup(BakName, Lock.BackupOpened());
  FormatInto(ReadBackup(Lock), BakName, Options, Progress, [] { OutFile.Rewrite(); });
  KeepFreedMemory();
}

std::string ReformatText(std::string_view Source, const tRunOptions& Options) {
  std::string Text;
  TakeSpare<tSourceTextSpare>(Text);
  Text.assign(Source);
  return ReformatTakenText(std::move(Text), Options);
}

std::string ReformatTakenText(std::string Source, const tRunOptions& Options) {
  DelphiSyntax = Options.DelphiSyntax;
  const std::size_t Expected = Source.size();
  // The result goes into the storage the source text left once scanned,
  // whose pages are in use already, where fresh ones would be cleared first.
  FormatInto(std::move(Source), "", Options, {}, [Expected] {
    std::string Room;
    TakeSpare<tSourceTextSpare>(Room);
    OutFile.RewriteToMemory(Expected, std::move(Room));
  });
  return OutFile.TakeText();
}

} // namespace trellin
