// The brew browser on a small set of brews: tabs and their orders, the stock
// option and the titles, row colours, the count, the character search, the
// details pane, HL and the buttons' messages.
#include <QAbstractItemModel>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "brewmath/Dates.h"
#include "brews/BrewPageSource.h"
#include "brews/BrowseBrews.h"
#include "brews/NotesViewer.h"
#include "brews/UpdateBrews.h"
#include "lists/KitPickList.h"
#include "brews/Win_CalculateCost.h"
#include "platform/DialogUnits.h"
#include "platform/Printing.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/report/ReportPreview.h"
#include "reports/Win_CreateOwnLabels.h"
#include "reports/Win_CreateStandardLabels.h"
#include "tests/brews/BrewBrowseFixture.h"

namespace vm::test {
namespace {

// Each test opens the browser on brews written through the store by the base fixture, then reads
// what it lists, shows and writes.
class BrowseBrewsTest : public BrewBrowseFixture {
 protected:
  // start returns nullptr when a browser is already open. The settle lets the first page be read
  // and the details pane filled before the test looks.
  BrowseBrews* open() {
    BrowseBrews* b = BrowseBrews::start();
    settle();
    return b;
  }
  // The batch numbers the list shows, top to bottom.
  static UpdateBrews* form() {
    // Finds the brew form by its procedure name; nullptr when no form is open.
    return qobject_cast<UpdateBrews*>(findWindow(UpdateBrews::kProcedure));
  }
  // Reads the rows the page source holds now, which are the rows the list shows.
  static std::vector<int> batches(BrowseBrews* b) {
    std::vector<int> out;
    for (const auto& r : b->brews()->rows()) out.push_back(r.batchNumber);
    return out;
  }
  // -1 when no brew is highlighted, so a test can compare it with a batch number.
  static int selectedBatch(BrowseBrews* b) {
    const BrewRecord* r = b->selectedBrew();
    return r ? r->batchNumber : -1;
  }
  // A missing label fails the test and gives an empty string, so the caller's comparison still
  // runs.
  static std::string text(BrowseBrews* b, const char* detail) {
    QLabel* l = b->detail(detail);
    EXPECT_TRUE(l) << detail;
    return l ? l->text().toStdString() : std::string();
  }
  // Searches only the rows loaded now, and adds a failure when the batch is not among them.
  static void selectBatch(BrowseBrews* b, int batch) {
    for (int i = 0; i < b->list()->rowCount(); ++i)
      if (b->brews()->row(i).batchNumber == batch) return b->list()->selectRow(i);
    ADD_FAILURE() << "batch " << batch << " not listed";
  }

  // Ten brews: batches 1..10 with kits, dates, stock, scores and marks
  // chosen so every tab orders them differently.
  void addTen() {
    // Each brace gives batch, kit, Date Down, stock, overall score and HL mark. Batch 5 has no
    // Date Down and blank stock, batch 10 has no kit, and two kits start in lower case, so the
    // Kit, Date, Quality and stock lists each leave out or reorder different brews.
    const DayNumber jan = dayNumber(2024, 1, 10), feb = dayNumber(2024, 2, 10),
                    mar = dayNumber(2024, 3, 10);
    addBrews({
        {1, "Coopers Lager", jan, "1", 0, 0},
        {2, "muntons Bitter", mar, "0", 41, 1},
        {3, "Brewferm Abbey", feb, "1", 35, 0},
        {4, "Coopers Stout", mar, "1", 0, 1},
        {5, "Youngs Cider", 0, "", 12, 0},
        {6, "Brupaks Mild", feb, "0", 0, 0},
        {7, "Woodforde Wherry", jan, "1", 48, 1},
        {8, "muntons Gold", mar, "1", 20, 0},
        {9, "Coopers Real Ale", feb, "1", 0, 0},
        {10, "", jan, "1", 29, 0},
    });
  }
};

TEST_F(BrowseBrewsTest, OpeningSettingChoosesTheStockOptionAndTitle) {
  addTen();
  struct Case {
    std::uint8_t openAtStock;
    int filter;
    const char* title;
    std::vector<int> batches;
  };
  // openAtStockOnly 1 opens with filter 1 (all ten); 0 opens with filter 2. That list drops
  // batches 2 and 6 (stock "0") and batch 5 (blank stock).
  const Case cases[] = {
      {1, 1, "All brew records", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {0, 2, "Only brews in stock", {10, 9, 8, 7, 4, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.openAtStock));
    globals().openAtStockOnly = c.openAtStock;
    BrowseBrews* b = open();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->filterValue(), c.filter);
    EXPECT_EQ(b->windowTitle().toStdString(), c.title);
    EXPECT_EQ(b->currentTab(), BrowseBrews::BatchTab);
    EXPECT_EQ(batches(b), c.batches);
    EXPECT_EQ(selectedBatch(b), c.batches.front());  // the first row on opening
    EXPECT_EQ(b->countedBrews(), static_cast<std::int64_t>(c.batches.size()));
    // Only the option that matches the filter value is checked.
    EXPECT_EQ(c.filter == 1 ? b->allBrewsOption()->isChecked() : b->inStockOption()->isChecked(),
              true);
    b->finish();
    settle();
  }
}

TEST_F(BrowseBrewsTest, EachTabListsInItsOrderWithItsFilterAndTitle) {
  addTen();
  BrowseBrews* b = open();
  ASSERT_TRUE(b);
  struct Case {
    int tab;
    int filter;
    std::vector<int> batches;
    const char* title;
  };
  // Worked orders. Kit: by name without case, B, B, C, C, C, m, m, W, Y, so 3, 6, 1, 9, 4, 2, 8,
  // 7, 5. Date, March: unscored 4, then scored 8 and 2. February: unscored 9 and 6, then 3.
  // January: unscored 1, then 10 and 7. Quality: score high to low, 48, 41, 35, 29, 20, 12. HL:
  // marked 7, 4, 2.
  const Case cases[] = {
      {BrowseBrews::BatchTab, 1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "All brew records"},
      {BrowseBrews::RecordTab, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "All brew records"},
      // Kit names compare without case; the brew without a kit is left out.
      {BrowseBrews::KitTab, 1, {3, 6, 1, 9, 4, 2, 8, 7, 5}, "All brew records"},
      // Date Down newest first; within a day the unscored brews first, then
      // the scored ones; each group highest record number first.
      {BrowseBrews::DateTab, 1, {4, 8, 2, 9, 6, 3, 1, 10, 7}, "All brew records"},
      {BrowseBrews::QualityTab, 1, {7, 2, 3, 10, 8, 5}, "Only brews with a tasting score"},
      {BrowseBrews::HlTab, 1, {7, 4, 2}, "Only highlighted brews"},
      {BrowseBrews::BatchTab, 2, {10, 9, 8, 7, 4, 3, 1}, "Only brews in stock"},
      {BrowseBrews::RecordTab, 2, {1, 3, 4, 7, 8, 9, 10}, "Only brews in stock"},
      {BrowseBrews::KitTab, 2, {3, 1, 9, 4, 8, 7}, "Only brews in stock"},
      {BrowseBrews::DateTab, 2, {4, 8, 9, 3, 1, 10, 7}, "Only brews in stock"},
      {BrowseBrews::QualityTab, 2, {7, 3, 10, 8},
       "Only brews with a tasting score that are in stock."},
      {BrowseBrews::HlTab, 2, {7, 4}, "Only highlighted brews that are in stock."},
  };
  // The tab is set first and the option clicked after; the click re-reads the list under that
  // tab's order.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " filter " << c.filter);
    b->setCurrentTab(c.tab);
    (c.filter == 1 ? b->allBrewsOption() : b->inStockOption())->click();
    settle();
    EXPECT_EQ(batches(b), c.batches);
    EXPECT_EQ(b->windowTitle().toStdString(), c.title);
    EXPECT_EQ(b->countedBrews(), static_cast<std::int64_t>(c.batches.size()));
    // The count label shows the same number as the count the browser keeps.
    EXPECT_EQ(text(b, "LOC:COUNTBREWS"), std::to_string(c.batches.size()));
    EXPECT_EQ(selectedBatch(b), c.batches.front());
  }
}

TEST_F(BrowseBrewsTest, TabChangeMovesTheFocusToTheList) {
  addTen();
  BrowseBrews* b = open();
  b->activateWindow();
  b->closeButton()->setFocus();
  b->tabs()->setCurrentIndex(BrowseBrews::KitTab);
  settle();
  EXPECT_TRUE(b->list()->table()->hasFocus());
  // The browser has one list, moved into the page of whichever tab is current.
  EXPECT_EQ(b->list()->parentWidget(), b->tabs()->widget(BrowseBrews::KitTab));
}

TEST_F(BrowseBrewsTest, TabsTipsAndTexts) {
  BrowseBrews* b = open();
  // The leading spaces of the HL tab's text are part of what is expected.
  const char* texts[] = {"&Batch", "&Record", "&Kits/Recipes", "Da&te", "&Quality", "  &HL"};
  const char* tips[] = {"Sort by...", "Sort by...", "Sort by...", "Sort by...",
                        "Displays brews with a tasting score only", "Highlighted Brews Only"};
  ASSERT_EQ(b->tabs()->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b->tabs()->tabText(i).toStdString(), texts[i]);
    EXPECT_EQ(b->tabs()->tabToolTip(i).toStdString(), tips[i]);
    // Every tab is in view at once, none behind the bar's scroll arrows.
    EXPECT_TRUE(b->tabs()->tabBar()->rect().contains(b->tabs()->tabBar()->tabRect(i))) << i;
  }
}

// Brew 1 is unscored, unmarked and in stock; brew 2 is scored and marked, but not in stock. So
// Quality and HL are empty only under the stock filter, and only those give "No brew records
// found...".
TEST_F(BrowseBrewsTest, EmptyQualityAndHighlightTabsSayNoBrewsFound) {
  addBrews({{1, "Ale", dayNumber(2024, 1, 1), "1", 0, 0}, {2, "Stout", 0, "0", 33, 1}});
  BrowseBrews* b = open();
  struct Case {
    int tab, filter;
    const char* title;
  };
  const Case cases[] = {
      {BrowseBrews::QualityTab, 1, "Only brews with a tasting score"},
      {BrowseBrews::QualityTab, 2, "No brew records found..."},
      {BrowseBrews::HlTab, 2, "No brew records found..."},
      {BrowseBrews::HlTab, 1, "Only highlighted brews"},
      {BrowseBrews::DateTab, 2, "Only brews in stock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " filter " << c.filter);
    b->setCurrentTab(c.tab);
    // The filter is set directly, not by clicking an option.
    b->setFilterValue(c.filter);
    EXPECT_EQ(b->windowTitle().toStdString(), c.title);
  }
  // An empty list disables what needs a brew.
  b->setCurrentTab(BrowseBrews::QualityTab);
  b->setFilterValue(2);
  EXPECT_TRUE(b->list()->isEmpty());
  EXPECT_FALSE(b->copyButton()->isEnabled());
  EXPECT_FALSE(b->editButton()->isEnabled());
  EXPECT_FALSE(b->deleteButton()->isEnabled());
  EXPECT_FALSE(b->viewButton()->isEnabled());
  EXPECT_TRUE(b->addButton()->isEnabled());
  EXPECT_EQ(b->countedBrews(), 0);
  // With no brews the count label is blank, not "0".
  EXPECT_EQ(text(b, "LOC:COUNTBREWS"), "");
}

// A filter value other than 1 or 2 falls back to 1, but with the title "Browse - All brews", not
// the "All brew records" that option 1 gives.
TEST_F(BrowseBrewsTest, AnotherFilterValueListsAllBrewsUnderItsOwnTitle) {
  addTen();
  globals().openAtStockOnly = 0;
  BrowseBrews* b = open();
  ASSERT_EQ(b->filterValue(), 2);
  b->setFilterValue(7);
  EXPECT_EQ(b->filterValue(), 1);
  EXPECT_TRUE(b->allBrewsOption()->isChecked());
  EXPECT_EQ(b->windowTitle().toStdString(), "Browse - All brews");
  EXPECT_EQ(b->countedBrews(), 10);
}

TEST_F(BrowseBrewsTest, EmptyTableOpensWithCopyDisabled) {
  BrowseBrews* b = open();
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->list()->isEmpty());
  EXPECT_FALSE(b->copyButton()->isEnabled());
  EXPECT_EQ(text(b, "LOC:BATCHNAME"), "");
  // With no brew highlighted, neither brew picture is shown.
  EXPECT_FALSE(b->detail("MTBEER")->isVisible());
  EXPECT_FALSE(b->detail("FULLBEER")->isVisible());
}

TEST_F(BrowseBrewsTest, RowColoursFollowTheMarkAndTheStock) {
  addBrews({{1, "In stock", 0, "1", 0, 0},
            {2, "Consumed", 0, "0", 0, 1},
            {3, "Blank stock", 0, "", 0, 0},
            {4, "Padded stock", 0, "1   ", 0, 0},
            {5, "Odd stock", 0, "x", 0, 1}});
  BrowseBrews* b = open();
  QAbstractItemModel* m = b->list()->table()->model();
  struct Case {
    int batch;
    bool marked;
    std::optional<QColor> text;
  };
  // Column 0 has the background (254,254,190) when marked and never a foreground. Columns 1 and 2
  // have no background, black text for stock "1" (trailing spaces too), and grey for "0" or blank.
  // Another value such as "x" leaves the text colour unset.
  const Case cases[] = {
      {1, false, QColor(Qt::black)},     {2, true, QColor(128, 128, 128)},
      {3, false, QColor(128, 128, 128)}, {4, false, QColor(Qt::black)},
      {5, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batch);
    int row = -1;
    for (int i = 0; i < b->list()->rowCount(); ++i)
      if (b->brews()->row(i).batchNumber == c.batch) row = i;
    ASSERT_GE(row, 0);
    const QVariant bg = m->data(m->index(row, 0), Qt::BackgroundRole);
    if (c.marked)
      EXPECT_EQ(bg.value<QColor>(), QColor(254, 254, 190));
    else
      EXPECT_FALSE(bg.isValid());
    EXPECT_FALSE(m->data(m->index(row, 0), Qt::ForegroundRole).isValid());
    for (int col : {1, 2}) {
      const QVariant fg = m->data(m->index(row, col), Qt::ForegroundRole);
      if (c.text)
        EXPECT_EQ(fg.value<QColor>(), *c.text) << "column " << col;
      else
        EXPECT_FALSE(fg.isValid()) << "column " << col;
      EXPECT_FALSE(m->data(m->index(row, col), Qt::BackgroundRole).isValid());
    }
  }
}

TEST_F(BrowseBrewsTest, ColumnsShowTheirPicturesUnderTheirHeadings) {
  // Only batch, kit, Date Down and stock are given. The second brew has batch 0 and no Date Down.
  addBrews({{7, "Coopers Lager", dayNumber(2024, 2, 3), "1"}, {0, "No batch", 0, "1"}});
  BrowseBrews* b = open();
  // The Record tab lists record numbers upward, so batch 7 (written first) is row 0 and the
  // batch-0 brew is row 1.
  b->setCurrentTab(BrowseBrews::RecordTab);
  QAbstractItemModel* m = b->list()->table()->model();
  ASSERT_EQ(m->columnCount(), 3);
  const char* headings[] = {"No.", "Brew Kit", "Down"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(m->headerData(i, Qt::Horizontal).toString().toStdString(), headings[i]);
  EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter,
            Qt::AlignHCenter);
  EXPECT_EQ(b->list()->cellText(0, 0), "7");
  EXPECT_EQ(b->list()->cellText(0, 1), "Coopers Lager");
  // The date follows the regional short format dd/MM/yyyy that the fixture sets.
  EXPECT_EQ(b->list()->cellText(0, 2), "03/02/2024");
  EXPECT_EQ(b->list()->cellText(1, 0), "");  // batch 0 and no date show blank
  EXPECT_EQ(b->list()->cellText(1, 2), "");
  const auto& cols = b->list()->columns();
  // The widths and alignment come from the browser's column spec; every column can be resized.
  EXPECT_EQ(cols[0].width, 18);
  EXPECT_EQ(cols[0].align, 'R');
  EXPECT_EQ(cols[1].width, 122);
  EXPECT_EQ(cols[2].width, 41);
  for (const auto& c : cols) EXPECT_TRUE(c.resizable());
}

TEST_F(BrowseBrewsTest, TypedCharacterFindsTheFirstBrewBeginningWithIt) {
  // Each brace gives batch, kit, Date Down, stock and score. The lists read as 120, 57, 12, 5, 3
  // by batch; 01/05/2024, 21/03/2024, 25/12/2023, 02/12/2023, 14/02/2021 by date (batches 120, 57,
  // 5, 12, 3); scores 49, 45, 12, 9, 5 by quality (57, 5, 120, 12, 3).
  addBrews({
      {120, "Ale", dayNumber(2024, 5, 1), "1", 12},
      {57, "bitter", dayNumber(2024, 3, 21), "1", 49},
      {12, "Cider", dayNumber(2023, 12, 2), "1", 9},
      {5, "Barley wine", dayNumber(2023, 12, 25), "1", 45},
      {3, "Dunkel", dayNumber(2021, 2, 14), "1", 5},
  });
  BrowseBrews* b = open();
  struct Case {
    int tab;
    const char* typed;
    int batch;  // -1: the highlight stays where it was
  };
  // The match is the first in the list's order, not the first below the highlight. Batch "5"
  // matches 57 and 5, and 57 comes first. Date "2" matches 21/03/2024 and 25/12/2023, newest
  // first, so 57. Quality "4" matches 49 before 45, so 57.
  const Case cases[] = {
      {BrowseBrews::BatchTab, "5", 57},  // batch numbers highest first
      {BrowseBrews::BatchTab, "1", 120},
      {BrowseBrews::BatchTab, "3", 3},
      {BrowseBrews::BatchTab, "9", -1},
      {BrowseBrews::RecordTab, "4", 5},  // record numbers 1..5 in turn
      {BrowseBrews::RecordTab, "2", 57},
      {BrowseBrews::KitTab, "b", 5},  // "Barley wine" before "bitter"
      {BrowseBrews::KitTab, "D", 3},
      {BrowseBrews::KitTab, "z", -1},
      {BrowseBrews::DateTab, "2", 57},  // 21/03/2024 is the newest "2..."
      {BrowseBrews::DateTab, "1", 3},   // 14/02/2021
      {BrowseBrews::DateTab, "0", 120},  // 01/05/2024
      {BrowseBrews::DateTab, "9", -1},
      {BrowseBrews::QualityTab, "4", 57},  // 49 before 45
      {BrowseBrews::QualityTab, "1", 120},
      {BrowseBrews::QualityTab, "5", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " typed " << c.typed);
    b->setCurrentTab(c.tab);
    // Each case starts from the last row, so a "-1" case shows the highlight did not move from a
    // known row.
    b->list()->last();
    const int before = selectedBatch(b);
    // Keys go to the table view inside the list, where the character search listens.
    QTest::keyClicks(b->list()->table(), c.typed);
    EXPECT_EQ(selectedBatch(b), c.batch < 0 ? before : c.batch);
  }
}

TEST_F(BrowseBrewsTest, DetailsPaneShowsTheHighlightedBrew) {
  BrewRecord full;
  full.batchNumber = 42;
  full.brewKit = "Coopers Real Ale";
  full.brewBatchName = "Summer Ale";
  full.overall = 7;
  full.dateDown = dayNumber(2024, 1, 1);
  full.dateBottled = dayNumber(2024, 1, 15);
  full.minUse = dayNumber(2024, 2, 4);
  full.maxUse = dayNumber(2024, 7, 19);
  full.brewPeriod = 14;
  full.brewPeriod2 = 21;
  full.spareField4 = "3 months";
  full.brewSugarKg = *Decimal::parse("1.25");
  full.originalGravity = 1046;
  full.spareField1 = "20";
  full.finalGravity = 1008;
  full.spareField2 = "18";
  full.estimatedAlc = *Decimal::parse("5.04");
  full.brewCost = *Decimal::parse("23.5");
  full.stockOnHand = "1";
  BrewRecord plain;
  plain.batchNumber = 41;
  plain.brewKit = "Muntons Gold";
  plain.stockOnHand = "0";
  // plain is written first, full second. The batch tab lists highest batch first, so 42 is on top
  // and highlighted on opening.
  addRecords({plain, full});

  BrowseBrews* b = open();
  ASSERT_EQ(selectedBatch(b), 42);
  // Formats as traced: score 7 shows two digits, "07"; sugar 1.25 shows three decimals; alcohol
  // 5.04 one decimal; cost 23.5 two. kg, C and abv come from the fixture's unit settings of 1.
  const std::pair<const char*, const char*> shown[] = {
      {"LOC:BATCHNAME", "Summer Ale"},
      {"ALE:OVERALL:2", "07"},
      {"ALE:DATEDOWN", "01/01/2024"},
      {"ALE:DATEBOTTLED", "15/01/2024"},
      {"ALE:MINUSE", "04/02/2024"},
      {"ALE:MAXUSE", "19/07/2024"},
      {"ALE:BREWPERIOD", "14"},
      {"ALE:BREWPERIOD2", "21"},
      {"ALE:SPAREFIELD4", "3 months"},
      {"ALE:BREWSUGARKG", "1.250"},
      {"LOC:SUGARVOLSTRING", "kg"},
      {"ALE:ORIGINALGRAVITY", "1046"},
      {"ALE:SPAREFIELD1", "20"},
      {"LOC:TEMPSTRG", "C"},
      {"ALE:FINALGRAVITY", "1008"},
      {"ALE:SPAREFIELD2", "18"},
      {"LOC:TEMPSTRG:2", "C"},
      {"LOC:ALCPROMPT", "% Alcohol (abv)"},
      {"ALE:ESTIMATEDALC", "5.0"},
      {"ALE:BREWCOST", "23.50"},
      {"LOC:COUNTBREWS", "2"},
  };
  for (auto [name, want] : shown) EXPECT_EQ(text(b, name), want) << name;
  // The age in words is the brew-age rule's, as at today.
  EXPECT_EQ(text(b, "LOC:DATESTRING"),
            brewmath::CalcBrewAge(full.dateBottled, true, fixedToday()));
  // The age text ends with today in the short date format.
  EXPECT_NE(text(b, "LOC:DATESTRING").find("as at 15/06/2024"), std::string::npos);
  // The full picture shows for a brew in stock, the empty one for stock "0".
  EXPECT_TRUE(b->detail("FULLBEER")->isVisible());
  EXPECT_FALSE(b->detail("MTBEER")->isVisible());

  // The next brew: no batch name (the kit instead), nothing else entered,
  // not in stock.
  b->list()->oneForward();
  // With no batch name, the kit stands in its place.
  EXPECT_EQ(text(b, "LOC:BATCHNAME"), "Muntons Gold");
  for (const char* blank : {"ALE:OVERALL:2", "ALE:DATEDOWN", "ALE:BREWPERIOD", "ALE:BREWSUGARKG",
                            "ALE:ORIGINALGRAVITY", "ALE:ESTIMATEDALC", "ALE:BREWCOST"})
    EXPECT_EQ(text(b, blank), "") << blank;
  EXPECT_EQ(text(b, "LOC:DATESTRING"), "No Date Bottled yet");
  EXPECT_FALSE(b->detail("FULLBEER")->isVisible());
  EXPECT_TRUE(b->detail("MTBEER")->isVisible());
}

TEST_F(BrowseBrewsTest, NotesPanesShowBothNotesOfTheHighlightedBrewReadOnly) {
  // Each brace gives batch, kit, Date Down, stock, score, HL, Date Bottled, brief notes and
  // detailed notes.
  addBrews({{1, "Plain", 0, "1", 0, 0, 0, "", ""},
            {2, "Noted", 0, "1", 0, 0, 0, "{\\rtf1 Short {\\i note}\\par}",
             "{\\rtf1 Long\\par second line\\par}"}});
  BrowseBrews* b = open();
  ASSERT_EQ(selectedBatch(b), 2);
  // The notes are stored as RTF and shown as text: the italic group keeps its word, and \par
  // breaks the line.
  EXPECT_EQ(b->briefNotes()->toPlainText(), "Short note");
  EXPECT_EQ(b->detailedNotes()->toPlainText(), "Long\nsecond line");
  EXPECT_TRUE(b->briefNotes()->isReadOnly());
  EXPECT_TRUE(b->detailedNotes()->isReadOnly());
  // Shown through the notes' rich-text editor, read-only, without its toolbar.
  for (QWidget* pane : {b->briefNotesPane(), b->detailedNotesPane()}) {
    auto* editor = pane->findChild<RichTextEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_TRUE(editor->isVisible());
    for (QToolBar* bar : editor->findChildren<QToolBar*>()) EXPECT_FALSE(bar->isVisible());
  }
  b->briefNotes()->setFocus();
  // Typed keys do not change a read-only pane.
  QTest::keyClicks(b->briefNotes(), "xyz");
  EXPECT_EQ(b->briefNotes()->toPlainText(), "Short note");
  // The next brew has none: both panes are emptied.
  b->list()->oneForward();
  EXPECT_EQ(b->briefNotes()->toPlainText(), "");
  EXPECT_EQ(b->detailedNotes()->toPlainText(), "");
  b->list()->oneBack();
  EXPECT_EQ(b->briefNotes()->toPlainText(), "Short note");
  // Showing the notes leaves the stored RTF as it was.
  EXPECT_EQ(stored(2).notes, "{\\rtf1 Short {\\i note}\\par}");
}

TEST_F(BrowseBrewsTest, AgeTextAndUnitsFollowTheBrewAndTheSettings) {
  const DayNumber t = fixedToday();
  // Today is 15 June 2024. Batch 4 is bottled tomorrow, so the date is in the future. Batch 3 is
  // bottled but has stock "0", so nil stock. Batch 1 has stock "0" and no bottling, and gets "No
  // Date Bottled yet": a missing bottling date wins over nil stock. Row i holds batch 4 - i.
  addBrews({{4, "Bottled tomorrow", t - 7, "1", 0, 0, t + 1},
            {3, "Consumed", t - 60, "0", 0, 0, t - 50},
            {2, "Never bottled", t - 3, "1", 0, 0, 0},
            {1, "Consumed, never bottled", t - 90, "0", 0, 0, 0}});
  // All three settings are set to 0 before the browser opens, which gives lbs, F and abw.
  globals().unitsPrompt = 0;
  globals().tempPrompt = 0;
  globals().alcBasedOn = 0;
  BrowseBrews* b = open();
  const char* ages[] = {"'Date Bottled' is a future date?", "n/a - nil stock",
                        "No Date Bottled yet", "No Date Bottled yet"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    b->list()->selectRow(i);
    EXPECT_EQ(text(b, "LOC:DATESTRING"), ages[i]);
    EXPECT_EQ(b->ageText(), ages[i]);
  }
  EXPECT_EQ(text(b, "LOC:SUGARVOLSTRING"), "lbs");
  EXPECT_EQ(text(b, "LOC:TEMPSTRG"), "F");
  EXPECT_EQ(text(b, "LOC:TEMPSTRG:2"), "F");
  EXPECT_EQ(text(b, "LOC:ALCPROMPT"), "% Alcohol (abw)");
}

TEST_F(BrowseBrewsTest, HighlightFlipsTheMarkWritesItAndKeepsTheSelection) {
  addTen();
  BrowseBrews* b = open();
  // Batch tab: brew 9 gets the mark and stays highlighted in the list.
  selectBatch(b, 9);
  // On the Batch tab brew 9 keeps its row, since the mark does not change its place in that order.
  b->hlButton()->click();
  settle();
  EXPECT_EQ(selectedBatch(b), 9);
  // The mark is set both on the brew held in the list and on the stored record.
  EXPECT_EQ(b->selectedBrew()->spareByte1, 1);
  EXPECT_EQ(stored(9).spareByte1, 1);
  QAbstractItemModel* m = b->list()->table()->model();
  // The highlighted row's first column takes the marked background.
  EXPECT_EQ(m->data(m->index(b->list()->selectedRow(), 0), Qt::BackgroundRole).value<QColor>(),
            QColor(254, 254, 190));

  // HL tab: taking the mark off makes the brew leave the list and the count.
  b->setCurrentTab(BrowseBrews::HlTab);
  // Brew 9 now joins the HL tab, highest batch first.
  EXPECT_EQ(batches(b), (std::vector<int>{9, 7, 4, 2}));
  EXPECT_EQ(b->countedBrews(), 4);
  selectBatch(b, 7);
  b->hlButton()->click();
  settle();
  // On the HL tab, unmarking a brew takes it out of the list and the count at once.
  EXPECT_EQ(batches(b), (std::vector<int>{9, 4, 2}));
  EXPECT_EQ(b->countedBrews(), 3);
  EXPECT_EQ(stored(7).spareByte1, 0);

  // The last marked brews go: the tab is empty and says so.
  for (int i = 0; i < 3; ++i) {
    // Each press unmarks the top row, which is then removed, so three presses clear 9, 4 and 2.
    b->list()->first();
    b->hlButton()->click();
    settle();
  }
  EXPECT_TRUE(b->list()->isEmpty());
  EXPECT_EQ(b->windowTitle().toStdString(), "No brew records found...");
  EXPECT_EQ(b->countedBrews(), 0);
}

TEST_F(BrowseBrewsTest, HighlightKeepsChangesWrittenMeanwhileByAnotherWindow) {
  addBrews({{1, "Ale", 0, "1"}});
  BrowseBrews* b = open();
  // A second table handle changes the kit after the browser has read the row. Both the new name
  // and the mark end up stored, so the mark is written onto the record as it is stored now.
  BrewRecord other = stored(1);
  other.brewKit = "Ale, renamed elsewhere";
  BrewTable t;
  t.open();
  ASSERT_EQ(t.update(other), Status::Ok);
  b->hlButton()->click();
  settle();
  EXPECT_EQ(stored(1).brewKit, "Ale, renamed elsewhere");
  EXPECT_EQ(stored(1).spareByte1, 1);
  // The list row also shows the kit as it is stored now.
  EXPECT_EQ(b->list()->cellText(0, 1), "Ale, renamed elsewhere");
}

TEST_F(BrowseBrewsTest, EmptyNotesGiveTheirMessageAndOpenNothing) {
  // The detailed notes are only spaces, and count as no notes, the same as the empty brief notes.
  addBrews({{1, "No notes", 0, "1", 0, 0, 0, "", "   "}});
  BrowseBrews* b = open();
  struct Case {
    QPushButton* button;
    const char* text;
  };
  const Case cases[] = {
      {b->briefViewButton(), "The selected brew has no brief notes to view."},
      {b->briefPrintButton(),
       "The selected brew has no brief notes to print.||This option is for printing the brief "
       "notes only.|To print all a brews details select the [Print] button."},
      {b->detailedViewButton(), "The selected brew has no detailed notes to view."},
      {b->detailedPrintButton(),
       "The selected brew has no detailed notes to print.||This option is for printing the "
       "detailed notes only.|To print all a brews details select the [Print] button."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->objectName().toStdString());
    script.clear();
    // The window count before and after shows that no viewer or preview was opened.
    const auto before = openWindows().size();
    c.button->click();
    settle();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Please note...");
    EXPECT_EQ(script.shown()[0].text, c.text);
    EXPECT_EQ(script.shown()[0].icon, MessageIcon::Information);
    EXPECT_EQ(openWindows().size(), before);
    // Even with nothing to show, each button hands on the brew's age text; it has no Date Bottled.
    EXPECT_EQ(globals().ageString, "No Date Bottled yet");
  }
}

TEST_F(BrowseBrewsTest, LabelsHandTheBrewOnAndAskForTheLabelType) {
  BrewRecord r;
  r.batchNumber = 12;
  r.brewKit = "Coopers Lager";
  r.brewBatchName = "Party";
  // additive1 has trailing spaces, and additive2 is left empty. They show that the comment lines
  // take the additives trimmed, with empty ones as empty lines.
  r.additive1 = "Hops  ";
  r.additive3 = "Finings";
  r.stockOnHand = "1";
  addRecords({r});
  // The left-over fifth comment line must be overwritten by the label buttons.
  globals().commentLine[4] = "left over";
  BrowseBrews* b = open();
  struct Case {
    int answer;
    const char* opens;  // nullptr: nothing
  };
  // The answer picks the button: 1 is Create (own labels), 2 is Standard, 3 is Cancel (no window).
  for (const Case& c : {Case{1, Win_CreateOwnLabels::kProcedure},
                        Case{2, Win_CreateStandardLabels::kProcedure}, Case{3, nullptr}}) {
    SCOPED_TRACE(c.answer);
    script.clear();
    script.answer(c.answer);
    b->labelsButton()->click();
    settle();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Select type...");
    EXPECT_EQ(script.shown()[0].text, "Which label type would you like?");
    EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(script.shown()[0].buttons,
              (std::vector<std::string>{"Cre&ate", "&Standard", "&Cancel"}));
    // The default button is the second, Standard.
    EXPECT_EQ(script.shown()[0].defaultButton, 2);
    EXPECT_EQ(findWindow(Win_CreateOwnLabels::kProcedure) != nullptr,
              c.opens == Win_CreateOwnLabels::kProcedure);
    EXPECT_EQ(findWindow(Win_CreateStandardLabels::kProcedure) != nullptr,
              c.opens == Win_CreateStandardLabels::kProcedure);
    if (!c.opens) continue;
    // The browser waits for the label window.
    EXPECT_FALSE(b->labelsButton()->isEnabled() && b->host()->isEnabled());
    // Closing the label window gives the browser back.
    findWindow(c.opens)->finish();
    settle();
    EXPECT_TRUE(b->host()->isEnabled());
  }
  // After all three presses the globals hold this brew's kit, batch name and batch number for the
  // label windows to read.
  EXPECT_EQ(globals().getKitName, "Coopers Lager");
  EXPECT_EQ(globals().getBatchName, "Party");
  EXPECT_EQ(globals().getBatchNumber, 12);
  EXPECT_EQ(globals().commentLine,
            (std::array<std::string, 5>{"Hops", "", "Finings", "", ""}));
}

// Export (CSV) hands the selected brew to the one-brew export; its question
// comes first, and Cancel writes no file and gives the browser back.
TEST_F(BrowseBrewsTest, ExportAsksAboutTheSelectedBrewAndCancelWritesNothing) {
  BrewRecord r;
  r.batchNumber = 7;
  r.brewKit = "Stout Kit";
  addRecords({r});
  BrowseBrews* b = open();
  script.clear();
  // Answers are used in order: 3 picks Cancel in the print question, and 1 clears the notice that
  // follows.
  script.answer(3).answer(1);  // Cancel, then OK
  b->csvButton()->click();
  settle();
  ASSERT_EQ(script.shown().size(), 2u);
  // The export's first question is titled with the brew's kit.
  EXPECT_EQ(script.shown()[0].title, "Stout Kit");
  EXPECT_EQ(script.shown()[0].buttons,
            (std::vector<std::string>{"&Print", "&Skip Print", "&Cancel"}));
  EXPECT_EQ(script.shown()[1].title, "Aborted by user...");
  // No export file appears in the test's working folder.
  EXPECT_FALSE(QFileInfo::exists("Brewsexp.csv"));
  EXPECT_TRUE(b->host()->isEnabled());
  // The single-brew export setting is back at 0 after the cancel.
  EXPECT_EQ(globals().csvSingleBrew, 0);
}

// The preview a report opened, waited for.
report::ReportPreview* waitForPreview() {
  // Polls the open windows for up to 5000 ms; returns nullptr if no preview appeared in that time.
  report::ReportPreview* preview = nullptr;
  (void)QTest::qWaitFor(
      [&] {
        for (Window* w : openWindows())
          if ((preview = qobject_cast<report::ReportPreview*>(w))) return true;
        return false;
      },
      5000);
  return preview;
}

// Only a text item equal to the whole string counts; a string that is only part of an item is not
// found.
bool printed(const report::Document& doc, const std::string& text) {
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const report::PlacedItem& it : doc.page(p))
      if (it.kind == report::ItemKind::Text && doc.text(it.ref) == text) return true;
  return false;
}

TEST_F(BrowseBrewsTest, ReportButtonsPrintTheHighlightedBrewAndTheBrowserWaits) {
  // Batch 3 was bottled 20 days ago and is in stock, so it has an age text. Batch 2 is there so
  // the test can check the highlight stays on 3.
  addBrews({{3, "Coopers Lager", fixedToday() - 30, "1", 40, 0, fixedToday() - 20,
             "{\\rtf1 Brief words\\par}", "{\\rtf1 Detailed words\\par}", "Party Ale"},
            {2, "Other kit", 0, "1", 0, 0, 0, "", "", ""}});
  PrintScript printing;
  BrowseBrews* b = open();
  ASSERT_EQ(selectedBatch(b), 3);
  // Taken before any button, so each report can be checked against the same age.
  const std::string age = b->ageText();
  ASSERT_FALSE(age.empty());
  struct Case {
    QPushButton* button;
    std::vector<int> answers;  // the notes question of the full sheet
    const char* printedText;   // something only that report prints
    bool clearsAge;
  };
  // Only the full sheet asks the notes question, answered 1. The record sheet does not hand on the
  // age, so "left over" stays through it and after.
  const Case cases[] = {
      {b->printButton(), {1}, "Fermenting Sugar:", true},
      {b->tasteButton(), {}, "APPEARANCE:", true},
      {b->recordButton(), {}, "Vatmark - Brewers Record Sheet", false},
      {b->briefPrintButton(), {}, "Brief notes...", true},
      {b->detailedPrintButton(), {}, "Detailed notes...", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printedText);
    script.clear();
    for (int a : c.answers) script.answer(a);
    // Seeding a known value shows whether the button replaced the age and whether closing the
    // preview cleared it.
    globals().ageString = "left over";
    c.button->click();
    report::ReportPreview* preview = waitForPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(script.shown().size(), c.answers.size());
    EXPECT_TRUE(printed(preview->pages(), c.printedText));
    if (c.clearsAge) {
      EXPECT_EQ(globals().ageString, age);  // handed on by the button
      // The age is printed either as it stands or after "Aged for ".
      EXPECT_TRUE(printed(preview->pages(), age) || printed(preview->pages(), "Aged for " + age));
    }
    // The browser waits for the preview: it is disabled until the preview closes.
    EXPECT_FALSE(b->isEnabled());  // waits for the preview
    preview->finish();
    settle();
    EXPECT_TRUE(b->isEnabled());
    // Buttons that hand the age on clear it to empty once the preview closes.
    EXPECT_EQ(globals().ageString, c.clearsAge ? "" : "left over");
    EXPECT_EQ(selectedBatch(b), 3);
  }
}

TEST_F(BrowseBrewsTest, NotesViewersPrintTheirNote) {
  addBrews({{3, "Coopers Lager", 0, "1", 0, 0, 0, "{\\rtf1 Brief words\\par}",
             "{\\rtf1 Detailed words\\par}"}});
  PrintScript printing;
  BrowseBrews* b = open();
  for (bool detailed : {false, true}) {
    SCOPED_TRACE(detailed);
    (detailed ? b->detailedViewButton() : b->briefViewButton())->click();
    settle();
    // The two viewers are found by their procedure names.
    auto* viewer = qobject_cast<NotesViewer*>(
        findWindow(detailed ? "Win_ViewDetailedNotes" : "Win_ViewBriefNotes"));
    ASSERT_NE(viewer, nullptr);
    viewer->printButton()->click();
    report::ReportPreview* preview = waitForPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(printed(preview->pages(), detailed ? "Detailed notes..." : "Brief notes..."));
    // The viewer waits for its preview as the browser does.
    EXPECT_FALSE(viewer->isEnabled());
    preview->finish();
    settle();
    EXPECT_TRUE(viewer->isEnabled());
    viewer->finish();
    settle();
  }
}

TEST_F(BrowseBrewsTest, CostOpensTheCalculatorOnTheBrewAndRereadsAfterIt) {
  addBrews({{3, "Coopers Stout", 0, "1", 0, 0, 0, "", "", "Dark one"}});
  BrowseBrews* b = open();
  b->costButton()->click();
  settle();
  auto* cost = qobject_cast<Win_CalculateCost*>(findWindow(Win_CalculateCost::kProcedure));
  ASSERT_TRUE(cost);
  EXPECT_EQ(globals().getKitName, "Coopers Stout");
  EXPECT_EQ(globals().getBatchName, "Dark one");
  EXPECT_EQ(globals().getBatchNumber, 3);
  // While the calculator is open the browser takes no input.
  EXPECT_FALSE(b->host()->isEnabled());  // the browser waits for it
  // A brew written while the calculator was up shows when it closes.
  addBrews({{4, "Added meanwhile", 0, "1"}});
  cost->finish();
  settle();
  EXPECT_TRUE(b->host()->isEnabled());
  EXPECT_EQ(b->countedBrews(), 2);
}

TEST_F(BrowseBrewsTest, AddWritesANewBrewAndHighlightsIt) {
  addTen();
  BrowseBrews* b = open();
  b->setCurrentTab(BrowseBrews::RecordTab);
  b->addButton()->click();
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->windowTitle().toStdString(), "Add Brew");
  EXPECT_FALSE(b->host()->isEnabled());
  form()->kit()->setValue("Geordie Scottish Export");
  // pressOk returns true when the form accepts the record and closes.
  EXPECT_TRUE(form()->pressOk());
  settle();
  ASSERT_FALSE(form());
  EXPECT_TRUE(b->host()->isEnabled());
  ASSERT_TRUE(b->selectedBrew());
  // The new brew is record 11 and batch 11, following the ten, and becomes the highlighted row.
  EXPECT_EQ(b->selectedBrew()->recordNumber, 11);
  EXPECT_EQ(b->selectedBrew()->batchNumber, 11);
  EXPECT_EQ(b->selectedBrew()->brewKit, "Geordie Scottish Export");
  EXPECT_EQ(b->countedBrews(), 11);
  EXPECT_EQ(text(b, "LOC:COUNTBREWS"), "11");
  EXPECT_EQ(text(b, "LOC:BATCHNAME"), "Geordie Scottish Export");
}

TEST_F(BrowseBrewsTest, EditHandsTheAgeOnAndShowsTheChangedBrew) {
  const DayNumber t = fixedToday();
  // Brew 2 has stock "0", so its age text is "n/a - nil stock", handed on through the globals
  // before the form opens.
  addBrews({{1, "Ale", t - 40, "1", 0, 0, t - 30}, {2, "Stout", t - 20, "0", 0, 0, t - 10}});
  BrowseBrews* b = open();
  selectBatch(b, 2);
  globals().ageString.clear();
  b->editButton()->click();
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->windowTitle().toStdString(), "Update Brews");
  EXPECT_EQ(globals().ageString, "n/a - nil stock");
  form()->batchName()->setText("Winter warmer");
  EXPECT_TRUE(form()->pressOk());
  settle();
  EXPECT_FALSE(form());
  EXPECT_EQ(stored(2).brewBatchName, "Winter warmer");
  EXPECT_EQ(selectedBatch(b), 2);
  EXPECT_EQ(text(b, "LOC:BATCHNAME"), "Winter warmer");

  // Ctrl+Enter in the list is Change as well, with the age of that brew.
  selectBatch(b, 1);
  // Ctrl+Return on the list runs Change, as the Edit button does.
  QTest::keyClick(b->list()->table(), Qt::Key_Return, Qt::ControlModifier);
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(globals().ageString, b->ageText());
  // A different age shows it was worked out again for batch 1, not kept from batch 2.
  EXPECT_NE(globals().ageString, "n/a - nil stock");
  form()->cancelButton()->click();
  settle();
  EXPECT_FALSE(form());
}

TEST_F(BrowseBrewsTest, CopyAsksFirstAndCancelAddsNothing) {
  addBrews({{5, "Coopers Lager", dayNumber(2024, 5, 1), "1", 33, 1, dayNumber(2024, 5, 10),
             "{\\rtf1 brief}", "{\\rtf1 detailed}", "Party brew"}});
  BrowseBrews* b = open();
  // 2 is Cancel: no form opens and nothing is written.
  script.answer(2);
  b->copyButton()->click();
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  const ShownMessage& m = script.shown()[0];
  EXPECT_EQ(m.title, "Copy Brew...");
  EXPECT_EQ(m.text,
            "All the selected Brews details will be copied to a new brew record.||Useful if most "
            "of the information is going to be the same for the new brew |but obviously some "
            "details such as dates etc. will need to be revised.");
  EXPECT_EQ(m.icon, MessageIcon::Information);
  EXPECT_EQ(m.buttons, (std::vector<std::string>{"C&opy", "&Cancel"}));
  EXPECT_FALSE(form());
  EXPECT_EQ(storedCount(), 1);

  // Copy: a new brew with everything of the selected one but its numbers.
  script.clear();
  script.answer(1);
  b->copyButton()->click();
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->windowTitle().toStdString(), "Add Brew");
  EXPECT_TRUE(form()->pressOk());
  settle();
  EXPECT_FALSE(form());
  ASSERT_EQ(storedCount(), 2);
  const BrewRecord original = stored(1), copy = stored(2);
  // The copy takes batch 6 against the original's 5, and record 2; everything else shown here is
  // copied as it is.
  EXPECT_EQ(copy.batchNumber, 6);
  EXPECT_EQ(copy.brewKit, original.brewKit);
  EXPECT_EQ(copy.brewBatchName, "Party brew");
  EXPECT_EQ(copy.dateDown, original.dateDown);
  EXPECT_EQ(copy.dateBottled, original.dateBottled);
  EXPECT_EQ(copy.spareByte1, original.spareByte1);
  EXPECT_EQ(copy.notes, original.notes);
  EXPECT_EQ(copy.notesBig, original.notesBig);
  // After saving, the copy is the highlighted brew.
  EXPECT_EQ(selectedBatch(b), 6);
  EXPECT_EQ(b->countedBrews(), 2);
}

TEST_F(BrowseBrewsTest, DeleteAsksAndRemovesTheHighlightedBrew) {
  addTen();
  BrowseBrews* b = open();
  selectBatch(b, 8);
  // The first pass answers 2 and keeps the brew; the second answers 1 and deletes it. Both ask the
  // same question.
  for (int answer : {2, 1}) {
    script.clear();
    script.answer(answer);
    b->deleteButton()->click();
    settle();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Confirm Delete");
    EXPECT_EQ(script.shown()[0].text, "Are you sure you want to delete the highlighted record?");
  }
  EXPECT_EQ(storedCount(), 9);
  EXPECT_EQ(batches(b), (std::vector<int>{10, 9, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(b->countedBrews(), 9);
  // Brew 7 was the row under 8 in batch order, so it takes the highlight.
  EXPECT_EQ(selectedBatch(b), 7);  // the row that took its place
}

TEST_F(BrowseBrewsTest, ViewShowsTheBrewReadOnlyAndWritesNothing) {
  addTen();
  BrowseBrews* b = open();
  selectBatch(b, 3);
  b->viewButton()->click();
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->windowTitle().toStdString(), "View Only Mode");
  EXPECT_EQ(form()->kit()->value().toStdString(), "Brewferm Abbey");
  // In view mode OK is disabled; Cancel closes the form without any question.
  EXPECT_FALSE(form()->okButton()->isEnabled());
  form()->cancelButton()->click();
  settle();
  EXPECT_TRUE(script.shown().empty());
  EXPECT_FALSE(form());
  EXPECT_EQ(stored(3).brewKit, "Brewferm Abbey");
  EXPECT_EQ(selectedBatch(b), 3);
}

TEST_F(BrowseBrewsTest, OneInstanceAndTheBrowseMarkerClearedOnClose) {
  addTen();
  // Set before opening; closing the browser must set it back to 0.
  globals().browseOpen = 1;
  BrowseBrews* b = open();
  ASSERT_TRUE(b);
  // A second start gives nullptr, and the first browser stays the one registered.
  EXPECT_EQ(BrowseBrews::start(), nullptr);
  EXPECT_EQ(findWindow(BrowseBrews::kProcedure), b);
  b->closeButton()->click();
  settle();
  EXPECT_EQ(findWindow(BrowseBrews::kProcedure), nullptr);
  EXPECT_EQ(globals().browseOpen, 0);
}

TEST_F(BrowseBrewsTest, HeightStaysBetweenTheDesignAnd650UnitsAndWidthIsFixed) {
  addTen();
  BrowseBrews* b = open();
  QMdiSubWindow* s = b->subWindow();
  ASSERT_TRUE(s);
  const DialogUnits u = b->units();
  // The design size is given in dialog units and turned into pixels through the browser's own
  // units.
  const int designW = u.toPixelsX(BrowseBrews::kDesignWidth);
  const int designH = u.toPixelsY(BrowseBrews::kDesignHeight);
  struct Case {
    int w, h, wantH;
  };
  // Taller than the design, the height follows. Shorter, it is held at the design height. 900
  // units tall, it is held at kMaxHeight. The width stays at the design width in every case.
  const Case cases[] = {
      {designW + 200, designH + 100, designH + 100},
      {designW - 50, designH - 80, designH},
      {designW, u.toPixelsY(900), u.toPixelsY(BrowseBrews::kMaxHeight)},
  };
  for (const Case& c : cases) {
    // The frame's extra size is added, so each resize asks for a browser of exactly w by h.
    const QSize extra = s->size() - b->size();
    s->resize(c.w + extra.width(), c.h + extra.height());
    settle();
    EXPECT_EQ(b->width(), designW);
    EXPECT_EQ(b->height(), c.wantH);
  }
  // The list and the detailed notes follow the height; more rows are read.
  const int rowsBefore = b->list()->pageSize();
  const int notesBefore = b->detailedNotesPane()->height();
  const QSize extra = s->size() - b->size();
  s->resize(designW + extra.width(), designH + extra.height());
  settle();
  const int rowsSmall = b->list()->pageSize();
  EXPECT_LT(rowsSmall, rowsBefore);
  EXPECT_LT(b->detailedNotesPane()->height(), notesBefore);
}

}  // namespace
}  // namespace vm::test
