// Rpt_ByTasteScoreInstock: the brews in stock with a taste score, the best first.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kByTasteScoreInstock;
const BrewListMember kByTasteScoreInstock{.procedure = "Rpt_ByTasteScoreInstock", .title = "Vatmark - In Stock Only Tasting Results", .key = brew::kQualityKey, .layout = BrewListMember::Layout::TasteScore, .inStockOnly = true};

void Rpt_ByTasteScoreInstock(QWidget* caller) { ReportRun::start(new BrewListReport(kByTasteScoreInstock), caller); }

}  // namespace vm
