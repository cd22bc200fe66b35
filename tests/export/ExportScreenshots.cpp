// Pictures of the export's windows for a person to look at: the progress
// window part-way, the viewer after an all-brews and after a one-brew
// export, its find, go-to-line and print dialogs, and the printed key as a
// PDF.  Run under xvfb-run in an empty folder:
//   export_screenshots <output folder>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "export/MakeCSV.h"
#include "export/Rpt_CSV_BrewFile.h"
#include "export/ViewCSVFile.h"
#include "platform/MessageBox.h"
#include "platform/TextFileViewer.h"
#include "platform/report/ReportPainter.h"
#include "store/Globals.h"
#include "store/Tables.h"

using namespace vm;

// Writes PNG pictures and a PDF into the folder named by the first argument, or the current folder
// when none is given.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = QDir(argc > 1 ? argv[1] : ".").absolutePath();
  QDir().mkpath(out);
  MessageScript script;
  // Twenty queued "No" answers cover the save prompts that closing the viewers can raise.
  for (int i = 0; i < 20; ++i) script.answer(2);

  BrewTable t;
  t.open();
  std::vector<BrewRecord> brews;
  const char* kits[] = {"Coopers Real Ale 1.7kg", "Muntons \"Gold\" Bitter, 3kg",
                        "Own recipe - Oatmeal Stout"};
  // Six hundred brews give the export many slices, so the progress window can be caught part-way;
  // the kit names cycle through three, one with quotes and a comma.
  for (int i = 0; i < 600; ++i) {
    BrewRecord& b = brews.emplace_back();
    b.brewKit = kits[i % 3];
    b.brewBatchName = "Batch " + std::to_string(i + 1);
    b.yeast = "Safale S-04";
    b.brewSugarType = "Brewing sugar";
    b.brewSugarKg = Decimal::fromUnits(100 + i % 50, 2);
    b.waterVolumeLtr = Decimal(23);
    // Dates down are nine days apart; bottling, earliest and latest use follow at fixed offsets
    // from each.
    b.dateDown = dayNumber(2020, 1, 1) + i * 9;
    b.dateBottled = b.dateDown + 10;
    b.minUse = b.dateBottled + 28;
    b.maxUse = b.dateBottled + 365;
    b.originalGravity = 1046;
    b.finalGravity = 1010;
    b.estimatedAlc = Decimal::fromUnits(472, 2);
    // Only every fourth brew, where i is a multiple of 4, is marked in stock.
    b.stockOnHand = i % 4 ? "0" : "1";
    b.brewCost = Decimal::fromUnits(2599, 2);
    b.overall = 40;
  }
  t.insertAll(brews);
  std::vector<BrewRecord> first;
  // The first two records in record order are kept; the second one's record number drives the
  // one-brew export and the key.
  t.firstPage(View{brew::kKeyRecord}, 2, first);
  t.close();

  QMdiArea area;
  area.resize(1000, 720);
  area.show();
  setMdiArea(&area);
  auto settle = [&] {
    for (int i = 0; i < 30; ++i) app.processEvents();
  };
  auto shoot = [&](QWidget* w, const QString& name) {
    settle();
    w->grab().save(out + "/" + name + ".png");
  };

  // The progress window part-way.
  MakeCSV* progress = MakeCSV::startAllBrews();
  // A budget of 0 makes each slice a single read of brews, so the bar moves in visible steps.
  progress->setSliceBudget(0);
  startWindow(progress);
  // Turns the event loop at most 200 times, stopping once the bar has left 0.
  for (int i = 0; i < 200 && progress->progressBar()->value() == 0; ++i) app.processEvents();
  progress->cancelButton()->setFocus();
  // The whole area is grabbed rather than the progress widget alone.
  area.grab().save(out + "/MakeCSV.png");
  while (findWindow(MakeCSV::kProcedure)) app.processEvents();
  // Run the whole export again for the viewer.
  if (Window* v = findWindow(ViewCSVFile::kProcedure)) v->finish();
  settle();
  // The second run keeps the default slice budget and runs to the viewer.
  startWindow(MakeCSV::startAllBrews());
  while (!findWindow(ViewCSVFile::kProcedure)) app.processEvents();
  auto* viewer = static_cast<ViewCSVFile*>(findWindow(ViewCSVFile::kProcedure));
  // Widened so more of each exported line shows in the picture.
  viewer->subWindow()->resize(900, 500);
  viewer->list()->setCurrentRow(3);
  shoot(&area, "ViewCSVFile_all");
  viewer->list()->openFind();
  shoot(viewer->list()->findDialog(), "Find");
  viewer->list()->findDialog()->close();
  viewer->list()->openGoto();
  shoot(viewer->list()->gotoDialog(), "Goto");
  viewer->list()->gotoDialog()->close();
  viewer->list()->openPrintOptions();
  shoot(viewer->list()->printDialog(), "PrintOptions");
  viewer->list()->printDialog()->close();
  // The menu is popped up at a point inside the list, converted to screen coordinates.
  viewer->list()->contextMenu()->popup(viewer->list()->mapToGlobal(QPoint(40, 40)));
  settle();
  viewer->list()->contextMenu()->grab().save(out + "/ContextMenu.png");
  viewer->list()->contextMenu()->hide();
  viewer->finish();
  settle();

  // One brew: the second.
  globals().csvSingleBrew = first.at(1).recordNumber;
  QWidget browser;
  // The one-brew export takes its record from globals().csvSingleBrew; a bare widget stands in as
  // the browser.
  MakeCSV::openOneBrew(&browser);
  while (!findWindow(ViewCSVFile::kProcedure)) app.processEvents();
  auto* one = static_cast<ViewCSVFile*>(findWindow(ViewCSVFile::kProcedure));
  shoot(one, "ViewCSVFile_one");
  one->finish();
  settle();

  // The key to the columns.
  Rpt_CSV_BrewFile key(first.at(1).recordNumber);
  // The PDF is written only when the report run returns a document.
  if (auto doc = key.runToEnd()) report::savePdf(out + "/Rpt_CSV_BrewFile.pdf", *doc, {});
  return 0;
}
