// Expands the paths of the command line into the files to reformat.
#include "cli/source_files.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <thread>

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

tFoundFile FoundFile(const struct stat& St, const struct stat* Dir = nullptr) {
  tFoundFile Found{St.st_dev, St.st_ino, static_cast<std::uintmax_t>(St.st_size)};
  if (Dir != nullptr) {
    Found.DirDev = Dir->st_dev;
    Found.DirIno = Dir->st_ino;
  }
  return Found;
}

/// A source of the directory DirFd, whose own stat is Dir where it is known;
/// none when it no longer looks up as a regular file.
std::optional<tFoundFile> LookUp(int DirFd, const char* Name, const struct stat* Dir) {
  struct stat St;
  if (::fstatat(DirFd, Name, &St, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(St.st_mode))
    return std::nullopt;
  return FoundFile(St, Dir);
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
/// than their names and types, and a source its stat through the
/// directory's descriptor.
void ReadDirectory(const std::string& Dir, std::vector<tSourceItem>& Found,
                   std::vector<std::string>& Pending) {
  DIR* Stream = ::opendir(Dir.c_str());
  if (!Stream) {
    Found.push_back(ErrorItem(Dir, errno));
    return;
  }
  const int Fd = ::dirfd(Stream);
  // The directory's identity, for the backups of its files.
  struct stat DirSt;
  const struct stat* Identity = ::fstat(Fd, &DirSt) == 0 ? &DirSt : nullptr;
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
      Found.push_back(
          {Prefix + Entry->d_name, "", false, true, LookUp(Fd, Entry->d_name, Identity)});
  }
  if (errno != 0)
    Found.push_back(ErrorItem(Dir, errno));
  ::closedir(Stream);
}

/// The directories of one tree still to read, shared by the threads that
/// read them: a tree of a thousand directories takes the kernel long enough
/// one at a time to hold up a batch's start. An explicit list, so a deep
/// tree costs no stack.
class tTreeWalk {
public:
  explicit tTreeWalk(const std::string& Root) : Pending{Root} {}

  /// Reads directories into Found until the tree is read whole.
  void Serve(std::vector<tSourceItem>& Found) {
    std::vector<std::string> Subdirectories;
    std::unique_lock Lock(Mutex);
    for (;;) {
      Changed.wait(Lock, [this] { return !Pending.empty() || Reading == 0; });
      if (Pending.empty())
        return;
      const std::string Dir = std::move(Pending.back());
      Pending.pop_back();
      ++Reading;
      Lock.unlock();
      ReadDirectory(Dir, Found, Subdirectories);
      Lock.lock();
      --Reading;
      std::move(Subdirectories.begin(), Subdirectories.end(), std::back_inserter(Pending));
      // Others wait for directories to read, or for the last reader to find
      // none.
      if (!Subdirectories.empty() || (Reading == 0 && Pending.empty()))
        Changed.notify_all();
      Subdirectories.clear();
    }
  }

private:
  std::mutex Mutex;
  std::condition_variable Changed;
  std::vector<std::string> Pending;
  std::size_t Reading = 0; ///< directories being read, whose subdirectories may come
};

/// Walks a tree on Threads threads.
void CollectTree(const std::string& Root, unsigned Threads, std::vector<tSourceItem>& Out) {
  tTreeWalk Walk(Root);
  std::vector<std::vector<tSourceItem>> Found(std::max(Threads, 1u));
  {
    std::vector<std::jthread> Pool;
    for (std::size_t T = 1; T < Found.size(); ++T)
      Pool.emplace_back([&Walk, &Found, T] { Walk.Serve(Found[T]); });
    Walk.Serve(Found[0]);
  }
  std::vector<tSourceItem> All;
  for (std::vector<tSourceItem>& Part : Found)
    std::move(Part.begin(), Part.end(), std::back_inserter(All));
  std::sort(All.begin(), All.end(),
            [](const tSourceItem& A, const tSourceItem& B) { return A.Path < B.Path; });
  std::move(All.begin(), All.end(), std::back_inserter(Out));
}

} // namespace

std::vector<tSourceItem> CollectSources(const std::vector<std::string>& Paths, bool Recursive,
                                        unsigned Threads) {
  std::vector<tSourceItem> Items;
  for (const std::string& Path : Paths) {
    struct stat St;
    // A path that does not stat is left for its run to name the cause.
    const bool Known = Path != "-" && ::stat(Path.c_str(), &St) == 0;
    if (Path == "-")
      Items.push_back({Path, "", true});
    else if (!Known)
      Items.push_back({Path, "", false});
    else if (S_ISREG(St.st_mode))
      Items.push_back({Path, "", false, false, FoundFile(St)});
    else if (!S_ISDIR(St.st_mode))
      Items.push_back({Path, "Not a regular file", false});
    else if (Recursive)
      CollectTree(Path, Threads, Items);
    else
      Items.push_back({Path, "Is a directory (use -r to reformat its files)", false});
  }
  return Items;
}

std::string DisplayName(const tSourceItem& Item) {
  return Item.IsStdin ? "<stdin>" : ShownText(Item.Path);
}

} // namespace trellin
