// The main window: the user chooses a source file, sets the syntax option and
// starts a reformat run, whose progress shows in the status bar.
#pragma once

#include "gui/app_hint.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace trellin {

class TAboutBox;

class TfrmMain : public QMainWindow {
  Q_OBJECT

public:
  explicit TfrmMain(QWidget* Parent = nullptr);

  /// Runs dlgOpen and gives the accepted file, or nothing when the user
  /// cancels. Replaceable so that tests need no modal dialog.
  std::function<std::optional<QString>(QFileDialog& Dialog)> ExecuteOpenDialog;

  /// Shows the message of a failed run. Replaceable like ExecuteOpenDialog.
  std::function<void(const QString& Message)> ShowErrorMessage;

  /// The application hint that menu items, buttons and progress set.
  TApplicationHint AppHint;

  bool RunInProgress() const { return Running; }

public slots:
  /// Lets the window process its pending events, then shows the hint.
  void ShowHint();
  /// Receives the run's progress texts such as "Reading(45)".
  void ShowProgress(const QString& Msg);
  void OpenItemClick();
  void btnReformClick();
  void ExitItemClick();
  void About1Click();

protected:
  bool event(QEvent* E) override;
  void closeEvent(QCloseEvent* E) override;

private:
  void FormCreate();
  void CreateSpeedPanel(QWidget* Client);
  QToolButton* AddSpeedButton(const char* Name, int Left, const QIcon& Picture, const QString& Hint,
                              void (TfrmMain::*Click)());
  QCheckBox* AddCheckBox(QWidget* Client, const char* Name, int Top, const QString& Caption,
                         bool Checked);
  void CreateStatusBar(QWidget* Client);
  void CreateMenu();
  void CreateOpenDialog();
  std::optional<QString> RunReformat();

  QFrame* SpeedPanel = nullptr;
  QToolButton* btnReform = nullptr;
  QCheckBox* cbxDelphiSyntax = nullptr;
  QLabel* StatusBar = nullptr;
  QMenu* mnuEdit = nullptr;
  QFileDialog* dlgOpen = nullptr;
  TAboutBox* AboutBox = nullptr;

  QString FileName;           ///< the file last accepted in dlgOpen
  bool Running = false;       ///< a reformat run is in progress
  bool CloseAfterRun = false; ///< the window was closed during the run
};

} // namespace trellin
