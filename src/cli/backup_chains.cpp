// Builds the job chains of a batch from the files' backup names.
#include "cli/backup_chains.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_map>

#include "app/text_helpers.h"

namespace trellin {

namespace {

/// One spelling for every name of the same backup file.
std::string BackupKey(const std::string& Path) {
  std::error_code Error;
  const std::filesystem::path Backup =
      std::filesystem::absolute(ChangeExt(Path, "BAK"), Error).lexically_normal();
  const std::filesystem::path Canonical = std::filesystem::weakly_canonical(Backup, Error);
  return Error ? Backup.string() : Canonical.string();
}

} // namespace

std::vector<std::vector<std::size_t>> BackupChains(const std::vector<tSourceItem>& Items,
                                                   bool InPlace) {
  std::vector<std::vector<std::size_t>> Chains;
  std::unordered_map<std::string, std::size_t> ChainOfBackup;
  for (std::size_t I = 0; I < Items.size(); ++I) {
    if (!InPlace || Items[I].IsStdin || !Items[I].Error.empty()) {
      Chains.push_back({I});
      continue;
    }
    const auto [It, Added] = ChainOfBackup.try_emplace(BackupKey(Items[I].Path), Chains.size());
    if (Added)
      Chains.emplace_back();
    Chains[It->second].push_back(I);
  }
  return Chains;
}

} // namespace trellin
