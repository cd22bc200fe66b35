// MakeCSV: the progress window of the brew export ("Processing Records").
// It reads every brew in record-number order in slices, so the window keeps
// answering, writes "Brewsexp.csv" (see CsvExportRun.h and CsvFormat.h) and
// ends by showing the file in ViewCSVFile.
//
// Two modes, chosen by GLO:CSVSINGLEBREW:
//   0            every brew; started from the frame's File menu as a window
//                of its own (startAllBrews()), the frame stays usable;
//   a record no  only that brew, whose kit goes to GLO:CSVFILENAME; opened on
//                the brew browser (openOneBrew()), which stays blocked until
//                the viewer has closed.
// Line numbers count every brew read in the run, starting at 1 for each
// run, so a brew exported on its own carries the line number it has in an
// export of all brews.
//
// Closing the progress window stops the export like Cancel, keeping the
// lines written, but shows no viewer.
//
// A file that cannot be written ends the export with "File Access Error"
// and the real reason; the program keeps running, and the earlier
// "Brewsexp.csv", if any, is left as it was.
#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "platform/Window.h"
#include "store/Records.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vm {

namespace csv {
class CsvExportRun;
}

class MakeCSV : public Window {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "MakeCSV";
  static constexpr const char* kTitle = "Processing Records";

  // The File menu's export of every brew: a new window for the frame to
  // start, or nullptr when an export is already running (it is brought to
  // the front instead).
  static MakeCSV* startAllBrews();
  // The export of the brew numbered GLO:CSVSINGLEBREW, opened on `caller`;
  // `done` runs once the export and its viewer are over.
  static void openOneBrew(QWidget* caller, std::function<void()> done = {});

  explicit MakeCSV(QWidget* caller = nullptr, std::function<void()> done = {});
  ~MakeCSV() override;

  QProgressBar* progressBar() const { return bar_; }
  QLabel* statusText() const { return status_; }
  QLabel* percentText() const { return percent_; }
  QPushButton* cancelButton() const { return cancel_; }
  // How long one slice of work may take before the window answers again
  // (a slice always handles at least one page of brews; tests set 0 to
  // step a page at a time).
  static constexpr int kSliceMilliseconds = 40;
  void setSliceBudget(int milliseconds) { sliceMs_ = milliseconds; }

 protected:
  void onOpened() override;
  bool canClose() override;

 private:
  void slice();
  void stop();           // Cancel, or the table's end: keep what was written
  void endWithoutFile();  // a failure: no viewer
  void showProgress();

  QPointer<QWidget> caller_;
  std::function<void()> done_;
  std::unique_ptr<csv::CsvExportRun> run_;
  bool single_ = false;
  bool ended_ = false;
  int sliceMs_ = kSliceMilliseconds;
  QTimer* timer_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* percent_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The brew browser's "Export (CSV)" for the highlighted `brew`: sets
// GLO:CSVSINGLEBREW to its record number and asks whether to print the key
// to the file's columns first ("&Print|&Skip Print|&Cancel", titled with the
// brew's kit).  Print runs Rpt_CSV_BrewFile and then the export, Skip Print
// the export only; Cancel puts GLO:CSVSINGLEBREW back to 0, says "The CSV
// file has not been created" and exports nothing.  `browser` stays blocked
// throughout; `done` runs when it is all over, whatever the answer.
void exportBrewToCsv(QWidget* browser, const BrewRecord& brew, std::function<void()> done = {});

inline constexpr const char* kExportQuestion =
    "Would you like to View or Print a matching report?||This report can be very helpful for "
    "identifying the fields in the CSV file.||TIP: To export all brews to a CSV file close all "
    "windows and go to the [File] menu.|";

}  // namespace vm
