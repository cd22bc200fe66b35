// Rpt_UnitCostCalculation: the printout of the cost calculator's figures,
// always one page.  It has no table: the figures are the globals the
// calculator leaves, read once when the report starts, so a preview keeps
// showing what was printed while the calculator goes on changing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Decimal.h"
#include "reports/ReportRun.h"

class QWidget;

namespace vm {

class UnitCostReport : public ReportRun {
 public:
  static constexpr const char* kProcedure = "Rpt_UnitCostCalculation";
  UnitCostReport();

  // LOC:TOTALSTRG: "45.5 divided by 24 equals a unit cost of:", each number
  // in its shortest decimal form, kept to 55 characters.
  static std::string totalString(const Decimal& totalCost, const Decimal& numberOfUnits);
  const std::string& totalStrg() const { return totalStrg_; }

 protected:
  bool openTables() override { return true; }
  void closeTables() override {}
  void prepare() override;
  std::int64_t expectedRecords() override { return 1; }
  bool printNext() override;

 private:
  // The calculator's globals as they were when the report started.
  struct Figures {
    std::string kitName, batchName;
    std::int16_t batchNumber = 0;
    Decimal kitCost, sugarCost, bottleCost;
    std::array<Decimal, 5> sundry;
    Decimal totalCost, totalVolume, unitSize, numberOfUnits, costPerUnit;
  };
  Figures fig_;
  std::string totalStrg_;
  report::Band detail_;
  bool printed_ = false;
};

void Rpt_UnitCostCalculation(QWidget* caller = nullptr);

}  // namespace vm
