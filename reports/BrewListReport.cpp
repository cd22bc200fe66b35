/*
 * Lists the ten brew-list reports, finds one by procedure name and runs it through BrewListReport.
 * prepare builds the view (key plus filters) and the header, footer and detail bands once. Then
 * each printNext call fetches the next brew page by page, refreshes brew_ and the derived strings,
 * and prints the detail band. The band's lambdas read those members through pointers, so they must
 * be updated before each print. The member's layout and flags choose column positions, bold
 * styling and which name source is used.
 */
#include "reports/BrewListReport.h"

#include "base/NumberText.h"
#include "base/Picture.h"
#include "store/Globals.h"

namespace vm {

extern const BrewListMember kBrewsByBatchNo, kBrewsByRecordNo, kBrewsByKitRecipe,
    kBrewsByDateDown, kBrewsByCost, kByTasteScore, kByBatchNoSelRange, kByBatchNumberInStock,
    kByRecordNumberInStock, kByTasteScoreInstock;

const std::vector<const BrewListMember*>& brewListMembers() {
  // The vector is a function-local static, built once on the first call; its order is the menu
  // order.
  static const std::vector<const BrewListMember*> members = {
      &kBrewsByBatchNo,  &kBrewsByRecordNo,   &kBrewsByKitRecipe,     &kBrewsByDateDown,
      &kBrewsByCost,     &kByTasteScore,      &kByBatchNoSelRange,    &kByBatchNumberInStock,
      &kByRecordNumberInStock, &kByTasteScoreInstock};
  return members;
}

// A linear search by exact name, which returns the first match, or nullptr when no member matches.
const BrewListMember* brewListMember(const std::string& procedure) {
  for (const BrewListMember* m : brewListMembers())
    if (procedure == m->procedure) return m;
  return nullptr;
}

ReportRun* startBrewList(const std::string& procedure, QWidget* caller) {
  const BrewListMember* m = brewListMember(procedure);
  // An unknown name returns nullptr without creating a report.
  return m ? ReportRun::start(new BrewListReport(*m), caller) : nullptr;
}

namespace {

using report::Align;
using report::Band;
using report::FontSpec;
using report::Style;

// Records are read a page at a time, so the table is never held between
// the timer's slices.
constexpr int kReadPage = 200;

const FontSpec kHeaderFont{"Times New Roman", 8};
const FontSpec kDetailFont{"Times New Roman", 10};

FontSpec bold(FontSpec f) {
  f.bold = true;
  return f;
}

Style leftIndent() { return Style::left(1); }
Style rightIndent() { return Style::right(1); }

}  // namespace

std::string BrewListReport::gravityDrop(const BrewRecord& brew) {
  // Promotion makes this an int subtraction, which keeps the sign: 1045 and 1010 give "35", and
  // 1010 and 1015 give "-5".
  return std::to_string(static_cast<int>(brew.originalGravity) - brew.finalGravity);
}

std::string BrewListReport::alcoholText(const BrewRecord& brew, int alcBasedOn) {
  // A nonzero alcBasedOn gives "% abv" and zero gives "% abw"; the result is cut to 10 characters,
  // so "5.25% abv" is kept whole.
  std::string s = shortestText(brew.estimatedAlc) + (alcBasedOn != 0 ? "% abv" : "% abw");
  return s.substr(0, 10);
}

std::string BrewListReport::nameOf(const BrewRecord& brew) {
  // An empty name or one made only of spaces counts as blank and falls back to the kit name.
  const bool blank = brew.brewBatchName.find_first_not_of(' ') == std::string::npos;
  return blank ? brew.brewKit : brew.brewBatchName;
}

BrewListReport::BrewListReport(const BrewListMember& member)
    : ReportRun(member.procedure), member_(member) {}

bool BrewListReport::openTables() { return brews_.open() == Status::Ok; }

void BrewListReport::closeTables() { brews_.close(); }

void BrewListReport::prepare() {
  const Globals& g = globals();
  sugarStrg_ = g.unitsPrompt == 0 ? "lbs Sugar" : "kg Sugar";
  tempStrg_ = g.tempPrompt == 0 ? "F" : "C";
  Filter filter;
  // The filters are collected in order; the batch range bounds are both inclusive.
  if (member_.inStockOnly) filter.push_back(inStockFilter());
  if (member_.batchRange) {
    // The range is read once, when the report starts.
    filter.push_back({brew::kBatchNumber, FilterOp::GreaterOrEqual, std::int64_t{g.printFrom}});
    filter.push_back({brew::kBatchNumber, FilterOp::LessOrEqual, std::int64_t{g.printTo}});
  }
  // The same view serves the count and the paging, so the progress estimate matches the records
  // that print.
  view_ = View{member_.key, std::move(filter)};
  setPage(pageLayout());
  // The detail band is built once here; its lambdas read brew_ and the string members at each
  // print.
  detail_ = detailBand();
}

std::int64_t BrewListReport::expectedRecords() {
  std::int64_t n = 0;
  // A failed count gives 0, whatever n holds.
  return brews_.count(view_, n) == Status::Ok ? n : 0;
}

bool BrewListReport::printNext() {
  if (next_ >= page_.size()) {
    if (exhausted_) return false;
    // After the first page, each read starts after the last row of the previous page.
    Status s = started_ ? brews_.pageAfter(view_, page_.back(), kReadPage, page_)
                        : brews_.firstPage(view_, kReadPage, page_);
    started_ = true;
    next_ = 0;
    // A failed read or an empty page ends the run; clearing the page keeps next_ at or past its
    // size, so the next call returns false at once.
    if (s != Status::Ok || page_.empty()) {
      exhausted_ = true;
      page_.clear();
      return false;
    }
    // A short page means the view is used up: with 450 records, pages of 200, 200 and 50 are read,
    // and the third sets exhausted_ without an extra read.
    if (static_cast<int>(page_.size()) < kReadPage) exhausted_ = true;
  }
  brew_ = page_[next_++];  // the last one stays as the next page's anchor
  // The per-record values.
  if (!member_.kitInNameColumn) batchName_ = nameOf(brew_);
  gravity_ = gravityDrop(brew_);
  alcStrg_ = alcoholText(brew_, globals().alcBasedOn);
  writer().print(detail_);
  return true;
}

report::PageLayout BrewListReport::pageLayout() const {
  const bool taste = member_.layout == BrewListMember::Layout::TasteScore;
  const bool cost = member_.layout == BrewListMember::Layout::Cost;
  report::PageLayout page;
  page.header = Band(30, kHeaderFont);
  page.detailTop = 30;
  page.detailHeight = 232;
  page.detailWidth = 206;
  page.footerTop = 263;
  page.footer = Band(29, kHeaderFont);

  Band& h = page.header;
  h.text(15, 13, member_.titleWidth, member_.title,
         Style::left().withFont({"Arial", 14, false, false, report::kNavy}));
  h.value(155, 15, 35, [] { return formatDate(globals().thisDay, "@D18B"); },
          rightIndent().withFont({"Times New Roman", 10, false, false, report::kNavy}));
  // Only the cost layout prints this note and the bold headings.
  if (cost) h.text(87, 14, 60, "(Includes only brews with a Total Cost assigned)");
  const Style costHeading = cost ? Style::left().withFont(bold(kHeaderFont)) : Style::left();
  const std::string* sugar = &sugarStrg_;
  const std::string* temp = &tempStrg_;
  // The taste layout puts the score first and shifts the other headings to the right.
  if (taste) {
    h.text(14, 21, 0, "Taste");
    h.text(15, 26, 0, "/50");
    h.text(22, 21, 8, "Batch");
    h.text(23, 26, 0, "No.");
    h.text(35, 21, 18, "Kit/Recipe");
    h.value(32, 26, 19, [sugar] { return *sugar; });
    h.text(56, 26, 17, "Date Down");
    h.text(76, 26, 19, "Date Bottled");
    h.text(95, 26, 7, "Cost");
    h.text(102, 21, 0, "Yeast");
    h.text(105, 26, 7, "Ferm.");
    h.text(114, 26, 7, "Cond.");
    h.text(121, 23, 0, "o");
    h.value(123, 26, 0, [temp] { return *temp; });
    h.text(131, 26, 24, "Org./Final Gravity");
    h.text(154, 21, 28, "Min and Max use by");
    h.text(159, 26, 9, "Diff.");
    h.text(180, 26, 13, "Est/Alc%");
  } else {
    h.text(15, 21, 8, "Batch");
    h.text(17, 26, 0, "No.");
    h.text(28, 21, 18, "Kit/Recipe");
    h.value(28, 26, 19, [sugar] { return *sugar; });
    h.text(49, 26, 17, "Date Down");
    h.text(72, 26, 19, "Date Bottled");
    h.text(93, 26, 7, "Cost", costHeading);
    h.text(95, 21, 0, "Yeast");
    h.text(104, 26, 7, "Ferm.");
    h.text(113, 26, 7, "Cond.");
    h.text(120, 23, 0, "o");
    h.value(122, 26, 0, [temp] { return *temp; });
    h.text(131, 26, 24, "Org./Final Gravity");
    h.text(147, 21, 28, "Min and Max use by");
    h.text(159, 26, 9, "Diff.");
    h.text(180, 21, 11, "Taste/50", costHeading);
    h.text(180, 26, 13, "Est/Alc%");
  }

  Band& f = page.footer;
  f.line(15, 1, 178, 0);
  f.text(15, 2, 133, "Vatmark 3 - Version 1.44");
  f.pageNumber(175, 2, 18, "@pPage <<<#p", rightIndent());
  return page;
}

report::Band BrewListReport::detailBand() {
  const bool taste = member_.layout == BrewListMember::Layout::TasteScore;
  const bool cost = member_.layout == BrewListMember::Layout::Cost;
  const BrewRecord* b = &brew_;
  Band d(11, kDetailFont);
  d.line(15, 1, 178, 0);

  // The generic helper takes a getter, so fields of different integer types can all go through
  // Decimal.
  auto number = [b](auto field, const char* picture) {
    return [b, field, picture] { return formatNumber(Decimal(field(*b)), picture); };
  };
  auto decimal = [b](Decimal BrewRecord::*field, const char* picture) {
    return [b, field, picture] { return formatNumber((*b).*field, picture); };
  };
  auto date = [b](DayNumber BrewRecord::*field) {
    return [b, field] { return formatDate((*b).*field, "@D17B"); };
  };
  auto gravity = [b](std::int16_t BrewRecord::*field) {
    return [b, field] { return formatPattern((*b).*field, "@P#.###P"); };
  };
  const auto batchNumber = number([](const BrewRecord& r) { return r.batchNumber; }, "@N4B");
  const auto overall = number([](const BrewRecord& r) { return r.overall; }, "@N02B");
  const std::string* name = &batchName_;
  const std::string* drop = &gravity_;
  const std::string* alc = &alcStrg_;
  // The name source is chosen once, when the band is built, by the member's kitInNameColumn.
  const report::TextSource nameSource =
      member_.kitInNameColumn ? report::TextSource([b] { return formatText(b->brewKit, "@s45"); })
                              : report::TextSource([name] { return formatText(*name, "@s45"); });
  const Style boldStyle = Style::left().withFont(bold(kDetailFont));

  // Line 1.
  if (taste) {
    d.value(15, 2, 5, overall, boldStyle);
    d.value(21, 2, 8, batchNumber);
    d.value(30, 2, 73, nameSource, leftIndent());
    d.value(102, 2, 47, [b] { return formatText(b->yeast, "@s35"); });
    d.value(149, 2, 22, date(&BrewRecord::minUse), rightIndent());
    d.value(172, 2, 21, date(&BrewRecord::maxUse), rightIndent());
  } else {
    d.value(14, 2, 8, batchNumber, boldStyle);
    d.value(23, 2, 73, nameSource, leftIndent());
    d.value(95, 2, 47, [b] { return formatText(b->yeast, "@s35"); });
    d.value(142, 2, 22, date(&BrewRecord::minUse), rightIndent());
    d.value(166, 2, 21, date(&BrewRecord::maxUse), rightIndent());
    d.value(189, 2, 5, overall, cost ? boldStyle : Style::left());
  }

  // Line 2.
  const float sugarX = taste ? 31 : 24, slashX = taste ? 41 : 34, primerX = taste ? 43 : 36;
  d.value(sugarX, 6, 10, decimal(&BrewRecord::brewSugarKg, "@N5.3"), leftIndent());
  d.text(slashX, 6, 0, "/");
  d.value(primerX, 6, 0, decimal(&BrewRecord::primerSugarKg, "@N5.3B"));
  d.value(taste ? 52 : 44, 6, 21, date(&BrewRecord::dateDown), rightIndent());
  d.value(taste ? 71 : 68, 6, 21, date(&BrewRecord::dateBottled), rightIndent());
  // With costLeft, the cost sits at 90, 14 wide, left-aligned, in every layout.
  if (member_.costLeft)
    d.value(90, 6, 14, decimal(&BrewRecord::brewCost, "@N6.2B"));
  else
    d.value(taste ? 92 : 90, 6, 13, decimal(&BrewRecord::brewCost, "@N6.2B"),
            cost ? rightIndent().withFont(bold(kDetailFont)) : rightIndent());
  d.value(104, 6, 6, number([](const BrewRecord& r) { return r.brewPeriod; }, "@N2B"),
          leftIndent());
  d.value(113, 6, 6, number([](const BrewRecord& r) { return r.brewPeriod2; }, "@N2B"),
          leftIndent());
  d.value(122, 6, 6, number([](const BrewRecord& r) { return r.brewTemp; }, "@N2B"));
  d.value(127, 6, 14, gravity(&BrewRecord::originalGravity), rightIndent());
  d.value(142, 6, 11, gravity(&BrewRecord::finalGravity), rightIndent());
  // The drop is kept as text and printed through the digit pattern; a
  // final gravity above the original gives a minus before the digits
  // ("-0.005"), so a misread never passes for a real drop.
  d.value(159, 6, 14, [drop] { return formatPattern(std::stoll(*drop), "@P#.###P"); });
  // The taste layout right-aligns the alcohol in 18 mm; the others print it unsized at 177.
  if (taste)
    d.value(176, 6, 18, [alc] { return formatText(*alc, "@s10"); }, Style::right());
  else
    d.value(177, 6, 0, [alc] { return formatText(*alc, "@s10"); });
  return d;
}

}  // namespace vm
