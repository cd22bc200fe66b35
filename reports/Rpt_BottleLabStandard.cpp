// Rpt_BottleLabStandard: standard labels for the selected brew, printed
// through the "Choose Printer" dialog.
#include "reports/BottleLabelReport.h"

namespace vm {

ReportRun* Rpt_BottleLabStandard(const BrewRecord& selected, QWidget* caller) {
  return ReportRun::start(new BottleLabelReport(BottleLabelReport::Kind::Standard, selected),
                          caller);
}

}  // namespace vm
