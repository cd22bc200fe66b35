// Writes the side-list reports, the stock-take sheet and the unit-cost
// printout of small fixtures into PDFs for a person to compare with the
// designed layouts.  Run in an empty folder:
//   other_lists_pdfs <output folder>
#include <QApplication>
#include <QDir>

#include <functional>
#include <memory>

#include "platform/report/ReportPainter.h"
#include "reports/Rpt_BrewStockSheet.h"
#include "reports/Rpt_KitsRecipes.h"
#include "reports/Rpt_ShoppingList.h"
#include "reports/Rpt_UnitCostCalculation.h"
#include "reports/Rpt_WebLinks.h"
#include "store/Globals.h"

// Turns ASSERT_EQ into a no-op that still evaluates its first argument, so the fixture writers
// still open and fill their tables but any bad Status is ignored.
#define ASSERT_EQ(a, b) (void)(a)
#include "tests/reports/BrewFixture.h"
#include "tests/reports/ListFixtures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The output folder is the first argument, or the current folder when none is given, made
  // absolute so the joined PDF paths below are complete.
  const QString out = QDir(argc > 1 ? argv[1] : ".").absolutePath();
  // Creates the folder and any missing parents; an existing folder is left as it is.
  QDir().mkpath(out);
  vm::test::referenceSettings();
  vm::test::writeBrews(vm::test::fixtureBrews());
  vm::test::writeKits(vm::test::fixtureKits());
  vm::test::writeLinks(vm::test::fixtureLinks());
  vm::test::writeItems(vm::test::mixedItems());
  // These globals are what the unit-cost printout reads; the five costs add up to 45.50, and 45.50
  // / 24 units gives the 1.90 per unit.
  vm::Globals& g = vm::globals();
  g.getKitName = "Coopers Real Ale";
  g.getBatchName = "Winter warmer";
  g.getBatchNumber = 42;
  g.kitCost = *vm::Decimal::parse("19.50");
  g.sugarCost = *vm::Decimal::parse("2.40");
  g.bottleCost = *vm::Decimal::parse("6.00");
  g.sundry[0] = *vm::Decimal::parse("1.10");
  g.sundry[1] = *vm::Decimal::parse("16.50");
  g.totalCost = *vm::Decimal::parse("45.50");
  g.totalVolume = *vm::Decimal::parse("12");
  g.unitSize = *vm::Decimal::parse("0.5");
  g.numberOfUnits = *vm::Decimal::parse("24");
  g.costPerUnit = *vm::Decimal::parse("1.90");

  const std::pair<const char*, std::function<std::unique_ptr<vm::ReportRun>()>> reports[] = {
      {"Rpt_KitsRecipes", [] { return std::make_unique<vm::KitsRecipesReport>(); }},
      {"Rpt_WebLinks", [] { return std::make_unique<vm::WebLinksReport>(); }},
      {"Rpt_ShoppingList", [] { return std::make_unique<vm::ShoppingListReport>(); }},
      {"Rpt_BrewStockSheet", [] { return std::make_unique<vm::BrewStockSheetReport>(); }},
      {"Rpt_UnitCostCalculation", [] { return std::make_unique<vm::UnitCostReport>(); }},
  };
  for (const auto& [name, make] : reports) {
    // A report that ends with no document, such as one whose table holds no usable records, writes
    // no PDF.
    auto doc = make()->runToEnd();
    if (doc) vm::report::savePdf(out + "/" + name + ".pdf", *doc, {});
  }
  return 0;
}
