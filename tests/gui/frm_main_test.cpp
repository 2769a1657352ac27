// Drives the real main window headless: its states, commands, hints,
// progress, a reformat run and the ways out.
#include "gui/about.h"
#include "gui/frm_main.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/run_lock.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace trellin {
namespace {

/// A program of Statements assignments and a closing write, with CR LF line
/// ends so that the reader counts its lines.
QByteArray DemoProgram(int Statements = 40) {
  // The text has Statements + 7 lines: five up to the first assignment and two to close. The
  // default of 40 gives 47, and DemoProgram(0) gives the shortest program, of 7.
  QByteArray Text = "program Demo;\r\nvar\r\n  i: integer;\r\nbegin\r\n  i := 0;\r\n";
  for (int K = 0; K < Statements; ++K)
    Text += "  i := i + 1;\r\n";
  return Text + "  write(i);\r\nend.\r\n";
}

// A file that cannot be opened reads as empty, just like an empty file. DemoProgram is never
// empty, so a missing backup cannot pass for the original text.
QByteArray ReadAll(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class FrmMainTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Window = std::make_unique<TfrmMain>();
    RealDialog = Window->ExecuteOpenDialog;
    // Takes one answer from the front of the queue for each dialog asked for. An empty queue gives
    // nullopt, the same as a cancelled dialog, so an unplanned dialog does not block the test.
    Window->ExecuteOpenDialog = [this](QFileDialog&) {
      std::optional<QString> Answer;
      if (!Answers.empty()) {
        Answer = Answers.front();
        Answers.pop_front();
      }
      return Answer;
    };
    Window->ShowErrorMessage = [this](const QString& Message) { Messages << Message; };
    Window->show();
    // A fatal failure in SetUp keeps the test body from running, so the bodies can count on a
    // window that is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }

  template <class T> T* Child(const char* Name) const {
    // The search goes through all levels below the window and needs both the object name and a
    // type that fits T, so a base class such as QWidget will do. ADD_FAILURE does not end the
    // test; the null still goes back to the caller.
    T* Found = Window->findChild<T*>(QString::fromLatin1(Name));
    if (!Found)
      ADD_FAILURE() << "no child " << Name;
    return Found;
  }

  /// Presses the Open button with the dialog answering Answer.
  void Choose(const std::optional<QString>& Answer) {
    Answers.push_back(Answer);
    Child<QToolButton>("btnOpen")->click();
  }

  QString WriteSource(const QString& Name, const QByteArray& Text = DemoProgram()) {
    // Opening with WriteOnly empties a file that already exists. File closes when it goes out of
    // scope, so the text is on disk by the time the caller uses the path.
    const QString Path = Dir.filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
    return Path;
  }

  // Asks the menu's action, which tells whether the menu bar offers the entry. The QMenu itself is
  // visible only while it is popped up.
  bool EditMenuVisible() const { return Child<QMenu>("mnuEdit")->menuAction()->isVisible(); }
  QString StatusText() const { return Child<QLabel>("StatusBar")->text(); }
  void Reformat() { Child<QToolButton>("btnReform")->click(); }

  QTemporaryDir Dir;
  std::unique_ptr<TfrmMain> Window;
  decltype(TfrmMain::ExecuteOpenDialog) RealDialog;
  std::deque<std::optional<QString>> Answers;
  QStringList Messages;
};

TEST_F(FrmMainTest, StartsWithNoFileChosen) {
  EXPECT_EQ(Window->windowTitle(), "Trellin");
  EXPECT_FALSE(Child<QToolButton>("btnReform")->isVisible());
  EXPECT_FALSE(EditMenuVisible());
  EXPECT_TRUE(Child<QToolButton>("btnOpen")->isVisible());
  EXPECT_TRUE(Child<QToolButton>("btnExit")->isVisible());
  EXPECT_TRUE(Child<QCheckBox>("cbxDelphiSyntax")->isChecked());
  EXPECT_EQ(Child<QCheckBox>("cbxDelphiSyntax")->text(), "Use Delphi 1.0 Syntax");
  EXPECT_FALSE(Child<QCheckBox>("cbxPatch")->isChecked());
  EXPECT_EQ(Child<QCheckBox>("cbxPatch")->text(), "Patch code?");
  EXPECT_EQ(StatusText(), "");
  EXPECT_EQ(Window->focusWidget(), Child<QWidget>("SpeedPanel"));
}

TEST_F(FrmMainTest, ClientAreaIsFixedAndControlsSitWhereDesigned) {
  // The places below fill this area exactly: the speed panel spans the width of 208, and the
  // status bar ends at 144 + 22 = 166.
  EXPECT_EQ(Window->centralWidget()->size(), QSize(208, 166));
  EXPECT_EQ(Window->pos(), QPoint(230, 114));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
  EXPECT_FALSE(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
  const struct {
    const char* Name;
    QRect Place;
  } Layout[] = {
      {"SpeedPanel", {0, 0, 208, 30}},       {"btnOpen", {2, 2, 25, 25}},
      {"btnReform", {27, 2, 25, 25}},        {"btnExit", {62, 2, 25, 25}},
      {"cbxDelphiSyntax", {8, 42, 200, 17}}, {"cbxPatch", {8, 66, 200, 17}},
      {"StatusBar", {0, 144, 208, 22}},
  };
  for (const auto& Control : Layout)
    EXPECT_EQ(Child<QWidget>(Control.Name)->geometry(), Control.Place) << Control.Name;
}

TEST_F(FrmMainTest, SpeedButtonsShowPicturesButNoTooltips) {
  for (const char* Name : {"btnOpen", "btnReform", "btnExit"}) {
    const auto* Button = Child<QToolButton>(Name);
    EXPECT_TRUE(Button->toolTip().isEmpty()) << Name;
    EXPECT_FALSE(Button->icon().isNull()) << Name;
  }
}

TEST_F(FrmMainTest, MenuItemsCarryTheirCaptionsAndHints) {
  const struct {
    const char* Name;
    const char* Caption;
    const char* Hint;
  } Items[] = {
      {"OpenItem", "&Open...", "Open a pascal source file"},
      {"ExitItem", "E&xit", "Exit application"},
      {"mnuReformat", "&Reformat source", "Reformat an existing pascal source file."},
      {"About1", "&About...", ""},
  };
  for (const auto& Item : Items) {
    const auto* Action = Child<QAction>(Item.Name);
    EXPECT_EQ(Action->text(), Item.Caption) << Item.Name;
    EXPECT_EQ(Action->statusTip(), Item.Hint) << Item.Name;
  }
  EXPECT_EQ(Child<QAction>("ExitItem")->shortcut(), QKeySequence(QStringLiteral("Alt+X")));
  EXPECT_TRUE(Child<QAction>("N1")->isSeparator());
  const auto Menus = Window->menuBar()->actions();
  // Fatal, because the lines below index the list.
  ASSERT_EQ(Menus.size(), 3);
  EXPECT_EQ(Menus[0]->text(), "&File");
  EXPECT_EQ(Menus[1]->text(), "Edit");
  EXPECT_EQ(Menus[2]->text(), "&Help");
}

TEST_F(FrmMainTest, CancelledFirstDialogChangesNothing) {
  Choose(std::nullopt);
  EXPECT_EQ(Window->windowTitle(), "Trellin");
  EXPECT_FALSE(Child<QToolButton>("btnReform")->isVisible());
  EXPECT_FALSE(EditMenuVisible());
}

TEST_F(FrmMainTest, ChosenFileNamesTheWindowUntilAnotherIsAccepted) {
  const QString First = WriteSource("UNIT1.PAS");
  const QByteArray Original = ReadAll(First);
  Choose(First);
  EXPECT_EQ(Window->windowTitle(), "Trellin - UNIT1.PAS");
  EXPECT_TRUE(Child<QToolButton>("btnReform")->isVisible());
  EXPECT_TRUE(EditMenuVisible());

  // The Edit menu's item does nothing; neither does a cancelled dialog.
  Child<QAction>("mnuReformat")->trigger();
  Choose(std::nullopt);
  EXPECT_EQ(Window->windowTitle(), "Trellin - UNIT1.PAS");
  // A run leaves a .BAK file beside the source, so its absence shows that the menu item started
  // none.
  EXPECT_FALSE(QFile::exists(Dir.filePath("UNIT1.BAK")));

  Reformat();
  // The run worked on UNIT1.PAS, so the cancelled dialog kept the earlier choice and not just the
  // title.
  EXPECT_EQ(ReadAll(Dir.filePath("UNIT1.BAK")), Original);

  // This file was never written: choosing a name is enough to change the title, and the file is
  // not needed until a run.
  Choose(Dir.filePath("PROJECT1.DPR"));
  EXPECT_EQ(Window->windowTitle(), "Trellin - PROJECT1.DPR");
  EXPECT_TRUE(Child<QToolButton>("btnReform")->isVisible());
}

TEST_F(FrmMainTest, ReformatKeepsBackupAndWritesNewTextUnderTheName) {
  const QString Source = WriteSource("demo.pas");
  const QByteArray Original = ReadAll(Source);
  Choose(Source);
  Reformat();

  EXPECT_EQ(ReadAll(Dir.filePath("demo.BAK")), Original);
  const QByteArray Result = ReadAll(Source);
  // Checked apart from the next line, since an unreadable result would come back empty and so also
  // differ from the original.
  EXPECT_FALSE(Result.isEmpty());
  EXPECT_NE(Result, Original);
  EXPECT_TRUE(Messages.isEmpty());
  // The run leaves the window as it was, with the last progress text shown.
  EXPECT_FALSE(Window->RunInProgress());
  EXPECT_EQ(Window->windowTitle(), "Trellin - demo.pas");
  EXPECT_TRUE(Child<QCheckBox>("cbxDelphiSyntax")->isChecked());
  EXPECT_TRUE(StatusText().startsWith("Writing(")) << StatusText().toStdString();
}

TEST_F(FrmMainTest, EachRunReadsTheSyntaxOptionAtItsStart) {
  // WRITE is a directive only in Delphi syntax; otherwise it keeps its case.
  Choose(WriteSource("first.pas"));
  auto* Syntax = Child<QCheckBox>("cbxDelphiSyntax");
  bool ChangedDuringRun = false;
  // A zero timer fires when events are next processed. Reformat() blocks until the run is over,
  // but the run lets events in, so this code executes in the middle of it. RunInProgress() records
  // that it really did.
  QTimer::singleShot(0, Window.get(), [&] {
    ChangedDuringRun = Window->RunInProgress();
    Syntax->setChecked(false);
  });
  Reformat();
  ASSERT_TRUE(ChangedDuringRun);
  // The box was cleared while this run was going on, yet WRITE is in capitals: the run kept the
  // option it had started with.
  EXPECT_TRUE(ReadAll(Dir.filePath("first.pas")).contains("WRITE"));

  Choose(WriteSource("second.pas"));
  Reformat();
  const QByteArray Second = ReadAll(Dir.filePath("second.pas"));
  // The box is still clear from the first run, so this one starts without Delphi syntax and write
  // stays in the lower case of the source. The search is case-sensitive, which lets the two checks
  // tell the spellings apart.
  EXPECT_TRUE(Second.contains("write"));
  EXPECT_FALSE(Second.contains("WRITE"));
}

TEST_F(FrmMainTest, RunIgnoresASecondReformatAndDefersTheClose) {
  const QString Source = WriteSource("demo.pas");
  const QByteArray Original = ReadAll(Source);
  Choose(Source);
  bool StillOpenDuringRun = false;
  bool EnabledDuringRun = false;
  QTimer::singleShot(0, Window.get(), [&] {
    // In a lambda this leaves only the lambda. Both flags would then stay false and fail the
    // checks after the run.
    ASSERT_TRUE(Window->RunInProgress());
    EnabledDuringRun = Child<QToolButton>("btnReform")->isEnabled() &&
                       Child<QCheckBox>("cbxDelphiSyntax")->isEnabled();
    Reformat();
    Window->close();
    // close() has returned but the window must still be there; it may go only once the outer
    // Reformat() has finished, which is checked below.
    StillOpenDuringRun = Window->isVisible();
  });
  Reformat();
  EXPECT_TRUE(EnabledDuringRun);
  EXPECT_TRUE(StillOpenDuringRun);
  EXPECT_FALSE(Window->isVisible());
  EXPECT_TRUE(Messages.isEmpty());
  EXPECT_EQ(ReadAll(Dir.filePath("demo.BAK")), Original);
  EXPECT_NE(ReadAll(Source), Original);
}

TEST_F(FrmMainTest, FailedRunShowsItsMessageAndReturnsToIdle) {
  const QString Missing = Dir.filePath("gone.pas");
  Choose(Missing);
  Reformat();
  EXPECT_EQ(Messages, QStringList{"File not found"});
  EXPECT_FALSE(Window->RunInProgress());
  EXPECT_EQ(Window->windowTitle(), "Trellin - gone.pas");

  // The file now exists under the name already chosen, so the second run needs no new dialog. The
  // message count staying at 1 shows that it did not fail.
  WriteSource("gone.pas");
  Reformat();
  EXPECT_EQ(Messages.size(), 1);
  EXPECT_TRUE(QFile::exists(Dir.filePath("gone.BAK")));
}

// A program too short for progress reports: the wait's notice stays last.
// The other run ends when the window, showing the notice, lets events in.
TEST_F(FrmMainTest, AWaitForAnotherRunShowsInTheStatusBar) {
  const QString Source = WriteSource("unit1.pas", DemoProgram(0));
  // Holder and Other play the other run on the same source and backup. The lock is built from
  // *Holder, so the timer below destroys Other first and Holder after it.
  auto Holder = std::make_unique<tResultFile>(Source.toStdString());
  auto Other =
      std::make_unique<tRunLock>(Dir.filePath("unit1.BAK").toStdString(), *Holder, tLockWait{});
  const QString Notice = "waiting for another run on " + Source;
  // With an interval of 0 this fires on each pass through the events until the notice shows, then
  // frees the files and stops itself. A timer still active after the run therefore means the
  // notice was never seen.
  QTimer Release;
  QObject::connect(&Release, &QTimer::timeout, [&] {
    if (Window->AppHint.Hint() != Notice)
      return;
    Other.reset();
    Holder.reset();
    Release.stop();
  });
  Release.start(0);
  Choose(Source);
  Reformat();
  EXPECT_FALSE(Release.isActive()) << "the notice never showed";
  EXPECT_EQ(Messages, QStringList{});
  EXPECT_EQ(StatusText(), Notice);
  EXPECT_TRUE(QFile::exists(Dir.filePath("unit1.BAK")));
}

TEST_F(FrmMainTest, ProgressReachesTheStatusBarAndPumpsEvents) {
  bool Pumped = false;
  // The timer can fire only if ShowProgress processes events before it returns, as nothing else
  // here does so.
  QTimer::singleShot(0, Window.get(), [&] { Pumped = true; });
  Window->ShowProgress("Reading(45)");
  EXPECT_TRUE(Pumped);
  EXPECT_EQ(StatusText(), "Reading(45)");
  EXPECT_EQ(Window->AppHint.Hint(), "Reading(45)");

  // The same text again changes no hint but still lets the window repaint.
  Pumped = false;
  QTimer::singleShot(0, Window.get(), [&] { Pumped = true; });
  Window->ShowProgress("Reading(45)");
  EXPECT_TRUE(Pumped);
  Window->ShowProgress("Writing(30)");
  EXPECT_EQ(StatusText(), "Writing(30)");
}

TEST_F(FrmMainTest, MenuItemHintReachesTheStatusBar) {
  auto* FileMenu = Child<QMenu>("FileMenu");
  // Opens the File menu as a user would, since an item's hint is sent when the item becomes active
  // in its menu.
  Window->menuBar()->setActiveAction(FileMenu->menuAction());
  ASSERT_TRUE(QTest::qWaitFor([&] { return FileMenu->isVisible(); }));
  FileMenu->setActiveAction(Child<QAction>("ExitItem"));
  EXPECT_EQ(StatusText(), "Exit application");
  FileMenu->close();
}

TEST_F(FrmMainTest, ButtonHintShowsWhileThePointerIsOnIt) {
  auto* Open = Child<QToolButton>("btnOpen");
  // The events are made by hand and delivered directly, so no real pointer is needed and the label
  // can be read straight after. This hint ends in a full stop, unlike that of the Open menu item.
  QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(Open, &Enter);
  EXPECT_EQ(StatusText(), "Open a pascal source file.");
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(Open, &Leave);
  EXPECT_EQ(StatusText(), "");
}

TEST_F(FrmMainTest, OpenDialogOffersPascalFilesAndAddsTheDefaultExtension) {
  auto* Dialog = Child<QFileDialog>("dlgOpen");
  EXPECT_EQ(Dialog->windowTitle(), "Select a source file to reformat");
  EXPECT_EQ(Dialog->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(Dialog->defaultSuffix(), "PAS");
  // The object name belongs to Qt's own dialog widgets, so the lookup works only while the dialog
  // is not a native one.
  auto* Types = Dialog->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(Types, nullptr);
  ASSERT_EQ(Types->count(), 3);
  EXPECT_EQ(Types->currentIndex(), 0);
  EXPECT_EQ(Types->itemText(0), "Pascal source files");
  EXPECT_EQ(Types->itemText(1), "Delphi project files");
  EXPECT_EQ(Types->itemText(2), "All Files (*.*)");

  // The real dialog: a typed name without an extension gets ".PAS".
  Window->ExecuteOpenDialog = RealDialog;
  WriteSource("UNIT1.PAS");
  // Must be set before the click, which blocks in the dialog until it closes; the timer then fires
  // in the dialog's event loop. The file written above has to exist, as the dialog accepts
  // existing files only.
  QTimer::singleShot(0, Dialog, [&] {
    Dialog->setDirectory(Dir.path());
    Dialog->findChild<QLineEdit*>("fileNameEdit")->setText("UNIT1");
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs and adds the suffix: UNIT1 becomes UNIT1.PAS.
    static_cast<QDialog*>(Dialog)->accept();
  });
  Child<QToolButton>("btnOpen")->click();
  EXPECT_EQ(Window->windowTitle(), "Trellin - UNIT1.PAS");

  QTimer::singleShot(0, Dialog, [&] { Dialog->reject(); });
  Child<QToolButton>("btnOpen")->click();
  EXPECT_EQ(Window->windowTitle(), "Trellin - UNIT1.PAS");
}

TEST_F(FrmMainTest, AboutBoxShowsModallyUntilOk) {
  auto* Box = Window->findChild<TAboutBox*>("AboutBox");
  ASSERT_NE(Box, nullptr);
  EXPECT_FALSE(Box->isVisible());
  bool ShownModally = false;
  // Queued before the trigger, which does not return while the box is open. The click on OK is
  // what ends that wait.
  QTimer::singleShot(0, Box, [&] {
    ShownModally = Box->isVisible() && Box->isModal() &&
                   Box->focusWidget() == Box->findChild<QPushButton*>("OKButton");
    Box->findChild<QPushButton*>("OKButton")->click();
  });
  Child<QAction>("About1")->trigger();
  EXPECT_TRUE(ShownModally);
  EXPECT_FALSE(Box->isVisible());
  EXPECT_EQ(Box->result(), QDialog::Accepted);
}

/// Every way out closes the main window and ends the event loop with 0.
TEST(FrmMainExit, EveryWayOutEndsTheEventLoopWithZero) {
  const struct {
    const char* Way;
    std::function<void(TfrmMain&)> Leave;
  } Ways[] = {
      {"File, Exit", [](TfrmMain& W) { W.findChild<QAction*>("ExitItem")->trigger(); }},
      {"Alt+X", [](TfrmMain& W) { QTest::keyClick(&W, Qt::Key_X, Qt::AltModifier); }},
      {"Exit button", [](TfrmMain& W) { W.findChild<QToolButton*>("btnExit")->click(); }},
      {"close box", [](TfrmMain& W) { W.close(); }},
  };
  // The test main turns this off for the other tests. Here closing the only window has to end
  // exec(), and the setting is turned off again at the end.
  QApplication::setQuitOnLastWindowClosed(true);
  for (const auto& Way : Ways) {
    TfrmMain Window;
    Window.show();
    Window.activateWindow();
    // The Alt+X case needs the window to be active, or the shortcut would not be taken.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window)) << Way.Way;
    // Leaving has to happen inside exec(), since a quit asked for before the loop starts has no
    // effect on it.
    QTimer::singleShot(0, &Window, [&] { Way.Leave(Window); });
    QTimer Watchdog;
    // A way out that fails to end the loop would hang the test; after 5 seconds this ends it with
    // 1, which the check for 0 reports.
    Watchdog.callOnTimeout([] { QApplication::exit(1); });
    Watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << Way.Way;
    EXPECT_FALSE(Window.isVisible()) << Way.Way;
  }
  QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace
} // namespace trellin
