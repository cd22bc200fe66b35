// Rpt_TastingScoreSheet: a tasting sheet headed with the selected brew (found
// again by its batch number) with blanks for the taster's scores; and the
// scoring form it shares with the plain sheet.
#pragma once

#include <string>

#include "reports/SingleBrewReport.h"

class QWidget;

namespace vm {

class TastingScoreSheet : public SingleBrewReport {
 public:
  explicit TastingScoreSheet(const BrewRecord& selected);
  ~TastingScoreSheet() override;

  const std::string& brewDescription() const { return brewDescription_; }
  const std::string& ageString() const { return ageString_; }

 protected:
  void perRecord() override;
  report::PageLayout pageLayout() override;
  std::vector<report::Band> detailBands() override;

 private:
  std::string brewDescription_, ageString_;
};

// The page both tasting sheets share: header band 50 mm, detail area from
// 51 mm, footer at 251 mm with its rule and product line.
report::PageLayout tastingSheetPage();
// The scoring form: sections, criteria with their maxima, score and
// subtotal blanks, and the total.
void addScoringForm(report::Band& band);

ReportRun* Rpt_TastingScoreSheet(const BrewRecord& selected, QWidget* caller = nullptr);

}  // namespace vm
