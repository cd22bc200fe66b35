// The range window: its three checks in order, the focus back on From, the
// values kept in the globals, and the report started only for a good range.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "reports/Win_PrintFromToRange.h"
#include "store/Globals.h"
#include "tests/platform/TempFolder.h"

namespace vm {
namespace {

// The report starter is replaced by a counter, so no real report runs and `started` counts how
// often a valid range would have printed. TearDown restores an empty starter and finishes any
// range window still open.
class RangeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    globals().printFrom = 0;
    globals().printTo = 0;
    Win_PrintFromToRange::setReportStarter([this] { ++started; });
  }
  void TearDown() override {
    Win_PrintFromToRange::setReportStarter({});
    if (auto* w = findWindow(Win_PrintFromToRange::kProcedure)) w->finish();
    QApplication::processEvents();
  }
  // makeOnce returns null while a range window is already open (see the last test), so each test
  // has one window at a time.
  Win_PrintFromToRange* open() {
    auto* w = Win_PrintFromToRange::makeOnce();
    EXPECT_NE(w, nullptr);
    startWindow(w);
    QApplication::processEvents();
    w->activateWindow();
    return w;
  }
  // Selects all and deletes before typing, so the old value never mixes with the new one. Typing
  // "" leaves the box blank, which is how the window shows 0.
  void type(QSpinBox* spin, const QString& text) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, text);
  }

  test::TempFolder folder;
  MessageScript messages;
  int started = 0;
};

TEST_F(RangeWindowTest, ChecksInOrderAndReturnsToFrom) {
  struct Case { const char* from; const char* to; const char* error; };
  // 0 to 5 gets the zero error although 0 is below 5, so the zero check runs first. 9 to 5 and 7
  // to 3 get the order error, and 5 to 5 gets the same-value error. One window serves every case,
  // because a failed check must leave it open.
  const Case cases[] = {
      {"", "", "Field can not be zero."},  // a fresh window: both blank
      {"9", "5", "Print From must be less than print To."},
      {"0", "5", "Field can not be zero."},
      {"5", "5", "From/To can not be the same value."},
      {"7", "3", "Print From must be less than print To."},
  };
  Win_PrintFromToRange* w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    messages.clear();
    type(w->fromField(), c.from);
    type(w->toField(), c.to);
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Each click shows exactly one error, with a single button, and starts nothing.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Range error...");
    EXPECT_EQ(messages.shown()[0].text, c.error);
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.shown()[0].buttons.size(), 1u);
    EXPECT_TRUE(w->fromField()->hasFocus());
    EXPECT_FALSE(w->isClosing());
    EXPECT_EQ(started, 0);
  }
}

// A good range closes the window, starts the report once and stores both values in the globals,
// which seed the next opening.
TEST_F(RangeWindowTest, AGoodRangeClosesTheWindowStartsTheListAndIsKept) {
  Win_PrintFromToRange* w = open();
  EXPECT_EQ(w->windowTitle(), "Select a Print Range....");
  EXPECT_EQ(w->fromField()->text().trimmed(), "");  // "@N5B": blank for 0
  type(w->fromField(), "5");
  type(w->toField(), "9");
  QTest::mouseClick(w->printButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(findWindow(Win_PrintFromToRange::kProcedure), nullptr);
  EXPECT_EQ(globals().printFrom, 5);
  EXPECT_EQ(globals().printTo, 9);

  // The next opening shows the values; Cancel prints nothing.
  w = open();
  EXPECT_EQ(w->fromField()->value(), 5);
  EXPECT_EQ(w->toField()->value(), 9);
  // Cancel closes the window without starting anything, so started stays at 1.
  QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(findWindow(Win_PrintFromToRange::kProcedure), nullptr);
}

TEST_F(RangeWindowTest, SpinBoxesHoldBatchNumbersUpTo9999) {
  Win_PrintFromToRange* w = open();
  QSpinBox* from = w->fromField();
  EXPECT_EQ(from->maximum(), 9999);
  EXPECT_EQ(from->toolTip(), "Lower batch number");
  EXPECT_EQ(w->toField()->toolTip(), "Upper batch number");
  EXPECT_EQ(w->printButton()->toolTip(), "Print defined range");
  EXPECT_EQ(w->cancelButton()->toolTip(), "Abort");
  from->setFocus();
  // Blank stands for 0, so one step up gives 1.
  QTest::keyClick(from, Qt::Key_Up);  // from blank to the first batch number
  EXPECT_EQ(from->value(), 1);
  // A second window is refused while this one is open.
  EXPECT_EQ(Win_PrintFromToRange::makeOnce(), nullptr);  // one at a time
}

}  // namespace
}  // namespace vm
