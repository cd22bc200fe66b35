// The sheets about one brew and the blank sheets.  A single-brew report
// finds the brew the calling window has selected (the browser's highlighted
// brew, a notes viewer's brew) in the table again, through the key its
// layout names: by record number, or by batch number through
// ALE:KeyBrewNumber, which holds no brew without a batch number.  A blank
// sheet reads no brew and prints its detail band once.
//
// Each report is a subclass in the file of its procedure; this class does
// the reading and the printing of the detail bands one after the other
// (a layout whose growing notes sit between fixed parts is several bands).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/ReportRun.h"
#include "store/Tables.h"

class QTextDocument;
class QWidget;

namespace vm {

class SingleBrewReport : public ReportRun {
 public:
  enum class Find { ByRecord, ByBatchNumber, NoBrew };

  SingleBrewReport(std::string procedure, Find find, const BrewRecord& selected);

  // The brew as the report printed it (its own copy).
  const BrewRecord& printedBrew() const { return brew_; }

  // The leading number of a free text ("18.5 deg" 18.5, "abc" 0, "" 0).
  static double leadingNumber(const std::string& text);
  // The batch name, or the kit/recipe when the batch name is blank.
  static std::string batchOrKit(const BrewRecord& brew);
  // A note as a rich text laid out for a growing text area in `font`;
  // nullptr for a note without anything in it.
  static std::shared_ptr<QTextDocument> noteDocument(const std::string& rtf,
                                                     const report::FontSpec& font);

 protected:
  bool openTables() override;
  void closeTables() override;
  void prepare() override;
  std::int64_t expectedRecords() override { return 1; }
  bool printNext() override;

  // When the progress window opens (the brew is in hand): the values from
  // the settings and the brew.
  virtual void computeOnOpen() {}
  // The per-record step before the bands print.
  virtual void perRecord() {}
  // How many times the per-record step prints the detail bands.
  virtual int bandRepeats() const { return 1; }
  virtual report::PageLayout pageLayout() = 0;
  virtual std::vector<report::Band> detailBands() = 0;

  const BrewRecord& selected() const { return selected_; }
  BrewRecord brew_;

 private:
  Find find_;
  BrewRecord selected_;
  BrewTable brews_;
  bool found_ = false;
  bool done_ = false;
  std::vector<report::Band> bands_;
};

// The fonts of the sheets' layouts.
inline report::FontSpec timesFont(double size, bool bold = false,
                                  std::uint32_t colour = report::kBlack) {
  return {"Times New Roman", size, bold, false, colour};
}
inline report::FontSpec arialFont(double size, bool bold = false,
                                  std::uint32_t colour = report::kBlack) {
  return {"Arial", size, bold, false, colour};
}
inline const char* const kProductLine = "Vatmark 3 - Version 1.44";

// Clears GLO:AGESTRING; the sheets that print the age do it when they end,
// so a later report never prints the age of an earlier brew.
void clearAgeString();

}  // namespace vm
