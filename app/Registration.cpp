#include "app/Registration.h"

#include <memory>
#include <utility>

#include "brews/BrowseBrews.h"
#include "brews/Win_AlcCalculator.h"
#include "brews/Win_CalculateCost.h"
#include "brews/Win_GravityCorrectionUtility.h"
#include "brews/Win_UnitConversions.h"
#include "lists/BrowseKitsRecipes.h"
#include "lists/BrowseShoppingList.h"
#include "lists/BrowseWebLinks.h"
#include "platform/DialogUnits.h"
#include "platform/HelpService.h"
#include "platform/Window.h"
#include "platform/help/ChmHelpBackend.h"
#include "reports/BrewListReport.h"
#include "reports/Rpt_BrewStockSheet.h"
#include "reports/Rpt_KitsRecipes.h"
#include "reports/Rpt_ShoppingList.h"
#include "reports/Rpt_WebLinks.h"
#include "reports/Win_PrintFromToRange.h"
#include "shell/Commands.h"
#include "shell/PrefsCommands.h"

namespace vm {

void registerWindowCommands(CommandTable& table) {
  registerPrefsCommands(table);

  // Utilities: opened on the frame, which stays blocked until they close.
  table.add("Win_UnitConversions", CommandMode::Open,
            []() -> Window* { return Win_UnitConversions::makeOnce(); });
  table.add("Win_CalculateCost", CommandMode::Open,
            []() -> Window* { return Win_CalculateCost::makeOnce(); });
  table.add("Win_AlcCalculator", CommandMode::Open,
            []() -> Window* { return Win_AlcCalculator::makeOnce(); });
  // Several correction windows may be open side by side.
  table.add("Win_GravityCorrectionUtility", CommandMode::Open,
            []() -> Window* { return new Win_GravityCorrectionUtility; });

  // Browsers start as independent children of the frame and show
  // themselves (one instance each), so the table has nothing left to show.
  table.add(BrowseBrews::kProcedure, CommandMode::Start, []() -> Window* {
    BrowseBrews::start();
    return nullptr;
  });
  table.add(BrowseKitsRecipes::kProcedure, CommandMode::Start, []() -> Window* {
    BrowseKitsRecipes::start();
    return nullptr;
  });
  table.add(BrowseWebLinks::kProcedure, CommandMode::Start, []() -> Window* {
    BrowseWebLinks::start();
    return nullptr;
  });
  table.add(BrowseShoppingList::kProcedure, CommandMode::Start, []() -> Window* {
    BrowseShoppingList::start();
    return nullptr;
  });

  // The brew lists run by themselves, each independent of the frame; the
  // range window blocks the frame until it closes.
  for (const BrewListMember* m : brewListMembers()) {
    const std::string procedure = m->procedure;
    table.add(procedure, CommandMode::Start, [procedure]() -> Window* {
      startBrewList(procedure);
      return nullptr;
    });
  }
  table.add(Win_PrintFromToRange::kProcedure, CommandMode::Open,
            []() -> Window* { return Win_PrintFromToRange::makeOnce(); });

  // The other lists and the stock-take sheet, each independent of the frame.
  const std::pair<const char*, void (*)(QWidget*)> lists[] = {
      {KitsRecipesReport::kProcedure, Rpt_KitsRecipes},
      {WebLinksReport::kProcedure, Rpt_WebLinks},
      {ShoppingListReport::kProcedure, Rpt_ShoppingList},
      {BrewStockSheetReport::kProcedure, Rpt_BrewStockSheet},
  };
  for (const auto& [procedure, run] : lists)
    table.add(procedure, CommandMode::Start, [run]() -> Window* {
      run(nullptr);
      return nullptr;
    });
}

void installHelpViewer() {
  auto backend = std::make_unique<ChmHelpBackend>();
  backend->setPlacement({
      [](QWidget* w) { restorePlacement(w, "HelpViewer", DialogUnits::of(w), true); },
      [](QWidget* w) { savePlacement(w, "HelpViewer", DialogUnits::of(w), true); },
  });
  setHelpBackend(std::move(backend));
}

}  // namespace vm
