/*
 * Runs the brew export in a progress window. The constructor builds the controls and a
 * zero-interval timer. onOpened creates a CsvExportRun for GLO:CSVSINGLEBREW and starts it, and
 * each timer tick runs slice, which does one time-limited batch of work, shows progress and spots
 * the end or a failure. There are three endings, and ended_ lets only the first count: stop keeps
 * the file and opens ViewCSVFile, endWithoutFile abandons it and runs done at once, and canClose
 * keeps the file but opens no viewer. exportBrewToCsv is the browser's entry point; it chains the
 * optional key report, the export and done.
 */
#include "export/MakeCSV.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "export/CsvExportRun.h"
#include "export/Rpt_CSV_BrewFile.h"
#include "export/ViewCSVFile.h"
#include "platform/MessageBox.h"
#include "store/Fields.h"
#include "store/Globals.h"

namespace vm {

// When a MakeCSV window is already open it is raised, and nullptr tells the frame to start
// nothing; a new window is returned unopened for the frame to start.
MakeCSV* MakeCSV::startAllBrews() {
  if (bringToFront(kProcedure)) return nullptr;
  return new MakeCSV;
}

// Opening on caller keeps the browser blocked; done travels on to the viewer through stop, or is
// run by endWithoutFile or canClose.
void MakeCSV::openOneBrew(QWidget* caller, std::function<void()> done) {
  openWindow(new MakeCSV(caller, std::move(done)), caller);
}

MakeCSV::MakeCSV(QWidget* caller, std::function<void()> done)
    : Window(kProcedure), caller_(caller), done_(std::move(done)) {
  setWindowTitle(kTitle);
  setFont(programFont("MS Sans Serif", 8));
  setDesignSize(160, 66);
  setHelp("CSV export", "MakeCSV");

  status_ = new QLabel(this);
  status_->setObjectName("?Progress:UserString");
  status_->setAlignment(Qt::AlignCenter);
  place(status_, 8, 6, 144, 10);
  bar_ = new QProgressBar(this);
  bar_->setObjectName("?Progress:Thermometer");
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  place(bar_, 8, 18, 144, 10);
  percent_ = new QLabel("0% Completed", this);
  percent_->setObjectName("?Progress:PctText");
  percent_->setAlignment(Qt::AlignCenter);
  place(percent_, 8, 31, 144, 10);
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("?Progress:Cancel");
  place(cancel_, 55, 46, 50, 14);
  // Cancel ends through stop just like reaching the table's end, so the lines already written are
  // kept and the viewer opens.
  onAccepted(cancel_, [this] { stop(); });

  // Each turn of the event loop with nothing else to do runs one short
  // slice, so the export goes flat out while painting and Cancel still get
  // their turn between slices.
  timer_ = new QTimer(this);
  timer_->setInterval(0);
  connect(timer_, &QTimer::timeout, this, &MakeCSV::slice);
}

MakeCSV::~MakeCSV() = default;

void MakeCSV::onOpened() {
  // The mode is fixed once at open: any nonzero record number means one brew.
  single_ = globals().csvSingleBrew != 0;
  run_ = std::make_unique<csv::CsvExportRun>(globals().csvSingleBrew);
  switch (run_->start()) {
    case csv::CsvExportRun::Result::Ok:
      timer_->start();
      break;
    // An empty table still ends through stop, so finish and the viewer run as after a normal end.
    case csv::CsvExportRun::Result::Empty:
      message(noRecordsMessage(), this);
      stop();
      break;
    case csv::CsvExportRun::Result::FileError:
      message(fileAccessMessage(csv::kExportFileName, run_->errorText(), false), this);
      endWithoutFile();
      break;
    // No message here, because the store has already reported the failure.
    case csv::CsvExportRun::Result::TableError:  // the store has said why
      endWithoutFile();
      break;
  }
}

void MakeCSV::slice() {
  // Guards against timer ticks that arrive after an ending or before a run exists.
  if (ended_ || !run_) return;
  run_->work(std::chrono::milliseconds(sliceMs_));
  // Failures are checked before progress so a failed slice never moves the bar; a file error names
  // the export file, a table error names BREWSV3.
  if (run_->failure() == csv::CsvExportRun::Result::FileError) {
    timer_->stop();
    message(fileAccessMessage(csv::kExportFileName, run_->errorText(), false), this);
    endWithoutFile();
    return;
  }
  if (run_->failure() == csv::CsvExportRun::Result::TableError) {
    timer_->stop();
    message(fileAccessMessage("BREWSV3", run_->errorText(), false), this);
    endWithoutFile();
    return;
  }
  showProgress();
  if (run_->atEnd()) stop();
}

void MakeCSV::showProgress() {
  const int pct = run_->percent();
  bar_->setValue(pct);
  percent_->setText(QString::number(pct) + "% Complete");
}

// ended_ is set only after finish succeeds, so a finish failure can still go through
// endWithoutFile, which checks the same flag.
void MakeCSV::stop() {
  if (ended_) return;
  timer_->stop();
  if (!run_->finish()) {
    message(fileAccessMessage(csv::kExportFileName, run_->errorText(), false), this);
    endWithoutFile();
    return;
  }
  if (single_ && !run_->singleBrewKit().empty())
    globals().csvFileName = run_->singleBrewKit();
  ended_ = true;
  // ended_ is already true, so a canClose reached through finish() does nothing more; what the
  // viewer needs is taken into locals first, and nothing after finish() reads a member.
  QPointer<QWidget> caller = caller_;
  auto done = std::move(done_);
  const bool single = single_;
  finish();
  // For all brews the viewer is a window of its own; for one brew it opens on the caller, which
  // reads as null if the caller has gone.
  ViewCSVFile::show(single ? caller.data() : nullptr, std::move(done));
}

void MakeCSV::endWithoutFile() {
  if (ended_) return;
  ended_ = true;
  timer_->stop();
  // Abandoning discards the run's output, so an earlier Brewsexp.csv is left as it was.
  run_->abandon();
  // No viewer will open to hand the one-brew values back.
  globals().csvSingleBrew = 0;
  globals().csvFileName.clear();
  auto done = std::move(done_);
  finish();
  if (done) done();
}

// Closing the window (its close box, or the program ending) stops the
// export like Cancel and keeps what was written, but opens no viewer: the
// user, or the program, has asked for the window to go.
bool MakeCSV::canClose() {
  // This acts only when nothing has ended the export yet; after stop or endWithoutFile it simply
  // allows the close.
  if (!ended_ && run_) {
    ended_ = true;
    timer_->stop();
    // A failed finish is reported, but the window still closes.
    if (!run_->finish())
      message(fileAccessMessage(csv::kExportFileName, run_->errorText(), false), this);
    globals().csvSingleBrew = 0;
    globals().csvFileName.clear();
    // done is posted to the event loop so it runs after the close completes rather than inside
    // canClose.
    if (auto done = std::move(done_)) QTimer::singleShot(0, [done] { done(); });
  }
  return true;
}

void exportBrewToCsv(QWidget* browser, const BrewRecord& brew, std::function<void()> done) {
  // The global is set before the question, so both the report and the export read this brew's
  // number.
  globals().csvSingleBrew = brew.recordNumber;
  const std::string title(trimRight(brew.brewKit));
  const int answer = message(title, kExportQuestion, MessageIcon::Question,
                             "&Print|&Skip Print|&Cancel", 1, browser);
  // Button 1 is Print, 2 is Skip Print, and anything else, including dismissing the box, is
  // treated as Cancel.
  if (answer == 1) {
    QPointer<QWidget> b(browser);
    Rpt_CSV_BrewFile::print(browser, brew.recordNumber, [b, done = std::move(done)] {
      // The browser may have gone with the frame while the preview was up.
      if (b)
        MakeCSV::openOneBrew(b, done);
      else if (done)
        done();
    });
  } else if (answer == 2) {
    MakeCSV::openOneBrew(browser, std::move(done));
  } else {
    globals().csvSingleBrew = 0;
    message("Aborted by user...", "The CSV file has not been created", MessageIcon::Information,
            {}, 0, browser);
    if (done) done();
  }
}

}  // namespace vm
