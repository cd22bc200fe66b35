// Writes every brew list of a small brew table into a PDF and takes
// pictures of the range window and the progress window, for a person to
// compare with the designed layout.  Run under xvfb-run in an empty folder:
//   reports_screenshots <output folder>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include "platform/report/ReportPainter.h"
#include "reports/BrewListReport.h"
#include "reports/ReportProgress.h"
#include "reports/Win_PrintFromToRange.h"
#include "store/Globals.h"

#define ASSERT_EQ(a, b) (void)(a)
#include "tests/reports/BrewFixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? argv[1] : ".";
  QDir().mkpath(out);
  vm::test::referenceSettings();
  vm::test::writeBrews(vm::test::fixtureBrews());
  for (const vm::BrewListMember* m : vm::brewListMembers()) {
    vm::BrewListReport run(*m);
    auto doc = run.runToEnd();
    if (doc) vm::report::savePdf(out + "/" + m->procedure + ".pdf", *doc, {});
  }
  auto grab = [&](QWidget* w, const QString& name) {
    w->show();
    w->raise();
    for (int i = 0; i < 20; ++i) app.processEvents();
    w->grab().save(out + "/" + name + ".png");
  };
  auto* range = new vm::Win_PrintFromToRange;
  vm::startWindow(range);
  grab(range, "Win_PrintFromToRange");
  auto* progress = new vm::ReportProgress("Rpt_BrewsByBatchNo");
  vm::startWindow(progress);
  progress->setPercent(42);
  grab(progress, "Progress");
  return 0;
}
