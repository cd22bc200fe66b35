// Rpt_BrewsByRecordNo: every brew in the order it was entered.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kBrewsByRecordNo;
const BrewListMember kBrewsByRecordNo{.procedure = "Rpt_BrewsByRecordNo", .title = "Vatmark - By record order", .key = brew::kKeyRecord};

void Rpt_BrewsByRecordNo(QWidget* caller) { ReportRun::start(new BrewListReport(kBrewsByRecordNo), caller); }

}  // namespace vm
