// Draws the main window, with a file chosen, and the About box into the two
// PNG files named on the command line, for the README.
#include "gui/about.h"
#include "gui/frm_main.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>

#include <cstdio>

namespace {

bool Save(QWidget& Window, const char* Path) {
  Window.show();
  if (!QTest::qWaitForWindowExposed(&Window) || !Window.grab().save(QString::fromLocal8Bit(Path)))
    return false;
  std::printf("wrote %s\n", Path);
  return true;
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication App(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW.png ABOUT.png\n", argv[0]);
    return 2;
  }
  trellin::TfrmMain Window;
  Window.ExecuteOpenDialog = [](QFileDialog&) { return QStringLiteral("UNIT1.PAS"); };
  Window.OpenItemClick();
  Window.ShowProgress(QStringLiteral("Writing(30)"));
  auto* AboutBox = Window.findChild<trellin::TAboutBox*>(QStringLiteral("AboutBox"));
  return Save(Window, argv[1]) && Save(*AboutBox, argv[2]) ? 0 : 1;
}
