// The unit-cost calculator: its figures are the program's cost globals, so
// the tests read both the window and the globals the brew form reads after.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "BoxTakesFocus.h"
#include "CalcFixture.h"
#include "brews/CalcControls.h"
#include "brews/Win_CalculateCost.h"

namespace vm {
namespace {

// The constructor swaps in a do-nothing print report, so Print starts nothing unless a test
// installs its own.
class CalculateCostTest : public test::CalcFixture {
 protected:
  // The printout itself is tested with the reports; here Print starts nothing.
  CalculateCostTest() { Win_CalculateCost::setPrintReport([] {}); }
  // Clearing the hook keeps a lambda that captures a test's locals by reference, as the ones below
  // do, from outliving that test.
  ~CalculateCostTest() override { Win_CalculateCost::setPrintReport({}); }
  Win_CalculateCost* open() { return show(new Win_CalculateCost); }
  // The control gets the focus before typing, and its text is selected so the keys replace it
  // rather than add to it. Tab then leaves the control, and the figures are checked only after
  // that.
  static void type(QWidget* control, const char* text) {
    control->setFocus();
    settle();
    // qobject_cast gives null for other widget types, so any other control gets the keys with
    // nothing selected.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(control)) {
      s->selectAll();
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
      e->selectAll();
    }
    QTest::keyClicks(control, text);
    QTest::keyClick(control, Qt::Key_Tab);
    settle();
  }
  // Units, cost per unit and total cost as shown.
  static std::vector<QString> results(Win_CalculateCost* w) {
    return {w->numberOfUnitsDisplay()->text(), w->costPerUnitDisplay()->text(),
            w->totalCostDisplay()->text()};
  }
  using R = std::vector<QString>;
  // The text must parse: the result is dereferenced with no check.
  static Decimal d(const char* text) { return *Decimal::parse(text); }
};

TEST_F(CalculateCostTest, ExampleExplainsThenEntersTheExampleFiguresAndFocusesReset) {
  // The value is set to non-zero so that the last check shows the example clears it.
  globals().sundry[4] = d("3.00");  // cleared by the example
  auto* w = open();
  QTest::mouseClick(w->exampleButton(), Qt::LeftButton);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Example...");
  EXPECT_EQ(script.shown()[0].text, Win_CalculateCost::kExampleText);
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Information);
  // 22.50 / 0.200 = 112.5 units, and 28.04 / 112.5 = 0.249, shown as 0.25.
  EXPECT_EQ(results(w), (R{"112.50", "0.25", "28.04"}));
  EXPECT_EQ(w->costSpin(0)->text(), "12.95");
  // A cost the example leaves out shows blank, not 0.00.
  EXPECT_EQ(w->costSpin(7)->text(), "");
  EXPECT_EQ(w->totalVolumeSpin()->text(), "22.50");
  EXPECT_EQ(w->unitSizeSpin()->text(), "0.200");
  EXPECT_EQ(focused(), w->resetButton());
  EXPECT_EQ(globals().totalCost, d("28.04"));
  EXPECT_EQ(globals().numberOfUnits, d("112.5"));
  EXPECT_EQ(globals().costPerUnit, d("0.25"));
  EXPECT_TRUE(globals().sundry[4].isZero());
}

TEST_F(CalculateCostTest, CopyPutsTheSummaryOnTheClipboardByteForByte) {
  auto* w = open();
  QTest::mouseClick(w->exampleButton(), Qt::LeftButton);
  script.clear();
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(w->copyButton(), Qt::LeftButton);
  // Lines end in "\r\n", and the figures are written without trailing zeros (22.5, 0.2) although
  // the window shows 22.50 and 0.200.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "Total Cost: 28.04  Final Volumn: 22.5  Unit Size: 0.2\r\n"
            "Total Units: 112.5  Cost Per Unit: 0.25\r\n");
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Copied to the Windows Clipboard...");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Information);
}

TEST_F(CalculateCostTest, CopyWithoutTotalsSaysSoAndFocusesTheKitCost) {
  auto* w = open();
  QGuiApplication::clipboard()->setText("before");
  // Without a volume and unit size there is no cost per unit, so Copy refuses and the clipboard
  // keeps "before".
  type(w->costSpin(0), "10");  // a total but no cost per unit
  script.clear();
  QTest::mouseClick(w->copyButton(), Qt::LeftButton);
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"Nothing to copy? / Require Total cost and Cost per unit."});
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_TRUE(hasFocus(w->costSpin(0)));
}

TEST_F(CalculateCostTest, TypedFiguresRecalculateAndTheUnitSizeIsHeldAtTwoPlaces) {
  auto* w = open();
  type(w->costSpin(0), "12.95");
  type(w->costSpin(1), "2.09");
  // No volume yet: the total follows, the cost per unit waits.
  EXPECT_EQ(results(w), (R{"", "", "15.04"}));
  type(w->totalVolumeSpin(), "22.5");
  type(w->unitSizeSpin(), "0.375");
  // 0.375 is held at two places as 0.38 and shown with three.
  EXPECT_EQ(w->unitSizeSpin()->text(), "0.380");
  EXPECT_EQ(globals().unitSize, d("0.38"));
  // 22.5 / 0.38 = 59.21; 15.04 / 59.21 = 0.25
  EXPECT_EQ(results(w), (R{"59.21", "0.25", "15.04"}));
  type(w->costSpin(2), "30");
  // 15.04 + 30 = 45.04, and 45.04 / 59.21 = 0.761, shown as 0.76.
  EXPECT_EQ(results(w), (R{"59.21", "0.76", "45.04"}));
  EXPECT_TRUE(script.shown().empty());
}

// With a volume but no unit size there are no units and no cost per unit, and no message appears.
TEST_F(CalculateCostTest, ZeroUnitSizeGivesNoUnitsWithoutAnError) {
  auto* w = open();
  type(w->costSpin(0), "10");
  type(w->totalVolumeSpin(), "20");
  EXPECT_EQ(results(w), (R{"", "", "10.00"}));
  EXPECT_TRUE(script.shown().empty());
}

TEST_F(CalculateCostTest, PrintWithoutACostPerUnitIsRefusedAndFocusesTheVolume) {
  int started = 0;
  std::string kitAtPrint;
  Win_CalculateCost::setPrintReport([&] {
    ++started;
    kitAtPrint = globals().getKitName;
  });
  // The kit name is set before the window opens, so the window reads it in.
  globals().getKitName = "Coopers Lager";
  auto* w = open();
  QTest::mouseClick(w->printButton(), Qt::LeftButton);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{
                              "Incomplete... /  The 'Cost Per Unit' is zero, nothing to print ?"});
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Error);
  EXPECT_TRUE(hasFocus(w->totalVolumeSpin()));
  EXPECT_FALSE(w->printed());
  EXPECT_EQ(started, 0);

  QTest::mouseClick(w->exampleButton(), Qt::LeftButton);
  script.clear();
  globals().getKitName.clear();  // as a frame request would, behind the window
  QTest::mouseClick(w->printButton(), Qt::LeftButton);
  EXPECT_TRUE(script.shown().empty());
  EXPECT_TRUE(w->printed());
  EXPECT_EQ(started, 1);
  // The hook reads the global, so this shows that Print writes the window's kit name back before
  // the report starts.
  EXPECT_EQ(kitAtPrint, "Coopers Lager");
}

// The access key moves the focus to Print every time, so its check runs
// every time, also after a box took the focus away from the window and the
// check sent it to the volume while the window was not active.
TEST_F(CalculateCostTest, PrintByItsAccessKeyIsRefusedEveryTimeWithoutACostPerUnit) {
  test::boxesTakeFocus(script);
  int started = 0;
  Win_CalculateCost::setPrintReport([&] { ++started; });
  auto* w = open();
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTest::qWait(200);  // an access key clicks a moment later
    settle();
    // The count grows by exactly one each press, so each press is refused once and only once.
    EXPECT_EQ(script.shown().size(), static_cast<std::size_t>(press));
    EXPECT_EQ(script.shown().back().title, "Incomplete...");
    EXPECT_TRUE(hasFocus(w->totalVolumeSpin()));
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(w->printed());
  }
  // With figures in, the same key prints without a word.
  QTest::mouseClick(w->exampleButton(), Qt::LeftButton);
  settle();
  script.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  QTest::qWait(200);
  EXPECT_TRUE(script.shown().empty());
  EXPECT_EQ(started, 1);
}

// The batch number's picture "@N4B" takes digits only: what cannot be
// shown is refused as it is typed, and nothing else is read into it.
TEST_F(CalculateCostTest, TheBatchNumberTakesOnlyWhatItsPictureShows) {
  struct Case {
    const char* typed;
    const char* text;
    int number;
  };
  // Letters, the minus sign and the point are dropped as typed, a fifth digit is refused, and an
  // empty entry reads as 0.
  const Case cases[] = {
      {"12a34", "1234", 1234}, {"7", "7", 7},        {"-5", "5", 5},
      {"1.5", "15", 15},       {"12345", "1234", 1234}, {"x", "", 0},
  };
  auto* w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QLineEdit* e = w->batchNumberEntry();
    e->setFocus(Qt::TabFocusReason);
    settle();
    e->selectAll();
    // Backspace over the selection empties the entry, so each case starts from nothing.
    QTest::keyClick(e, Qt::Key_Backspace);
    for (const char* k = c.typed; *k; ++k) QTest::keyClick(e, *k);
    EXPECT_EQ(e->text(), c.text);
    QTest::keyClick(e, Qt::Key_Tab);
    settle();
    // The global takes the number only when the entry is left by Tab.
    EXPECT_EQ(globals().getBatchNumber, c.number);
  }
}

TEST_F(CalculateCostTest, CloseAsksToPrintAndYesKeepsTheWindowWithTheFocusOnPrint) {
  auto* w = open();
  QTest::mouseClick(w->exampleButton(), Qt::LeftButton);
  script.clear();
  // In the expectations below, answer 1 stands for "&Yes" and answer 2 for "&No".
  script.answer(1);
  QTest::mouseClick(w->closeButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  const ShownMessage& q = script.shown()[0];
  EXPECT_EQ(q.title, "Print?");
  EXPECT_EQ(q.text,
            "Do you want to print a detailed report?||(To print select 'Yes' then the 'Print' "
            "buttton)");
  EXPECT_EQ(q.icon, MessageIcon::Question);
  EXPECT_EQ(q.buttons, (std::vector<std::string>{"&Yes", "&No"}));
  // After Yes the same window is still open and not yet printed.
  EXPECT_EQ(findWindow(Win_CalculateCost::kProcedure), w);
  EXPECT_EQ(focused(), w->printButton());
  EXPECT_FALSE(w->printed());

  // No closes, and everything but the total is cleared for the caller.
  script.answer(2);
  QTest::mouseClick(w->closeButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(findWindow(Win_CalculateCost::kProcedure), nullptr);
  // Closing keeps the total cost for the caller and zeroes every other cost figure the window
  // worked with.
  EXPECT_EQ(globals().totalCost, d("28.04"));
  for (const Decimal& v : {globals().kitCost, globals().sugarCost, globals().bottleCost,
                           globals().sundry[0], globals().sundry[1], globals().totalVolume,
                           globals().unitSize, globals().numberOfUnits, globals().costPerUnit})
    EXPECT_TRUE(v.isZero());
}

TEST_F(CalculateCostTest, NoQuestionAfterPrintingOrWithoutATotal) {
  auto* w = open();
  // With no total there is no question, and the window closes at once.
  QTest::mouseClick(w->closeButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(findWindow(Win_CalculateCost::kProcedure), nullptr);

  w = open();
  QTest::mouseClick(w->exampleButton(), Qt::LeftButton);
  // Once printed, Close asks nothing.
  QTest::mouseClick(w->printButton(), Qt::LeftButton);
  script.clear();
  QTest::mouseClick(w->closeButton(), Qt::LeftButton);
  settle();
  EXPECT_TRUE(script.shown().empty());
  EXPECT_EQ(findWindow(Win_CalculateCost::kProcedure), nullptr);
}

TEST_F(CalculateCostTest, OpenedForABrewWithACostShowsItsDetailsAndATotalOfZero) {
  globals().getKitName = "Coopers Lager";
  globals().getBatchName = "Summer";
  globals().getBatchNumber = 42;
  // The total a brew brings in is zeroed on opening, and the window shows it blank.
  globals().totalCost = d("12.50");
  auto* w = open();
  EXPECT_EQ(w->windowTitle(), "Calculate a Unit Cost...");
  EXPECT_EQ(w->totalCostDisplay()->text(), "");
  EXPECT_TRUE(globals().totalCost.isZero());
  EXPECT_EQ(w->kitNameEntry()->text(), "Coopers Lager");
  EXPECT_EQ(w->batchNameEntry()->text(), "Summer");
  EXPECT_EQ(w->batchNumberEntry()->text(), "42");

  // Edits to the brew details go straight to the globals when each entry is left.
  type(w->batchNumberEntry(), "7");
  type(w->kitNameEntry(), "Muntons Bitter");
  EXPECT_EQ(globals().getBatchNumber, 7);
  EXPECT_EQ(globals().getKitName, "Muntons Bitter");
}

TEST_F(CalculateCostTest, ResetClearsEveryCostButKeepsTheBrewDetails) {
  globals().getKitName = "Coopers Lager";
  auto* w = open();
  QTest::mouseClick(w->exampleButton(), Qt::LeftButton);
  QTest::mouseClick(w->resetButton(), Qt::LeftButton);
  EXPECT_EQ(results(w), (R{"", "", ""}));
  EXPECT_EQ(w->costSpin(0)->text(), "");
  EXPECT_TRUE(globals().totalCost.isZero());
  EXPECT_TRUE(globals().kitCost.isZero());
  EXPECT_EQ(globals().getKitName, "Coopers Lager");
}

TEST_F(CalculateCostTest, TheFrameRequestClearsTheBrewDetailsOfANewWindowOnly) {
  globals().getKitName = "Coopers Lager";
  globals().getBatchName = "Summer";
  globals().getBatchNumber = 42;
  // The first call clears the brew details in both the new window and the globals.
  auto* w = Win_CalculateCost::makeOnceWithoutBrew();
  ASSERT_NE(w, nullptr);
  show(w);
  EXPECT_EQ(w->kitNameEntry()->text(), "");
  EXPECT_EQ(w->batchNumberEntry()->text(), "");
  EXPECT_EQ(globals().getBatchNumber, 0);
  type(w->kitNameEntry(), "Typed");
  // While that window is open a second call makes nothing and leaves the typed kit name alone.
  EXPECT_EQ(Win_CalculateCost::makeOnceWithoutBrew(), nullptr);
  EXPECT_EQ(globals().getKitName, "Typed");
}

}  // namespace
}  // namespace vm
