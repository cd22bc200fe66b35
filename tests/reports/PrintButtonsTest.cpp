// The windows that print the side lists and the unit cost: each button
// starts its report, the kits browser waits for its report while the other
// windows stay usable.
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "brews/Win_CalculateCost.h"
#include "lists/BrowseKitsRecipes.h"
#include "lists/BrowseShoppingList.h"
#include "lists/BrowseWebLinks.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/report/ReportPreview.h"
#include "reports/Rpt_UnitCostCalculation.h"
#include "tests/platform/TempFolder.h"
#include "tests/reports/BrewFixture.h"
#include "tests/reports/ListFixtures.h"

namespace vm {
namespace {

// Looks the preview up by its procedure name. qobject_cast gives null both when no such window is
// open and when the window found is not a ReportPreview, so callers can poll this until it is
// non-null.
report::ReportPreview* openPreview() {
  return qobject_cast<report::ReportPreview*>(findWindow("ReportPreview"));
}

// True only if some page holds a plain text item equal to the whole of `text`. Rich text and
// partial matches do not count, so "Coopers" would not match "Coopers Ale".
bool printed(const report::Document& doc, const std::string& text) {
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const report::PlacedItem& it : doc.page(p))
      if (it.kind == report::ItemKind::Text && doc.text(it.ref) == text) return true;
  return false;
}

// Closed windows and finished previews are deleted later, and processEvents alone does not deliver
// those deletions, so each round also flushes DeferredDelete events. Work queued by one round is
// handled by the next.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Every window a test opens lands in this MDI area. TearDown closes and deletes them all before
// detaching the area, so no window is still inside it when the area, the last member, is destroyed
// first.
class PrintButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    test::referenceSettings();
    area.resize(1000, 800);
    area.show();
    setMdiArea(&area);
  }
  void TearDown() override {
    closeAllWindows();
    settle();
    setMdiArea(nullptr);
  }
  test::TempFolder folder;
  MessageScript messages;
  PrintScript printing;
  QMdiArea area;
};

TEST_F(PrintButtons, EachBrowserPrintsItsList) {
  test::writeKits({"Coopers Ale"});
  test::writeLinks({{"beer.example/forum", "Forum"}});
  test::writeItems(test::mixedItems());
  struct Case {
    const char* report;
    std::function<Window*()> open;
    std::function<QPushButton*(Window*)> print;
    bool browserWaits;
    const char* printedText;
  };
  // Only the kits browser is disabled while its preview is open. Each printedText is a value from
  // the lists written above, and it must appear as one whole text item.
  const Case cases[] = {
      {"Rpt_KitsRecipes", [] { return BrowseKitsRecipes::start(); },
       [](Window* w) { return static_cast<BrowseKitsRecipes*>(w)->printButton(); }, true,
       "Coopers Ale"},
      {"Rpt_WebLinks", [] { return BrowseWebLinks::start(); },
       [](Window* w) { return static_cast<BrowseWebLinks*>(w)->printButton(); }, false,
       "beer.example/forum"},
      {"Rpt_ShoppingList", [] { return BrowseShoppingList::start(); },
       [](Window* w) { return static_cast<BrowseShoppingList*>(w)->printButton(); }, false,
       "3.75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    Window* browser = c.open();
    ASSERT_NE(browser, nullptr);
    settle();
    // The click starts the report at once: its progress window is registered under the report's
    // name before any event is processed.
    c.print(browser)->click();
    // The report's progress window is up under the report's name.
    ASSERT_NE(findWindow(c.report), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return openPreview() != nullptr; }, 5000));
    report::ReportPreview* preview = openPreview();
    EXPECT_TRUE(printed(preview->pages(), c.printedText));
    // The browser is disabled exactly when this case says it waits.
    EXPECT_EQ(browser->isEnabled(), !c.browserWaits);
    // Closing the preview ends the run, which re-enables a waiting browser and removes the
    // progress window.
    preview->finish();
    settle();
    EXPECT_TRUE(browser->isEnabled());
    EXPECT_EQ(findWindow(c.report), nullptr);
    // Closed so the next case starts its own browser, with no leftover window.
    browser->finish();
    settle();
  }
  // Across all three cases nothing went to a printer and no message box appeared.
  EXPECT_TRUE(printing.captions.empty());
  EXPECT_TRUE(messages.shown().empty());
}

// The example button fills in figures so that costPerUnit is nonzero. The expected total is
// formatted by the report's own totalString, so the check is about what is printed, not about
// number formatting.
TEST_F(PrintButtons, CostCalculatorPrintsItsFiguresAndStaysUsable) {
  globals().getKitName = "Coopers Real Ale";
  auto* calc = new Win_CalculateCost;
  startWindow(calc);
  calc->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(calc));
  settle();
  QTest::mouseClick(calc->exampleButton(), Qt::LeftButton);
  // Drops whatever the example step showed, so the final check covers only printing and closing.
  messages.clear();
  ASSERT_FALSE(globals().costPerUnit.isZero());
  const std::string total =
      UnitCostReport::totalString(globals().totalCost, globals().numberOfUnits);
  QTest::mouseClick(calc->printButton(), Qt::LeftButton);
  // This flag is what lets the close below skip its question.
  EXPECT_TRUE(calc->printed());
  ASSERT_NE(findWindow(UnitCostReport::kProcedure), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return openPreview() != nullptr; }, 5000));
  report::ReportPreview* preview = openPreview();
  EXPECT_EQ(preview->pages().pageCount(), 1);
  EXPECT_TRUE(printed(preview->pages(), total)) << total;
  EXPECT_TRUE(printed(preview->pages(), "Coopers Real Ale"));
  // Unlike the kits browser, the calculator is not disabled while the preview is open.
  EXPECT_TRUE(calc->isEnabled());
  preview->finish();
  settle();
  // Printed, so closing asks nothing.
  calc->closeButton()->click();
  settle();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(findWindow(Win_CalculateCost::kProcedure), nullptr);
}

}  // namespace
}  // namespace vm
