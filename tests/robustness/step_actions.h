// What a test does to a run's files between two of the run's steps: plant
// links as a hostile user would, save the file as an editor does, or end the
// process. The same plan drives the window's run in a test's child and the
// command line of the stepped trellin, which reads it from its environment.
#pragma once

#include <optional>
#include <string>

#include "app/reformat_run.h"

namespace trellin::robust {

enum class tStepAction {
  PlantLinks, ///< links to ./victim under the result's and the source's names
  Save,       ///< "edited" renamed onto the source's name
  Kill,       ///< SIGKILL
  Terminate,  ///< SIGTERM
};

/// Where the action takes place: after a step, or while the result is being
/// written (once some of it is on the disk).
struct tStepPlan {
  std::optional<tRunStep> After; ///< empty: while writing
  tStepAction Do = tStepAction::Kill;
};

/// The stepped trellin's environment variable holds the plan's name.
constexpr const char* StepPlanVariable = "TRELLIN_TEST_STEP_PLAN";
std::optional<tStepPlan> DecodePlan(const char* Text);

/// The run's hooks and progress that carry the plan out.
tRunHooks PlanHooks(const tStepPlan& Plan);
tProgressFn PlanProgress(const tStepPlan& Plan);

/// "Step:Action", such as "SourceRenamed:Kill".
std::string PlanName(const tStepPlan& Plan);

} // namespace trellin::robust
