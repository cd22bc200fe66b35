/*
 * Tests the program's main frame window through a shell fixture that starts and stops the program.
 * Each test calls startProgram, then drives menu actions and toolbar buttons that it looks up by
 * label strings. It then checks widget state, the shared globals() values and the keys stored in
 * the INI settings files. Several tests stop and restart the program to show that place, size,
 * maximised state and toolbar visibility come back from those files. Tests that replace the today,
 * time-of-day, shell-open, help or program-folder sources reset them to empty at the end, so later
 * tests get the normal sources back.
 */
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "ShellFixture.h"
#include "base/Date.h"
#include "platform/HelpService.h"
#include "platform/Shell.h"
#include "shell/Win_About.h"
#include "store/WindowStore.h"

namespace vm::test {
namespace {

class FrameTest : public ShellFixture {
 protected:
  // The base fixture setup runs first, then the SetYN default is written as "1", so every test
  // starts the program with that default already stored.
  void SetUp() override {
    ShellFixture::SetUp();
    writeDefaults("SetYN", "1");
  }
  // Flattens a menu into its display texts, with each separator shown as "-", so an expected list
  // also pins where the separators fall. A submenu appears only as its own item text and is not
  // expanded.
  static QStringList itemsOf(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? "-" : a->text());
    return out;
  }
  // Titles are matched exactly, with their mnemonic ampersands, such as "&File".
  static QMenu* menuNamed(Main* frame, const QString& title) {
    for (QAction* a : frame->menuBar()->actions())
      if (a->text() == title) return a->menu();
    return nullptr;
  }
};

TEST_F(FrameTest, TitleMenusAndItemsAreAsDesigned) {
  Main* frame = startProgram();
  EXPECT_EQ(frame->windowTitle(), "Vatmark - Version 1.44");
  EXPECT_FALSE(frame->windowIcon().isNull());
  QStringList titles;
  for (QAction* a : frame->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Browse", "&Reports", "&Preferences",
                                 "&Utilities", "&Window", "&Help"}));
  EXPECT_EQ(
      itemsOf(menuNamed(frame, "&File")),
      (QStringList{"&Print Setup ...", "-", "Export all Brew Records to CSV File", "-", "E&xit"}));
  EXPECT_EQ(itemsOf(menuNamed(frame, "&Reports")),
            (QStringList{"Brewers Record Sheet", "-", "List &Brews", "&Stock on Hand Only", "-",
                         "&List Kits\\Recipes", "&Shopping List", "T&asting score sheet (plain)",
                         "List &Web Links"}));
  // Index 2 of the Reports menu is "List &Brews" and index 3 is "&Stock on Hand Only"; separators
  // count as actions, so index 1 is the separator.
  EXPECT_EQ(
      itemsOf(menuNamed(frame, "&Reports")->actions()[2]->menu()),
      (QStringList{"By &Batch number - Descending", "By &Record Order - Ascending",
                   "By &Kit/Recipe name - Ascending", "By &Date Down - Descending",
                   "By &Cost of Brew - (Brews with no cost excluded)", "-",
                   "By &Tasting Score - Best to worst", "-", "For a &Selected Batch Range Only"}));
  EXPECT_EQ(itemsOf(menuNamed(frame, "&Reports")->actions()[3]->menu()),
            (QStringList{"&Brews in Stock by Batch Number", "Brews in &Stock by Record Order", "-",
                         "Brews in &Stock by Tasting Score", "-", "Stock Take Sheet"}));
  EXPECT_EQ(itemsOf(menuNamed(frame, "&Utilities")),
            (QStringList{"&Unit Conversion", "C&ost Calculator", "&Alcohol % Calculator",
                         "&Gravity Correction", "&Calculator", "-", "&Backup Data Files"}));
  EXPECT_EQ(itemsOf(menuNamed(frame, "&Preferences")),
            (QStringList{"&Program Defaults", "-", "&Display"}));
  EXPECT_EQ(
      itemsOf(menuNamed(frame, "&Help")),
      (QStringList{"Help File &Contents", "-", "&About Vatmark", "-", "Check for Updates Online"}));
  EXPECT_EQ(itemsOf(menuNamed(frame, "&Window")),
            (QStringList{"T&ile", "&Cascade", "&Arrange Icons"}));
}

TEST_F(FrameTest, HighlightedItemsShowTheirMessageInZoneOne) {
  Main* frame = startProgram();
  const struct {
    const char* label;
    const char* message;
  } cases[] = {
      {"?PRINTSETUP", "Setup printer"},
      {"?EXITPRG", "Exit this application"},
      {"?CUT", "Remove item to Windows Clipboard"},
      {"?COPY", "Copy item to Windows Clipboard"},
      {"?PASTE", "Paste contents of Windows Clipboard"},
      {"?BROWSEHOMEBREW", "Browse HOMEBREW"},
      {"?TILE", "Make all open windows visible"},
      {"?CASCADE", "Stack all open windows"},
      {"?ARRANGE", "Align all window icons"},
      {"?MYHELP", "View the contents of the help file"},
  };
  // Showing an action's status text must put its message in zone 1 of the frame's status bar while
  // leaving the date zone, zone 3, filled.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QAction* a = frame->action(c.label);
    ASSERT_NE(a, nullptr);
    a->showStatusText(frame);
    EXPECT_EQ(frame->zone(1)->text(), c.message);
    EXPECT_FALSE(frame->zone(3)->text().isEmpty());  // the clock zones stay
  }
  // Top-level menus carry their status tip on the menu's own action rather than on any item inside
  // it.
  EXPECT_EQ(menuNamed(frame, "&Reports")->menuAction()->statusTip(), "Report data");
  EXPECT_EQ(menuNamed(frame, "&Window")->menuAction()->statusTip(), "Create and Arrange windows");
  EXPECT_EQ(menuNamed(frame, "&Help")->menuAction()->statusTip(), "Windows Help");
}

TEST_F(FrameTest, ToolbarButtonsInOrderAtTheirPlaces) {
  Main* frame = startProgram();
  const struct {
    const char* label;
    int x;
    const char* tip;
  } cases[] = {
      {"?BREWSBUT", 4, "Browse Brews"},
      {"?BROWSEKITS:2", 34, "Browse Kits/Recipes"},
      {"?CONVERSIONBUT", 64, "Unit Converion"},
      {"?BUTTON9", 94, "Shopping List"},
      {"?BUTTON7", 124, "Cost Calculator"},
      {"?WEBBUTTON", 154, "Web links"},
      {"?CALBUT1", 184, "Calculator"},
      {"?BUPBUT", 214, " Backup your Vatmark data files.\n (Close all windows to access)"},
  };
  // Positions are given in dialog units and converted to pixels by the frame's units. Buttons are
  // 26x22 units at y=2, 30 units apart from x=4, so the fourth button sits at 4+3*30=94.
  const DialogUnits u = frame->units();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QToolButton* b = frame->toolButton(c.label);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->toolTip(), c.tip);
    EXPECT_EQ(b->geometry(), u.toPixels(QRect(c.x, 2, 26, 22)));
    // Either the button has no text or its style hides the text, so only the icon appears.
    EXPECT_TRUE(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly);
    EXPECT_FALSE(b->icon().isNull());
  }
}

TEST_F(FrameTest, BrowseMarkerHidesBackupUntilTheNextRefresh) {
  // Registers two browse windows, so the browse commands have something to open.
  addBrowse("BrowseKitsRecipes");
  addBrowse("BrowseWebLinks");
  Main* frame = startProgram();
  QToolButton* backup = frame->toolButton("?BUPBUT");
  QAction* exportItem = frame->action("?FILEEXPORTBREWDATATOCSVFILE");
  QAction* backupItem = frame->action("?MAINTENANCEBACKUPDATAFILES");
  EXPECT_FALSE(backup->isHidden());
  EXPECT_TRUE(exportItem->isEnabled());

  // Opening a browse window sets the single browseOpen marker to 1. That hides the backup button
  // and disables both the CSV export item and the backup item.
  frame->toolButton("?BROWSEKITS:2")->click();
  EXPECT_EQ(globals().browseOpen, 1);
  EXPECT_TRUE(backup->isHidden());
  EXPECT_FALSE(exportItem->isEnabled());
  EXPECT_FALSE(backupItem->isEnabled());

  frame->action("?BROWSEWEBLINKS")->trigger();
  ASSERT_NE(findWindow("BrowseWebLinks"), nullptr);
  // Closing one of the two clears the single marker, seen at the next refresh.
  Window* kits = findWindow("BrowseKitsRecipes");
  ASSERT_NE(kits, nullptr);
  // Disconnecting every MDI-area signal from the frame stops subwindow activation from refreshing
  // it. The test can then show that the toolbar keeps its old state until an explicit refresh.
  QObject::disconnect(frame->mdi(), nullptr, frame, nullptr);  // no refresh by activation
  // The marker drops to 0 even though the web links window is still open, because it is one flag
  // rather than a count of browse windows.
  kits->finish();
  EXPECT_EQ(globals().browseOpen, 0);
  EXPECT_TRUE(backup->isHidden());
  // A WindowActivate event sent to the frame is what runs the refresh: it reads the marker and
  // restores the backup button and both items.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(frame, &activate);
  EXPECT_FALSE(backup->isHidden());
  EXPECT_TRUE(exportItem->isEnabled());
  EXPECT_TRUE(backupItem->isEnabled());
  EXPECT_NE(findWindow("BrowseWebLinks"), nullptr);
}

// Runs only off Windows. It writes a shell script named Sumpad into a temporary program folder
// used for lookup; each start of the script appends one line to starts.txt in its working
// directory.
TEST_F(FrameTest, CalculatorCommandStartsACalculatorEachTimeAndRefreshes) {
#ifndef _WIN32
  QTemporaryDir programDir;
  QFile f(QDir(programDir.path()).filePath("Sumpad"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\necho x >> \"$PWD/starts.txt\"\n");
  f.close();
  // The script needs owner execute permission to be started as a program.
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setProgramFolderForLookup(programDir.path());
  Main* frame = startProgram();
  // The marker is set by hand around the two commands. The refresh after the menu command sees 1
  // and hides the backup button; the refresh after the button click sees 0 and shows it again.
  globals().browseOpen = 1;
  frame->action("?TOOLSCALCULATOR")->trigger();
  EXPECT_TRUE(frame->toolButton("?BUPBUT")->isHidden());
  globals().browseOpen = 0;
  frame->toolButton("?CALBUT1")->click();
  EXPECT_FALSE(frame->toolButton("?BUPBUT")->isHidden());
  // Counts the lines in starts.txt in the fixture folder, so the test expects the calculator to
  // run with that folder as its working directory. The count is 0 while the file does not exist.
  auto starts = [&] {
    QFile s(folder.file("starts.txt"));
    return s.open(QIODevice::ReadOnly) ? s.readAll().count('\n') : 0;
  };
  // One start per command gives two lines. The wait allows up to 5 seconds because the started
  // processes run on their own.
  EXPECT_TRUE(QTest::qWaitFor([&] { return starts() == 2; }, 5000));
  setProgramFolderForLookup({});
#endif
}

// No browse window is registered for this command, so triggering it opens no subwindow and leaves
// the marker and backup button unchanged.
TEST_F(FrameTest, BrowseItemWithoutItsWindowDoesNothing) {
  Main* frame = startProgram();
  frame->action("?BROWSEHOMEBREW")->trigger();
  EXPECT_EQ(globals().browseOpen, 0);
  EXPECT_FALSE(frame->toolButton("?BUPBUT")->isHidden());
  EXPECT_TRUE(frame->mdi()->subWindowList().isEmpty());
}

TEST_F(FrameTest, HiddenToolbarStaysHiddenAfterARestart) {
  Main* frame = startProgram();
  // Hiding the toolbar stores "HIDE" under Display in the program INI, and the toolbar is still
  // hidden after a restart.
  frame->action("?PREFERENCESHIDETOOLBAR")->trigger();
  EXPECT_FALSE(frame->toolBar()->isVisibleTo(frame));
  EXPECT_EQ(readIni("Defaults", "Display", "", settingsPath(kProgramIni)), "HIDE");
  stop();
  frame = startProgram();
  EXPECT_FALSE(frame->toolBar()->isVisibleTo(frame));
  frame->action("?PREFERENCESUNHIDETOOLBAR")->trigger();
  EXPECT_TRUE(frame->toolBar()->isVisibleTo(frame));
  EXPECT_EQ(readIni("Defaults", "Display", "", settingsPath(kProgramIni)), "UNHIDE");
  stop();
  // Writing lowercase "hide" directly leaves the toolbar visible after a restart, so in this test
  // only the stored text written by the hide command hides it.
  writeDefaults("Display", "hide");
  frame = startProgram();
  EXPECT_TRUE(frame->toolBar()->isVisibleTo(frame));
}

TEST_F(FrameTest, StatusBarClockAtAFixedTime) {
  // 31 October 2010 was a Sunday.
  const struct {
    int y, m, d;
    int seconds;
    const char* date;
    const char* time;
  } cases[] = {
      {2010, 10, 31, 17 * 3600 + 7 * 60, "Sunday, October 31, 2010", "5:07PM"},
      {2010, 11, 3, 9 * 3600 + 5 * 60 + 59, "Wednesday, November 3, 2010", "9:05AM"},
      {2024, 2, 29, 0, "Thursday, February 29, 2024", "12:00AM"},
      {2026, 12, 12, 12 * 3600 + 30 * 60, "Saturday, December 12, 2026", "12:30PM"},
      {2026, 12, 7, 23 * 3600 + 59 * 60, "Monday, December 7, 2026", "11:59PM"},
  };
  // The today source is fixed before the program starts, so globals().thisDay records 31 October
  // 2010 as the opening day.
  setTodaySource([] { return dayNumber(2010, 10, 31); });
  Main* frame = startProgram();
  const DayNumber opening = globals().thisDay;
  EXPECT_EQ(opening, dayNumber(2010, 10, 31));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const DayNumber day = dayNumber(c.y, c.m, c.d);
    const int secs = c.seconds;
    // Each case replaces both sources, then updateClock redraws zone 3 (date) and zone 4 (time) at
    // once, without waiting for the timer.
    setTodaySource([day] { return day; });
    setTimeOfDaySource([secs] { return secs; });
    frame->updateClock();
    EXPECT_EQ(frame->zone(3)->text(), c.date);
    EXPECT_EQ(frame->zone(4)->text(), c.time);
  }
  // The clock ticks by itself; the opening date stays.
  setTodaySource([] { return dayNumber(2010, 11, 1); });
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return frame->zone(3)->text() == "Monday, November 1, 2010"; }, 2500));
  EXPECT_EQ(globals().thisDay, opening);
  setTodaySource({});
  setTimeOfDaySource({});
}

TEST(Weekday, NamesFromTheTable) {
  const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                         "Thursday", "Friday", "Saturday"};
  // Counting runs to 14 to show the names wrap every 7 days from Sunday at 0; for example, d=8
  // gives names[1], "Monday".
  for (int d = 0; d < 14; ++d) EXPECT_EQ(weekdayName(d), names[d % 7]);
}

// A second About command while the window is minimised brings back and restores the existing
// window rather than adding a second subwindow.
TEST_F(FrameTest, AboutIsOneInstanceWithItsTexts) {
  Main* frame = startProgram();
  frame->action("?HELPABOUTVATMARK")->trigger();
  auto* about = qobject_cast<Win_About*>(findWindow("Win_About"));
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Vatmark  -  Version 1.44");
  about->subWindow()->showMinimized();
  frame->action("?HELPABOUTVATMARK")->trigger();
  EXPECT_EQ(frame->mdi()->subWindowList().size(), 1);
  EXPECT_FALSE(about->subWindow()->isMinimized());
  EXPECT_EQ(about->closeButton()->text(), "Cl&ose");
  EXPECT_EQ(about->closeButton()->toolTip(), "Close Window");
  EXPECT_EQ(about->imageButton()->text(), "&This image");
  {
    // The script records each message box shown while it exists; the braces limit it to the image
    // button click.
    MessageScript script;
    about->imageButton()->click();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Image information...");
    EXPECT_EQ(script.shown()[0].icon, MessageIcon::Information);
    EXPECT_EQ(script.shown()[0].text,
              "The background image on this window is an actual photo |of the authors home brew "
              "taken with a Canon |PowerShot A530 digital camera.||Bubbles could have been "
              "sharper. Taken against the |light through a beer handle with smooth glass "
              "similar to |the one on this window.");
  }
  about->closeButton()->click();
  EXPECT_EQ(findWindow("Win_About"), nullptr);
  // Closing the About window stores Maximize "No" in its own section of the browse INI; the "?"
  // default would show if the key were missing.
  EXPECT_EQ(readIni("Win_About", "Maximize", "?", settingsPath(kBrowseIni)), "No");
}

TEST_F(FrameTest, CheckForUpdatesTellsThenOpensTheUpdatePage) {
  Main* frame = startProgram();
  QStringList asked;
  // The handler records each address asked of the shell and returns 42 as its result. The notice
  // must be shown exactly once, and the update page must be opened exactly once.
  setShellOpenHandler([&](const QString& a) {
    asked << a;
    return 42;
  });
  MessageScript script;
  frame->action("?HELPCHECKFORUPDATESONLINE")->trigger();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Please note...");
  EXPECT_EQ(script.shown()[0].text, "You must be connected to the Internet to use this option.");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Information);
  EXPECT_EQ(asked, QStringList{kUpdatePage});
  setShellOpenHandler({});
}

TEST_F(FrameTest, OpenedCommandBlocksMenusAndToolbarAndCostCalculatorClearsTheBrew) {
  // Registers the cost calculator in Open mode. While such a window is open the menu bar and
  // toolbar are disabled, and finishing it enables them again.
  commands().add("Win_CalculateCost", CommandMode::Open,
                 [] { return new BrowseStandIn("Win_CalculateCost"); });
  Main* frame = startProgram();
  // These brew globals are set before the click so the test can show that starting the cost
  // calculator clears them to empty and zero.
  globals().getKitName = "Coopers Lager";
  globals().getBatchName = "Summer";
  globals().getBatchNumber = 12;
  frame->toolButton("?BUTTON7")->click();
  Window* cost = findWindow("Win_CalculateCost");
  ASSERT_NE(cost, nullptr);
  EXPECT_TRUE(globals().getKitName.empty());
  EXPECT_TRUE(globals().getBatchName.empty());
  EXPECT_EQ(globals().getBatchNumber, 0);
  EXPECT_FALSE(frame->menuBar()->isEnabled());
  EXPECT_FALSE(frame->toolBar()->isEnabled());
  cost->finish();
  EXPECT_TRUE(frame->menuBar()->isEnabled());
  EXPECT_TRUE(frame->toolBar()->isEnabled());
}

TEST_F(FrameTest, ExitClosesStartedWindowsAndSavesEveryPlace) {
  addBrowse("BrowseKitsRecipes");
  Main* frame = startProgram();
  frame->action("?BROWSEKITS")->trigger();
  frame->action("?HELPABOUTVATMARK")->trigger();
  // The guarded pointer becomes null once the frame is deleted, which is how the wait below
  // detects that exit has finished.
  QPointer<Main> f(frame);
  frame->action("?EXITPRG")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 2000));
  const std::string ini = settingsPath(kBrowseIni);
  // Exit stores Maximize "No" for the frame and for each window it closed: here the kits browse
  // and the About window.
  for (const char* section : {"Main", "BrowseKitsRecipes", "Win_About"}) {
    SCOPED_TRACE(section);
    EXPECT_EQ(readIni(section, "Maximize", "?", ini), "No");
  }
  EXPECT_TRUE(openWindows().empty());
}

// A window that refuses to close, as a form does when the user cancels
// its save question.
class StubbornWindow : public Window {
 public:
  // A fixed 80x40 design size. With refuse set, canClose returns false, so any close request,
  // including one from exit, is turned down.
  StubbornWindow() : Window("UpdateStubborn") { setDesignSize(80, 40); }
  bool refuse = true;

 protected:
  bool canClose() override { return !refuse; }
};

TEST_F(FrameTest, ExitWaitsForAWindowThatWillNotClose) {
  Main* frame = startProgram();
  QPointer<StubbornWindow> form(new StubbornWindow);
  startWindow(form);
  QPointer<Main> f(frame);
  // The first exit meets the refusal: after 50 ms the frame is still shown and the form is not
  // closing. Only after refuse is cleared does a second exit close everything and delete the
  // frame.
  frame->action("?EXITPRG")->trigger();
  QTest::qWait(50);
  ASSERT_FALSE(f.isNull());
  EXPECT_TRUE(frame->isVisible());
  ASSERT_FALSE(form.isNull());
  EXPECT_FALSE(form->isClosing());
  form->refuse = false;
  frame->action("?EXITPRG")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 2000));
  EXPECT_TRUE(openWindows().empty());
}

TEST_F(FrameTest, FrameReopensWhereItWasClosed) {
  Main* frame = startProgram();
  const DialogUnits u = frame->units();
  // The place and size are set in dialog units. After a restart they must come back as exactly the
  // same pixels, restored through the settings.
  frame->move(u.toPixels(QPoint(20, 16)));
  frame->resize(u.toPixels(QSize(400, 260)));
  stop();
  frame = startProgram();
  EXPECT_EQ(frame->pos(), u.toPixels(QPoint(20, 16)));
  EXPECT_EQ(frame->size(), u.toPixels(QSize(400, 260)));
}

// With no stored place, the frame must fit the screen's available area, with width at least 3/4 of
// it and height at least 3/4 minus 40 pixels.
TEST_F(FrameTest, FirstRunFrameSuitsTheScreen) {
  Main* frame = startProgram();
  const QRect screen = frame->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(frame->frameGeometry()));
  EXPECT_GE(frame->width(), screen.width() * 3 / 4);
  EXPECT_GE(frame->height(), screen.height() * 3 / 4 - 40);
}

TEST_F(FrameTest, StrayStoredPlaceOfTheFrameIsPulledOntoTheScreen) {
  const struct {
    const char* what;
    const char* x;
    const char* y;
    const char* width;
    const char* height;
    const char* maximize;
  } cases[] = {
      {"far left, far too wide", "-99999", "10", "100000", "300", "No"},
      {"far right and below", "99999", "99999", "400", "260", "No"},
      {"far too tall", "0", "0", "300", "100000", "No"},
      {"above and left", "-50", "-50", "300", "200", "No"},
      {"maximised, normal place astray", "-99999", "-99999", "100000", "100000", "Yes"},
  };
  const std::string ini = settingsPath(kBrowseIni);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeIni("Main", "Maximize", c.maximize, ini);
    writeIni("Main", "Minimize", "No", ini);
    writeIni("Main", "XPos", c.x, ini);
    writeIni("Main", "YPos", c.y, ini);
    writeIni("Main", "Width", c.width, ini);
    writeIni("Main", "Height", c.height, ini);
    Main* frame = startProgram();
    const QRect screen = frame->screen()->availableGeometry();
    // A maximised frame is judged by its normal geometry, the rectangle it would take after being
    // restored.
    const QRect normal = frame->isMaximized() ? frame->normalGeometry() : frame->frameGeometry();
    EXPECT_TRUE(screen.contains(normal))
        << normal.x() << "," << normal.y() << " " << normal.width() << "x" << normal.height();
    stop();
  }
}

// After maximising, stop stores Maximize "Yes" and the width and height of 400 and 260, matching
// the dialog-unit size set above, but drops XPos. The "gone" default shows that the key is
// missing.
TEST_F(FrameTest, MaximisedFrameKeepsItsSizeButNotItsPosition) {
  Main* frame = startProgram();
  const DialogUnits u = frame->units();
  frame->resize(u.toPixels(QSize(400, 260)));
  frame->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isMaximized(); }, 2000));
  stop();
  const std::string ini = settingsPath(kBrowseIni);
  EXPECT_EQ(readIni("Main", "Maximize", "?", ini), "Yes");
  EXPECT_EQ(readIni("Main", "XPos", "gone", ini), "gone");
  EXPECT_EQ(readIni("Main", "Width", "gone", ini), "400");
  EXPECT_EQ(readIni("Main", "Height", "gone", ini), "260");
  frame = startProgram();
  EXPECT_TRUE(frame->isMaximized());
}

TEST_F(FrameTest, CopyAndPasteWorkOnTheFocusedControl) {
  Main* frame = startProgram();
  auto* w = new BrowseStandIn("Win_Edit");
  auto* edit = new QLineEdit("Pale Ale", w);
  startWindow(w);
  // The frame must be active before focus is given, so that copy, cut and paste reach the focused
  // line edit inside the child window.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  edit->setFocus();
  edit->selectAll();
  frame->action("?COPY")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Pale Ale");
  frame->action("?CUT")->trigger();
  EXPECT_TRUE(edit->text().isEmpty());
  frame->action("?PASTE")->trigger();
  EXPECT_EQ(edit->text(), "Pale Ale");
}

// Records each help request as a line of text in a vector owned by the caller. A keyword request
// records only its keyword. The vector must outlive this backend.
class RecordingHelp : public HelpBackend {
 public:
  explicit RecordingHelp(std::vector<std::string>* calls) : calls_(calls) {}
  void showContents(QWidget*) override { calls_->push_back("contents"); }
  void showKeyword(QWidget*, const std::string& k, const std::string&,
                   const std::string&) override {
    calls_->push_back("keyword " + k);
  }
  void showTopic(QWidget*, const std::string& topic) override {
    calls_->push_back("topic " + topic);
  }

 private:
  std::vector<std::string>* calls_;
};

TEST_F(FrameTest, HelpKeysOpenTheFocusedWindowsTopicOrTheContents) {
  std::vector<std::string> calls;
  setHelpBackend(std::make_unique<RecordingHelp>(&calls));
  Main* frame = startProgram();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  // Nothing open: the frame's keys show the contents.
  QTest::keyClick(frame, Qt::Key_F1);
  auto* w = new BrowseStandIn("Win_Edit");
  // Only the second argument, the topic, appears in the calls; F1 and F12 inside the child both
  // ask for that topic.
  w->setHelp("Brews", "BrowseHOMEBREW");
  auto* edit = new QLineEdit(w);
  startWindow(w);
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  // In a child window the keys belong to that window alone.
  QTest::keyClick(edit, Qt::Key_F1);
  QTest::keyClick(edit, Qt::Key_F12);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"contents", "topic BrowseHOMEBREW", "topic BrowseHOMEBREW"}));
  // The backend is cleared while the calls vector it writes to is still alive.
  setHelpBackend(nullptr);
}

}  // namespace
}  // namespace vm::test
