// The last steps of a file run: the source becomes its backup and the
// finished result takes its name.
#pragma once

#include <functional>
#include <string>
#include <sys/stat.h>

#include "app/reformat_run.h"
#include "app/result_file.h"

namespace trellin {

/// Erases an older backup, renames the source to Backup and Result to the
/// source's name, never replacing a file. Source is the stat of the source
/// as it was read: a name that no longer holds that file raises "changed
/// during the run", and the file found there stays under the name. Step is
/// told of each step done.
void PutInPlace(const std::string& SourceName, const struct stat& Source, const std::string& Backup,
                tResultFile& Result, const std::function<void(tRunStep)>& Step);

/// Raises "changed during the run".
[[noreturn]] void RaiseChangedDuringRun();

} // namespace trellin
