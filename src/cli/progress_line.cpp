// Draws the progress line of a batch on a terminal.
#include "cli/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace trellin {

namespace {

// Redrawing more often than this only slows the run down.
constexpr auto DrawInterval = std::chrono::milliseconds(50);

std::size_t TerminalWidth(std::FILE* Out) {
  winsize Size{};
  if (ioctl(fileno(Out), TIOCGWINSZ, &Size) == 0 && Size.ws_col > 0)
    return Size.ws_col;
  return 80;
}

/// Keeps the end of a long path, which names the file.
std::string Elide(const std::string& Text, std::size_t Width) {
  if (Text.size() <= Width)
    return Text;
  if (Width <= 3)
    return Text.substr(Text.size() - Width);
  return "..." + Text.substr(Text.size() - (Width - 3));
}

} // namespace

tProgressLine::tProgressLine(std::FILE* Terminal, bool Enabled, std::size_t Total)
    : Out(Enabled ? Terminal : nullptr), Total(Total) {
}

tProgressLine::~tProgressLine() {
  Clear();
}

void tProgressLine::Update(const std::string& NewPath, const std::string& NewStage) {
  if (!Out)
    return;
  // Stage texts come every few lines of every file: one that would not be
  // drawn is dropped before the lock, which all the threads share.
  if (!NewStage.empty() && std::chrono::steady_clock::now().time_since_epoch().count() <
                               NextDraw.load(std::memory_order_relaxed))
    return;
  const std::lock_guard Lock(Mutex);
  Path = NewPath;
  Stage = NewStage;
  DrawLocked(false);
}

void tProgressLine::FileDone() {
  if (!Out)
    return;
  const std::lock_guard Lock(Mutex);
  ++Done;
  DrawLocked(Done == Total);
}

void tProgressLine::Clear() {
  if (!Out)
    return;
  const std::lock_guard Lock(Mutex);
  ClearLocked();
}

void tProgressLine::DrawLocked(bool Force) {
  const auto Now = std::chrono::steady_clock::now();
  if (!Force && Shown && Now - LastDraw < DrawInterval)
    return;
  LastDraw = Now;
  NextDraw.store((Now + DrawInterval).time_since_epoch().count(), std::memory_order_relaxed);
  std::string Line = "[" + std::to_string(Done) + "/" + std::to_string(Total) + "] ";
  const std::string Tail = Stage.empty() ? "" : " " + Stage;
  const std::size_t Width = TerminalWidth(Out) - 1;
  if (Line.size() + Tail.size() < Width)
    Line += Elide(Path, Width - Line.size() - Tail.size()) + Tail;
  std::fprintf(Out, "\r%s\x1b[K", Line.c_str());
  std::fflush(Out);
  Shown = true;
}

void tProgressLine::ClearLocked() {
  if (!Shown)
    return;
  std::fputs("\r\x1b[K", Out);
  std::fflush(Out);
  Shown = false;
  NextDraw.store(0, std::memory_order_relaxed);
}

} // namespace trellin
