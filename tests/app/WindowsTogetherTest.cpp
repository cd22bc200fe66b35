// The frame with the real windows it starts and opens: a window opened from
// the frame holds only the frame's menu bar and toolbar, never the windows
// already started; a form lives in the frame, in reach of its Edit menu.
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

#include "ShellFixture.h"
#include "app/Registration.h"
#include "brews/BrowseBrews.h"
#include "brews/UpdateBrews.h"
#include "lists/BrowseKitsRecipes.h"
#include "lists/UpdateKitsRecipes.h"
#include "store/Tables.h"

namespace vm::test {
namespace {

class WindowsTogetherTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    writeDefaults("SetYN", "1");
    registerWindowCommands(commands());
    BrandTable kits;
    ASSERT_EQ(kits.open(), Status::Ok);
    for (const char* name : {"Coopers Lager", "Muntons Bitter", "Youngs Stout"}) {
      BrandRecord r;
      r.nameOfBrew = name;
      ASSERT_EQ(kits.insert(r), Status::Ok);
    }
  }
  void TearDown() override {
    for (const char* id : {"Win_AlcCalculator", "Win_GravityCorrectionUtility"})
      commands().remove(id);
    ShellFixture::TearDown();
  }

  BrowseKitsRecipes* startKits(Main* frame) {
    frame->action("?BROWSEKITS")->trigger();
    settle();
    return qobject_cast<BrowseKitsRecipes*>(findWindow(BrowseKitsRecipes::kProcedure));
  }
  static UpdateKitsRecipes* form() {
    return qobject_cast<UpdateKitsRecipes*>(findWindow(UpdateKitsRecipes::kProcedure));
  }
  static void settle() { QTest::qWait(20); }
  static std::string highlighted(BrowseKitsRecipes* b) {
    return b->list()->cellText(b->list()->selectedRow(), 0).toStdString();
  }

  MessageScript script;
};

TEST_F(WindowsTogetherTest, StartedBrowserTakesClicksAndKeysWhileAFrameWindowIsOpen) {
  const struct {
    const char* item;
    const char* procedure;
    const char* added;
  } opened[] = {
      {"?PREFERENCESPROGRAMDEFAULTS", "Win_SetPrgDefaults", "Brewferm Abbey"},
      {"?TOOLSITEM47", "Win_CalculateCost", "Geordie Export"},
      {"?MAINTENANCEBACKUPDATAFILES", "Win_BackupData", "Tom Caxton Bitter"},
  };
  Main* frame = startProgram();
  BrowseKitsRecipes* browser = startKits(frame);
  ASSERT_NE(browser, nullptr);
  auto* view = browser->list()->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);

  for (const auto& o : opened) {
    SCOPED_TRACE(o.procedure);
    // The backup is offered once no browse is marked open, as after another
    // browser closed while this one stays.
    globals().browseOpen = 0;
    frame->refresh();
    frame->action(o.item)->trigger();
    settle();
    Window* dialog = findWindow(o.procedure);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(frame->menuBar()->isEnabled());
    EXPECT_FALSE(frame->toolBar()->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The user turns to the browser: the frame's window comes to the front
    // and the browser answers the mouse and the keyboard.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    EXPECT_TRUE(browser->subWindow()->isEnabled());
    const QModelIndex last = view->model()->index(browser->list()->rowCount() - 1, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(last).center());
    settle();
    EXPECT_EQ(browser->list()->selectedRow(), browser->list()->rowCount() - 1);
    EXPECT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(browser->list()->selectedRow(), 0);
    QTest::keyClick(view, Qt::Key_M);
    EXPECT_EQ(highlighted(browser), "Muntons Bitter");

    // Its Insert button opens the form beside it in the frame; typed and
    // saved, the new kit is listed and highlighted.
    QTest::mouseClick(browser->insertButton(), Qt::LeftButton);
    settle();
    ASSERT_NE(form(), nullptr);
    ASSERT_NE(form()->subWindow(), nullptr);
    EXPECT_EQ(form()->subWindow()->mdiArea(), frame->mdi());
    EXPECT_FALSE(browser->subWindow()->isEnabled());
    form()->description()->setFocus();
    QTest::keyClicks(form()->description(), o.added);
    script.answer(2);  // Record Added: no other
    QTest::mouseClick(form()->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(browser->subWindow()->isEnabled());
    EXPECT_EQ(highlighted(browser), o.added);

    // The frame window is still waiting for its own window.
    EXPECT_FALSE(frame->menuBar()->isEnabled());
    dialog->finish();
    settle();
    EXPECT_EQ(findWindow(o.procedure), nullptr);
    EXPECT_TRUE(frame->menuBar()->isEnabled());
    EXPECT_TRUE(frame->toolBar()->isEnabled());
  }
}

TEST_F(WindowsTogetherTest, FramesEditMenuReachesTheFormsFields) {
  Main* frame = startProgram();
  BrowseKitsRecipes* browser = startKits(frame);
  ASSERT_NE(browser, nullptr);
  browser->insertButton()->click();
  settle();
  ASSERT_NE(form(), nullptr);
  QLineEdit* d = form()->description();
  d->setFocus();
  QTest::keyClicks(d, "Festival Razorback IPA");
  // Choosing from the frame's menu brings the frame's window to the front;
  // the focus it keeps there is the form's, whatever the window system
  // does with windows of their own.
  EXPECT_EQ(d->window(), frame);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  EXPECT_EQ(frame->focusWidget(), d);
  ASSERT_EQ(QApplication::focusWidget(), d);
  d->selectAll();
  frame->action("?CUT")->trigger();
  EXPECT_EQ(d->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "Festival Razorback IPA");
  frame->action("?PASTE")->trigger();
  frame->action("?PASTE")->trigger();
  EXPECT_EQ(d->text(), "Festival Razorback IPAFestival Razorback IPA");
  d->setSelection(0, 8);
  frame->action("?COPY")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Festival");
  script.answer(2);  // Save Record: no
  form()->cancelButton()->click();
  settle();
  EXPECT_EQ(form(), nullptr);
}

TEST_F(WindowsTogetherTest, AccessKeysOfTheWindowInFrontWinOverTheMenusLetters) {
  Main* frame = startProgram();
  frame->action("?BROWSEHOMEBREW")->trigger();
  settle();
  auto* browser = qobject_cast<BrowseBrews*>(findWindow(BrowseBrews::kProcedure));
  ASSERT_NE(browser, nullptr);
  QTest::mouseClick(browser->addButton(), Qt::LeftButton);
  settle();
  auto* f = qobject_cast<UpdateBrews*>(findWindow(UpdateBrews::kProcedure));
  ASSERT_NE(f, nullptr);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  f->batchName()->setFocus();
  settle();
  // Each letter is a menu title's as well as a control's of the form on
  // show; the form's control takes it.  A letter only the menus have opens
  // the menu.
  const struct {
    Qt::Key key;
    int tab;            // the form's tab shown afterwards
    const char* focus;  // the control with the focus afterwards, if it moves
    const char* menu;   // the menu opened, if any
  } cases[] = {
      {Qt::Key_B, 1, nullptr, nullptr},              // &Bottle Conditioning / &Browse
      {Qt::Key_R, 1, "ALE:BREWTEMP", nullptr},       // Fe&rmentation Temp. / &Reports
      {Qt::Key_F, 0, nullptr, nullptr},              // &Fermentation / &File
      {Qt::Key_W, 0, "ALE:BREWBATCHNAME", nullptr},  // Bre&w Batch Name / &Window
      {Qt::Key_P, 0, nullptr, "&Preferences"},       // no control of the Fermentation tab
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
    settle();
    QAction* open = frame->menuBar()->activeAction();
    if (c.menu) {
      ASSERT_NE(open, nullptr);
      EXPECT_EQ(open->text(), c.menu);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame,
                      Qt::Key_Escape);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame,
                      Qt::Key_Escape);
      settle();
      f->batchName()->setFocus();
      settle();
    } else {
      EXPECT_EQ(open, nullptr);
      EXPECT_EQ(f->tabs()->currentIndex(), c.tab);
      if (c.focus) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QWidget* w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty()) w = w->parentWidget();
        EXPECT_EQ(w ? w->objectName().toStdString() : "", c.focus);
      }
    }
  }
  script.answer(2);  // Save Record: no
  f->cancelButton()->click();
  settle();
}

}  // namespace
}  // namespace vm::test
