// The reports of the side lists and the two worksheets: each one's whole
// page list against its reference file, their orders and subsets, the
// shopping list's totals and its end after Cancel or on an empty list, and
// the unit-cost printout.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "reports/ReportProgress.h"
#include "reports/Rpt_BrewStockSheet.h"
#include "reports/Rpt_KitsRecipes.h"
#include "reports/Rpt_ShoppingList.h"
#include "reports/Rpt_UnitCostCalculation.h"
#include "reports/Rpt_WebLinks.h"
#include "tests/platform/TempFolder.h"
#include "tests/reports/BrewFixture.h"
#include "tests/reports/ListFixtures.h"
#include "tests/reports/ReferenceFile.h"

namespace vm {
namespace {

using report::Document;
using report::ItemKind;
using report::PlacedItem;

// The texts printed at x between the detail area's top and bottom, top to
// bottom page by page; with a band height, only those `offset` mm below the
// top of their band.
std::vector<std::string> column(const Document& doc, float x, float top, float bottom,
                                float band = 0, float offset = 0) {
  // Pages are scanned in order and each page's items as stored, so the result follows the page
  // list rather than any sort.
  std::vector<std::string> out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const PlacedItem& it : doc.page(p)) {
      // Only text items at exactly this x whose y lies in [top, bottom) are kept; lines and boxes
      // are never returned.
      if (it.kind != ItemKind::Text || it.x != x || it.y < top || it.y >= bottom) continue;
      // With a band height, y - top must leave `offset` as its remainder within 0.01 mm: for top
      // 34, band 10 and offset 4, y 38 and 48 are kept and y 34 is dropped.
      if (band > 0 && std::fabs(std::fmod(it.y - top, band) - offset) > 0.01f) continue;
      out.push_back(doc.text(it.ref));
    }
  return out;
}

// Returns the first text item on any page whose text matches exactly, or nullptr; the pointer is
// into `doc` and lives only as long as it does.
const PlacedItem* findText(const Document& doc, const std::string& text) {
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const PlacedItem& it : doc.page(p))
      if (it.kind == ItemKind::Text && doc.text(it.ref) == text) return &it;
  return nullptr;
}

// The reference is REPORT_REFERENCE_DIR/<name>.txt, and the command line handed over alongside it
// names the test run that covers these reports.
void matchesReference(const std::string& name, const std::string& dump) {
  test::expectMatchesReference(std::string(REPORT_REFERENCE_DIR) + "/" + name + ".txt", dump,
                               "build/bin/reports_tests --gtest_filter='OtherLists.*'");
}

void cheapBrewCosts() {
  Globals& g = globals();
  g.getKitName = "Coopers Real Ale";
  g.getBatchName = "Winter warmer";
  g.getBatchNumber = 42;
  g.kitCost = *Decimal::parse("19.50");
  g.sugarCost = *Decimal::parse("2.40");
  g.bottleCost = *Decimal::parse("6.00");
  // All five sundry slots are assigned, so a value left by an earlier test in slots three to five
  // cannot leak into this one.
  g.sundry = {*Decimal::parse("1.10"), *Decimal::parse("16.50"), Decimal(), Decimal(),
              Decimal()};
  g.totalCost = *Decimal::parse("45.50");
  g.totalVolume = *Decimal::parse("12");
  g.unitSize = *Decimal::parse("0.5");
  g.numberOfUnits = *Decimal::parse("24");
  g.costPerUnit = *Decimal::parse("1.90");
}

class OtherLists : public ::testing::Test {
 protected:
  void SetUp() override { test::referenceSettings(); }
  test::TempFolder folder;
  // Records every message box shown during the test; the tests read it through shown().
  MessageScript messages;
};

TEST_F(OtherLists, PagesMatchTheReferenceFiles) {
  struct Case {
    const char* reference;
    std::function<void()> fill;
    std::function<std::unique_ptr<ReportRun>()> make;
  };
  const Case cases[] = {
      {"Rpt_KitsRecipes", [] { test::writeKits(test::fixtureKits()); },
       [] { return std::make_unique<KitsRecipesReport>(); }},
      {"Rpt_WebLinks", [] { test::writeLinks(test::fixtureLinks()); },
       [] { return std::make_unique<WebLinksReport>(); }},
      {"Rpt_ShoppingList", [] { test::writeItems(test::mixedItems()); },
       [] { return std::make_unique<ShoppingListReport>(); }},
      {"Rpt_ShoppingList_AllPriced", [] { test::writeItems(test::pricedItems()); },
       [] { return std::make_unique<ShoppingListReport>(); }},
      {"Rpt_BrewStockSheet", [] { test::writeBrews(test::fixtureBrews()); },
       [] { return std::make_unique<BrewStockSheetReport>(); }},
      {"Rpt_UnitCostCalculation", cheapBrewCosts,
       [] { return std::make_unique<UnitCostReport>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    // Each case works in its own folder and writes only the table its report needs.
    test::TempFolder own;
    c.fill();
    auto doc = c.make()->runToEnd();
    // A case without a document stops the test, since there would be nothing to dump.
    ASSERT_TRUE(doc.has_value());
    matchesReference(c.reference, doc->dump());
  }
  // No case may have shown a message box, checked once after all the cases.
  EXPECT_TRUE(messages.shown().empty());
}

// The three tables are written once for every case below, because each report reads only its own
// table.
TEST_F(OtherLists, ListsPrintTheirKeysSubsetInKeyOrder) {
  test::writeKits(test::fixtureKits());
  test::writeLinks(test::fixtureLinks());
  test::writeBrews(test::fixtureBrews());
  struct Case {
    const char* what;
    std::function<std::unique_ptr<ReportRun>()> make;
    float x, top, bottom, band, offset;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Blank descriptions left out, upper and lower case sorted together.
      {"kits", [] { return std::make_unique<KitsRecipesReport>(); }, 34, 26, 256, 0, 0,
       {"A kit with a description that takes all 45 ch", "apfelwein", "Coopers Ale",
        "coopers lager", "Muntons Bitter 3kg"}},
      // By address, not by name; the link without an address left out.
      {"web addresses", [] { return std::make_unique<WebLinksReport>(); }, 38, 34, 257, 10, 4,
       {"beer.example/forum", "ftp://archive.example/recipes", "http://Beer.example/wiki",
        "https://hops.example/a/very/long/address/that/fills/all/the/eighty/characters/xy",
        "www.zymurgy.example"}},
      // Brews in stock with a date down, the latest first (equal dates as
      // the key holds them: the later record first); the name column holds
      // the kit when the batch name is blank.
      {"stock batch numbers", [] { return std::make_unique<BrewStockSheetReport>(); }, 13, 29,
       262, 0, 0, {"8", "5", "3", "6"}},
      {"stock names", [] { return std::make_unique<BrewStockSheetReport>(); }, 21, 29, 262, 0,
       0, {"A kit with a very long description that runs", "Coopers Lager", "Apfelwein"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = c.make()->runToEnd();
    ASSERT_TRUE(doc.has_value());
    // The band and offset of a case are passed on so that only one line of each band is taken; 0
    // means every line between top and bottom.
    EXPECT_EQ(column(*doc, c.x, c.top, c.bottom, c.band, c.offset), c.expected);
  }
  // The names print in bold above their addresses, in address order.
  auto doc = WebLinksReport().runToEnd();
  ASSERT_TRUE(doc.has_value());
  // Between y 34 and 38 at x 38 only the first band's top line falls, which holds the name of the
  // first link in address order.
  EXPECT_EQ(column(*doc, 38, 34, 38), std::vector<std::string>{"Forum"});
  const PlacedItem* forum = findText(*doc, "Forum");
  const PlacedItem* address = findText(*doc, "beer.example/forum");
  ASSERT_TRUE(forum && address);
  // The address sits 4 mm below its name, the same offset the "web addresses" case uses within its
  // 10 mm bands.
  EXPECT_EQ(address->y - forum->y, 4);
  EXPECT_TRUE(doc->font(forum->font).bold);
}

TEST_F(OtherLists, StockSheetRowsCarryTheCountingGrid) {
  test::writeBrews(test::fixtureBrews());
  auto doc = BrewStockSheetReport().runToEnd();
  ASSERT_TRUE(doc.has_value());
  ASSERT_EQ(doc->pageCount(), 1);
  // Per row: the line across the top and a vertical line at each cell edge,
  // as tall as the row; four rows under the header's six short lines.
  std::map<float, int> down;
  int across = 0;
  for (const PlacedItem& it : doc->page(0)) {
    if (it.kind != ItemKind::Line) continue;
    if (it.h == 0 && it.w == 178 && it.y >= 29 && it.y < 262) ++across;
    if (it.w == 0) {
      // Vertical lines above y 29 belong to the header and are 15 mm tall; those below it are row
      // cell edges, 6 mm tall.
      EXPECT_EQ(it.h, it.y < 29 ? 15 : 6) << "x " << it.x << " y " << it.y;
      if (it.y >= 29) ++down[it.x];
    }
  }
  EXPECT_EQ(across, 4);
  // Eight cell edges, each drawn once for each of the four rows.
  const std::map<float, int> cells{{109, 4}, {120, 4}, {132, 4}, {144, 4},
                                   {157, 4}, {169, 4}, {180, 4}, {193, 4}};
  EXPECT_EQ(down, cells);
}

TEST_F(OtherLists, ShoppingTotalsFollowThePricedAndUnpricedItems) {
  struct Case {
    const char* what;
    std::vector<test::Item> items;
    std::string total, count, note;
  };
  // Totals traced: 2.50 + 0 + 1.25 = 3.75 with one unpriced item; 5.97 + 12.49 + 0.03 = 18.49 with
  // none unpriced; two zero amounts give 0.00 with a count of 2.
  const Case cases[] = {
      {"mixed", test::mixedItems(), "3.75", "1", "Items are not priced."},
      {"all priced", test::pricedItems(), "18.49", "", ""},
      {"none priced", {{"Caps", "", "1", "0", "0"}, {"Labels", "", "2", "0", "0"}}, "0.00", "2",
       "Items are not priced."},
      // Hundredths added exactly: 0.10 + 0.20 taken as binary fractions
      // would not make the 0.30 that is shown.
      {"exact hundredths",
       {{"a", "", "1", "0.10", "0.10"}, {"b", "", "1", "0.20", "0.20"},
        {"c", "", "1", "99999.99", "99999.99"}, {"d", "", "1", "0.01", "0.01"}},
       "100000.30", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder per case, so each case's items are the only ones in the table.
    test::TempFolder own;
    test::writeItems(c.items);
    ShoppingListReport run;
    auto doc = run.runToEnd();
    ASSERT_TRUE(doc.has_value());
    // The report's own running total must match the expected figure exactly as a Decimal, not just
    // as printed text.
    EXPECT_EQ(run.batchTotal(), *Decimal::parse(c.total));
    EXPECT_EQ(run.totalsPrinted(), 1);
    EXPECT_EQ(run.itemsPrinted(), static_cast<int>(c.items.size()));
    // The totals band is the last band: its texts sit below every item.
    const float itemsEnd = 24 + 5 * static_cast<float>(c.items.size());
    // x 176 is the amount column, x 7 the unpriced count and x 24 the note; the count and note are
    // expected only when some item has no price.
    EXPECT_EQ(column(*doc, 176, itemsEnd, 256), std::vector<std::string>{c.total});
    EXPECT_EQ(column(*doc, 7, itemsEnd, 256),
              c.count.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.count});
    EXPECT_EQ(column(*doc, 24, itemsEnd, 256),
              c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    const PlacedItem* grand = findText(*doc, "Grand Total:");
    ASSERT_NE(grand, nullptr);
    EXPECT_EQ(grand->y, itemsEnd + 4);
  }
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(OtherLists, ShoppingItemColumnsAndNumbers) {
  test::writeItems(test::mixedItems());
  auto doc = ShoppingListReport().runToEnd();
  ASSERT_TRUE(doc.has_value());
  // Item numbers are whole numbers without a point, right-aligned.
  EXPECT_EQ(column(*doc, 10, 24, 39), (std::vector<std::string>{"1", "2", "3"}));
  // Quantity at 127, price at 152 and amount at 176 are all printed with two decimals, 2 becoming
  // 2.00.
  EXPECT_EQ(column(*doc, 127, 24, 39), (std::vector<std::string>{"2.00", "1.00", "0.50"}));
  EXPECT_EQ(column(*doc, 152, 24, 39), (std::vector<std::string>{"1.25", "0.00", "2.50"}));
  EXPECT_EQ(column(*doc, 176, 24, 39), (std::vector<std::string>{"2.50", "0.00", "1.25"}));
  for (int p = 0; p < doc->pageCount(); ++p)
    for (const PlacedItem& it : doc->page(p)) {
      if (it.kind != ItemKind::Text) continue;
      // Every text at one of the three number columns, totals included, is decimal-aligned with a
      // 12 mm indent.
      if (it.x == 127 || it.x == 152 || it.x == 176) {
        EXPECT_EQ(it.align, report::Align::Decimal);
        EXPECT_EQ(it.indent, 12);
      }
      if (it.x == 10) {
        EXPECT_EQ(it.align, report::Align::Right);
        EXPECT_EQ(it.w, 11);
      }
    }
}

TEST_F(OtherLists, LongShoppingListsTotalOnceOnTheLastPage) {
  // Sixty items of 1.01 each total 60.60.
  std::vector<test::Item> many(60, test::Item{"Item", "", "1", "1.01", "1.01"});
  test::writeItems(many);
  ShoppingListReport run;
  auto doc = run.runToEnd();
  ASSERT_TRUE(doc.has_value());
  // 46 items of 5 mm fill the 232 mm detail area.
  ASSERT_EQ(doc->pageCount(), 2);
  // The last text in the amount column across both pages is the grand total.
  EXPECT_EQ(column(*doc, 176, 24, 256).back(), "60.60");
  int grand = 0;
  for (int p = 0; p < 2; ++p)
    for (const PlacedItem& it : doc->page(p))
      if (it.kind == ItemKind::Text && doc->text(it.ref) == "Grand Total:") {
        ++grand;
        EXPECT_EQ(p, 1);
      }
  EXPECT_EQ(grand, 1);
  // The page footer of the second page, with its spacing as printed.
  EXPECT_NE(findText(*doc, "Page    2"), nullptr);
}

TEST_F(OtherLists, UnitCostTextUsesTheShortestNumbers) {
  struct Case {
    const char* total;
    const char* units;
    std::string text;
  };
  const Case cases[] = {
      {"45.50", "24", "45.5 divided by 24 equals a unit cost of:"},
      {"45.00", "24.50", "45 divided by 24.5 equals a unit cost of:"},
      {"0.05", "0.01", "0.05 divided by 0.01 equals a unit cost of:"},
      {"0", "0", "0 divided by 0 equals a unit cost of:"},
      // Kept to its 55 characters.
      {"12345678901.25", "98765432109.5", "12345678901.25 divided by 98765432109.5 equals a unit c"},
  };
  // totalString is called directly, with no report run and no table behind it.
  for (const Case& c : cases)
    EXPECT_EQ(UnitCostReport::totalString(*Decimal::parse(c.total), *Decimal::parse(c.units)),
              c.text)
        << c.total;
}

TEST_F(OtherLists, UnitCostIsAlwaysOnePage) {
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"a brew's costs", cheapBrewCosts},
      {"nothing entered", [] {
         Globals& g = globals();
         g.getKitName.clear();
         g.getBatchName.clear();
         g.getBatchNumber = 0;
         g.kitCost = g.sugarCost = g.bottleCost = g.totalCost = g.totalVolume = g.unitSize =
             g.numberOfUnits = g.costPerUnit = Decimal();
         g.sundry = {};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    UnitCostReport run;
    // runToEnd fills in the outcome through this pointer.
    ReportRun::Outcome outcome{};
    auto doc = run.runToEnd(&outcome);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(outcome, ReportRun::Outcome::Previewed);
    EXPECT_EQ(doc->pageCount(), 1);
    // The report counts exactly one record whether or not anything was entered.
    EXPECT_EQ(run.recordsPrinted(), 1);
    EXPECT_NE(findText(*doc, "Vatmark - Cost Per Unit"), nullptr);
    EXPECT_NE(findText(*doc, "Notes:"), nullptr);
  }
  // With nothing entered the "B" pictures print nothing and the others 0.00.
  auto doc = UnitCostReport().runToEnd();
  ASSERT_TRUE(doc.has_value());
  // x 154 holds seven 0.00 figures, and x 157 holds nothing at all.
  EXPECT_EQ(column(*doc, 154, 33, 260),
            (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
  EXPECT_TRUE(column(*doc, 157, 33, 260).empty());
  EXPECT_EQ(column(*doc, 27, 33, 260),
            std::vector<std::string>{"0 divided by 0 equals a unit cost of:"});
}

TEST_F(OtherLists, EmptyListsSayNoRecords) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<ReportRun>()> make;
  };
  const Case cases[] = {
      {"kits", [] { return std::make_unique<KitsRecipesReport>(); }},
      {"links", [] { return std::make_unique<WebLinksReport>(); }},
      {"stock", [] { return std::make_unique<BrewStockSheetReport>(); }},
  };
  // Records that none of the keys holds: blank descriptions and addresses,
  // brews out of stock or without a date down.
  test::writeKits({"", "  "});
  test::writeLinks({{"", "No address"}});
  std::vector<BrewRecord> brews = test::fixtureBrews();
  for (BrewRecord& b : brews)
    if (b.stockOnHand.find('1') != std::string::npos) b.dateDown = 0;
  test::writeBrews(brews);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportRun::Outcome outcome{};
    // No document comes back and the outcome reports that there were no records, not a failure or
    // a cancel.
    EXPECT_FALSE(c.make()->runToEnd(&outcome).has_value());
    EXPECT_EQ(outcome, ReportRun::Outcome::NoRecords);
  }
}

// Reports started as from their buttons, with their windows.
class ListRuns : public OtherLists {
 protected:
  // Deferred deletes of the runs and their windows are flushed a few times, since deleting one
  // object can post more.
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
  }
  struct Result {
    // The defaults mean "not ended yet"; -1 shows that a count was never copied.
    ReportRun::Outcome outcome = ReportRun::Outcome::Running;
    int items = -1, totals = -1;
    bool ended = false;
  };
  // The run is created with new and handed to ReportRun::start; the handler copies its counts when
  // it ends, because the run may be gone later.
  ShoppingListReport* start(Result& r) {
    auto* run = new ShoppingListReport;
    // `r` is captured by reference, so it must outlive the run's end; every test below waits for
    // that end.
    QObject::connect(run, &ReportRun::ended, [&r, run](ReportRun::Outcome o) {
      r.ended = true;
      r.outcome = o;
      r.items = run->itemsPrinted();
      r.totals = run->totalsPrinted();
    });
    // Returns start's result as a shopping-list run, nullptr when the run did not start.
    return static_cast<ShoppingListReport*>(ReportRun::start(run));
  }
  // Records the captions of print jobs; the cancel test expects none.
  PrintScript printing;
};

TEST_F(ListRuns, AnEmptyListSaysNoRecordsThenNoItemsAndPreviewsNothing) {
  test::writeItems({});
  Result r;
  ASSERT_NE(start(r), nullptr);
  // Waits up to 5 seconds for the run's ended signal while events are processed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return r.ended; }, 5000));
  EXPECT_EQ(r.outcome, ReportRun::Outcome::NoRecords);
  // The general "no records" message comes first, then the list's own "no items" message.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].title, "No Records");
  EXPECT_EQ(messages.shown()[0].text, "There are no records available to process.");
  EXPECT_EQ(messages.shown()[1].title, "No records...");
  EXPECT_EQ(messages.shown()[1].text, "There are no items to print.");
  EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(messages.shown()[1].buttons.empty() ||
              messages.shown()[1].buttons == std::vector<std::string>{"&OK"});
  EXPECT_EQ(r.totals, 0);
  // No preview window may have been opened.
  for (Window* w : openWindows()) EXPECT_NE(w->procedure(), "ReportPreview");
}

TEST_F(ListRuns, CancelBeforeAnyItemSaysNoItems) {
  test::writeItems(test::mixedItems());
  Result r;
  ShoppingListReport* run = start(r);
  ASSERT_NE(run, nullptr);
  // Cancel is clicked straight after start, before the event loop has run a single slice, so no
  // item has been printed.
  QTest::mouseClick(run->progressWindow()->cancelButton(), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.outcome, ReportRun::Outcome::Cancelled);
  EXPECT_EQ(r.items, 0);
  EXPECT_EQ(r.totals, 0);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "No records...");
  EXPECT_EQ(messages.shown()[0].text, "There are no items to print.");
}

// Holds up its timer slice after the second item, so that the slice ends
// there and a Cancel pressed in between finds two items printed.
class SlowShoppingList : public ShoppingListReport {
 protected:
  // The sleep of twice the slice budget after the second item makes that slice run over budget and
  // hand control back.
  bool printNext() override {
    const bool more = ShoppingListReport::printNext();
    if (itemsPrinted() == 2) QThread::msleep(2 * kSliceBudgetMs);
    return more;
  }
};

TEST_F(ListRuns, CancelAfterSomeItemsTotalsThemAndPreviewsNothing) {
  test::writeItems(test::mixedItems());
  Result r;
  auto* run = static_cast<ShoppingListReport*>(ReportRun::start(new SlowShoppingList));
  ASSERT_NE(run, nullptr);
  QObject::connect(run, &ReportRun::ended, [&r, run](ReportRun::Outcome o) {
    r.ended = true;
    r.outcome = o;
    r.items = run->itemsPrinted();
    r.totals = run->totalsPrinted();
  });
  // The second item's long print ends its slice; a loaded machine may end
  // the first slice after one item already.
  ASSERT_TRUE(QTest::qWaitFor([&] { return r.ended || run->itemsPrinted() >= 2; }, 5000));
  ASSERT_FALSE(r.ended);
  ASSERT_EQ(run->itemsPrinted(), 2);
  QTest::mouseClick(run->progressWindow()->cancelButton(), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.outcome, ReportRun::Outcome::Cancelled);
  EXPECT_EQ(r.items, 2);
  // Even when cancelled after two items, the totals are printed once.
  EXPECT_EQ(r.totals, 1);
  EXPECT_TRUE(messages.shown().empty());
  // Gives a preview that should not appear time to show up, and the loop below checks that none
  // did.
  QTest::qWait(250);
  for (Window* w : openWindows()) EXPECT_NE(w->procedure(), "ReportPreview");
  EXPECT_TRUE(printing.captions.empty());
}

TEST_F(ListRuns, AListRunsToItsPreviewWithTheTotalsOnce) {
  test::writeItems(test::mixedItems());
  Result r;
  ShoppingListReport* run = start(r);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->progressWindow()->procedure(), "Rpt_ShoppingList");
  // The run builds its preview on its own; the test only waits for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return run->preview() != nullptr; }, 5000));
  const Document& doc = run->preview()->pages();
  // Below the three item rows at x 176 only the grand total 3.75 remains.
  EXPECT_EQ(column(doc, 176, 39, 256), std::vector<std::string>{"3.75"});
  EXPECT_EQ(run->preview()->zoom(), "100% Zoom");
  // Closing the preview is what ends the run with the Previewed outcome.
  run->preview()->finish();
  QApplication::processEvents();
  EXPECT_EQ(r.outcome, ReportRun::Outcome::Previewed);
  EXPECT_EQ(r.totals, 1);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ListRuns, UnitCostPreviewKeepsTheFiguresOfItsStart) {
  cheapBrewCosts();
  bool ended = false;
  auto* run = new UnitCostReport;
  QObject::connect(run, &ReportRun::ended, [&](ReportRun::Outcome) { ended = true; });
  ASSERT_NE(ReportRun::start(run), nullptr);
  // The calculator goes on after Print.
  globals().totalCost = *Decimal::parse("99.99");
  globals().getKitName = "Another kit";
  ASSERT_TRUE(QTest::qWaitFor([&] { return run->preview() != nullptr; }, 5000));
  const Document& doc = run->preview()->pages();
  EXPECT_EQ(doc.pageCount(), 1);
  EXPECT_NE(findText(doc, "45.50"), nullptr);
  EXPECT_NE(findText(doc, "Coopers Real Ale"), nullptr);
  // The later total 99.99 must not appear anywhere in the preview.
  EXPECT_EQ(findText(doc, "99.99"), nullptr);
  EXPECT_NE(findText(doc, "45.5 divided by 24 equals a unit cost of:"), nullptr);
  run->preview()->finish();
  QApplication::processEvents();
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace vm
