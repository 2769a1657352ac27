// Turns the token comparison into the message of a refused result.
#include "cli/verify_result.h"

#include <cerrno>
#include <fcntl.h>

#include "app/file_steps.h"
#include "base/io_error.h"
#include "compare/program_compare.h"

namespace trellin {

namespace {

int OpenForReading(const std::string& Name) {
  const int Fd = ::open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0)
    RaiseIoError(errno);
  return Fd;
}

} // namespace

std::string VerifyResult(int SourceFd, int ResultFd, const tRunOptions& Options) {
  tFileSource Source(SourceFd);
  tFileSource Result(ResultFd);
  const tProgramDifference D = ComparePrograms(Source, Result, Options.DelphiSyntax);
  if (D.Same)
    return {};
  return "the result is not the same program: " + DescribeDifference(D);
}

std::string VerifyFiles(const std::string& Source, const std::string& Result,
                        const tRunOptions& Options) {
  const tFdCloser SourceFd{OpenForReading(Source)};
  const tFdCloser ResultFd{OpenForReading(Result)};
  return VerifyResult(SourceFd.Fd, ResultFd.Fd, Options);
}

} // namespace trellin
