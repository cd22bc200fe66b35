/*
 * Prints one line per kit or recipe description. prepare() selects the records under
 * brand::kBrewKey and builds the page and a detail band, and printNext() prints that band for each
 * record the reader returns. The band's value reads brand_ through a pointer to the member, so it
 * shows the record that is current when the band is printed.
 */
#include "reports/Rpt_KitsRecipes.h"

#include "base/Picture.h"
#include "store/Globals.h"

namespace vm {

using report::Band;
using report::FontSpec;
using report::Style;

KitsRecipesReport::KitsRecipesReport() : ReportRun(kProcedure) {}

bool KitsRecipesReport::openTables() { return brands_.open() == Status::Ok; }

void KitsRecipesReport::closeTables() { brands_.close(); }

void KitsRecipesReport::prepare() {
  // The key leaves out the kits without a description.
  reader_.setView(View{brand::kBrewKey});

  report::PageLayout page;
  const FontSpec reportFont{"Arial", 10};
  page.header = Band(25, reportFont);
  page.detailTop = 26;
  page.detailHeight = 230;
  page.footerTop = 257;
  page.footer = Band(10, reportFont);

  Band& h = page.header;
  h.text(34, 16, 67, "Kits/Recipes",
         Style::left().withFont({"Arial", 14, false, false, report::kNavy}));
  // This is evaluated each time the header prints, so it shows globals().thisDay as it stands at
  // that moment.
  h.value(139, 18, 40, [] { return formatDate(globals().thisDay, "@D18B"); },
          Style::right(2).withFont({"Times New Roman", 8, false, false, report::kNavy}));
  h.line(34, 23, 145, 0);

  Band& f = page.footer;
  f.line(33, 1, 145, 0);
  f.text(34, 2, 134, "Vatmark 3 - Version 1.44",
         Style::left().withFont({"Times New Roman", 8}));
  f.pageNumber(169, 2, 17, "@pPage <<<#p", Style::left(2).withFont({"Arial", 8}));
  setPage(std::move(page));

  detail_ = Band(7, reportFont);
  const BrandRecord* const* b = &brand_;
  detail_.value(34, 1, 117, [b] { return formatText((*b)->nameOfBrew, "@s45"); },
                Style::left().withFont({"Times New Roman", 14}));
}

// A failed count gives 0, so the bar shows 0 until the preview sets it to 100.
std::int64_t KitsRecipesReport::expectedRecords() {
  std::int64_t n = 0;
  return brands_.count(reader_.view(), n) == Status::Ok ? n : 0;
}

bool KitsRecipesReport::printNext() {
  brand_ = reader_.next();
  if (!brand_) return false;
  writer().print(detail_);
  return true;
}

void Rpt_KitsRecipes(QWidget* caller) { ReportRun::start(new KitsRecipesReport, caller); }

}  // namespace vm
