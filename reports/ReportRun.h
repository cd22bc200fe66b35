// The report run every report shares: open the tables (a table that cannot
// be opened ends the report after its "File Access Error"), show the
// "Progress..." window under the report's procedure name, work out the
// values that depend on the settings only, read the records of the report's
// key and subset in timer slices (so the window keeps answering: a tick
// prints as many records as fit in a few tens of milliseconds), then open
// the preview; "No Records" when nothing passed, Cancel stops everything
// with nothing shown or printed.  Closing the preview closes the progress
// window (its position is written back) and the tables.
//
// A report subclasses ReportRun, builds its bands on the writer in
// prepare() and prints them from printNext().  Started from the frame a run
// is independent; started from a window it blocks that window until its
// preview closes.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/report/ReportPreview.h"
#include "platform/report/ReportWriter.h"

class QTimer;

namespace vm {

class ReportProgress;

class ReportRun : public QObject {
  Q_OBJECT
 public:
  enum class Outcome { Running, NoTable, NoRecords, Cancelled, Previewed };

  explicit ReportRun(std::string procedure);
  ~ReportRun() override;

  const std::string& procedure() const { return procedure_; }

  // Starts the run; it deletes itself when it has ended.  `caller` (a
  // window, or nullptr for the frame) stays disabled until the preview
  // closes or the run ends without one.
  static ReportRun* start(ReportRun* run, QWidget* caller = nullptr);

  // All the steps without windows or timers (tests, benchmarks): the pages,
  // or nothing when the table could not be opened or no record passed.  The
  // report's own end step (recordsEnded) runs too, messages and all.
  std::optional<report::Document> runToEnd(Outcome* outcome = nullptr);

  Outcome outcome() const { return outcome_; }
  ReportProgress* progressWindow() const;
  report::ReportPreview* preview() const { return preview_; }
  std::int64_t recordsPrinted() const { return printed_; }
  int percent() const;
  // The longest timer slice so far, in milliseconds.
  qint64 longestSlice() const { return longestSlice_; }
  // Presses Cancel.
  void cancel();

  // How long one tick keeps reading before it gives the window back.
  static constexpr int kTickMs = 100;
  static constexpr int kSliceBudgetMs = 30;

 signals:
  void ended(vm::ReportRun::Outcome outcome);

 protected:
  // Opens the tables; false when one could not be opened (the store has
  // shown its message).
  virtual bool openTables() = 0;
  virtual void closeTables() = 0;
  // When the progress window opens: values from the settings, the layout.
  virtual void prepare() = 0;
  // How many records the subset holds, for the bar (0: unknown).
  virtual std::int64_t expectedRecords() { return 0; }
  // Reads the next record of the subset and prints it; false at the end.
  virtual bool printNext() = 0;
  // After the last record, or after Cancel, before the preview opens (or
  // after "No Records" has been said): a report that closes its list with a
  // band of totals prints it here.  The pages printed here never count as
  // records, so they do not stand in for an empty subset.
  virtual void recordsEnded(bool /*cancelled*/) {}
  virtual report::PreviewOptions previewOptions() const { return {}; }

  // The writer prepare() makes from the report's layout.
  void setPage(report::PageLayout layout);
  report::Writer& writer() { return *writer_; }

 private:
  void tick();
  void endRun(Outcome outcome);
  void openPreview();

  std::string procedure_;
  std::unique_ptr<report::Writer> writer_;
  QPointer<QWidget> caller_;
  QPointer<ReportProgress> progress_;
  QPointer<report::ReportPreview> preview_;
  QTimer* timer_ = nullptr;
  std::int64_t expected_ = 0;
  std::int64_t printed_ = 0;
  qint64 longestSlice_ = 0;
  bool tablesOpen_ = false;
  Outcome outcome_ = Outcome::Running;
};

}  // namespace vm
