// Rpt_BrewsByBatchNo: every brew with a batch number, the highest number first.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kBrewsByBatchNo;
const BrewListMember kBrewsByBatchNo{.procedure = "Rpt_BrewsByBatchNo", .title = "Vatmark - By Batch No.", .key = brew::kKeyBrewNumber, .costLeft = true};

void Rpt_BrewsByBatchNo(QWidget* caller) { ReportRun::start(new BrewListReport(kBrewsByBatchNo), caller); }

}  // namespace vm
