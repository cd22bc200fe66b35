// The printed key to a one-brew export, and the browser's export question
// that leads to it.
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <sstream>

#include "base/Picture.h"
#include "export/CsvExportRun.h"
#include "export/MakeCSV.h"
#include "export/Rpt_CSV_BrewFile.h"
#include "export/ViewCSVFile.h"
#include "platform/report/ReportPreview.h"
#include "tests/export/ExportFixture.h"
#include "tests/reports/ReferenceFile.h"

namespace vm::test {
namespace {

// Builds one brew with every exported field set, so each label in the key has a value to show; the
// expected texts below show how pictures lay some out: 1.25 kg as "1.250", 23 litres as "23.0",
// aroma 7.9 as "08" and cost 45.5 as "45.50".
BrewRecord fixtureBrew() {
  BrewRecord b;
  b.batchNumber = 12;
  b.brewKit = "Coopers Real Ale 1.7kg";
  b.brewBatchName = "Summer \"red\"";
  b.brewSugarType = "Dextrose";
  b.brewSugarKg = *Decimal::parse("1.25");
  b.waterVolumeLtr = *Decimal::parse("23");
  b.yeast = "Safale S-04";
  b.dateDown = dayNumber(2024, 3, 1);
  b.originalGravity = 1046;
  b.spareField1 = "21C";
  // Stored as "1", stock on hand is expected to print as "Yes" in the key.
  b.stockOnHand = "1";
  b.additive1 = "Hops, Cascade";
  b.additive3 = "Third line";
  b.primerSugarType = "Carb drops";
  b.primerSugarKg = *Decimal::parse("0.15");
  b.brewTemp = 20;
  b.dateBottled = dayNumber(2024, 3, 9);
  b.minUse = dayNumber(2024, 4, 6);
  b.maxUse = dayNumber(2025, 3, 9);
  b.brewPeriod = 8;
  b.brewPeriod2 = 28;
  b.finalGravity = 1010;
  b.spareField2 = "19C";
  b.estimatedAlc = *Decimal::parse("4.86");
  b.appearance = 6;
  b.aroma = 7.9;
  b.taste = 30;
  b.overall = 43;
  b.spareField4 = "3 months";
  b.brewCost = *Decimal::parse("45.5");
  return b;
}

// Fills a fresh brew table with three brews and keeps them in record-key order, so records[1] is
// the fully filled brew, between two brews that carry only a kit name.
class CsvKeyTest : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    // Regional date settings are global, so they are saved here and restored in TearDown; the
    // dd/MM/yyyy format is why 1 March 2024 is expected as "01/03/2024".
    saved_ = regionalDates();
    setRegionalDates({"dd/MM/yyyy", "dddd, d MMMM yyyy"});
    BrewTable t;
    ASSERT_EQ(t.open(), Status::Ok);
    // The "Before" and "After" neighbours let the field test show that the key prints only the
    // chosen brew; the filled brew, inserted second, is the one the key shows as record number 2.
    std::vector<BrewRecord> brews = {BrewRecord{}, fixtureBrew(), BrewRecord{}};
    brews[0].brewKit = "Before";
    brews[2].brewKit = "After";
    ASSERT_EQ(t.insertAll(brews), Status::Ok);
    // The callback returns true to keep the scan going, so every stored brew is collected.
    t.scan(View{brew::kKeyRecord}, [&](const BrewRecord& r) {
      records.push_back(r);
      return true;
    });
  }
  void TearDown() override {
    ExportFixture::TearDown();
    setRegionalDates(saved_);
  }
  // Returns null when no report preview window is open, which the tests use to check that nothing
  // reached the preview.
  report::ReportPreview* preview() {
    return dynamic_cast<report::ReportPreview*>(findWindow("ReportPreview"));
  }
  std::vector<BrewRecord> records;
  RegionalDates saved_;
};

// Collects the text items of every page, in page order and then in the order they were placed, so
// an item's index follows print order; items of other kinds are skipped.
std::vector<std::string> texts(const report::Document& doc) {
  std::vector<std::string> out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const report::PlacedItem& it : doc.page(p))
      if (it.kind == report::ItemKind::Text) out.push_back(doc.text(it.ref));
  return out;
}

TEST_F(CsvKeyTest, PageMatchesTheReferenceFile) {
  Rpt_CSV_BrewFile run(records[1].recordNumber);
  auto doc = run.runToEnd();
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(doc->pageCount(), 1);
  // The whole page dump is compared with a stored reference text; the last argument is the command
  // line that runs just this test.
  test::expectMatchesReference(
      std::string(EXPORT_REFERENCE_DIR) + "/Rpt_CSV_BrewFile.txt", doc->dump(),
      "build/bin/export_tests --gtest_filter=CsvKeyTest.PageMatchesTheReferenceFile");
}

TEST_F(CsvKeyTest, EveryFieldWithItsLabelInTheFilesOrder) {
  Rpt_CSV_BrewFile run(records[1].recordNumber);
  auto doc = run.runToEnd();
  ASSERT_TRUE(doc.has_value());
  const std::vector<std::string> t = texts(*doc);
  // Label, then the value as its picture shows it, in the order printed.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Record number:", "   2 (in Update Brews)"},
      {"Batch number:", "12"},
      {"Brew Kit\\Recipe:", "Coopers Real Ale 1.7kg"},
      {"Brew batch name:", "Summer \"red\""},
      {"Brew sugar used:", "Dextrose"},
      {"Volume of sugar:", "1.250"},
      {"Volume of water:", "23.0"},
      {"Yeast used:", "Safale S-04"},
      {"Date Down:", "01/03/2024"},
      {"Original gravity:", "1046"},
      {"Temp. at reading:", "21C"},
      {"Stock on hand:", "Yes"},
      {"Other ingredients 1:", "Hops, Cascade"},
      {"2:", ""},
      {" 3:", "Third line"},
      {" 4:", ""},
      {" 5:", ""},
      {"Priming sugar:", "Carb drops"},
      {"Volume of sugar:", "0.150"},
      {"Fermenation temp:", "20"},
      {"Date Bottled:", "09/03/2024"},
      {"Min. use by:", "06/04/2024"},
      {"Max use by:", "09/03/2025"},
      {"Fermentation period:", "8"},
      {"Conditioning period:", "28"},
      {"Final gravity:", "1010"},
      {"Temp. at reading:", "19C"},
      {"Alcohol %", "4.86"},
      {"Appearance:", "06"},
      {"Aroma/Bouquet:", "08"},
      {"Taste:", "30"},
      {"Overall quality:", "43"},
      {"Best maturity period for this brew:", "3 months"},
  };
  // `at` is the index just past the last label found, and each label is searched only from there
  // on; this enforces the printed order and pairs repeated labels in turn, e.g. the second "Volume
  // of sugar:" is found after "Priming sugar:" and matched with "0.150", not "1.250".
  size_t at = 0;
  for (const auto& [label, value] : expected) {
    SCOPED_TRACE(label);
    auto l = std::find(t.begin() + static_cast<long>(at), t.end(), label);
    ASSERT_NE(l, t.end());
    at = static_cast<size_t>(l - t.begin()) + 1;
    // The label still moves `at` forward, so an empty line such as "2:" keeps its place in the
    // order without a value check.
    if (value.empty()) continue;  // an empty value prints nothing
    // The value must be the text item directly after its label.
    ASSERT_LT(at, t.size());
    // Numbers are laid out right-aligned in their picture's width.
    std::string shown = t[at];
    // Leading spaces are stripped from both sides before comparing, so "   2 (in Update Brews)"
    // matches however much padding the page used; an all-blank string becomes empty.
    shown.erase(0, shown.find_first_not_of(' ') == std::string::npos ? shown.size()
                                                                       : shown.find_first_not_of(' '));
    std::string wanted = value;
    wanted.erase(0, wanted.find_first_not_of(' ') == std::string::npos ? wanted.size()
                                                                         : wanted.find_first_not_of(' '));
    EXPECT_EQ(shown, wanted);
  }
  // These texts only have to appear somewhere on the page, in any order, as they are not tied to
  // one label.
  for (const char* fixed : {"Tab", "Description:", "File contents",
                            "(copy of the field values as they appear in the CSV file)",
                            "Fermentation", "Bottle Conditioning", "Tasting", "Cost:", "45.50",
                            "days", "Vatmark 3 - Version 1.44",
                            "This report allows you to easily identify the Comma Separated Values "
                            "as found in the matching CSV file.",
                            "(The report could also be helpful as a field identifier when creating "
                            "a CSV file for all brews as the file and report sort order are the "
                            "same)"})
    EXPECT_NE(std::find(t.begin(), t.end(), fixed), t.end()) << fixed;
  // Only that brew.
  EXPECT_EQ(std::find(t.begin(), t.end(), "Before"), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "After"), t.end());
}

// No printer answer is queued here, so the printer choice counts as cancelled: the callback still
// runs at once, and after events settle neither a preview nor the report window exists.
TEST_F(CsvKeyTest, PrinterIsChosenFirstAndCancellingPrintsNothing) {
  bool then = false;
  QWidget browser;
  Rpt_CSV_BrewFile::print(&browser, records[1].recordNumber, [&] { then = true; });
  EXPECT_EQ(printing.captions, std::vector<QString>{"Choose Printer"});
  EXPECT_TRUE(then);
  settle();
  EXPECT_EQ(preview(), nullptr);
  EXPECT_EQ(findWindow(Rpt_CSV_BrewFile::kProcedure), nullptr);
}

// Each case pairs the answer given to the question (1 Print, 2 Skip Print, 3 Cancel, in the button
// order checked below) with whether the key is printed and whether the CSV file is written.
TEST_F(CsvKeyTest, ExportQuestionAndItsThreeAnswers) {
  struct Case {
    int answer;
    bool printed, exported;
  };
  const Case cases[] = {{3, false, false}, {2, false, true}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The export file, scripted messages and printer captions are reset per case, since all three
    // cases share one fixture and one working folder.
    QFile::remove(csv::kExportFileName);
    script.clear();
    printing.captions.clear();
    // One accepted printer dialog, writing to a PDF in the test folder, lets the Print case reach
    // the preview.
    printing.printAnswers = {true};
    printing.printerOutput = folder.file("key.pdf");
    QWidget browser;
    // The button is a child of the browser widget; the export is expected to disable it while the
    // viewer is open and enable it again once done.
    auto* button = new QPushButton("Export (CSV)", &browser);
    bool done = false;
    script.answer(c.answer);
    exportBrewToCsv(&browser, records[1], [&] { done = true; });

    ASSERT_GE(script.shown().size(), 1u);
    const ShownMessage& q = script.shown()[0];
    EXPECT_EQ(q.title, "Coopers Real Ale 1.7kg");
    EXPECT_EQ(q.text, kExportQuestion);
    EXPECT_EQ(q.icon, MessageIcon::Question);
    EXPECT_EQ(q.buttons, (std::vector<std::string>{"&Print", "&Skip Print", "&Cancel"}));
    EXPECT_EQ(q.defaultButton, 1);

    if (c.printed) {
      EXPECT_EQ(printing.captions, std::vector<QString>{"Choose Printer"});
      ASSERT_TRUE(waitFor([&] { return preview() != nullptr; }));
      EXPECT_FALSE(QFile::exists(csv::kExportFileName));  // the key comes first
      preview()->finish();
    }
    if (c.exported) {
      ASSERT_TRUE(waitFor([&] { return findWindow(ViewCSVFile::kProcedure) != nullptr; }));
      // While the viewer is open, the global holds the exported brew's record number, and the file
      // begins with that number, the batch number and the quoted kit.
      EXPECT_EQ(globals().csvSingleBrew, records[1].recordNumber);
      EXPECT_TRUE(fileBytes(csv::kExportFileName).startsWith("2,12,\"Coopers Real Ale 1.7kg\""));
      EXPECT_FALSE(button->isEnabled());
      // Answer 2 (No) is queued for the viewer's close question, so Close shuts the viewer without
      // saving.
      script.answer(2);
      static_cast<ViewCSVFile*>(findWindow(ViewCSVFile::kProcedure))->closeButton()->click();
      settle();
    } else {
      // Only Cancel leads here: the question is followed by the abort notice and no file is
      // written.
      ASSERT_EQ(script.shown().size(), 2u);
      EXPECT_EQ(script.shown()[1].title, "Aborted by user...");
      EXPECT_EQ(script.shown()[1].text, "The CSV file has not been created");
      EXPECT_EQ(script.shown()[1].icon, MessageIcon::Information);
      EXPECT_FALSE(QFile::exists(csv::kExportFileName));
    }
    // Whatever the answer, the callback has run, the button is enabled again and the single-brew
    // global is back to 0.
    EXPECT_TRUE(done);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(globals().csvSingleBrew, 0);
  }
}

}  // namespace
}  // namespace vm::test
