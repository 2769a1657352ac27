// The reformat run on a file, and the same pipeline over a text in memory.
#include "app/reformat_run.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "app/file_steps.h"
#include "app/freed_memory.h"
#include "app/put_in_place.h"
#include "app/result_file.h"
#include "app/run_lock.h"
#include "base/io_error.h"
#include "base/text_helpers.h"
#include "formatter/oformater.h"
#include "output/comment_writer.h"
#include "reader/text_end_mark.h"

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

/// Cuts from Text the bytes from its first Ctrl-Z on and returns them: the
/// text ends there for the scanner as for a compiler, yet they are the
/// file's, and follow the result as they are.
std::string CutTextEnd(std::string& Text) {
  const std::size_t End = Text.find(TextEndMark);
  if (End == std::string::npos) {
    return {};
  }
  std::string Rest = Text.substr(End);
  Text.resize(End);
  return Rest;
}

/// Scans Source and formats it into Output, whose file Create opens; what
/// both the file run and the memory run do, so that they give the same bytes.
template <typename CreateFn>
void FormatInto(std::string Source, const std::string& ScanName, const tRunOptions& Options,
                const tProgressFn& Progress, tRunSpares* Spares, tOutput& Output, CreateFn Create) {
  tOutFile& OutFile = Output.File;
  const bool HadMark = StripByteOrderMark(Source);
  const std::string AfterEnd = CutTextEnd(Source);
  oFormater Formater(Output, Spares);
  Formater.Tokens.DelphiSyntax = Options.DelphiSyntax;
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
    OutFile.WriteAfterEnd(AfterEnd);
    OutFile.Close();
  } catch (...) {
    OutFile.Abandon();
    throw;
  }
}

/// Refuses a source named like its own backup: erasing the "older backup"
/// would erase the source.
void RefuseOwnBackup(const std::string& Source, const std::string& Backup) {
  if (Source == Backup) {
    RaiseIoError(EEXIST);
  }
}

} // namespace

void ReformatFile(const std::string& Name, const tRunOptions& Options, const tProgressFn& Progress,
                  const tRunHooks& Hooks, tRunSpares* Spares) {
  const std::string Source = Options.FollowLink ? ResolveLink(Name) : Name;
  const std::string Backup = ChangeExt(Source, "BAK");
  RefuseOwnBackup(Source, Backup);
  tResultFile Result(Source);
  const tRunLock Lock(Backup, Result, {Options.LockTimeout, Hooks.Notice, ShownText(Name)});
  const auto Step = [&](tRunStep S) {
    if (Hooks.AtStep) {
      Hooks.AtStep(S, {Source, Backup, Result.Name()});
    }
  };
  Step(tRunStep::ResultCreated);
  struct stat Read;
  const tFdCloser SourceFd{OpenSourceFile(Source, false, Read)};
  std::string Text =
      ReadOpenFile(SourceFd.Fd, Read.st_size, Spares != nullptr ? &Spares->Text : nullptr);
  Step(tRunStep::SourceRead);
  tOutput Output(Options.LineEnd);
  FormatInto(std::move(Text), Source, Options, Progress, Spares, Output,
             [&Result, &Output] { Output.File.Attach(Result.TakeFd()); });
  Result.TakeAttributes(Read);
  Step(tRunStep::ResultWritten);
  if (Hooks.CheckResult) {
    if (!NameHoldsFile(Source, Read))
      RaiseChangedDuringRun();
    Hooks.CheckResult(SourceFd.Fd, Result.ReadFd());
  }
  PutInPlace(Source, Read, Backup, Result, Step);
  KeepFreedMemory();
}

std::string ReformatText(std::string_view Source, const tRunOptions& Options, tRunSpares* Spares) {
  std::string Text;
  if (Spares != nullptr)
    Spares->Text.Take(Text, Source.size());
  Text.assign(Source);
  return ReformatTakenText(std::move(Text), Options, Spares);
}

std::string ReformatTakenText(std::string Source, const tRunOptions& Options, tRunSpares* Spares) {
  const std::size_t Expected = Source.size();
  // The result goes into the storage the source text left once scanned,
  // whose pages are in use already, where fresh ones would be cleared first.
  tOutput Output(Options.LineEnd);
  FormatInto(std::move(Source), "", Options, {}, Spares, Output, [Expected, Spares, &Output] {
    std::string Room;
    if (Spares != nullptr)
      Spares->Text.Take(Room, 0);
    Output.File.RewriteToMemory(Expected, std::move(Room));
  });
  return Output.File.TakeText();
}

bool ReformatTakenTextMatches(std::string Source, const tRunOptions& Options,
                              std::string_view Expected, tRunSpares* Spares) {
  tOutput Output(Options.LineEnd);
  FormatInto(std::move(Source), "", Options, {}, Spares, Output,
             [Expected, &Output] { Output.File.RewriteToCompare(Expected); });
  return Output.File.Matched();
}

void ReformatTakenTextTo(std::string Source, const tRunOptions& Options, int Fd,
                         tRunSpares* Spares) {
  tOutput Output(Options.LineEnd);
  try {
    FormatInto(std::move(Source), "", Options, {}, Spares, Output, [Fd, &Output] {
      // The writer closes what it is given; the caller's descriptor stays.
      const int Own = ::dup(Fd);
      if (Own < 0) {
        RaiseIoError(errno);
      }
      Output.File.Attach(Own);
    });
  } catch (const std::exception& E) {
    if (!Output.File.HasSent()) {
      throw;
    }
    throw EPartlyWritten(FailureMessage(E));
  }
}

} // namespace trellin
