/*
 * Builds the tasting sheet for one brew that SingleBrewReport finds again by batch number.
 * tastingSheetPage gives the page frame, pageLayout adds a header about the brew, and
 * addScoringForm fills the single detail band; the brewless sheet reuses the frame and the form.
 * The header's values are closures over pointers to this object's members. The page is laid out in
 * prepare, but perRecord fills the description and age strings only later, just before the band
 * prints.
 */
#include "reports/Rpt_TastingScoreSheet.h"

#include "base/Picture.h"
#include "store/Globals.h"

namespace vm {

namespace {

using report::Band;
using report::Style;

// Cuts trailing blanks only. A string of nothing but blanks has no non-blank, so npos + 1 wraps to
// 0 and the whole string is erased ("   " gives "").
std::string trimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

// The header takes 0–50 and the detail area 51–250, so the detail height is 199. The footer runs
// from 251 to 297, a band 46 high. Its rule is 174 wide from x 17, like the header's rule.
report::PageLayout tastingSheetPage() {
  report::PageLayout page;
  page.header = Band(50, timesFont(10));
  page.detailTop = 51;
  page.detailHeight = 250 - 51;
  page.detailWidth = 210;
  page.footerTop = 251;
  page.footer = Band(297 - 251, timesFont(8));
  page.footer.line(17, 2, 174, 0);
  page.footer.text(17, 3, 0, kProductLine);
  return page;
}

// Each score blank is a 13-wide rule at x 143, and each section's subtotal is a rule at x 169
// beside its ">" mark. The maxima add up to the printed total: appearance 4 + 3 = 7, aroma 8,
// taste 10 + 5 + 5 + 5 + 10 = 35, and 7 + 8 + 35 = 50.
void addScoringForm(Band& d) {
  const Style section = Style::left().withFont(timesFont(20));
  const Style criterion = Style::right(2).withFont(timesFont(16));
  const Style mark = Style::left().withFont(timesFont(14));
  auto score = [&d](float y) { d.line(143, y, 13, 0); };
  auto subtotal = [&d](float y) { d.line(169, y, 13, 0); };

  d.text(17, 2, 0, "APPEARANCE:", section);
  d.text(94, 10, 42, "Clarity:   1 - 4", criterion);
  score(16);
  d.text(78, 21, 58, "Head Retention:   1 - 3", criterion);
  score(26);
  d.text(162, 38, 0, ">", mark);
  score(45);
  subtotal(44);

  d.text(17, 60, 70, "AROMA/BOUQUET:  ", section);
  d.text(162, 69, 0, ">", mark);
  d.text(77, 70, 59, "Aroma/Bouquet:  1 - 8", criterion);
  score(75);
  subtotal(75);

  d.text(17, 89, 39, "TASTE:", section);
  d.text(64, 98, 75, "Balance: Sweet/Dry:   1 - 10", criterion);
  score(102);
  d.text(61, 109, 75, "Bubbles:   1 - 5", criterion);
  score(113);
  d.text(61, 120, 75, "After Taste:   1 - 5", criterion);
  score(124);
  d.text(61, 131, 75, "Mouth feel:   1 - 5", criterion);
  score(135);
  d.text(64, 142, 75, "Overall Drinkability:   1 - 10", criterion);
  score(147);
  d.text(162, 151, 0, ">", mark);
  score(158);
  subtotal(158);

  d.text(125, 170, 39, "TOTAL:", Style::right(1));
  d.text(182, 169, 15, "/ 50", Style::left(1));
  // Two rules one apart underline the total twice.
  d.line(166, 177, 28, 0);
  d.line(166, 178, 28, 0);
}

TastingScoreSheet::TastingScoreSheet(const BrewRecord& selected)
    : SingleBrewReport("Rpt_TastingScoreSheet", Find::ByBatchNumber, selected) {}

TastingScoreSheet::~TastingScoreSheet() {
  clearAgeString();
}

// Runs once the brew has been found, ahead of printing. A blank batch name falls back to the kit,
// and both strings are cut to the widths their header fields show.
void TastingScoreSheet::perRecord() {
  brewDescription_ = trimRight(batchOrKit(brew_)).substr(0, 45);
  ageString_ = ("Aged for " + trimRight(globals().ageString)).substr(0, 80);
}

report::PageLayout TastingScoreSheet::pageLayout() {
  report::PageLayout page = tastingSheetPage();
  // Pointers, not copies: the closures read these members when the header prints, after perRecord
  // has filled them.
  const BrewRecord* b = &brew_;
  const std::string* description = &brewDescription_;
  const std::string* age = &ageString_;
  Band& h = page.header;
  h.text(17, 17, 42, "Tasting Sheet:", Style::left().withFont(timesFont(20)));
  h.text(72, 18, 0, "Tasting date: ___ / ___ / _______", Style::left().withFont(timesFont(14)));
  h.text(151, 20, 25, "Batch No.", Style::right(1).withFont(timesFont(14)));
  h.value(
      176, 20, 15, [b] { return formatNumber(double(b->batchNumber), "@N4B"); },
      Style::left().withFont(timesFont(14)));
  h.value(
      17, 27, 172, [description] { return formatText(*description, "@s45"); },
      Style::left().withFont(timesFont(20, true, report::kNavy)));
  h.value(
      17, 37, 170, [age] { return formatText(*age, "@s80"); },
      Style::left().withFont(timesFont(12, true)));
  h.value(
      17, 43, 99, [b] { return formatText(b->brewKit, "@s45"); },
      Style::left().withFont(timesFont(12, true)));
  h.text(118, 43, 12, "Cost:", Style::right(1).withFont(timesFont(12)));
  h.value(
      130, 43, 15, [b] { return formatNumber(b->brewCost, "@N6.2B"); },
      Style::left(1).withFont(timesFont(12, true)));
  h.text(147, 43, 24, "Date Bottled:", Style::right(1).withFont(timesFont(12)));
  h.value(
      171, 43, 24, [b] { return formatDate(b->dateBottled, "@D17B"); },
      Style::left(1).withFont(timesFont(12, true)));
  h.line(17, 49, 174, 0);
  return page;
}

std::vector<report::Band> TastingScoreSheet::detailBands() {
  Band d(213, timesFont(20));
  addScoringForm(d);
  return {d};
}

ReportRun* Rpt_TastingScoreSheet(const BrewRecord& selected, QWidget* caller) {
  return ReportRun::start(new TastingScoreSheet(selected), caller);
}

}  // namespace vm
