// Carrying out a test's plan between the steps of a run.
#include "step_actions.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace trellin::robust {

namespace {

namespace fs = std::filesystem;

/// In the order of tRunStep.
constexpr const char* StepNames[] = {"ResultCreated", "SourceRead",    "ResultWritten",
                                     "BackupErased",  "SourceRenamed", "ResultRenamed"};
// Indexed by the value of tStepAction, so the order must match that enum.
constexpr const char* ActionNames[] = {"PlantLinks", "Save", "Kill", "Terminate"};
// Serves both as the step part of a plan's name and as the start of the progress messages
// PlanProgress acts on.
constexpr const char* WhileWriting = "Writing";

/// The names are staged beside and renamed into place, which replaces
/// whatever is there at once, as an editor's save or an attacker would.
fs::path Staged(const fs::path& Name) {
  return Name.string() + ".staged";
}

void PlantLink(const fs::path& Name) {
  // The target is made absolute because a relative one would be resolved from the link's own
  // directory.
  fs::create_symlink(fs::absolute("victim"), Staged(Name));
  fs::rename(Staged(Name), Name);
}

void SaveOver(const fs::path& Name, const std::string& Text) {
  // The temporary stream is closed at the end of this statement, so the text is written out before
  // the rename.
  std::ofstream(Staged(Name), std::ios::binary) << Text;
  fs::rename(Staged(Name), Name);
}

void Act(tStepAction Do, const std::string& Source, const std::string& Result) {
  switch (Do) {
  case tStepAction::PlantLinks:
    if (!Result.empty())
      PlantLink(Result);
    PlantLink(Source);
    return;
  case tStepAction::Save:
    SaveOver(Source, "edited");
    return;
  case tStepAction::Kill:
    std::raise(SIGKILL);
    return;
  case tStepAction::Terminate:
    std::raise(SIGTERM);
    return;
  }
}

/// The result being written, once some of it is on the disk.
std::string PartialResult() {
  // Takes the first match in directory order, which is unspecified; lock files and files still
  // empty are passed over.
  for (const auto& Entry : fs::directory_iterator("."))
    if (const std::string Name = Entry.path().filename().string();
        Name.starts_with(".") && Name.find(".trellin-") != std::string::npos &&
        !Name.ends_with("-lock") && fs::file_size(Entry.path()) > 0)
      return Entry.path().string();
  return {};
}

} // namespace

std::optional<tStepPlan> DecodePlan(const char* Text) {
  if (!Text)
    return std::nullopt;
  const std::string S = Text;
  const std::size_t Colon = S.find(':');
  if (Colon == std::string::npos)
    return std::nullopt;
  tStepPlan Plan;
  for (int A = 0; A < 4; ++A)
    if (S.substr(Colon + 1) == ActionNames[A])
      Plan.Do = static_cast<tStepAction>(A);
  // "SourceRenamed:Kill" splits at 13 and gives step 4 and action 2. "Writing" matches no step
  // name, so After stays empty, which means while writing.
  for (int Step = 0; Step < 6; ++Step)
    if (S.substr(0, Colon) == StepNames[Step])
      Plan.After = static_cast<tRunStep>(Step);
  return Plan;
}

tRunHooks PlanHooks(const tStepPlan& Plan) {
  tRunHooks Hooks;
  // A plan acts either here or through PlanProgress, depending on After; the other one gets
  // nothing to call. The lambda holds its own copy of the plan.
  if (Plan.After)
    Hooks.AtStep = [Plan](tRunStep Step, const tRunFiles& Files) {
      if (Step == *Plan.After)
        Act(Plan.Do, Files.Source, Files.Result);
    };
  return Hooks;
}

tProgressFn PlanProgress(const tStepPlan& Plan) {
  if (Plan.After)
    return {};
  return [Plan](const std::string& Msg) {
    if (!Msg.starts_with(WhileWriting))
      return;
    // While no partial result has bytes yet, this message passes without action and a later one
    // looks again.
    if (const std::string Partial = PartialResult(); !Partial.empty())
      Act(Plan.Do, "UNIT1.PAS", Partial);
  };
}

// Builds the text that DecodePlan reads back into the same plan.
std::string PlanName(const tStepPlan& Plan) {
  return std::string(Plan.After ? StepNames[static_cast<int>(*Plan.After)] : WhileWriting) + ":" +
         ActionNames[static_cast<int>(Plan.Do)];
}

} // namespace trellin::robust
