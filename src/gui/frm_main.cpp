// Builds the main window's controls and menu, and runs its commands.
#include "gui/frm_main.h"

#include "app/reformat_run.h"
#include "base/io_error.h"
#include "gui/about.h"
#include "gui/design_fonts.h"
#include "gui/pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusTipEvent>
#include <QToolButton>

#include <exception>

namespace trellin {
namespace {

const QString MainCaption = QStringLiteral("Trellin");

constexpr int ClientWidth = 208;
constexpr int ClientHeight = 166;
constexpr int ButtonSize = 25;

std::optional<QString> RunDialog(QFileDialog& Dialog) {
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return Dialog.selectedFiles().front();
}

QAction* AddItem(QMenu* Menu, const char* Name, const QString& Caption, const QString& Hint) {
  QAction* Item = Menu->addAction(Caption);
  Item->setObjectName(QString::fromLatin1(Name));
  Item->setStatusTip(Hint);
  return Item;
}

} // namespace

TfrmMain::TfrmMain(QWidget* Parent)
    : QMainWindow(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(MainCaption);
  setFont(DesignFont(tDesignFace::System, 13));

  auto* Client = new QWidget(this);
  Client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(Client);
  CreateSpeedPanel(Client);
  cbxDelphiSyntax = AddCheckBox(Client, "cbxDelphiSyntax", 42, tr("Use Delphi 1.0 Syntax"), true);
  // Nothing reads this option; it stays for a later use that is not settled.
  AddCheckBox(Client, "cbxPatch", 66, tr("Patch code?"), false);
  CreateStatusBar(Client);
  CreateMenu();
  CreateOpenDialog();

  // The client area is fixed; the frame follows the menu bar's height.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(230, 114);
  SpeedPanel->setFocus();

  ExecuteOpenDialog = RunDialog;
  ShowErrorMessage = [this](const QString& Message) {
    QMessageBox::critical(this, MainCaption, Message);
  };
  AboutBox = new TAboutBox(this);
  FormCreate();
}

void TfrmMain::FormCreate() {
  connect(&AppHint, &TApplicationHint::HintChanged, this, &TfrmMain::ShowHint);
}

void TfrmMain::CreateSpeedPanel(QWidget* Client) {
  SpeedPanel = new QFrame(Client);
  SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
  SpeedPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SpeedPanel->setGeometry(0, 0, ClientWidth, 30);
  SpeedPanel->setFocusPolicy(Qt::ClickFocus);
  AddSpeedButton("btnOpen", 2, OpenFolderIcon(), tr("Open a pascal source file."),
                 &TfrmMain::OpenItemClick);
  btnReform = AddSpeedButton("btnReform", 27, ReformIcon(),
                             tr("Reformat the selected source file."), &TfrmMain::btnReformClick);
  btnReform->hide();
  AddSpeedButton("btnExit", 62, DoorIcon(), tr("Exit"), &TfrmMain::ExitItemClick);
}

QToolButton* TfrmMain::AddSpeedButton(const char* Name, int Left, const QIcon& Picture,
                                      const QString& Hint, void (TfrmMain::*Click)()) {
  // The hint goes to the status bar only: a status tip, never a tooltip.
  auto* Button = new QToolButton(SpeedPanel);
  Button->setObjectName(QString::fromLatin1(Name));
  Button->setGeometry(Left, 2, ButtonSize, ButtonSize);
  Button->setIcon(Picture);
  Button->setAutoRaise(true);
  Button->setFocusPolicy(Qt::NoFocus);
  Button->setStatusTip(Hint);
  connect(Button, &QToolButton::clicked, this, Click);
  return Button;
}

QCheckBox* TfrmMain::AddCheckBox(QWidget* Client, const char* Name, int Top, const QString& Caption,
                                 bool Checked) {
  auto* Box = new QCheckBox(Caption, Client);
  Box->setObjectName(QString::fromLatin1(Name));
  Box->setGeometry(8, Top, 200, 17);
  Box->setChecked(Checked);
  return Box;
}

void TfrmMain::CreateStatusBar(QWidget* Client) {
  StatusBar = new QLabel(Client);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setGeometry(0, 144, ClientWidth, 22);
  StatusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusBar->setFont(DesignFont(tDesignFace::MsSansSerif, 11));
  StatusBar->setStyleSheet(QStringLiteral("color: black"));
}

void TfrmMain::CreateMenu() {
  QMenuBar* MainMenu = menuBar();
  MainMenu->setObjectName(QStringLiteral("MainMenu"));

  QMenu* FileMenu = MainMenu->addMenu(tr("&File"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  connect(AddItem(FileMenu, "OpenItem", tr("&Open..."), tr("Open a pascal source file")),
          &QAction::triggered, this, &TfrmMain::OpenItemClick);
  FileMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
  QAction* ExitItem = AddItem(FileMenu, "ExitItem", tr("E&xit"), tr("Exit application"));
  ExitItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  connect(ExitItem, &QAction::triggered, this, &TfrmMain::ExitItemClick);

  // The Edit menu's item has no action of its own: what it should do is not settled.
  mnuEdit = MainMenu->addMenu(tr("Edit"));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  AddItem(mnuEdit, "mnuReformat", tr("&Reformat source"),
          tr("Reformat an existing pascal source file."));
  mnuEdit->menuAction()->setVisible(false);

  QMenu* Help1 = MainMenu->addMenu(tr("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  connect(AddItem(Help1, "About1", tr("&About..."), QString()), &QAction::triggered, this,
          &TfrmMain::About1Click);
}

void TfrmMain::CreateOpenDialog() {
  dlgOpen = new QFileDialog(this, tr("Select a source file to reformat"));
  dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
  dlgOpen->setAcceptMode(QFileDialog::AcceptOpen);
  dlgOpen->setFileMode(QFileDialog::ExistingFile);
  dlgOpen->setDefaultSuffix(QStringLiteral("PAS"));
  // Only the names show; the pattern in the last parentheses is what a
  // filter matches, and "*" is what matches every file here.
  dlgOpen->setOption(QFileDialog::HideNameFilterDetails);
  dlgOpen->setNameFilters({tr("Pascal source files (*.pas)"), tr("Delphi project files (*.dpr)"),
                           tr("All Files (*.*) (*)")});
  dlgOpen->selectNameFilter(dlgOpen->nameFilters().front());
}

void TfrmMain::ShowHint() {
  QApplication::processEvents();
  StatusBar->setText(AppHint.Hint());
}

void TfrmMain::ShowProgress(const QString& Msg) {
  AppHint.SetHint(Msg);
  ShowHint();
}

void TfrmMain::OpenItemClick() {
  const std::optional<QString> Chosen = ExecuteOpenDialog(*dlgOpen);
  if (!Chosen)
    return;
  FileName = *Chosen;
  btnReform->show();
  mnuEdit->menuAction()->setVisible(true);
  setWindowTitle(MainCaption + QStringLiteral(" - ") + QFileInfo(FileName).fileName());
}

void TfrmMain::btnReformClick() {
  // A second run on the same file would erase and rename the files that the
  // first one is still reading or writing.
  if (Running)
    return;
  Running = true;
  const std::optional<QString> Error = RunReformat();
  Running = false;
  if (Error)
    ShowErrorMessage(*Error);
  if (CloseAfterRun)
    close();
}

std::optional<QString> TfrmMain::RunReformat() {
  tRunOptions Options;
  Options.DelphiSyntax = cbxDelphiSyntax->isChecked();
  // A wait for another run shows in the status bar like the progress.
  const auto Show = [this](const std::string& Msg) { ShowProgress(QString::fromLocal8Bit(Msg)); };
  tRunHooks Hooks;
  Hooks.Notice = Show;
  try {
    ReformatFile(QFile::encodeName(FileName).toStdString(), Options, Show, Hooks);
  } catch (const std::exception& E) {
    return QString::fromLocal8Bit(FailureMessage(E));
  }
  return std::nullopt;
}

void TfrmMain::ExitItemClick() {
  close();
}

void TfrmMain::About1Click() {
  AboutBox->exec();
}

bool TfrmMain::event(QEvent* E) {
  // Menu items and tool buttons announce their hints as status tips.
  if (E->type() == QEvent::StatusTip) {
    AppHint.SetHint(static_cast<QStatusTipEvent*>(E)->tip());
    return true;
  }
  return QMainWindow::event(E);
}

void TfrmMain::closeEvent(QCloseEvent* E) {
  // Closing during a run waits for its end: the run's files must not be
  // left half written, and the run still calls back into this window.
  if (Running) {
    CloseAfterRun = true;
    E->ignore();
    return;
  }
  E->accept();
}

} // namespace trellin
