/*
 * Lays out a blank brewer's record sheet. pageLayout() gives a titled header and a version footer,
 * and detailBands() returns one fixed band of labelled blank lines under two headings, with a
 * Notes box below. No field reads a record, so the printed sheet is the same every time. The
 * constructor hands SingleBrewReport an empty BrewRecord together with Find::NoBrew.
 */
#include "reports/Rpt_BrewingRecordSheet.h"

namespace vm {

using report::Band;
using report::Style;

BrewingRecordSheet::BrewingRecordSheet()
    : SingleBrewReport("Rpt_BrewingRecordSheet", Find::NoBrew, BrewRecord{}) {}

report::PageLayout BrewingRecordSheet::pageLayout() {
  report::PageLayout page;
  page.header = Band(19, timesFont(10));
  page.header.text(13, 12, 135, "Vatmark - Brewers Record Sheet",
                   Style::left().withFont(arialFont(14, false, report::kNavy)));
  page.header.line(13, 18, 184, 0);
  page.detailTop = 20;
  // The detail area runs from 20 down to the footer at 263, so it is 243 high, enough for the
  // single 242-high band.
  page.detailHeight = 263 - 20;
  page.detailWidth = 210;
  page.footerTop = 263;
  // The footer fills what is left below 263 on a page 297 high, which is 34.
  page.footer = Band(297 - 263, timesFont(8));
  page.footer.text(12, 0, 0, " Version 1.44");
  return page;
}

std::vector<report::Band> BrewingRecordSheet::detailBands() {
  Band d(242, timesFont(10));
  const Style heading = Style::left().withFont(arialFont(14, false, report::kNavy));
  // The position and text of one printed label line, so that each group can be written as a table.
  struct Line {
    float x, y;
    const char* text;
  };
  d.text(13, 6, 0, "Fermentation:", heading);
  for (const Line& l : {
           Line{13, 15, "Brew Kit/Recipe: _________________________________"},
           Line{13, 23, "Brew Batch Name: ________________________________"},
           Line{13, 31, "Brewing Sugar Used: ______________________________"},
           Line{13, 38, "Volume of Sugar: __________"},
           Line{124, 37, "Other brew ingredients:"},
           Line{13, 46, "Volume of Water: __________"},
           Line{124, 46, "1. __________________________________"},
           Line{13, 53, "Yeast Used: ____________________________"},
           Line{124, 53, "2. __________________________________"},
           Line{13, 61, "Date Down: _____ / _____ / ___________"},
           Line{124, 61, "3. __________________________________"},
           Line{13, 68, "Original Gravity: __________"},
           Line{124, 68, "4. __________________________________"},
           Line{13, 76, "Temp. at Reading: __________"},
           Line{124, 76, "5. __________________________________"},
       })
    d.text(l.x, l.y, 0, l.text);
  d.text(13, 95, 0, "Bottle conditioning:", heading);
  for (const Line& l : {
           Line{13, 103, "Priming Sugar: ________________________________"},
           Line{13, 111, "Volume of Sugar: __________"},
           Line{13, 119, "Primary Fermentation Temperature: __________"},
           Line{13, 127, "Date Bottled: _____ / _____ / __________"},
           Line{13, 135, "Fermentation: __________ days"},
           Line{120, 135, "Final Gravity: __________"},
           Line{13, 143, "Conditioning: __________ days"},
           Line{114, 143, "Temp. at Reading: __________"},
       })
    d.text(l.x, l.y, 0, l.text);
  // The Notes box spans 156 to 238, which is inside the band's 242.
  d.box(12, 156, 186, 82, "Notes");
  return {d};
}

ReportRun* Rpt_BrewingRecordSheet(QWidget* caller) {
  return ReportRun::start(new BrewingRecordSheet, caller);
}

}  // namespace vm
