// The report run with its windows: the progress window as designed, the
// slices, the preview at the end, Cancel, "No Records", a table that cannot
// be opened, the stored position, and the caller kept waiting.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "reports/BrewListReport.h"
#include "reports/ReportProgress.h"
#include "store/WindowStore.h"
#include "tests/platform/TempFolder.h"
#include "tests/reports/BrewFixture.h"

namespace vm {
namespace {

class RecordingStoreMessages : public StoreMessages {
 public:
  int show(const Message& m) override {
    titles.push_back(m.title);
    return 1;
  }
  std::vector<std::string> titles;
};

class ReportRunTest : public ::testing::Test {
 protected:
  void SetUp() override { test::referenceSettings(); }
  void TearDown() override { QApplication::processEvents(); }

  // Starts `procedure` and waits until it shows its preview or ends.
  ReportRun* startAndWait(const char* procedure, QWidget* caller, ReportRun::Outcome* outcome) {
    auto* run = new BrewListReport(*brewListMember(procedure));
    bool ended = false;
    QObject::connect(run, &ReportRun::ended, [&ended, outcome](ReportRun::Outcome o) {
      ended = true;
      *outcome = o;
    });
    if (!ReportRun::start(run, caller)) return nullptr;
    (void)QTest::qWaitFor([&] { return ended || run->preview() != nullptr; }, 5000);
    return ended ? nullptr : run;
  }

  test::TempFolder folder;
  MessageScript messages;
  PrintScript printing;
};

TEST_F(ReportRunTest, RunsToAPreviewAndEndsWhenItCloses) {
  test::writeBrews(test::fixtureBrews());
  QWidget caller;
  ReportRun::Outcome outcome = ReportRun::Outcome::Running;
  ReportRun* run = ReportRun::start(new BrewListReport(*brewListMember("Rpt_BrewsByBatchNo")),
                                    &caller);
  ASSERT_NE(run, nullptr);
  QObject::connect(run, &ReportRun::ended, [&](ReportRun::Outcome o) { outcome = o; });

  // The progress window as designed, before the first tick.
  ReportProgress* progress = run->progressWindow();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->windowTitle(), "Progress...");
  EXPECT_EQ(progress->procedure(), "Rpt_BrewsByBatchNo");
  const DialogUnits du = progress->units();
  EXPECT_EQ(progress->size(), du.toPixels(QSize(142, 59)));
  EXPECT_EQ(progress->bar()->geometry(), du.toPixels(QRect(15, 15, 111, 12)));
  EXPECT_EQ(progress->percentText()->geometry(), du.toPixels(QRect(0, 30, 141, 10)));
  EXPECT_EQ(progress->cancelButton()->geometry(), du.toPixels(QRect(45, 42, 50, 15)));
  EXPECT_EQ(progress->cancelButton()->text(), "Cancel");
  EXPECT_EQ(progress->bar()->maximum(), 100);
  EXPECT_FALSE(caller.isEnabled());

  ASSERT_TRUE(QTest::qWaitFor([&] { return run->preview() != nullptr; }, 5000));
  report::ReportPreview* preview = run->preview();
  EXPECT_EQ(run->recordsPrinted(), 6);
  EXPECT_EQ(progress->percentText()->text(), "100%");
  EXPECT_EQ(preview->zoom(), "100% Zoom");
  EXPECT_TRUE(preview->host()->isMaximized());
  EXPECT_EQ(preview->pages().pageCount(), 1);
  EXPECT_FALSE(caller.isEnabled());  // still waiting for the preview
  EXPECT_TRUE(printing.captions.empty());  // nothing printed without asking

  preview->finish();
  QApplication::processEvents();
  EXPECT_EQ(outcome, ReportRun::Outcome::Previewed);
  EXPECT_TRUE(caller.isEnabled());
  // The progress window wrote its position under the report's name.
  EXPECT_TRUE(fetchWindow("Rpt_BrewsByBatchNo").has_value());
}

TEST_F(ReportRunTest, CancelStopsWithoutAPreview) {
  test::writeBrews(test::fixtureBrews());
  QWidget caller;
  ReportRun::Outcome outcome = ReportRun::Outcome::Running;
  ReportRun* run = startBrewList("Rpt_BrewsByRecordNo", &caller);
  ASSERT_NE(run, nullptr);
  QObject::connect(run, &ReportRun::ended, [&](ReportRun::Outcome o) { outcome = o; });
  QPointer<ReportProgress> progress = run->progressWindow();
  QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(outcome, ReportRun::Outcome::Cancelled);
  EXPECT_TRUE(caller.isEnabled());
  QTest::qWait(250);  // the timer would have ticked by now
  for (Window* w : openWindows()) EXPECT_NE(w->procedure(), "ReportPreview");
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ReportRunTest, NoRecordsIsSaidAndNothingOpens) {
  test::writeBrews({test::brew(0, "Kit", "", "4", 0, "0", "0")});  // in no taste list
  ReportRun::Outcome outcome = ReportRun::Outcome::Running;
  EXPECT_EQ(startAndWait("Rpt_ByTasteScore", nullptr, &outcome), nullptr);
  EXPECT_EQ(outcome, ReportRun::Outcome::NoRecords);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "No Records");
  EXPECT_EQ(messages.shown()[0].text, "There are no records available to process.");
}

TEST_F(ReportRunTest, ATableThatCannotBeOpenedEndsTheReport) {
  {
    QFile f("BREWSV3.TPS");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a table of brews, and must be left as it is");
  }
  RecordingStoreMessages store;
  setStoreMessages(&store);
  ReportRun::Outcome outcome = ReportRun::Outcome::Running;
  EXPECT_EQ(startAndWait("Rpt_BrewsByBatchNo", nullptr, &outcome), nullptr);
  setStoreMessages(nullptr);
  EXPECT_EQ(outcome, ReportRun::Outcome::NoTable);
  EXPECT_EQ(store.titles, std::vector<std::string>{"File Access Error"});
  for (Window* w : openWindows()) EXPECT_NE(w->windowTitle(), "Progress...");
}

TEST_F(ReportRunTest, LongRunsPrintInSlicesAndTheWindowKeepsAnswering) {
  std::vector<BrewRecord> many;
  for (int i = 1; i <= 3000; ++i)
    many.push_back(test::brew(static_cast<std::int16_t>(i), "Kit", "", "4", 30, "10", "1"));
  test::writeBrews(many);
  ReportRun* run = startBrewList("Rpt_BrewsByBatchNo");
  ASSERT_NE(run, nullptr);
  std::vector<int> seen;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (run->progressWindow()) seen.push_back(run->percent());
  });
  watch.start(5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return run->preview() != nullptr; }, 20000));
  watch.stop();
  EXPECT_EQ(run->recordsPrinted(), 3000);
  // More than one tick, each a short one, and the percentage climbing.
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int p) { return p > 0 && p < 100; }), 0);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // A slice works for 30 ms; the bound leaves room for a loaded machine or a
  // sanitizer build, while one slice doing the whole run would still fail
  // the climbing percentage above.
  EXPECT_LT(run->longestSlice(), 250);
  run->preview()->finish();
}

}  // namespace
}  // namespace vm
