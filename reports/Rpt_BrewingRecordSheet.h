// Rpt_BrewingRecordSheet: a blank brewer's record sheet to fill in by hand,
// one page whatever the tables hold.
#pragma once

#include "reports/SingleBrewReport.h"

class QWidget;

namespace vm {

class BrewingRecordSheet : public SingleBrewReport {
 public:
  BrewingRecordSheet();

 protected:
  report::PageLayout pageLayout() override;
  std::vector<report::Band> detailBands() override;
};

ReportRun* Rpt_BrewingRecordSheet(QWidget* caller = nullptr);

}  // namespace vm
