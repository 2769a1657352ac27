// A trellin whose in-memory formatter drops the first semicolon of its
// result: the text --verify must refuse. Built for the tests only.
#include "cli/command_line_run.h"

int main(int argc, char** argv) {
  trellin::tFormatter Broken = trellin::StandardFormatter();
  Broken.Text = [](std::string_view Source, const trellin::tRunOptions& Options) {
    std::string Result = trellin::ReformatText(Source, Options);
    if (const auto Semicolon = Result.find(';'); Semicolon != std::string::npos)
      Result.erase(Semicolon, 1);
    return Result;
  };
  return trellin::RunCommandLine(argc, argv, Broken);
}
