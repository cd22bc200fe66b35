// Screenshots of the brew browser on every tab, with a full brew in the
// details pane, and of both notes viewers, for a person to look at: run
// under a real display (xvfb-run) and find the pictures in /tmp
// (brews_tab1.png .. brews_tab6.png, brews_stock.png, brews_tall.png,
// brews_viewer_brief.png, brews_viewer_detailed.png).  Not a test; ctest
// does not run it.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "base/Date.h"
#include "brews/BrowseBrews.h"
#include "brews/Win_ViewBriefNotes.h"
#include "brews/Win_ViewDetailedNotes.h"
#include "platform/Window.h"
#include "store/Globals.h"
#include "store/Tables.h"

namespace {
// Twenty passes let events posted while earlier events are handled also run, so layouts and paints
// are finished before the next step or grab.
void settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  // Files made with relative paths from here on land in the temporary directory, which
  // QTemporaryDir removes when dir goes at the end of main.
  QDir::setCurrent(dir.path());
  vm::globals().openAtStockOnly = 1;
  vm::globals().unitsPrompt = 1;
  vm::globals().tempPrompt = 1;
  vm::globals().alcBasedOn = 1;
  {
    // The table lives in its own block, so it is destroyed at the closing brace, before the main
    // window and browser are made.
    vm::BrewTable t;
    t.open();
    const char* kits[] = {"Coopers Lager 1.7kg", "Coopers Real Ale 1.7kg",
                          "Muntons Gold Smugglers Ale 3kg", "Youngs Harvest Pilsner 40 pints",
                          "Brewferm Abbey 9 litres", "Geordie Scottish Export",
                          "Festival Razorback IPA", "St Peters Ruby Red Ale"};
    const vm::DayNumber today = vm::today();
    // The 24 batches cycle through the 8 kits three times, and go down 15 days apart from 400 days
    // ago: batch 1 at today - 400, batch 24 at today - 400 + 23 * 15 = today - 55.
    for (int i = 0; i < 24; ++i) {
      vm::BrewRecord r;
      r.batchNumber = static_cast<std::int16_t>(i + 1);
      r.brewKit = kits[i % 8];
      r.dateDown = today - 400 + i * 15;
      r.dateBottled = r.dateDown + 10;
      r.minUse = r.dateBottled + 20;
      r.maxUse = r.dateBottled + 186;
      r.brewPeriod = 10;
      r.brewPeriod2 = 14;
      // Every third batch (1, 4, ..., 22, eight in all) gets "0" and the other sixteen get "1", so
      // the in-stock shot differs from the all-brews one.
      r.stockOnHand = i % 3 == 0 ? "0" : "1";
      // Batches 1, 5, 9, ... get 0; the rest get 20 + i, so batch 2 gets 21.
      r.overall = static_cast<std::int16_t>(i % 4 == 0 ? 0 : 20 + i);
      r.spareByte1 = i % 5 == 0 ? 1 : 0;
      r.originalGravity = static_cast<std::int16_t>(1040 + i);
      r.finalGravity = 1008;
      r.spareField1 = "20";
      r.spareField2 = "18";
      r.spareField4 = "3 months";
      r.brewSugarKg = *vm::Decimal::parse("1.0");
      r.estimatedAlc = *vm::Decimal::parse("4.6");
      r.brewCost = *vm::Decimal::parse("24.95");
      // Only the last batch, number 24, gets a batch name and both RTF notes, one short and one
      // longer with a colour table.
      if (i == 23) {
        r.brewBatchName = "Summer Party Ale";
        r.notes =
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Pitched at 21 C, {\\b lively} "
            "after a day.\\par Dry hopped with Cascade.\\par}";
        r.notesBig =
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red160\\green0\\blue0;}\\f0\\fs20 "
            "{\\b Brew day}\\par Water treated, kit warmed in hot water for 10 minutes.\\par "
            "{\\cf1 Tasting}\\par Clear, good head, slight fruitiness.\\par}";
      }
      t.insert(r);
    }
  }
  QMainWindow frame;
  auto* area = new QMdiArea;
  frame.setCentralWidget(area);
  frame.resize(1100, 900);
  frame.show();
  vm::setMdiArea(area);
  settle();

  vm::BrowseBrews* b = vm::BrowseBrews::start();
  b->subWindow()->move(10, 10);
  settle();
  // Tab indexes 0 to 5 are saved as brews_tab1 to brews_tab6, each after a settle so the grab
  // shows the new tab painted.
  for (int tab = 0; tab < 6; ++tab) {
    b->setCurrentTab(tab);
    settle();
    b->subWindow()->grab().save(QString("/tmp/brews_tab%1.png").arg(tab + 1));
  }
  b->setCurrentTab(0);
  // This shot is taken on the first tab.
  b->inStockOption()->click();
  settle();
  b->subWindow()->grab().save("/tmp/brews_stock.png");
  // All brews are shown again before the window is made 250 pixels taller for the tall shot.
  b->allBrewsOption()->click();
  b->subWindow()->resize(b->subWindow()->width(), b->subWindow()->height() + 250);
  settle();
  b->subWindow()->grab().save("/tmp/brews_tall.png");

  b->briefViewButton()->click();
  b->detailedViewButton()->click();
  settle();
  // The clicks give no pointer back, so the viewers are found among the open windows by their
  // procedure constants.
  for (vm::Window* w : vm::openWindows()) {
    if (w->procedure() == vm::Win_ViewBriefNotes::kProcedure)
      w->subWindow()->grab().save("/tmp/brews_viewer_brief.png");
    if (w->procedure() == vm::Win_ViewDetailedNotes::kProcedure)
      w->subWindow()->grab().save("/tmp/brews_viewer_detailed.png");
  }
  // All windows are closed and their events run while the application still exists.
  vm::closeAllWindows();
  settle();
  return 0;
}
