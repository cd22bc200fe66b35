/*
 * Drives a report through its steps in one of two ways. start() runs it live: it disables the
 * caller, opens the tables, shows the progress window and prints records in timed slices from a
 * repeating timer until the preview opens. runToEnd() runs the same subclass hooks in one loop
 * with no windows: openTables, prepare, printNext until it returns false, recordsEnded, then
 * closeTables. outcome_ leaves Running for an end state, after which tick and cancel do nothing.
 * For a started run, endRun is the exit: it closes what is open, re-enables the caller, emits
 * ended and deletes the object.
 */
#include "reports/ReportRun.h"

#include <QElapsedTimer>
#include <QTimer>

#include "platform/MessageBox.h"
#include "reports/ReportProgress.h"
#include "store/StoreMessages.h"

namespace vm {

ReportRun::ReportRun(std::string procedure) : procedure_(std::move(procedure)) {}

ReportRun::~ReportRun() = default;

ReportProgress* ReportRun::progressWindow() const { return progress_; }

void ReportRun::setPage(report::PageLayout layout) {
  writer_ = std::make_unique<report::Writer>(std::move(layout));
}

int ReportRun::percent() const {
  if (outcome_ == Outcome::Previewed) return 100;
  if (expected_ <= 0) return 0;
  // Whole-number percent, capped at 100. For example, 45 of 180 records gives 4500 / 180 = 25.
  return static_cast<int>(std::min<std::int64_t>(100, printed_ * 100 / expected_));
}

std::optional<report::Document> ReportRun::runToEnd(Outcome* outcome) {
  auto done = [&](Outcome o) {
    outcome_ = o;
    if (outcome) *outcome = o;
  };
  if (!openTables()) {
    done(Outcome::NoTable);
    return std::nullopt;
  }
  prepare();
  while (printNext()) ++printed_;
  recordsEnded(false);
  closeTables();
  if (printed_ == 0) {
    done(Outcome::NoRecords);
    return std::nullopt;
  }
  done(Outcome::Previewed);
  return writer_->finish();
}

ReportRun* ReportRun::start(ReportRun* run, QWidget* caller) {
  run->caller_ = caller;
  if (caller) caller->setEnabled(false);
  // 1. The tables.
  if (!run->openTables()) {
    run->endRun(Outcome::NoTable);
    return nullptr;
  }
  // Set only after a successful open, so endRun closes the tables only when they were opened.
  run->tablesOpen_ = true;
  // 2. The progress window, at its stored position.
  run->progress_ = new ReportProgress(run->procedure_);
  run->progress_->centre();
  connect(run->progress_, &ReportProgress::cancelled, run, &ReportRun::cancel);
  startWindow(run->progress_);
  // 3. Values from the settings.
  run->prepare();
  run->expected_ = run->expectedRecords();
  run->progress_->setPercent(0);
  // 4. The records, a slice on each tick.
  run->timer_ = new QTimer(run);
  run->timer_->setInterval(kTickMs);
  connect(run->timer_, &QTimer::timeout, run, &ReportRun::tick);
  run->timer_->start();
  return run;
}

void ReportRun::tick() {
  // A tick queued before Cancel, or before the preview opened, finds the run no longer Running and
  // does nothing.
  if (outcome_ != Outcome::Running) return;
  QElapsedTimer clock;
  clock.start();
  bool more = true;
  while (clock.elapsed() < kSliceBudgetMs) {
    more = printNext();
    if (!more) break;
    ++printed_;
  }
  longestSlice_ = std::max(longestSlice_, clock.elapsed());
  if (progress_) progress_->setPercent(percent());
  if (more) return;
  timer_->stop();
  if (printed_ == 0) {
    message(noRecordsMessage(), progress_);
    recordsEnded(false);
    endRun(Outcome::NoRecords);
    return;
  }
  recordsEnded(false);
  openPreview();
}

void ReportRun::openPreview() {
  // 5. The preview; the progress window waits out of sight until it closes.
  outcome_ = Outcome::Previewed;
  if (progress_) {
    progress_->setPercent(100);
    progress_->host()->hide();
  }
  preview_ = new report::ReportPreview(writer_->finish(), previewOptions());
  connect(preview_, &Window::closed, this, [this] { endRun(Outcome::Previewed); });
  preview_->showPreview();
}

void ReportRun::cancel() {
  if (outcome_ != Outcome::Running) return;
  if (timer_) timer_->stop();
  recordsEnded(true);
  endRun(Outcome::Cancelled);
}

void ReportRun::endRun(Outcome outcome) {
  // 7. Close the progress window (its position is written) and the tables.
  outcome_ = outcome;
  if (timer_) timer_->stop();
  if (progress_ && !progress_->isClosing()) progress_->close();
  if (tablesOpen_) {
    closeTables();
    tablesOpen_ = false;
  }
  if (caller_) caller_->setEnabled(true);
  emit ended(outcome);
  // Deleted later rather than at once, as endRun is reached from a timer tick, the progress
  // window's Cancel or the preview's closed signal, all still running on this object.
  deleteLater();
}

}  // namespace vm
