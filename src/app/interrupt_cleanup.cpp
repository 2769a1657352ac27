// The signal handler that removes the temporary files of the runs in
// progress, and the table of their names.
#include "app/interrupt_cleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace trellin {

namespace {

enum : int { SlotFree, SlotFilling, SlotArmed };

struct tSlot {
  std::atomic<int> State{SlotFree};
  char Path[PATH_MAX]{};
};

/// A signal handler reaches no object of a run, and may not allocate: the
/// names live here, in storage it can read as it stands.
constexpr int SlotCount = 2 * MaxGuardedRuns;
/// Zero from the start, not set by code at start-up: a process then touches
/// only the pages of the slots that it arms, not the 4 MB of all of them.
constinit tSlot Slots[SlotCount];

constexpr int Interrupts[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveArmedFiles(int Signal) {
  for (tSlot& S : Slots) {
    if (S.State.load() == SlotArmed) {
      ::unlink(S.Path);
    }
  }
  // The handler was reset on entry (SA_RESETHAND): the signal, raised again,
  // ends the process with its own status once the handler returns.
  ::raise(Signal);
}

void InstallHandlers() {
  for (const int Signal : Interrupts) {
    struct sigaction Old {};
    if (::sigaction(Signal, nullptr, &Old) != 0 || Old.sa_handler != SIG_DFL) {
      continue;
    }
    struct sigaction New {};
    New.sa_handler = RemoveArmedFiles;
    sigemptyset(&New.sa_mask);
    New.sa_flags = SA_RESETHAND;
    ::sigaction(Signal, &New, nullptr);
  }
}

int Arm(const std::string& Path) {
  if (Path.size() >= PATH_MAX) {
    return -1;
  }
  for (int I = 0; I < SlotCount; ++I) {
    int Expected = SlotFree;
    if (Slots[I].State.compare_exchange_strong(Expected, SlotFilling)) {
      std::memcpy(Slots[I].Path, Path.c_str(), Path.size() + 1);
      Slots[I].State.store(SlotArmed);
      return I;
    }
  }
  return -1;
}

} // namespace

tRemovedOnInterrupt::tRemovedOnInterrupt(const std::string& Path) {
  static const bool Installed = (InstallHandlers(), true);
  (void)Installed;
  Slot = Arm(Path);
}

tRemovedOnInterrupt::~tRemovedOnInterrupt() {
  if (Slot >= 0) {
    Slots[Slot].State.store(SlotFree);
  }
}

} // namespace trellin
