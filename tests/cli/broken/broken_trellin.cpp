// A trellin whose formatters, in memory, streaming and on a file, drop the
// first semicolon of their result: the text --verify must refuse. Built for
// the tests only.
#include <fcntl.h>
#include <unistd.h>

#include "app/file_steps.h"
#include "cli/command_line_run.h"

namespace {

void DropSemicolon(std::string& Text) {
  if (const auto Semicolon = Text.find(';'); Semicolon != std::string::npos)
    Text.erase(Semicolon, 1);
}

std::string Broken(std::string_view Source, const trellin::tRunOptions& Options,
                   trellin::tRunSpares& Spares) {
  std::string Result = trellin::ReformatText(Source, Options, &Spares);
  DropSemicolon(Result);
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
  // The file run breaks its result file once it is written, before anything
  // else looks at it.
  Formatter.File = [](const std::string& Name, const trellin::tRunOptions& Options,
                      const trellin::tProgressFn& Progress, const trellin::tRunHooks& Hooks,
                      trellin::tRunSpares& Spares) {
    trellin::tRunHooks Breaking = Hooks;
    Breaking.AtStep = [&Hooks](trellin::tRunStep Step, const trellin::tRunFiles& Files) {
      if (Step == trellin::tRunStep::ResultWritten) {
        std::string Text = trellin::ReadFileText(Files.Result);
        DropSemicolon(Text);
        const int Fd = ::open(Files.Result.c_str(), O_WRONLY | O_TRUNC);
        WriteAll(Fd, Text);
        ::close(Fd);
      }
      if (Hooks.AtStep)
        Hooks.AtStep(Step, Files);
    };
    trellin::ReformatFile(Name, Options, Progress, Breaking, &Spares);
  };
  return trellin::RunCommandLine(argc, argv, Formatter);
}
