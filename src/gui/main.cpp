// Starts Trellin's window and runs its event loop until the window closes.
#include "gui/frm_main.h"
#include "gui/pictures.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trellin"));
  QApplication::setWindowIcon(QIcon(trellin::MainIcon()));

  trellin::TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
