// The notes of the selected brew on their own: Rpt_DetailedNotesONLY and
// Rpt_BriefNotesONLY share this layout and differ in the note and its
// caption.  The note's text area grows to take the whole note and runs on
// over as many pages as it needs, each headed with the brew.
#pragma once

#include <string>

#include "reports/SingleBrewReport.h"

class QWidget;

namespace vm {

class NotesOnlyReport : public SingleBrewReport {
 public:
  NotesOnlyReport(const BrewRecord& selected, bool detailed);
  ~NotesOnlyReport() override;

  const std::string& batchName2() const { return batchName2_; }

 protected:
  void computeOnOpen() override;
  report::PageLayout pageLayout() override;
  std::vector<report::Band> detailBands() override;

 private:
  bool detailed_;
  std::string batchName2_;
};

ReportRun* Rpt_DetailedNotesONLY(const BrewRecord& selected, QWidget* caller = nullptr);
ReportRun* Rpt_BriefNotesONLY(const BrewRecord& selected, QWidget* caller = nullptr);

}  // namespace vm
