// Rpt_ByTasteScore: the brews with a taste score, the best first, score in front.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kByTasteScore;
const BrewListMember kByTasteScore{.procedure = "Rpt_ByTasteScore", .title = "Vatmark - Tasting Results", .key = brew::kQualityKey, .layout = BrewListMember::Layout::TasteScore};

void Rpt_ByTasteScore(QWidget* caller) { ReportRun::start(new BrewListReport(kByTasteScore), caller); }

}  // namespace vm
