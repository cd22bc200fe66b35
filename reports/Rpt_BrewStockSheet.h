// Rpt_BrewStockSheet: a grid for counting the stock by hand.  The brews in
// stock that have a date down, the most recent first, each a row with its
// batch number, name and last use-by date, followed by empty cells for the
// counter's dates and quantities.
#pragma once

#include <string>

#include "reports/PagedReader.h"
#include "reports/ReportRun.h"

class QWidget;

namespace vm {

class BrewStockSheetReport : public ReportRun {
 public:
  static constexpr const char* kProcedure = "Rpt_BrewStockSheet";
  BrewStockSheetReport();

  const std::string& batchName() const { return batchName_; }  // LOC:BATCHNAME

 protected:
  bool openTables() override;
  void closeTables() override;
  void prepare() override;
  std::int64_t expectedRecords() override;
  bool printNext() override;

 private:
  BrewTable brews_;
  PagedReader<BrewRecord> reader_{brews_};
  const BrewRecord* brew_ = nullptr;
  std::string batchName_;
  report::Band detail_;
};

void Rpt_BrewStockSheet(QWidget* caller = nullptr);

}  // namespace vm
