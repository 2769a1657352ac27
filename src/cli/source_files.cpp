// Expands the paths of the command line into the files to reformat.
#include "cli/source_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/io_error.h"
#include "app/text_helpers.h"

namespace trellin {

namespace fs = std::filesystem;

namespace {

bool IsPascalSource(const fs::path& P) {
  const std::string Ext = UpStr(P.extension().string());
  return Ext == ".PAS" || Ext == ".PP" || Ext == ".DPR" || Ext == ".INC";
}

tSourceItem ErrorItem(std::string Path, const std::error_code& Error) {
  return {std::move(Path), IoErrorMessage(Error.value()), false};
}

/// Walks a tree with an explicit list of directories still to read, so a
/// deep tree costs no stack; symbolic links to directories are not entered.
void CollectTree(const fs::path& Root, std::vector<tSourceItem>& Out) {
  std::vector<tSourceItem> Found;
  std::vector<fs::path> Pending{Root};
  while (!Pending.empty()) {
    const fs::path Dir = std::move(Pending.back());
    Pending.pop_back();
    std::error_code Error;
    fs::directory_iterator It(Dir, Error), End;
    for (; !Error && It != End; It.increment(Error)) {
      std::error_code Ignored;
      if (It->is_directory(Ignored) && !It->is_symlink(Ignored))
        Pending.push_back(It->path());
      else if (It->is_regular_file(Ignored) && IsPascalSource(It->path()))
        Found.push_back({It->path().string(), "", false});
    }
    if (Error)
      Found.push_back(ErrorItem(Dir.string(), Error));
  }
  std::sort(Found.begin(), Found.end(),
            [](const tSourceItem& A, const tSourceItem& B) { return A.Path < B.Path; });
  std::move(Found.begin(), Found.end(), std::back_inserter(Out));
}

} // namespace

std::vector<tSourceItem> CollectSources(const std::vector<std::string>& Paths, bool Recursive) {
  std::vector<tSourceItem> Items;
  for (const std::string& Path : Paths) {
    std::error_code Error;
    if (Path == "-")
      Items.push_back({Path, "", true});
    else if (!fs::is_directory(Path, Error))
      Items.push_back({Path, "", false});
    else if (Recursive)
      CollectTree(Path, Items);
    else
      Items.push_back({Path, "Is a directory (use -r to reformat its files)", false});
  }
  return Items;
}

std::string DisplayName(const tSourceItem& Item) {
  return Item.IsStdin ? "<stdin>" : Item.Path;
}

} // namespace trellin
