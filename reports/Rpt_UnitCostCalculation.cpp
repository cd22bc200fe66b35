/*
 * Prints the cost calculator's figures as one page with no table behind it. prepare copies the
 * globals into fig_, then lays out the header, the footer and one detail band whose values are
 * closures reading fig_ through a pointer. printNext fills totalStrg_ and prints that band once.
 */
#include "reports/Rpt_UnitCostCalculation.h"

#include "base/NumberText.h"
#include "base/Picture.h"
#include "store/Globals.h"

namespace vm {

using report::Band;
using report::FontSpec;
using report::Style;

namespace {
// Every money column in the detail band passes this to Style::decimal, so all the amounts share
// one alignment.
constexpr float kPointFromRight = 12;
}  // namespace

UnitCostReport::UnitCostReport() : ReportRun(kProcedure) {}

// Joins the two numbers into one sentence and keeps the first 55 characters, the width of the
// boxed field. For example, a total of 120 and 30 units gives "120 divided by 30 equals a unit
// cost of:", 40 characters, which is kept whole.
std::string UnitCostReport::totalString(const Decimal& totalCost, const Decimal& numberOfUnits) {
  std::string s = shortestText(totalCost) + " divided by " + shortestText(numberOfUnits) +
                  " equals a unit cost of:";
  return s.substr(0, 55);
}

void UnitCostReport::prepare() {
  const Globals& g = globals();
  fig_ = Figures{g.getKitName, g.getBatchName, g.getBatchNumber, g.kitCost,   g.sugarCost,
                 g.bottleCost, g.sundry,       g.totalCost,      g.totalVolume, g.unitSize,
                 g.numberOfUnits, g.costPerUnit};
  const Figures* f = &fig_;

  report::PageLayout page;
  const FontSpec reportFont{"Arial", 10};
  page.header = Band(32, reportFont);
  page.detailTop = 33;
  page.detailHeight = 260 - 33;
  page.footerTop = 260;
  page.footer = Band(10, reportFont);

  Band& h = page.header;
  h.text(23, 13, 120, "Vatmark - Cost Per Unit",
         Style::left().withFont({"Arial", 16, false, false, report::kNavy}));
  h.value(23, 21, 115, [f] { return formatText(f->kitName, "@s45"); });
  h.value(23, 27, 72, [f] { return formatText(f->batchName, "@s25"); });
  h.text(148, 26, 22, "Batch No.", Style::right(1));
  h.value(174, 26, 10, [f] { return formatNumber(Decimal(f->batchNumber), "@N4B"); });
  h.line(23, 31, 161, 0);

  page.footer.line(26, 1, 163, 0);
  setPage(std::move(page));

  detail_ = Band(207, {"Arial", 14});
  Band& d = detail_;
  const Style label = Style::right(1);
  const Style money = Style::decimal(kPointFromRight);
  // Makes a closure for one Decimal member of Figures and its picture, so each money row reads its
  // own field of the copy when the band prints.
  auto figure = [f](const Decimal Figures::*field, const char* picture) {
    return [f, field, picture] { return formatNumber(f->*field, picture); };
  };
  d.text(24, 4, 34, "Kit/Recipe:", label);
  d.value(154, 4, 35, figure(&Figures::kitCost, "@N10.2B"), money);
  d.text(24, 14, 34, "Sugar:", label);
  d.value(154, 14, 35, figure(&Figures::sugarCost, "@N10.2"), money);
  d.text(24, 24, 34, "Bottle/Caps:", label);
  d.value(154, 24, 35, figure(&Figures::bottleCost, "@N10.2"), money);
  // Only the first sundry row says "Sundry"; the rows below it show just their number. The five
  // labels and five row positions pair with the five entries of fig_.sundry.
  const char* sundryLabels[] = {"Sundry 1:", "2:", "3:", "4:", "5:"};
  const float sundryY[] = {34, 45, 55, 65, 75};
  for (int i = 0; i < 5; ++i) {
    d.text(24, sundryY[i], 34, sundryLabels[i], label);
    d.value(154, sundryY[i], 35, [f, i] { return formatNumber(f->sundry[i], "@N10.2"); }, money);
  }
  // Rules across the gap between each label and its amount. The two short rules at 81 and 92
  // bracket the total cost above and below.
  for (float y : {9, 19, 29, 39, 49, 59, 70, 81}) d.line(58, y, 95, 0);
  d.line(158, 81, 26, 0);
  d.line(158, 92, 26, 0);
  d.text(99, 84, 52, "Total cost of brew:", Style::right());
  d.value(154, 84, 35, figure(&Figures::totalCost, "@N10.2B"), money);
  d.text(66, 95, 85, "Total volume of the finished brew:", Style::right(2));
  d.value(157, 95, 32, figure(&Figures::totalVolume, "@N10.2B"), money);
  d.text(66, 103, 85, "Unit size:", Style::right(2));
  d.value(157, 103, 29, figure(&Figures::unitSize, "@N10.3B"), money);
  d.text(44, 110, 107, "Volume divided by unit size equals total units:", Style::right(2));
  d.value(157, 110, 32, figure(&Figures::numberOfUnits, "@N10.2B"), money);
  d.box(26, 122, 164, 15);
  // totalStrg_ is still empty when prepare runs; the closure reads it through this pointer after
  // printNext has set it.
  const std::string* total = &totalStrg_;
  d.value(27, 127, 130, [total] { return formatText(*total, "@s55"); },
          Style::right(2).withFont({"Arial", 12, true}));
  d.value(159, 126, 30, figure(&Figures::costPerUnit, "@N10.2B"), money);
  d.text(26, 146, 0, "Notes:", Style::left().withFont({"Arial", 10}));
  d.line(26, 150, 163, 0);
}

bool UnitCostReport::printNext() {
  // The detail band is printed exactly once: the printout is one page.
  if (printed_) return false;
  printed_ = true;
  // Worked out just before printing, from the copied total and unit count, so the boxed text
  // matches the figures beside it.
  totalStrg_ = totalString(fig_.totalCost, fig_.numberOfUnits);
  writer().print(detail_);
  return true;
}

void Rpt_UnitCostCalculation(QWidget* caller) { ReportRun::start(new UnitCostReport, caller); }

}  // namespace vm
