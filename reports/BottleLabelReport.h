// The two label reports: eight 93 x 63 mm labels to an A4 page, two across
// and four down, the label band printed GLO:HOWMANYLABELS times for the
// selected brew.  Rpt_BottleLabStandard prints the brew's name line and
// batch number; Rpt_BottleLabCreate the user's own header, body and comment
// lines.  Both print the brew's dates, gravities and alcohol.
#pragma once

#include <string>

#include "reports/SingleBrewReport.h"

class QWidget;

namespace vm {

class BottleLabelReport : public SingleBrewReport {
 public:
  enum class Kind { Standard, OwnDesign };

  BottleLabelReport(Kind kind, const BrewRecord& selected);

  // LOC:ALCSTRG, LOC:BATCHNAME and LOC:PRINTBATCH as last worked out.
  const std::string& alcString() const { return alcStrg_; }
  const std::string& batchName() const { return batchName_; }
  const std::string& printBatch() const { return printBatch_; }

  // Label areas: the standard sheet's starts 10 mm from the left and 15 mm
  // from the top (the labels 1 mm in from its edge), the own-design sheet's
  // 13 and 9 mm.  The second label of a row starts half the area's width
  // along; rows follow each other without a gap.
  static constexpr float kLabelWidth = 93, kLabelHeight = 63;

 protected:
  void perRecord() override;
  int bandRepeats() const override;
  report::PageLayout pageLayout() override;
  std::vector<report::Band> detailBands() override;
  report::PreviewOptions previewOptions() const override;

 private:
  report::Band standardLabel();
  report::Band ownLabel();

  Kind kind_;
  std::string alcStrg_, batchName_, printBatch_;
};

ReportRun* Rpt_BottleLabStandard(const BrewRecord& selected, QWidget* caller = nullptr);
ReportRun* Rpt_BottleLabCreate(const BrewRecord& selected, QWidget* caller = nullptr);

}  // namespace vm
