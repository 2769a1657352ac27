// Expands the paths of the command line into the files to reformat.
#include "cli/source_files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>

#include "app/shown_name.h"
#include "base/io_error.h"
#include "base/text_helpers.h"

namespace trellin {

namespace {

bool IsPascalSource(std::string_view Name) {
  // A name's extension starts at its last dot, unless that dot starts the
  // name (".pas" is a hidden file without one).
  const std::size_t Dot = Name.rfind('.');
  if (Dot == std::string_view::npos || Dot == 0)
    return false;
  const std::string Ext = UpStr(std::string(Name.substr(Dot)));
  return Ext == ".PAS" || Ext == ".PP" || Ext == ".DPR" || Ext == ".INC";
}

tSourceItem ErrorItem(std::string Path, int Error) {
  return {std::move(Path), IoErrorMessage(Error), false};
}

/// What a directory entry is: the type readdir gave, or where that is not
/// told, what lstat says. A symbolic link is Other: the tree is the tree,
/// and a link in it may lead out of it, or to a file of it a second time.
enum class tEntryKind { Directory, File, Other };

tEntryKind KindOf(int DirFd, const dirent& Entry) {
  if (Entry.d_type == DT_DIR)
    return tEntryKind::Directory;
  if (Entry.d_type == DT_REG)
    return tEntryKind::File;
  if (Entry.d_type != DT_UNKNOWN)
    return tEntryKind::Other;
  struct stat St;
  if (::fstatat(DirFd, Entry.d_name, &St, AT_SYMLINK_NOFOLLOW) != 0)
    return tEntryKind::Other;
  if (S_ISDIR(St.st_mode))
    return tEntryKind::Directory;
  return S_ISREG(St.st_mode) ? tEntryKind::File : tEntryKind::Other;
}

/// Reads one directory: its sources go to Found, its subdirectories to
/// Pending. The system's own reader, as the tree's entries need no more
/// than their names and types.
void ReadDirectory(const std::string& Dir, std::vector<tSourceItem>& Found,
                   std::vector<std::string>& Pending) {
  DIR* Stream = ::opendir(Dir.c_str());
  if (!Stream) {
    Found.push_back(ErrorItem(Dir, errno));
    return;
  }
  const int Fd = ::dirfd(Stream);
  const std::string Prefix = Dir.ends_with('/') ? Dir : Dir + '/';
  for (;;) {
    errno = 0;
    const dirent* Entry = ::readdir(Stream);
    if (!Entry)
      break;
    const std::string_view Name = Entry->d_name;
    if (Name == "." || Name == "..")
      continue;
    const tEntryKind Kind = KindOf(Fd, *Entry);
    if (Kind == tEntryKind::Directory)
      Pending.push_back(Prefix + Entry->d_name);
    else if (Kind == tEntryKind::File && IsPascalSource(Name))
      Found.push_back({Prefix + Entry->d_name, "", false, true});
  }
  if (errno != 0)
    Found.push_back(ErrorItem(Dir, errno));
  ::closedir(Stream);
}

/// Walks a tree with an explicit list of directories still to read, so a
/// deep tree costs no stack.
void CollectTree(const std::string& Root, std::vector<tSourceItem>& Out) {
  std::vector<tSourceItem> Found;
  std::vector<std::string> Pending{Root};
  while (!Pending.empty()) {
    const std::string Dir = std::move(Pending.back());
    Pending.pop_back();
    ReadDirectory(Dir, Found, Pending);
  }
  std::sort(Found.begin(), Found.end(),
            [](const tSourceItem& A, const tSourceItem& B) { return A.Path < B.Path; });
  std::move(Found.begin(), Found.end(), std::back_inserter(Out));
}

} // namespace

std::vector<tSourceItem> CollectSources(const std::vector<std::string>& Paths, bool Recursive) {
  std::vector<tSourceItem> Items;
  for (const std::string& Path : Paths) {
    struct stat St;
    // A path that does not stat is left for its run to name the cause.
    const bool Known = Path != "-" && ::stat(Path.c_str(), &St) == 0;
    if (Path == "-")
      Items.push_back({Path, "", true});
    else if (!Known || S_ISREG(St.st_mode))
      Items.push_back({Path, "", false});
    else if (!S_ISDIR(St.st_mode))
      Items.push_back({Path, "Not a regular file", false});
    else if (Recursive)
      CollectTree(Path, Items);
    else
      Items.push_back({Path, "Is a directory (use -r to reformat its files)", false});
  }
  return Items;
}

std::string DisplayName(const tSourceItem& Item) {
  return Item.IsStdin ? "<stdin>" : ShownName(Item.Path);
}

} // namespace trellin
