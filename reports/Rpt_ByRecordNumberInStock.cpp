// Rpt_ByRecordNumberInStock: the brews in stock in the order they were entered.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kByRecordNumberInStock;
const BrewListMember kByRecordNumberInStock{.procedure = "Rpt_ByRecordNumberInStock", .title = "Vatmark  - Record Order (In Stock)", .key = brew::kKeyRecord, .inStockOnly = true};

void Rpt_ByRecordNumberInStock(QWidget* caller) { ReportRun::start(new BrewListReport(kByRecordNumberInStock), caller); }

}  // namespace vm
