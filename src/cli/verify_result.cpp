// Turns the token comparison into the message of a refused result.
#include "cli/verify_result.h"

#include "compare/program_compare.h"

namespace trellin {

std::string VerifyResult(int SourceFd, int ResultFd, const tRunOptions& Options) {
  tFileSource Source(SourceFd);
  tFileSource Result(ResultFd);
  const tProgramDifference D = ComparePrograms(Source, Result, Options.DelphiSyntax);
  if (D.Same)
    return {};
  return "the result is not the same program: " + DescribeDifference(D);
}

} // namespace trellin
