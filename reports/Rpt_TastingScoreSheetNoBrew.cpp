/*
 * Prints the tasting sheet with no brew behind it. Find::NoBrew makes SingleBrewReport open no
 * table and print the one detail band once. The header holds blank prompts for the brew's details,
 * on the shared page frame and above the shared scoring form.
 */
#include "reports/Rpt_TastingScoreSheetNoBrew.h"

#include "base/Picture.h"
#include "reports/Rpt_TastingScoreSheet.h"
#include "store/Globals.h"

namespace vm {

using report::Band;
using report::Style;

TastingScoreSheetNoBrew::TastingScoreSheetNoBrew()
    : SingleBrewReport("Rpt_TastingScoreSheetNoBrew", Find::NoBrew, BrewRecord{}) {}

// Unlike the brew's own sheet, only today's date is a value here; every other brew field is a
// printed blank.
report::PageLayout TastingScoreSheetNoBrew::pageLayout() {
  report::PageLayout page = tastingSheetPage();
  Band& h = page.header;
  h.text(17, 19, 54, "Tasting Sheet:", Style::left().withFont(timesFont(20)));
  // Today's date ends where the sheet's rules end.
  h.value(
      157, 21, 34, [] { return formatDate(globals().thisDay, "@D18B"); }, Style::right());
  h.text(17, 33, 0, "Aged for: ____________________________________");
  h.text(142, 33, 0, "Tasting date: ___ / ___ / _______");
  h.text(17, 45, 0, "Brew:");
  h.text(117, 45, 0, "Batch No.");
  h.text(145, 45, 0, "Date Bottled:");
  h.line(17, 49, 174, 0);
  return page;
}

std::vector<report::Band> TastingScoreSheetNoBrew::detailBands() {
  Band d(210, timesFont(20));
  addScoringForm(d);
  return {d};
}

ReportRun* Rpt_TastingScoreSheetNoBrew(QWidget* caller) {
  return ReportRun::start(new TastingScoreSheetNoBrew, caller);
}

}  // namespace vm
