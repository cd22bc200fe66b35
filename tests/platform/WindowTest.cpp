/*
 * Tests the Window base class and its helpers: placement stored per procedure name in the browse
 * settings file, one-instance starts, and windows that block their caller until they finish. It
 * also covers field events (focus, change, accept) with their checks, the focus highlight, help
 * and tool tips. MdiFixture registers a sized QMdiArea through setMdiArea for each test and clears
 * it afterwards. Windows given to startWindow become sub-windows of that area, while openWindow
 * shows a top-level window unless setMdiChild was set. Placement tests call finish and then settle
 * before reading the file or reopening, because the section is written as the window closes.
 */
#include "platform/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEvents.h"
#include "store/IniFile.h"
#include "store/ProgramSettings.h"
#include "store/WindowStore.h"

namespace vm {
namespace {

// The procedure name keys the window's settings section. The design size of 120 by 80 and position
// of 10,8 are the placement used when nothing valid is stored. resizable can be turned off to test
// fixed-size placement.
class PlainWindow : public Window {
 public:
  explicit PlainWindow(std::string procedure = "Win_Test", bool resizable = true)
      : Window(std::move(procedure)) {
    setResizable(resizable);
    setDesignSize(120, 80);
    setDesignPosition(10, 8);
  }
};

// A frame stand-in: an MDI area of a fixed size, registered for the test.
class MdiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(900, 700);
    area.show();
    setMdiArea(&area);
  }
  // Deletes every sub-window still in the area, so a failed test leaves nothing behind for the
  // next one, then unregisters the area.
  void TearDown() override {
    for (auto* s : area.subWindowList()) delete s;
    setMdiArea(nullptr);
  }
  // Three passes of the event loop let the close started by finish, and anything it queues,
  // complete before the test reads the settings or opens again.
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  test::TempFolder folder;
  QMdiArea area;
};

using WindowPlacementTest = MdiFixture;

TEST_F(WindowPlacementTest, FirstRunOpensWhereDesignedAndClosingWritesTheSection) {
  auto* w = new PlainWindow;
  startWindow(w);
  // Placement is compared in pixels converted from dialog units by the window's own DialogUnits,
  // so the expectations hold for any font.
  const DialogUnits u = w->units();
  EXPECT_EQ(w->subWindow()->pos(), u.toPixels(QPoint(10, 8)));
  EXPECT_EQ(w->size(), u.toPixels(QSize(120, 80)));
  w->finish();
  settle();
  // Closing writes the Win_Test section: Maximize and Minimize as No, the position in dialog units
  // (10 and 8, not pixels), and a width.
  const std::string ini = settingsPath(kBrowseIni);
  EXPECT_EQ(readIni("Win_Test", "Maximize", "?", ini), "No");
  EXPECT_EQ(readIni("Win_Test", "Minimize", "?", ini), "No");
  EXPECT_EQ(readIni("Win_Test", "XPos", "?", ini), "10");
  EXPECT_EQ(readIni("Win_Test", "YPos", "?", ini), "8");
  EXPECT_NE(readIni("Win_Test", "Width", "?", ini), "?");
}

TEST_F(WindowPlacementTest, ReopenedWindowComesBackWhereItWasClosed) {
  auto* w = new PlainWindow;
  startWindow(w);
  const DialogUnits u = w->units();
  // The place is set in pixels converted from dialog units, so the stored values round-trip back
  // to the same pixels when the second window opens.
  w->subWindow()->move(u.toPixels(QPoint(40, 30)));
  w->subWindow()->resize(u.toPixels(QSize(200, 150)));
  w->finish();
  settle();

  auto* again = new PlainWindow;
  startWindow(again);
  EXPECT_EQ(again->subWindow()->pos(), u.toPixels(QPoint(40, 30)));
  EXPECT_EQ(again->subWindow()->size(), u.toPixels(QSize(200, 150)));
  again->finish();
  settle();
}

TEST_F(WindowPlacementTest, MaximisedStateIsRestoredAndPositionNotWritten) {
  auto* w = new PlainWindow;
  startWindow(w);
  w->subWindow()->showMaximized();
  w->finish();
  settle();
  const std::string ini = settingsPath(kBrowseIni);
  EXPECT_EQ(readIni("Win_Test", "Maximize", "?", ini), "Yes");
  // While the window is maximised only the Maximize flag is written. XPos is absent, so readIni
  // returns the given default "gone".
  EXPECT_EQ(readIni("Win_Test", "XPos", "gone", ini), "gone");

  auto* again = new PlainWindow;
  startWindow(again);
  EXPECT_TRUE(again->subWindow()->isMaximized());
  again->finish();
  settle();
}

TEST_F(WindowPlacementTest, FixedSizeWindowKeepsItsDesignedSize) {
  const std::string ini = settingsPath(kBrowseIni);
  // The stored 400 by 300 is ignored for a fixed-size window: it takes the stored position 30,20
  // but keeps its 120 by 80 design size. No Width is written back when it closes.
  writeIni("Win_Fixed", "Maximize", "No", ini);
  writeIni("Win_Fixed", "Minimize", "No", ini);
  writeIni("Win_Fixed", "XPos", "30", ini);
  writeIni("Win_Fixed", "YPos", "20", ini);
  writeIni("Win_Fixed", "Width", "400", ini);
  writeIni("Win_Fixed", "Height", "300", ini);
  auto* w = new PlainWindow("Win_Fixed", false);
  startWindow(w);
  const DialogUnits u = w->units();
  EXPECT_EQ(w->subWindow()->pos(), u.toPixels(QPoint(30, 20)));
  EXPECT_EQ(w->size(), u.toPixels(QSize(120, 80)));
  w->finish();
  settle();
  EXPECT_EQ(readIni("Win_Fixed", "Width", "gone", ini), "gone");
}

// Without a Maximize key the section counts as absent, so the stored 70,60 is ignored and the
// design position 10,8 is used.
TEST_F(WindowPlacementTest, SectionWithoutMaximizeIsIgnored) {
  const std::string ini = settingsPath(kBrowseIni);
  writeIni("Win_Test", "XPos", "70", ini);
  writeIni("Win_Test", "YPos", "60", ini);
  auto* w = new PlainWindow;
  startWindow(w);
  EXPECT_EQ(w->subWindow()->pos(), w->units().toPixels(QPoint(10, 8)));
  w->finish();
  settle();
}

// Hand-edited or stale places: whatever the file says, the window opens
// wholly inside the area it belongs to (a resizable window shrunk to fit).
struct StoredPlace {
  // Every value is a string, as it is read from the file. x and y are in the same dialog units as
  // the rest of the section.
  const char* what;
  const char* x;
  const char* y;
  const char* width;
  const char* height;
};
// Each entry is off the area in a different way: too far left, too far right and down, too large
// in both directions, too far left and too wide at once, or above the top.
const StoredPlace kStrayPlaces[] = {
    {"far left", "-99999", "10", "100", "80"},
    {"far right and below", "99999", "99999", "100", "80"},
    {"wider and taller than anything", "0", "0", "100000", "100000"},
    {"far left and too wide", "-99999", "-5", "100000", "60"},
    {"above the top", "20", "-400", "120", "80"},
};

void writePlace(const char* procedure, const StoredPlace& p) {
  const std::string ini = settingsPath(kBrowseIni);
  writeIni(procedure, "Maximize", "No", ini);
  writeIni(procedure, "Minimize", "No", ini);
  writeIni(procedure, "XPos", p.x, ini);
  writeIni(procedure, "YPos", p.y, ini);
  writeIni(procedure, "Width", p.width, ini);
  writeIni(procedure, "Height", p.height, ini);
}

TEST_F(WindowPlacementTest, StrayStoredPlacesArePulledIntoTheClientArea) {
  for (const StoredPlace& p : kStrayPlaces) {
    for (bool resizable : {true, false}) {
      SCOPED_TRACE(std::string(p.what) + (resizable ? ", resizable" : ", fixed size"));
      writePlace("Win_Test", p);
      auto* w = new PlainWindow("Win_Test", resizable);
      startWindow(w);
      // The client rectangle is the viewport's size at origin 0,0, which is the space sub-window
      // geometry is given in. The whole sub-window frame must lie inside it.
      const QRect client(QPoint(0, 0), area.viewport()->size());
      EXPECT_TRUE(client.contains(w->subWindow()->geometry()))
          << w->subWindow()->geometry().x() << "," << w->subWindow()->geometry().y() << " "
          << w->subWindow()->width() << "x" << w->subWindow()->height();
      // A fixed-size window is only moved, never shrunk, so its design size survives even the
      // 100000-wide entries.
      if (!resizable) {
        EXPECT_EQ(w->size(), w->units().toPixels(QSize(120, 80)));
      }
      w->finish();
      settle();
    }
  }
}

TEST_F(WindowPlacementTest, StrayStoredPlacesOfADialogArePulledOntoTheScreen) {
  // The available geometry leaves out the screen's panels. The window's frame, title bar included,
  // must fit inside it.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const StoredPlace& p : kStrayPlaces) {
    SCOPED_TRACE(p.what);
    writePlace("Win_Dialog", p);
    auto* w = new PlainWindow("Win_Dialog");
    // Opened with the area as caller it is a top-level window, so the screen bounds it, not the
    // area.
    openWindow(w, &area);
    EXPECT_TRUE(screen.contains(w->frameGeometry()))
        << w->x() << "," << w->y() << " " << w->width() << "x" << w->height();
    w->finish();
    settle();
  }
}

TEST_F(WindowPlacementTest, DialogComesBackToTheSamePlaceWhoeverOpensIt) {
  // First opened from a prompt that stands elsewhere, as the program
  // defaults are on a first run; then from the frame.
  area.move(30, 20);
  // The prompt is moved to 400,300, away from the area, so the defaults dialog is first opened
  // from a different window than it is reopened from.
  auto* prompt = new PlainWindow("Win_Prompt", false);
  openWindow(prompt, &area);
  prompt->move(400, 300);
  settle();
  auto* defaults = new PlainWindow("Win_Defaults", false);
  openWindow(defaults, prompt);
  defaults->move(120, 90);
  settle();
  // The position is taken as the dialog closes. Reopened from the area, the dialog must come back
  // there within the two-pixel tolerance.
  const QPoint closedAt = defaults->pos();
  defaults->finish();
  prompt->finish();
  settle();

  // Dialog units round to a pixel or two.
  auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };
  // Reopened from the area rather than from the prompt, the dialog lands where it was closed,
  // because its place does not depend on the caller.
  auto* again = new PlainWindow("Win_Defaults", false);
  openWindow(again, &area);
  EXPECT_TRUE(near(again->pos(), closedAt)) << again->x() << "," << again->y();
  again->finish();
  settle();

  // A dialog keeps its place relative to the frame's client area, so it
  // moves with the frame.
  area.move(60, 50);
  settle();
  // The area moved by 30,30 (from 30,20 to 60,50), so the reopened dialog must move by the same
  // amount.
  auto* moved = new PlainWindow("Win_Defaults", false);
  openWindow(moved, &area);
  EXPECT_TRUE(near(moved->pos(), closedAt + QPoint(30, 30))) << moved->x() << "," << moved->y();
  moved->finish();
  settle();
}

using OneInstanceTest = MdiFixture;

// The first startOnce returns the new window. While one with the same procedure is open, another
// startOnce restores and activates it and returns nullptr without adding a sub-window. After
// finish, findWindow no longer knows the name and a new start succeeds.
TEST_F(OneInstanceTest, SecondRequestBringsTheOpenWindowBackAndEnds) {
  auto* first = startOnce<PlainWindow>("Win_Test");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(findWindow("Win_Test"), first);
  first->subWindow()->showMinimized();
  EXPECT_EQ(startOnce<PlainWindow>("Win_Test"), nullptr);
  EXPECT_FALSE(first->subWindow()->isMinimized());
  EXPECT_EQ(area.activeSubWindow(), first->subWindow());
  EXPECT_EQ(area.subWindowList().size(), 1);
  first->finish();
  settle();
  EXPECT_EQ(findWindow("Win_Test"), nullptr);
  auto* second = startOnce<PlainWindow>("Win_Test");
  EXPECT_NE(second, nullptr);
  second->finish();
  settle();
}

using OpenedWindowTest = MdiFixture;

// A caller that is not a Window takes part in blocking through BlockableCaller. setCalleeOpen
// tells it about each open and close, and blocked counts opens minus closes.
class Caller : public QWidget, public BlockableCaller {
 public:
  void setCalleeOpen(bool open) override { blocked += open ? 1 : -1; }
  int blocked = 0;
};

TEST_F(OpenedWindowTest, OpenedWindowBlocksItsCallerAndHandsBackItsAnswer) {
  auto* caller = new PlainWindow("Win_Caller");
  startWindow(caller);
  int answer = -1;
  auto* callee = new PlainWindow("Win_Callee");
  // The callback receives the value passed to finish. Until then it is not called, and the
  // caller's sub-window stays disabled.
  openWindow(callee, caller, [&](int a) { answer = a; });
  EXPECT_TRUE(callee->isWindow());
  EXPECT_FALSE(caller->subWindow()->isEnabled());
  EXPECT_EQ(answer, -1);
  callee->finish(7);
  EXPECT_EQ(answer, 7);
  EXPECT_TRUE(caller->subWindow()->isEnabled());
  caller->finish();
  settle();
}

TEST_F(OpenedWindowTest, FormOpensAsAChildOfTheFrameStillBlockingItsCaller) {
  auto* caller = new PlainWindow("Win_Caller");
  startWindow(caller);
  auto* other = new PlainWindow("Win_Other");
  startWindow(other);
  area.setActiveSubWindow(caller->subWindow());
  int answer = -1;
  auto* form = new PlainWindow("UpdateThing");
  // setMdiChild puts the opened form into the frame's area as a sub-window instead of a separate
  // window. The caller still waits for it.
  form->setMdiChild(true);
  openWindow(form, caller, [&](int a) { answer = a; });
  ASSERT_NE(form->subWindow(), nullptr);
  EXPECT_EQ(form->subWindow()->mdiArea(), &area);
  EXPECT_FALSE(form->isWindow());
  EXPECT_EQ(area.activeSubWindow(), form->subWindow());
  // Only the caller waits; the other child of the frame does not.
  EXPECT_FALSE(caller->subWindow()->isEnabled());
  EXPECT_TRUE(other->subWindow()->isEnabled());
  EXPECT_TRUE(form->isEnabled());
  // The caller cannot go while its form is open.
  caller->subWindow()->close();
  EXPECT_FALSE(caller->isClosing());

  // After finish(3) and the event loop, the answer has arrived and the caller is enabled and
  // active again. The form's sub-window is gone, leaving two.
  form->finish(3);
  settle();
  EXPECT_EQ(answer, 3);
  EXPECT_TRUE(caller->subWindow()->isEnabled());
  // The frame goes back to the caller, not to whichever child came next.
  EXPECT_EQ(area.activeSubWindow(), caller->subWindow());
  EXPECT_EQ(area.subWindowList().size(), 2);
  other->finish();
  caller->finish();
  settle();
}

TEST_F(OpenedWindowTest, FrameLikeCallerIsToldInsteadOfDisabled) {
  Caller frame;
  frame.show();
  auto* a = new PlainWindow("Win_A");
  auto* b = new PlainWindow("Win_B");
  auto* field = new QLineEdit(a);
  auto* off = new QLineEdit(a);
  off->setEnabled(false);
  // a is opened from the Caller and b from a. The Caller is told once (blocked becomes 1), while
  // a, being a Window, has its controls disabled.
  openWindow(a, &frame);
  openWindow(b, a);
  EXPECT_EQ(frame.blocked, 1);
  // The caller's controls wait; the window it opened stays usable.
  EXPECT_FALSE(field->isEnabled());
  EXPECT_TRUE(b->isEnabled());
  // The caller cannot be closed from its close box meanwhile.
  ASSERT_NE(a->windowHandle(), nullptr);
  a->windowHandle()->close();  // as the window system's close box does
  EXPECT_FALSE(a->isClosing());
  b->finish();
  // Finishing b re-enables only the controls that were enabled before; off was disabled beforehand
  // and stays so.
  EXPECT_TRUE(field->isEnabled());
  EXPECT_FALSE(off->isEnabled());
  a->finish();
  // Finishing a tells the Caller again, which brings blocked back to 0.
  EXPECT_EQ(frame.blocked, 0);
  EXPECT_TRUE(frame.isEnabled());
  settle();
}

// A form whose OK saves only when its check passes, with every kind of
// field the windows watch and a menu bar.
class Form : public Window {
 public:
  // The four fields are passed to watch so that onField receives their events. The OK button's
  // accept action counts saves in saved.
  Form() : Window("UpdateTest") {
    setDesignSize(150, 110);
    name = new QLineEdit(this);
    place(name, 4, 4, 80, 12);
    other = new QLineEdit(this);
    place(other, 4, 20, 80, 12);
    spin = new QDoubleSpinBox(this);
    place(spin, 4, 36, 80, 12);
    text = new QTextEdit(this);
    place(text, 4, 52, 80, 30);
    ok = new QPushButton("&OK", this);
    place(ok, 90, 90, 40, 14);
    for (QWidget* w : std::initializer_list<QWidget*>{name, other, spin, text}) watch(w);
    onAccepted(ok, [this] { ++saved; });
    menuBar = new QMenuBar(this);
    menuBar->addMenu("&Preferences")->addAction("&Program Defaults");
  }
  // Counts how many times one field and event pair was recorded.
  int count(QWidget* c, FieldEvent e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), std::pair{c, e}));
  }
  QLineEdit* name;
  QLineEdit* other;
  QDoubleSpinBox* spin;
  QTextEdit* text;
  QPushButton* ok;
  QMenuBar* menuBar;
  int saved = 0;
  bool checkOnFocus = false;
  QWidget* refuse = nullptr;  // a field whose check sends the focus back to it
  std::vector<std::pair<QWidget*, FieldEvent>> events;
  std::vector<QWidget*> history;

 protected:
  // Every event is recorded first, then the checks apply. OK with an empty name sends the focus to
  // name on Accept, and also on Focus when checkOnFocus is set. refuse keeps the focus on its own
  // field when that field is accepted. In the tests, moving the focus from inside this handler is
  // what cancels the action.
  void onField(QWidget* c, FieldEvent e) override {
    events.push_back({c, e});
    if (c == ok && name->text().isEmpty()) {
      if (e == FieldEvent::Accept || (checkOnFocus && e == FieldEvent::Focus)) select(name);
    }
    if (c == refuse && e == FieldEvent::Accept) select(c);
  }
  // Records which field the history key reached.
  void onHistoryKey(QWidget* field) override { history.push_back(field); }
};

class FieldEventTest : public ::testing::Test {
 protected:
  // The form must be the active window before keys and focus changes are sent. Focus starts in
  // other, so a first click on OK is a real move of focus away from a field.
  void SetUp() override {
    form = new Form;
    form->preparePlacement();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->other->setFocus();
  }
  void TearDown() override { delete form; }
  test::TempFolder folder;
  Form* form = nullptr;
};

TEST_F(FieldEventTest, CheckThatMovesTheFocusCancelsTheSave) {
  // A click on OK with an empty name: the check selects name, so the save is cancelled. Once a
  // name is typed the same click saves.
  QTest::mouseClick(form->ok, Qt::LeftButton);
  EXPECT_EQ(form->saved, 0);
  EXPECT_EQ(QApplication::focusWidget(), form->name);
  QTest::keyClicks(form->name, "Bitter");
  QTest::mouseClick(form->ok, Qt::LeftButton);
  EXPECT_EQ(form->saved, 1);
}

// Return and keypad Enter both press the default button. The focus check on OK runs first and can
// stop the press.
TEST_F(FieldEventTest, EnterPressesTheDefaultButtonThroughItsChecks) {
  form->ok->setDefault(true);
  form->checkOnFocus = true;
  form->name->setFocus();
  QTest::keyClick(form->name, Qt::Key_Return);
  EXPECT_EQ(form->saved, 0);  // the focus check on OK refused the empty name
  EXPECT_EQ(QApplication::focusWidget(), form->name);
  QTest::keyClicks(form->name, "Stout");
  QTest::keyClick(form->name, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form->saved, 1);
}

// Escape in a field starts closing the window.
TEST_F(FieldEventTest, EscapeClosesAnOpenedWindow) {
  QTest::keyClick(form->other, Qt::Key_Escape);
  EXPECT_TRUE(form->isClosing());
}

// The check on OK's focus runs before the click takes effect, and moving the focus away cancels
// the click.
TEST_F(FieldEventTest, FocusCheckStopsTheClickThatBroughtTheFocus) {
  form->checkOnFocus = true;
  QTest::mouseClick(form->ok, Qt::LeftButton);
  EXPECT_EQ(form->saved, 0);
  EXPECT_EQ(QApplication::focusWidget(), form->name);
}

TEST_F(FieldEventTest, AccessKeyMovesTheFocusToItsButtonFirst) {
  form->name->setText("Ale");
  QTest::keyClicks(form->other, "x");
  form->events.clear();
  // Alt+O is OK's access key, from the &OK caption. The wait allows the press to be delivered
  // after the key event returns.
  QTest::keyClick(form->other, Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->saved == 1; }, 2000));
  // The field being left is confirmed, then the button gets its focus and
  // its press.
  const std::vector<std::pair<QWidget*, FieldEvent>> expected = {{form->other, FieldEvent::Accept},
                                                                 {form->ok, FieldEvent::Focus},
                                                                 {form->ok, FieldEvent::Accept}};
  EXPECT_EQ(form->events, expected);

  // A focus check that refuses the button stops the access key's press too.
  form->checkOnFocus = true;
  // With name emptied and checkOnFocus set, the access key brings the focus to OK, the check sends
  // it on to name, and the press is dropped, so saved stays 1.
  form->name->clear();
  form->other->setFocus();
  QTest::keyClick(form->other, Qt::Key_O, Qt::AltModifier);
  QTest::qWait(300);
  EXPECT_EQ(form->saved, 1);
  EXPECT_EQ(QApplication::focusWidget(), form->name);
}

// The expected sequence is one Focus as name is entered, one Change per typed character and one
// Accept when the focus leaves. Two characters give two Changes.
TEST_F(FieldEventTest, EntryDeliversFocusChangeAndAccept) {
  form->events.clear();
  form->name->setFocus();
  QTest::keyClicks(form->name, "ab");
  form->other->setFocus();
  std::vector<FieldEvent> seen;
  for (auto& [c, e] : form->events)
    if (c == form->name) seen.push_back(e);
  EXPECT_EQ(seen, (std::vector<FieldEvent>{FieldEvent::Focus, FieldEvent::Change,
                                           FieldEvent::Change, FieldEvent::Accept}));
}

// dispatch returns false when the check moved the focus. Only a true result lets the OK action
// run.
TEST_F(FieldEventTest, DispatchReportsCancellation) {
  EXPECT_FALSE(form->dispatch(form->ok, FieldEvent::Accept));
  EXPECT_EQ(form->saved, 0);
  form->name->setText("x");
  EXPECT_TRUE(form->dispatch(form->ok, FieldEvent::Accept));
  EXPECT_EQ(form->saved, 1);
}

TEST_F(FieldEventTest, AccessKeyPressesAtOnceAndNotAgainWhileTheMessageWaits) {
  // Qt presses a button 100 ms after its access key, on a timer that runs
  // inside any message box opened meanwhile: Enter typed straight after the
  // key pressed the button first, and the timer's press then ran the action
  // again behind its own box; the inner run closed the window and the outer
  // one went on in a deleted window.
  MessageScript script;
  form->name->setText("Ale");
  form->onAccepted(form->ok, [this] {
    ++form->saved;
    // The action shows a box and then finishes the form. whileShown clicks OK while that box is
    // up, and that click must not run the action a second time.
    message("Aborted...", "Nothing was changed.", MessageIcon::Information, {}, 0, form);
    form->finish();
  });
  // A press that comes while the button's box waits is not a second press.
  script.whileShown([this] { form->ok->click(); });
  QTest::keyClick(form->other, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(form->saved, 1);  // at once: a key typed next finds the box
  // Waiting past the 100 ms delay shows that no late second press arrives.
  QTest::qWait(300);
  EXPECT_EQ(form->saved, 1);
  EXPECT_EQ(script.shown().size(), 1u);
  EXPECT_TRUE(form->isClosing());
}

TEST_F(FieldEventTest, HistoryKeyReachesTheFocusedField) {
  form->name->setFocus();
  // Ctrl+apostrophe is the history key and is not typed into the field. A plain apostrophe is not
  // the history key.
  QTest::keyClick(form->name, Qt::Key_Apostrophe, Qt::ControlModifier);
  ASSERT_EQ(form->history.size(), 1u);
  EXPECT_EQ(form->history[0], form->name);
  EXPECT_TRUE(form->name->text().isEmpty());  // the key itself is not typed
  QTest::keyClick(form->name, Qt::Key_Apostrophe);
  EXPECT_EQ(form->history.size(), 1u);
  // The key code is 0x200 plus 0xDE, which is 734.
  EXPECT_EQ(kHistoryKeyCode, 0x200 + 0xDE);
}

// A menu opened over a field (from the menu bar, or a field's own) takes
// the keys but not the focus; another window takes the focus for a while.
// Neither leaves the field or confirms it: were it confirmed under a menu,
// its check's message box would run while the menu bar is still opening
// the menu, and the program crashed so when a gravity holding a wrong value
// met Alt+P.  When the focus really moves on, the field is confirmed once.
TEST_F(FieldEventTest, FieldUnderAMenuIsNeitherLeftNorConfirmedUntilTheFocusReallyMoves) {
  Form& w = *form;
  QWidget elsewhere;
  elsewhere.setWindowTitle("Elsewhere");
  elsewhere.resize(100, 50);
  // Each of the four interruptions is run with the focus in a line edit, a spin box and a text
  // edit, after one character was typed. None may record an event, and the next real move of focus
  // to OK must give exactly one Accept and no new Focus.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"a menu",
       [&] {
         QMenu menu(&w);
         menu.addAction("Program Defaults");
         menu.popup(w.mapToGlobal(QPoint(20, 20)));
         // Waits until the popup is the active popup before checking that no event arrived.
         ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
         EXPECT_EQ(w.events.size(), 0u) << "while the menu is open";
         menu.close();
       }},
      {"the menu bar's menu (Alt+P)",
       [&] {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
         ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
         EXPECT_EQ(w.events.size(), 0u) << "while the menu is open";
         // Two Escapes: the first closes the popup menu, the second takes the keys back from the
         // menu bar.
         QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
         QTest::keyClick(w.menuBar, Qt::Key_Escape);
       }},
      {"the menu bar (Alt)",
       [&] {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
         ASSERT_TRUE(w.menuBar->hasFocus());
         EXPECT_EQ(w.events.size(), 0u) << "while the menu bar has the keys";
         QTest::keyClick(w.menuBar, Qt::Key_Escape);
       }},
      {"another window",
       [&] {
         elsewhere.show();
         elsewhere.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
         elsewhere.hide();
         w.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
       }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    for (QWidget* field : std::initializer_list<QWidget*>{w.name, w.spin, w.text}) {
      SCOPED_TRACE(std::string(what) + ", " + field->metaObject()->className());
      field->setFocus();
      QTest::keyClicks(field, "7");
      // The events from typing are cleared, so only those caused by the interruption and the
      // return are counted.
      w.events.clear();
      interrupt();
      EXPECT_EQ(w.events.size(), 0u) << "coming back is no new visit";
      EXPECT_TRUE(field->hasFocus());

      // TabFocusReason marks a real move of focus, which must confirm the field once.
      w.ok->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(w.count(field, FieldEvent::Accept), 1);
      EXPECT_EQ(w.count(field, FieldEvent::Focus), 0);
    }
  }
}

// Left for the menu bar and then for another control (a click): the field
// is confirmed first, and a check that keeps it stops the new visit.
TEST_F(FieldEventTest, FieldLeftForTheMenuBarIsConfirmedWhenTheFocusComesBackElsewhere) {
  Form& w = *form;
  for (QWidget* field : std::initializer_list<QWidget*>{w.name, w.spin, w.text}) {
    SCOPED_TRACE(field->metaObject()->className());
    for (const bool refused : {false, true}) {
      // Each field is tried once with its own check passing and once with it refusing. Either way
      // the field's Accept comes before anything for OK. A refusal keeps the focus on the field
      // and suppresses OK's Focus.
      w.refuse = refused ? field : nullptr;
      field->setFocus();
      QTest::keyClicks(field, "7");
      QTest::keyClick(field, Qt::Key_Alt);
      ASSERT_TRUE(w.menuBar->hasFocus());
      w.events.clear();
      // MouseFocusReason, as a click would give, after the menu bar has taken the keys.
      w.ok->setFocus(Qt::MouseFocusReason);
      ASSERT_GE(w.events.size(), 1u);
      EXPECT_EQ(w.events.front().first, field);
      EXPECT_EQ(w.events.front().second, FieldEvent::Accept);
      EXPECT_EQ(w.count(field, FieldEvent::Accept), 1);
      EXPECT_EQ(w.count(w.ok, FieldEvent::Focus), refused ? 0 : 1);
      EXPECT_TRUE(refused ? field->hasFocus() : w.ok->hasFocus());
    }
  }
}

// installProgramEvents is called before the widgets are built, and the highlight tests depend on
// it. coloured has its own red base colour so a test can check that exact colour comes back, not
// the default.
class HighlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installProgramEvents();
    window.resize(300, 200);
    entry = new QLineEdit(&window);
    entry->move(0, 0);
    tick = new QCheckBox("Tick", &window);
    tick->move(0, 30);
    list = new QListWidget(&window);
    list->setGeometry(0, 60, 100, 60);
    list->addItem("row");
    coloured = new QLineEdit(&window);
    coloured->move(0, 130);
    QPalette red = coloured->palette();
    red.setColor(QPalette::Base, Qt::red);
    coloured->setPalette(red);
    // These colours are taken before any focus and serve as the normal ones to compare with once
    // the highlight leaves.
    normalBase = entry->palette().color(QPalette::Active, QPalette::Base);
    normalWindow = tick->palette().color(QPalette::Active, QPalette::Window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWidget window;
  QLineEdit* entry;
  QCheckBox* tick;
  QListWidget* list;
  QLineEdit* coloured;
  QColor normalBase, normalWindow;
};

TEST_F(HighlightTest, FocusedControlIsHighlightedAndGetsItsColoursBack) {
  // A line edit is highlighted through its Base colour and a check box through Window with
  // autoFillBackground turned on; both are undone when the focus leaves. A list gets no colour
  // highlight, and highlightFrameTarget is nullptr for it.
  entry->setFocus();
  EXPECT_EQ(entry->palette().color(QPalette::Base), kFocusColour);
  EXPECT_EQ(highlightFrameTarget(), entry);
  tick->setFocus();
  EXPECT_EQ(entry->palette().color(QPalette::Base), normalBase);
  EXPECT_EQ(tick->palette().color(QPalette::Window), kFocusColour);
  EXPECT_TRUE(tick->autoFillBackground());
  list->setFocus();
  EXPECT_EQ(tick->palette().color(QPalette::Window), normalWindow);
  EXPECT_FALSE(tick->autoFillBackground());
  EXPECT_NE(list->palette().color(QPalette::Base), kFocusColour);
  EXPECT_EQ(highlightFrameTarget(), nullptr);
  // Still highlighted after a resize.
  entry->setFocus();
  window.resize(400, 300);
  QApplication::processEvents();
  EXPECT_EQ(entry->palette().color(QPalette::Base), kFocusColour);
}

TEST_F(HighlightTest, ControlsOwnColoursComeBack) {
  coloured->setFocus();
  EXPECT_EQ(coloured->palette().color(QPalette::Base), kFocusColour);
  entry->setFocus();
  EXPECT_EQ(coloured->palette().color(QPalette::Base), QColor(Qt::red));
}

// Disabling the focused control brings its normal base colour back straight away.
TEST_F(HighlightTest, ControlDisabledWhileFocusedLosesTheHighlight) {
  entry->setFocus();
  entry->setEnabled(false);
  EXPECT_EQ(entry->palette().color(QPalette::Active, QPalette::Base), normalBase);
  entry->setEnabled(true);
}

// Records each help request as a string instead of showing any help.
class RecordingHelp : public HelpBackend {
 public:
  void showContents(QWidget*) override { calls.push_back("contents"); }
  void showKeyword(QWidget*, const std::string& k, const std::string& t,
                   const std::string& x) override {
    calls.push_back("keyword " + k + "/" + t + "/" + x);
  }
  void showTopic(QWidget*, const std::string& topic) override { calls.push_back("topic " + topic); }
  std::vector<std::string> calls;
};

TEST(WindowHelp, HelpButtonLooksUpTheKeywordAndF1ShowsTheTopic) {
  test::TempFolder folder;
  auto backend = std::make_unique<RecordingHelp>();
  RecordingHelp* help = backend.get();
  // help keeps a raw pointer for reading the calls after ownership moves. The backend is reset to
  // nullptr at the end so later tests do not record into it.
  setHelpBackend(std::move(backend));
  PlainWindow w;
  w.setHelp("Brews", "BrowseHOMEBREW");
  QToolButton* b = w.addHelpButton(100, 2);
  EXPECT_EQ(b->toolTip(), "Help about this window.");
  EXPECT_TRUE(b->text().isEmpty());
  EXPECT_FALSE(b->icon().isNull());
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // The help button calls showKeyword with the window's keyword and two fixed texts. F1 and F12
  // both show the window's topic.
  QTest::mouseClick(b, Qt::LeftButton);
  QTest::keyClick(&w, Qt::Key_F1);
  QTest::keyClick(&w, Qt::Key_F12);
  EXPECT_EQ(help->calls,
            (std::vector<std::string>{"keyword Brews/Help topic/Not found", "topic BrowseHOMEBREW",
                                      "topic BrowseHOMEBREW"}));
  setHelpBackend(nullptr);
}

TEST(ToolTips, SwitchedForTheWholeProgram) {
  installProgramEvents();
  QWidget w;
  w.resize(100, 100);
  w.setToolTip("tip text");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Sends a tool-tip request and returns the text shown, or an empty string if none. It then hides
  // the tip so the next ask starts with none visible.
  auto ask = [&] {
    QHelpEvent e(QEvent::ToolTip, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &e);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
  };
  // With tool tips off the request shows nothing; switched back on, the widget's own tip appears.
  setToolTipsEnabled(false);
  EXPECT_EQ(ask(), "");
  setToolTipsEnabled(true);
  EXPECT_EQ(ask(), "tip text");
}

}  // namespace
}  // namespace vm
