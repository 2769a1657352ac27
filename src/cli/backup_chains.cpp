// Builds the job chains of a batch from the files' backup names.
#include "cli/backup_chains.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unordered_map>

#include "base/text_helpers.h"

namespace trellin {

namespace {

/// One spelling for every name of the same backup file: the identity of its
/// directory and its own name. A tree walk has told the identity of the
/// directories it read; any other directory is looked up once for all the
/// files named through the same spelling of it.
class tBackupKeys {
public:
  std::string KeyOf(const tSourceItem& Item) {
    const std::string Backup = ChangeExt(Item.Path, "BAK");
    const std::size_t Slash = Backup.rfind('/');
    const std::size_t NameStart = Slash == std::string::npos ? 0 : Slash + 1;
    if (Item.Found && Item.Found->DirIno != 0)
      return IdentityKey(Item.Found->DirDev, Item.Found->DirIno) + Backup.substr(NameStart);
    const auto [It, Added] = DirectoryKeys.try_emplace(Backup.substr(0, NameStart));
    if (Added)
      It->second = DirectoryKey(It->first);
    return It->second + Backup.substr(NameStart);
  }

private:
  static std::string IdentityKey(dev_t Dev, ino_t Ino) {
    return "@" + std::to_string(Dev) + ":" + std::to_string(Ino) + "/";
  }

  /// "." and "sub/.." stand for the same directory before any lookup; one
  /// that cannot be looked up is known by its absolute spelling instead.
  static std::string DirectoryKey(const std::string& Spelling) {
    const std::filesystem::path Dir =
        (Spelling.empty() ? std::filesystem::path(".") : std::filesystem::path(Spelling))
            .lexically_normal();
    struct stat St;
    if (::stat(Dir.c_str(), &St) == 0)
      return IdentityKey(St.st_dev, St.st_ino);
    std::error_code Error;
    return std::filesystem::absolute(Dir, Error).lexically_normal().string() + "/";
  }

  std::unordered_map<std::string, std::string> DirectoryKeys;
};

} // namespace

std::vector<std::vector<std::size_t>> BackupChains(const std::vector<tSourceItem>& Items,
                                                   bool InPlace) {
  // A single input shares its backup with nothing: its directory needs no
  // lookup.
  if (Items.size() == 1)
    return {{0}};
  std::vector<std::vector<std::size_t>> Chains;
  std::unordered_map<std::string, std::size_t> ChainOfBackup;
  tBackupKeys Keys;
  for (std::size_t I = 0; I < Items.size(); ++I) {
    if (!InPlace || Items[I].IsStdin || !Items[I].Error.empty()) {
      Chains.push_back({I});
      continue;
    }
    const auto [It, Added] = ChainOfBackup.try_emplace(Keys.KeyOf(Items[I]), Chains.size());
    if (Added)
      Chains.emplace_back();
    Chains[It->second].push_back(I);
  }
  return Chains;
}

} // namespace trellin
