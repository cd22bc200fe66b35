// Rpt_ByBatchNumberInStock: the brews in stock with a batch number, the highest first.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kByBatchNumberInStock;
const BrewListMember kByBatchNumberInStock{.procedure = "Rpt_ByBatchNumberInStock", .title = "Vatmark - In Stock Only", .key = brew::kKeyBrewNumber, .inStockOnly = true};

void Rpt_ByBatchNumberInStock(QWidget* caller) { ReportRun::start(new BrewListReport(kByBatchNumberInStock), caller); }

}  // namespace vm
