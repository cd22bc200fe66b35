// One run of the brew export: reads BREWSV3 from the lowest to the highest
// record number and writes a line for every brew the mode selects into
// "Brewsexp.csv" in the current folder.  No windows here: the progress
// window (MakeCSV) drives a run in slices and the benchmark drives it flat
// out.
//
// The file is written beside its real name as a temporary file and only
// renamed over "Brewsexp.csv" by finish(), so a crash or a full disk never
// leaves half a file under that name; a cancelled run still finishes and so
// leaves the lines written so far.
//
// Character set: the lines are built as UTF-8.  On Windows the file is in
// the ANSI code page (characters it cannot hold become '?'); elsewhere it is
// in the locale's 8-bit set, which is UTF-8 wherever Qt runs, with no
// byte-order mark either way.
#pragma once

#include <QSaveFile>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/Tables.h"

namespace vm::csv {

inline constexpr const char* kExportFileName = "Brewsexp.csv";
// Brews fetched per read: enough to keep the reads cheap, few enough that a
// slice of the progress window stays short.
inline constexpr int kBrewsPerRead = 256;

class CsvExportRun {
 public:
  // singleBrew: the record number of the one brew to write, 0 for all.
  explicit CsvExportRun(std::int32_t singleBrew);
  ~CsvExportRun();

  enum class Result {
    Ok,         // ready for work(); the table holds brews
    Empty,      // the table holds no brew: finish() leaves an empty file
    FileError,  // the export file cannot be written: see errorText()
    TableError  // BREWSV3 could not be opened or read (its message shown)
  };
  // Opens the brew table, finds the lowest and highest record numbers and
  // creates the temporary file.
  Result start();

  // Reads and writes brews for about `budget` (at least one page of them),
  // or until the table ends.  True while there are brews left.  A failure
  // (FileError or TableError) stops the run; see failure().
  bool work(std::chrono::steady_clock::duration budget);
  bool atEnd() const { return atEnd_; }
  Result failure() const { return failure_; }

  // Writes what is left in memory and renames the temporary file over
  // "Brewsexp.csv"; closes the table.  False on a write failure (the old
  // file, if any, stays as it was); errorText() says why.
  bool finish();
  // Drops the temporary file without touching "Brewsexp.csv".
  void abandon();

  // Position of the last record read between the lowest and the highest
  // record number, 0..100.
  int percent() const;
  std::int64_t brewsRead() const { return lineNumber_; }
  std::int64_t linesWritten() const { return written_; }
  // The kit of the one brew written in one-brew mode, trailing blanks cut;
  // empty when it was not found (yet).
  const std::string& singleBrewKit() const { return singleKit_; }
  const std::string& errorText() const { return error_; }

 private:
  bool flush(bool all);
  void fail(Result why, std::string text);

  std::int32_t single_;
  BrewTable table_;
  View view_{brew::kKeyRecord};
  std::unique_ptr<QSaveFile> file_;
  std::string buffer_;
  std::vector<BrewRecord> page_;
  BrewRecord last_;
  bool haveLast_ = false;
  bool atEnd_ = false;
  std::int32_t lineNumber_ = 0;
  std::int64_t written_ = 0;
  std::int64_t low_ = 0, high_ = 0;
  std::string singleKit_;
  std::string error_;
  Result failure_ = Result::Ok;
};

}  // namespace vm::csv
