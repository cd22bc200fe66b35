// Rpt_KitsRecipes: the kits and recipes with a description, A to Z with
// upper and lower case sorted together, one line each.
#pragma once

#include "reports/PagedReader.h"
#include "reports/ReportRun.h"

class QWidget;

namespace vm {

class KitsRecipesReport : public ReportRun {
 public:
  static constexpr const char* kProcedure = "Rpt_KitsRecipes";
  KitsRecipesReport();

 protected:
  bool openTables() override;
  void closeTables() override;
  void prepare() override;
  std::int64_t expectedRecords() override;
  bool printNext() override;

 private:
  BrandTable brands_;
  PagedReader<BrandRecord> reader_{brands_};
  const BrandRecord* brand_ = nullptr;
  report::Band detail_;
};

// From the frame (caller nullptr: on its own) or from the kits/recipes
// browser, which waits until the report has ended.
void Rpt_KitsRecipes(QWidget* caller = nullptr);

}  // namespace vm
