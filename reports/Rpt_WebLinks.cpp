/*
 * Lists the web links, one detail band per record. prepare picks the view on the address key and
 * builds the page and a band whose two values read the current record. printNext steps the reader
 * and prints that band until the reader returns nothing.
 */
#include "reports/Rpt_WebLinks.h"

#include "base/Picture.h"

namespace vm {

using report::Band;
using report::FontSpec;
using report::Style;

WebLinksReport::WebLinksReport() : ReportRun(kProcedure) {}

// The report cannot start unless the table opens with Ok.
bool WebLinksReport::openTables() { return links_.open() == Status::Ok; }

void WebLinksReport::closeTables() { links_.close(); }

void WebLinksReport::prepare() {
  // The key leaves out the links without an address.
  reader_.setView(View{weblink::kKeyWeb});

  report::PageLayout page;
  const FontSpec reportFont{"Arial", 10};
  page.header = Band(33, reportFont);
  page.detailTop = 34;
  page.detailHeight = 223;
  page.footerTop = 257;
  page.footer = Band(10, reportFont);

  Band& h = page.header;
  h.text(38, 15, 150, "Website links ",
         Style::left(1).withFont({"Arial", 14, false, false, report::kNavy}));
  h.text(38, 23, 72, "Name of Website", Style::left(1));
  h.text(38, 27, 49, "Website address  (URL)", Style::left(1));
  h.line(39, 32, 150, 0);

  Band& f = page.footer;
  f.text(38, 1, 138, "Vatmark 3 - Version 1.44", Style::left().withFont({"Arial", 8}));
  f.pageNumber(179, 1, 17, "@pPage <<<#p", Style::left().withFont({"Arial", 8}));
  setPage(std::move(page));

  detail_ = Band(10, reportFont);
  // A pointer to link_ itself, so the band's closures read whichever record printNext fetched
  // last.
  const WebLinkRecord* const* l = &link_;
  detail_.value(38, 0, 133, [l] { return formatText((*l)->nameComment, "@s45"); },
                Style::left(1).withFont({"Arial", 10, true}));
  detail_.value(38, 4, 151, [l] { return formatText((*l)->webAddress, "@S80"); }, Style::left(1));
  detail_.line(39, 9, 150, 0);
}

// When counting fails this reports 0 instead of whatever n holds.
std::int64_t WebLinksReport::expectedRecords() {
  std::int64_t n = 0;
  return links_.count(reader_.view(), n) == Status::Ok ? n : 0;
}

bool WebLinksReport::printNext() {
  link_ = reader_.next();
  if (!link_) return false;
  writer().print(detail_);
  return true;
}

void Rpt_WebLinks(QWidget* caller) { ReportRun::start(new WebLinksReport, caller); }

}  // namespace vm
