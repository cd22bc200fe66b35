/*
 * Prints one selected brew's brief or detailed notes. The header shows the batch-or-kit name, the
 * batch number, the age text from the globals and the best-matured field. The single detail band
 * is a rich-text item holding the note. computeOnOpen fills batchName2_, and the header reads it
 * through a pointer at draw time. The `detailed` flag chooses the procedure name, the caption and
 * which note field is printed.
 */
#include "reports/NotesOnlyReport.h"

#include <QTextDocument>

#include "base/Picture.h"
#include "store/Globals.h"

namespace vm {

using report::Band;
using report::Style;

NotesOnlyReport::NotesOnlyReport(const BrewRecord& selected, bool detailed)
    : SingleBrewReport(detailed ? "Rpt_DetailedNotesONLY" : "Rpt_BriefNotesONLY", Find::ByRecord,
                       selected),
      detailed_(detailed) {}

NotesOnlyReport::~NotesOnlyReport() {
  clearAgeString();
}

void NotesOnlyReport::computeOnOpen() {
  batchName2_ = batchOrKit(brew_);
}

report::PageLayout NotesOnlyReport::pageLayout() {
  report::PageLayout page;
  page.header = Band(30, arialFont(10));
  page.detailTop = 30;
  // The detail area runs from the header's bottom at 30 down to the footer at 257, 227 mm in all.
  page.detailHeight = 257 - 30;
  page.detailWidth = 210;
  page.footerTop = 257;
  page.footer = Band(297 - 257, timesFont(8));

  const BrewRecord* b = &brew_;
  const std::string* name = &batchName2_;
  Band& h = page.header;
  h.value(
      13, 10, 139, [name] { return formatText(*name, "@s45"); },
      Style::left().withFont(timesFont(16, true, report::kNavy)));
  h.text(151, 10, 28, "Batch No.", Style::right(1).withFont(timesFont(14)));
  h.value(
      179, 10, 17, [b] { return formatNumber(double(b->batchNumber), "@N4B"); },
      Style::left().withFont(timesFont(14)));
  h.text(13, 18, 0, "Aged for:");
  // The age text comes from the globals at draw time, not from the record.
  h.value(28, 18, 102, [] { return formatText(globals().ageString, "@s55"); });
  h.text(131, 18, 0, "Best matured for:");
  h.value(158, 18, 40, [b] { return formatText(b->spareField4, "@s20"); });
  h.text(13, 24, 0, detailed_ ? "Detailed notes..." : "Brief notes...");
  h.line(13, 29, 184, 0);

  page.footer.line(14, 1, 184, 0);
  page.footer.text(15, 2, 0, kProductLine);
  return page;
}

std::vector<report::Band> NotesOnlyReport::detailBands() {
  const report::FontSpec font = arialFont(10);
  Band d(158, font);
  const BrewRecord* b = &brew_;
  const bool detailed = detailed_;
  // `detailed` selects notesBig, and otherwise notes; the text box is 154 high inside the 158
  // band.
  d.richText(13, 1, 184, 154,
             [b, detailed, font] { return noteDocument(detailed ? b->notesBig : b->notes, font); });
  return {d};
}

}  // namespace vm
