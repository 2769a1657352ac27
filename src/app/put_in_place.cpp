// Putting a finished result in the place of its source.
#include "app/put_in_place.h"

#include <cerrno>
#include <sys/stat.h>

#include "app/file_steps.h"
#include "base/io_error.h"

namespace trellin {

namespace {

/// Whether Name is the file of St; a rename changes the file's change time,
/// so only its identity counts.
bool NameIsFile(const std::string& Name, const struct stat& St) {
  struct stat Now;
  return ::lstat(Name.c_str(), &Now) == 0 && Now.st_dev == St.st_dev && Now.st_ino == St.st_ino;
}

} // namespace

void RaiseChangedDuringRun() {
  throw EInOutError(EBUSY, "changed during the run");
}

// Each name is looked at again just before the step that would lose what it
// holds: an editor may save the file (a rename onto its name) at any time,
// and such a save is never overwritten. A save that falls between the test
// and the rename to the backup arrives under the backup name: it gets its
// name back.
void PutInPlace(const std::string& SourceName, const struct stat& Source, const std::string& Backup,
                tResultFile& Result, const std::function<void(tRunStep)>& Step) {
  if (!NameHoldsFile(SourceName, Source)) {
    RaiseChangedDuringRun();
  }
  EraseOlderBackup(Backup);
  Step(tRunStep::BackupErased);
  RenameNoReplace(SourceName, Backup);
  if (!NameIsFile(Backup, Source)) {
    try {
      RenameNoReplace(Backup, SourceName);
    } catch (const EInOutError&) {
      // Yet another file under the name: the saved text stays as the backup.
    }
    RaiseChangedDuringRun();
  }
  Step(tRunStep::SourceRenamed);
  if (!Result.IsUnder(Result.Name())) {
    RaiseChangedDuringRun();
  }
  try {
    RenameNoReplace(Result.Name(), SourceName);
  } catch (const EInOutError& E) {
    if (E.ErrorCode == EEXIST) {
      RaiseChangedDuringRun();
    }
    throw;
  }
  Result.Commit();
  Step(tRunStep::ResultRenamed);
}

} // namespace trellin
