// Rpt_BrewsByDateDown: the brews with a date down, the latest first.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kBrewsByDateDown;
const BrewListMember kBrewsByDateDown{.procedure = "Rpt_BrewsByDateDown", .title = "Vatmark - By date down", .key = brew::kByDateKey};

void Rpt_BrewsByDateDown(QWidget* caller) { ReportRun::start(new BrewListReport(kBrewsByDateDown), caller); }

}  // namespace vm
