// Rpt_TastingScoreSheetNoBrew: the tasting sheet with blanks in place of the
// brew's details, one page.
#pragma once

#include "reports/SingleBrewReport.h"

class QWidget;

namespace vm {

class TastingScoreSheetNoBrew : public SingleBrewReport {
 public:
  TastingScoreSheetNoBrew();

 protected:
  report::PageLayout pageLayout() override;
  std::vector<report::Band> detailBands() override;
};

ReportRun* Rpt_TastingScoreSheetNoBrew(QWidget* caller = nullptr);

}  // namespace vm
