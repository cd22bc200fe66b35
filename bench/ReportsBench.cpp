// The brew lists at scale: a list of 10,000 brews laid out and its first
// preview page painted, and a list of 100,000 brews run through the report
// run with its progress window and timer slices (time, longest slice, peak
// memory, size of the page list).  Run by hand on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bin/reports_bench
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <vector>

#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "reports/BrewListReport.h"
#include "store/Globals.h"

namespace {

using namespace vm;

// Inserts brews numbered from `from` to `to` inclusive, opening and closing the table on each
// call; fields vary with small remainders of the number so the list has mixed rows.
void addBrews(int from, int to) {
  BrewTable t;
  t.open();
  std::vector<BrewRecord> batch;
  const char* kits[] = {"Coopers Lager", "Brewferm Pale", "Wheat Beer", "Apfelwein", "Stout"};
  for (int i = from; i <= to; ++i) {
    BrewRecord r;
    // The batch number is 16 bits wide, so brews above 32000 get batch number 0.
    r.batchNumber = static_cast<std::int16_t>(i <= 32000 ? i : 0);
    r.brewKit = kits[i % 5];
    // Only brews whose number is a multiple of 3 get a batch name; the rest stay blank.
    r.brewBatchName = i % 3 ? "" : "Batch " + std::to_string(i);
    r.yeast = "Kit yeast";
    r.brewSugarKg = Decimal::fromUnits(100 + i % 50, 2);
    r.primerSugarKg = Decimal::fromUnits(15, 2);
    r.dateDown = 80000 + i % 9000;
    r.dateBottled = r.dateDown + 14;
    r.brewPeriod = 14;
    r.brewPeriod2 = 21;
    r.brewTemp = 20;
    r.originalGravity = static_cast<std::int16_t>(1040 + i % 20);
    r.finalGravity = 1008;
    r.minUse = r.dateBottled + 28;
    r.maxUse = r.dateBottled + 365;
    r.estimatedAlc = Decimal::fromUnits(400 + i % 200, 2);
    r.overall = static_cast<std::int16_t>(i % 51);
    // Every fifth brew (number a multiple of 5) has no cost.
    r.brewCost = Decimal::fromUnits(i % 5 ? 1500 + i % 1000 : 0, 2);
    r.stockOnHand = i % 7 ? "0" : "1";
    batch.push_back(std::move(r));
    // Flushes at 5000 records and at the last brew, so each insertAll call gets at most 5000
    // records and none are left unwritten.
    if (batch.size() == 5000 || i == to) {
      t.insertAll(batch);
      batch.clear();
    }
  }
  t.close();
}

// ru_maxrss is the process's peak resident size so far (kilobytes on Linux), so it never falls;
// the figure taken before the run is that earlier peak, not current use.
long peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  // Must happen before QApplication is built, since the platform is chosen then; an explicit
  // QT_QPA_PLATFORM is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The working directory moves into a temporary directory that is removed when `dir` is destroyed
  // at the end of main.
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  globals().unitsPrompt = globals().tempPrompt = globals().alcBasedOn = 1;
  globals().thisDay = 81000;

  addBrews(1, 10000);
  {
    BrewListReport run(*brewListMember("Rpt_BrewsByRecordNo"));
    QElapsedTimer clock;
    clock.start();
    auto doc = run.runToEnd();
    const qint64 layoutMs = clock.elapsed();
    // The preview's first page at 100 %: A4 at the screen's resolution.
    QImage page(794, 1123, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    clock.restart();
    {
      QPainter p(&page);
      // 96 / 25.4 is pixels per millimetre at 96 dpi (about 3.78), which turns A4's 210 by 297 mm
      // into the 794 by 1123 image.
      report::paintPage(p, *doc, 0, 96 / 25.4);
    }
    const qint64 paintMs = clock.elapsed();
    std::printf("10,000 brews: %d pages, %zu items laid out in %lld ms; first page painted in %lld ms\n",
                doc->pageCount(), doc->itemCount(), static_cast<long long>(layoutMs),
                static_cast<long long>(paintMs));
    // The real preview window opening on the same pages.
    clock.restart();
    // The pages are moved into the preview, so `doc` is not used after this.
    auto* preview = new report::ReportPreview(std::move(*doc), {});
    preview->showPreview();
    app.processEvents();
    std::printf("10,000 brews: preview window open and painted in %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    preview->finish();
    app.processEvents();
  }

  // Brings the table to 100,000 brews, adding to the 10,000 already there.
  addBrews(10001, 100000);
  const long before = peakKb();
  QElapsedTimer clock;
  clock.start();
  auto* run = new BrewListReport(*brewListMember("Rpt_BrewsByRecordNo"));
  ReportRun::start(run);
  (void)QTest::qWaitFor([&] { return run->preview() != nullptr; }, 600000);
  const qint64 totalMs = clock.elapsed();
  const auto& pages = run->preview()->pages();
  std::printf(
      "100,000 brews: %lld printed, %d pages, %zu items, %zu distinct texts in %lld ms "
      "(to the open preview); longest slice %lld ms; peak memory %ld MB (%ld MB before the run)\n",
      static_cast<long long>(run->recordsPrinted()), pages.pageCount(), pages.itemCount(),
      pages.textCount(), static_cast<long long>(totalMs),
      static_cast<long long>(run->longestSlice()), peakKb() / 1024, before / 1024);
  run->preview()->finish();
  app.processEvents();
  return 0;
}
