// Rpt_BottleLabCreate: labels of the user's own design for the selected
// brew, sent straight to the program's current printer.
#include "reports/BottleLabelReport.h"

namespace vm {

ReportRun* Rpt_BottleLabCreate(const BrewRecord& selected, QWidget* caller) {
  return ReportRun::start(new BottleLabelReport(BottleLabelReport::Kind::OwnDesign, selected),
                          caller);
}

}  // namespace vm
