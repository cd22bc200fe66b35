// Saves a picture of each tab of the brew form, metric and imperial, for
// people to look at:
//   xvfb-run -a -s "-screen 0 1280x1024x24" brewform_screenshots [folder]
//   QT_FONT_DPI=144 xvfb-run ... brewform_screenshots [folder] _150
// writes brewform_<units>_tab<n><suffix>.png into the folder (default /tmp).
// The form is opened in a temporary folder on a brew with every field set.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

#include "brews/UpdateBrews.h"
#include "platform/MessageBox.h"
#include "store/Globals.h"
#include "store/Tables.h"

namespace {

// Runs the event loop five times, so events posted while earlier ones are handled (layout,
// repaint, window activation) have run before a picture is taken.
void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Every tab's fields are filled in. Dates hang off today, so the age shown is the same on any run:
// down 40 days ago, bottled 30 days ago, minimum use 10 days ago (bottled + 20) and maximum use
// 156 days ahead (bottled + 186).
vm::BrewRecord sampleBrew() {
  using vm::Decimal;
  vm::BrewRecord r;
  r.batchNumber = 12;
  r.brewKit = "Coopers Real Ale 1.7kg";
  r.brewBatchName = "Winter warmer";
  r.brewSugarType = "Dextrose / malt blend";
  r.brewSugarKg = Decimal(1);
  r.waterVolumeLtr = Decimal(23);
  r.yeast = "Safale S-04 English ale";
  r.dateDown = vm::today() - 40;
  r.originalGravity = 1046;
  r.spareField1 = "21";
  r.stockOnHand = "1";
  r.additive1 = "25g Fuggles dry hopped day 4";
  r.additive2 = "500g light dry malt";
  r.primerSugarType = "Carbonation drops";
  r.primerSugarKg = Decimal::fromUnits(18, 2);
  r.brewTemp = 20;
  r.dateBottled = vm::today() - 30;
  r.finalGravity = 1010;
  r.spareField2 = "20";
  r.brewPeriod = 10;
  r.brewPeriod2 = 14;
  r.minUse = r.dateBottled + 20;
  r.maxUse = r.dateBottled + 186;
  r.estimatedAlc = Decimal::fromUnits(530, 2);
  r.appearance = 6;
  r.aroma = 4;
  r.taste = 30;
  r.overall = 40;
  r.spareField4 = "3 months";
  r.brewCost = Decimal::fromUnits(2804, 2);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  // The temporary folder becomes the working folder before the table is opened, so the store's
  // files are made there; QTemporaryDir removes the folder when main returns.
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  // Kept alive for the whole run, so any message box the form raises is answered by the script
  // instead of waiting for a person.
  vm::MessageScript quiet;
  QMdiArea area;
  area.resize(1200, 900);
  area.show();
  vm::setMdiArea(&area);
  // The form is run from a started window in the MDI area, as the browser runs it.
  auto* caller = new vm::Window("Screenshots");
  vm::startWindow(caller);
  settle();

  vm::BrewTable table;
  table.open();
  vm::BrewRecord brew = sampleBrew();
  // Insert fills in the record number, so the forms below open on the stored brew.
  table.insert(brew);

  bool ok = true;
  // 1 gives the metric pictures and 0 the imperial ones; the one value sets the units, temperature
  // and alcohol settings together, before each form is made.
  for (int units : {1, 0}) {
    vm::globals().unitsPrompt = static_cast<std::uint8_t>(units);
    vm::globals().tempPrompt = static_cast<std::uint8_t>(units);
    vm::globals().alcBasedOn = static_cast<std::uint8_t>(units);
    auto* form = new vm::UpdateBrews(vm::Request::Change, brew);
    // No callback: nothing waits for the form's answer.
    form->run(caller, nullptr);
    settle();
    form->activateWindow();
    settle();
    for (int tab = 0; tab < form->tabs()->count(); ++tab) {
      form->tabs()->setCurrentIndex(tab);
      settle();
      // For example, units 1, tab index 0 and suffix "_150" give brewform_metric_tab1_150.png.
      const QString file = QDir(folder).filePath(QString("brewform_%1_tab%2%3.png")
                                                     .arg(units ? "metric" : "imperial")
                                                     .arg(tab + 1)
                                                     .arg(suffix));
      const bool saved = form->grab().save(file);
      std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
      // ok stays true only if every save worked; one failed save makes main return 1.
      ok &= saved;
    }
    form->finish();
    settle();
  }
  // Windows are closed and the MDI area is unset before the area on the stack is destroyed.
  vm::closeAllWindows();
  settle();
  vm::setMdiArea(nullptr);
  return ok ? 0 : 1;
}
