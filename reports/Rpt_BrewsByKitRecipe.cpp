// Rpt_BrewsByKitRecipe: the brews with a kit/recipe, A to Z, naming the kit/recipe itself.
#include "reports/BrewListReport.h"

namespace vm {

extern const BrewListMember kBrewsByKitRecipe;
const BrewListMember kBrewsByKitRecipe{.procedure = "Rpt_BrewsByKitRecipe", .title = "Vatmark - By kit/recipe description.", .key = brew::kByBrewKey, .kitInNameColumn = true};

void Rpt_BrewsByKitRecipe(QWidget* caller) { ReportRun::start(new BrewListReport(kBrewsByKitRecipe), caller); }

}  // namespace vm
