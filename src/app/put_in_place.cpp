// Putting a finished result in the place of its source.
#include "app/put_in_place.h"

#include <cerrno>
#include <sys/stat.h>

#include "app/file_steps.h"
#include "base/io_error.h"

namespace trellin {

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
  if (!NameIsInode(Backup, Source.st_dev, Source.st_ino)) {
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
