// Writes every brew list of a small brew table into a PDF and takes
// pictures of the range window and the progress window, for a person to
// compare with the designed layout.  Run under xvfb-run in an empty folder:
//   reports_screenshots <output folder>
// With --print it instead previews Rpt_BrewsByBatchNo and presses Print,
// leaving the "Choose Printer" dialog to whoever drives the screen (the
// print-queue check in scripts/), and ends once the dialog is answered.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "platform/Printing.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "reports/BrewListReport.h"
#include "reports/ReportProgress.h"
#include "reports/Win_PrintFromToRange.h"
#include "store/Globals.h"

#define ASSERT_EQ(a, b) (void)(a)
#include "tests/reports/BrewFixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? argv[1] : ".";
  vm::test::referenceSettings();
  vm::test::writeBrews(vm::test::fixtureBrews());
  if (out == "--print") {
    vm::BrewListReport run(*vm::brewListMember("Rpt_BrewsByBatchNo"));
    auto* preview = new vm::report::ReportPreview(*run.runToEnd(), {});
    preview->showPreview();
    QTimer::singleShot(500, preview, [&] {
      preview->print();
      // print() returns at once; the dialog's answer prints or not.
      QTimer::singleShot(1000, [&] {
        auto waitForDialog = new QTimer(&app);
        QObject::connect(waitForDialog, &QTimer::timeout, [&] {
          if (QApplication::activeModalWidget()) return;
          std::printf("sheets sent: %d\n", preview->sheetsSent());
          app.quit();
        });
        waitForDialog->start(200);
      });
    });
    return app.exec();
  }
  QDir().mkpath(out);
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
