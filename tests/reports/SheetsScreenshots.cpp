// Writes every single-brew sheet, the blank sheets, the notes reports and
// twelve labels of each kind into PDFs, and takes pictures of both label
// windows, for a person to compare with the designed layouts.  Run under
// xvfb-run in an empty folder:
//   sheets_screenshots <output folder>
#include <QApplication>
#include <QDir>

#include <memory>

#include "platform/report/ReportPainter.h"
#include "reports/BottleLabelReport.h"
#include "reports/NotesOnlyReport.h"
#include "reports/Rpt_BrewingRecordSheet.h"
#include "reports/Rpt_SingleSelectedBrewOnly.h"
#include "reports/Rpt_TastingScoreSheet.h"
#include "reports/Rpt_TastingScoreSheetNoBrew.h"
#include "reports/Win_CreateOwnLabels.h"
#include "reports/Win_CreateStandardLabels.h"
#include "store/Globals.h"

// The fixture header is built here without gtest: any ASSERT_EQ in it evaluates only its first
// argument and checks nothing.
#define ASSERT_EQ(a, b) (void)(a)
#include "tests/reports/BrewFixture.h"

int main(int argc, char** argv) {
  using namespace vm;
  QApplication app(argc, argv);
  const QString out = argc > 1 ? argv[1] : ".";
  QDir().mkpath(out);
  test::referenceSettings();

  BrewRecord full = test::brew(12, "Coopers Real Ale", "Harvest Ale", "4.95", 41, "27.40", "1");
  full.waterVolumeLtr = *Decimal::parse("23");
  full.brewSugarType = "Dextrose";
  full.primerSugarType = "Carbonation drops";
  full.additive1 = "Cascade hops 25g";
  full.additive2 = "Irish moss";
  full.additive5 = "Oak chips";
  full.spareField1 = "20";
  full.spareField2 = "18.5";
  full.spareField4 = "3 months";
  full.appearance = 6;
  full.aroma = 7;
  full.taste = 28;
  // Two fonts plus bold and italic runs in the brief note exercise font and style changes in the
  // rendered PDF.
  full.notes =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
      "Clear and {\\b bright}, a {\\i fine} head.\\par}";
  std::string diary = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\fs22 ";
  // Appends a bold day heading and one sentence per pass until the detailed note reaches 17,800
  // bytes, which is long enough to run the notes over several pages.
  for (int i = 1; diary.size() < 17800; ++i)
    diary += "{\\b Day " + std::to_string(i) +
             ":} gravity steady, airlock bubbling every few seconds, a clean smell.\\par ";
  diary += "}";
  full.notesBig = diary;
  // A copy with batch 13, no batch name and no notes, so the sheets also show their kit-headed,
  // notes-empty form.
  BrewRecord plain = full;
  plain.batchNumber = 13;
  plain.brewBatchName = "";
  plain.notes = plain.notesBig = "";
  test::writeBrews({full, plain});
  // Read back in record-key order so that the reports get stored copies carrying record numbers.
  // brews[0] and brews[1] then stand for the full and the plain brew.
  BrewTable t;
  t.open();
  std::vector<BrewRecord> brews;
  t.firstPage(View{brew::kKeyRecord, {}}, 10, brews);
  t.close();

  // Sheets that print the age clear it when they end (SingleBrewSheets checks this), so it is set
  // again before each one.
  globals().ageString = "2 months, 1 week";
  auto save = [&](ReportRun& run, const char* name) {
    auto doc = run.runToEnd();
    if (doc) report::savePdf(out + "/" + name + ".pdf", *doc, {});
  };
  {
    SingleSelectedBrewOnly r(brews[0], true);
    save(r, "Rpt_SingleSelectedBrewOnly");
  }
  globals().ageString = "2 months, 1 week";
  {
    // Setting all three to 0 gives imperial units, Fahrenheit and alcohol by weight.
    // referenceSettings puts them back for the sheets that follow.
    globals().unitsPrompt = globals().tempPrompt = globals().alcBasedOn = 0;
    SingleSelectedBrewOnly r(brews[1], true);
    save(r, "Rpt_SingleSelectedBrewOnly_plain_imperial");
    test::referenceSettings();
  }
  globals().ageString = "2 months, 1 week";
  {
    TastingScoreSheet r(brews[0]);
    save(r, "Rpt_TastingScoreSheet");
  }
  {
    TastingScoreSheetNoBrew r;
    save(r, "Rpt_TastingScoreSheetNoBrew");
  }
  {
    BrewingRecordSheet r;
    save(r, "Rpt_BrewingRecordSheet");
  }
  globals().ageString = "2 months, 1 week";
  {
    NotesOnlyReport r(brews[0], true);
    save(r, "Rpt_DetailedNotesONLY");
  }
  globals().ageString = "2 months, 1 week";
  {
    NotesOnlyReport r(brews[0], false);
    save(r, "Rpt_BriefNotesONLY");
  }
  Globals& g = globals();
  g.getKitName = brews[0].brewKit;
  g.getBatchName = brews[0].brewBatchName;
  g.getBatchNumber = brews[0].batchNumber;
  // Twelve labels fill one page of eight and four more on a second page.
  g.howManyLabels = 12;
  // With 0 the standard label names the batch rather than the kit.
  g.labelUseKit = 0;
  {
    BottleLabelReport r(BottleLabelReport::Kind::Standard, brews[0]);
    save(r, "Rpt_BottleLabStandard_12");
  }
  // The own-design label takes its header, body and five comment lines from these globals.
  g.labelHeader = "Black Stump Bitter";
  g.labelBody = "A Home Brewed Beer";
  g.commentLine = {"These five lines will default to the 'Other",
                   "Brew Ingredients'. Using the fields here you",
                   "can Edit, Change or Clear this information ",
                   "without affecting the ingredients on file.", "Designed for the A4 paper size."};
  {
    BottleLabelReport r(BottleLabelReport::Kind::OwnDesign, brews[0]);
    save(r, "Rpt_BottleLabCreate_12");
  }

  // Twenty event passes let the window lay out and paint before it is grabbed to a PNG named after
  // it.
  auto grab = [&](QWidget* w, const QString& name) {
    w->show();
    w->raise();
    for (int i = 0; i < 20; ++i) app.processEvents();
    w->grab().save(out + "/" + name + ".png");
  };
  auto* standard = new Win_CreateStandardLabels(brews[0]);
  startWindow(standard);
  standard->useBatch();
  grab(standard, "Win_CreateStandardLabels");
  auto* own = new Win_CreateOwnLabels(brews[0]);
  startWindow(own);
  grab(own, "Win_CreateOwnLabels");
  return 0;
}
