// A trellin whose file runs carry out the test plan of its environment
// between their steps. Built for the tests only.
#include <cstdlib>

#include "cli/command_line_run.h"
#include "step_actions.h"

int main(int argc, char** argv) {
  using namespace trellin;
  tFormatter Stepped = StandardFormatter();
  if (const auto Plan = robust::DecodePlan(std::getenv(robust::StepPlanVariable)))
    Stepped.File = [Plan = *Plan](const std::string& Name, const tRunOptions& Options,
                                  const tProgressFn&, const tRunHooks& Hooks, tRunSpares& Spares) {
      tRunHooks Planned = robust::PlanHooks(Plan);
      Planned.Notice = Hooks.Notice;
      Planned.CheckResult = Hooks.CheckResult;
      ReformatFile(Name, Options, robust::PlanProgress(Plan), Planned, &Spares);
    };
  return RunCommandLine(argc, argv, Stepped);
}
