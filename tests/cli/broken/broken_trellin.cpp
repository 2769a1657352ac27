// A trellin whose in-memory and streaming formatters drop the first
// semicolon of their result: the text --verify must refuse. Built for the
// tests only.
#include <unistd.h>

#include "cli/command_line_run.h"

namespace {

std::string Broken(std::string_view Source, const trellin::tRunOptions& Options,
                   trellin::tRunSpares& Spares) {
  std::string Result = trellin::ReformatText(Source, Options, &Spares);
  if (const auto Semicolon = Result.find(';'); Semicolon != std::string::npos)
    Result.erase(Semicolon, 1);
  return Result;
}

void WriteAll(int Fd, std::string_view Text) {
  while (!Text.empty()) {
    const ssize_t Written = ::write(Fd, Text.data(), Text.size());
    if (Written <= 0)
      return;
    Text.remove_prefix(static_cast<std::size_t>(Written));
  }
}

} // namespace

int main(int argc, char** argv) {
  trellin::tFormatter Formatter = trellin::StandardFormatter();
  Formatter.Text = Broken;
  Formatter.Stream = [](std::string Source, const trellin::tRunOptions& Options, int Fd,
                        trellin::tRunSpares& Spares) {
    WriteAll(Fd, Broken(Source, Options, Spares));
  };
  return trellin::RunCommandLine(argc, argv, Formatter);
}
