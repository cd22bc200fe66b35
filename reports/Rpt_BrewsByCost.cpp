// Rpt_BrewsByCost: the brews with a cost, the cheapest first, costs in bold.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kBrewsByCost;
const BrewListMember kBrewsByCost{.procedure = "Rpt_BrewsByCost", .title = "Vatmark - By cost", .key = brew::kCostKey, .layout = BrewListMember::Layout::Cost, .titleWidth = 66};

void Rpt_BrewsByCost(QWidget* caller) { ReportRun::start(new BrewListReport(kBrewsByCost), caller); }

}  // namespace vm
