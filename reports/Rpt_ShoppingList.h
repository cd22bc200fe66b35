// Rpt_ShoppingList: every shopping item in record-number order, then once,
// after the last item, a band with the grand total and a count of the items
// that have no price yet.
#pragma once

#include <cstdint>
#include <string>

#include "base/Decimal.h"
#include "reports/PagedReader.h"
#include "reports/ReportRun.h"

class QWidget;

namespace vm {

class ShoppingListReport : public ReportRun {
 public:
  static constexpr const char* kProcedure = "Rpt_ShoppingList";
  static constexpr const char* kNoPriceNote = "Items are not priced.";
  ShoppingListReport();

  // The run's totals as they stand (LOC:BATCHTOTAL, LOC:COUNTNOPRICE,
  // LOC:NOPRICE) and how many items and totals bands were printed.
  const Decimal& batchTotal() const { return batchTotal_; }
  std::int16_t countNoPrice() const { return countNoPrice_; }
  const std::string& noPrice() const { return noPrice_; }
  int itemsPrinted() const { return itemsPrinted_; }
  int totalsPrinted() const { return totalsPrinted_; }

 protected:
  bool openTables() override;
  void closeTables() override;
  void prepare() override;
  std::int64_t expectedRecords() override;
  bool printNext() override;
  void recordsEnded(bool cancelled) override;

 private:
  ShoppingTable items_;
  PagedReader<ShoppingRecord> reader_{items_};
  const ShoppingRecord* item_ = nullptr;
  report::Band itemBand_, totalsBand_;
  Decimal batchTotal_;
  std::int16_t countNoPrice_ = 0;
  std::string noPrice_;
  int itemsPrinted_ = 0;
  int totalsPrinted_ = 0;
};

// Runs on its own: the browser that asks for it stays usable.
void Rpt_ShoppingList(QWidget* caller = nullptr);

}  // namespace vm
