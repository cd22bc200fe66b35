// Rpt_ByBatchNoSelRange: the batch numbers from GLO:PRINTFROM to GLO:PRINTTO, the highest first.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kByBatchNoSelRange;
const BrewListMember kByBatchNoSelRange{.procedure = "Rpt_ByBatchNoSelRange", .title = "Vatmark - Selected Batch Range", .key = brew::kKeyBrewNumber, .batchRange = true};

void Rpt_ByBatchNoSelRange(QWidget* caller) { ReportRun::start(new BrewListReport(kByBatchNoSelRange), caller); }

}  // namespace vm
