/*
 * Prints the in-stock brews that have a date down as a grid for counting by hand. prepare()
 * selects the records and builds the page and one detail band, and printNext() reads each brew and
 * prints that band. The band's values are lambdas that read brew_ and batchName_ at print time, so
 * printNext must refresh both before each print.
 */
#include "reports/Rpt_BrewStockSheet.h"

#include "base/Picture.h"
#include "reports/BrewListReport.h"

namespace vm {

using report::Band;
using report::FontSpec;
using report::Style;

BrewStockSheetReport::BrewStockSheetReport() : ReportRun(kProcedure) {}

bool BrewStockSheetReport::openTables() { return brews_.open() == Status::Ok; }

void BrewStockSheetReport::closeTables() { brews_.close(); }

void BrewStockSheetReport::prepare() {
  // The date key leaves out the brews without a date down.
  reader_.setView(View{brew::kByDateKey, {inStockFilter()}});

  report::PageLayout page;
  const FontSpec reportFont{"Times New Roman", 8};
  page.header = Band(29, reportFont);
  // The detail area starts where the 29-high header ends and runs 233 down to the footer at 262.
  page.detailTop = 29;
  page.detailHeight = 233;
  page.footerTop = 262;
  page.footer = Band(29, reportFont);

  Band& h = page.header;
  h.text(15, 13, 75, "Vatmark - Stock on hand",
         Style::left().withFont({"Arial", 14, false, false, report::kNavy}));
  h.text(155, 5, 31, "(date and qty)");
  h.text(15, 25, 0, "Batch");
  h.text(26, 25, 0, "Kit/Recipe");
  h.text(91, 25, 0, "Max. use by");
  h.text(111, 25, 0, "Size");
  for (float x : {132, 144, 157, 168, 180, 193}) h.line(x, 13, 0, 15);

  Band& f = page.footer;
  f.line(15, 1, 178, 0);
  f.text(15, 2, 133, "Vatmark 3 - Version 1.44");
  f.pageNumber(175, 2, 18, "@pPage <<<#p", Style::right(1));
  setPage(std::move(page));

  // These point to the members, not to their values, so each value reads the record that is
  // current when the band prints.
  const BrewRecord* const* b = &brew_;
  const std::string* name = &batchName_;
  detail_ = Band(6, {"Times New Roman", 10});
  detail_.line(15, 0, 178, 0);
  detail_.value(13, 1, 8, [b] { return formatNumber(Decimal((*b)->batchNumber), "@N4B"); });
  detail_.value(21, 1, 73, [name] { return formatText(*name, "@s45"); }, Style::left(1));
  detail_.value(94, 1, 15, [b] { return formatDate((*b)->maxUse, "@D17B"); });
  // The cells between these lines stay empty for the counter to fill in.
  for (float x : {109, 120, 132, 144, 157, 169, 180, 193}) detail_.line(x, 0, 0, 6);
}

// A failed count gives 0, which leaves the progress bar at 0 until the preview opens.
std::int64_t BrewStockSheetReport::expectedRecords() {
  std::int64_t n = 0;
  return brews_.count(reader_.view(), n) == Status::Ok ? n : 0;
}

bool BrewStockSheetReport::printNext() {
  brew_ = reader_.next();
  if (!brew_) return false;
  batchName_ = BrewListReport::nameOf(*brew_);
  writer().print(detail_);
  return true;
}

void Rpt_BrewStockSheet(QWidget* caller) { ReportRun::start(new BrewStockSheetReport, caller); }

}  // namespace vm
