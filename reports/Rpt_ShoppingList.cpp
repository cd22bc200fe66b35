/*
 * Prints every shopping item, then one totals band. printNext() prints each item's band, keeps a
 * running grand total and counts the items whose amount is zero. recordsEnded() prints the totals
 * band with those figures, either after the last item or after Cancel. Both bands are built once
 * in prepare(). Their values are lambdas that read item_ and the running fields when the band
 * prints, so the totals band shows what was accumulated up to that point.
 */
#include "reports/Rpt_ShoppingList.h"

#include <limits>

#include "base/Picture.h"
#include "platform/MessageBox.h"
#include "reports/ReportProgress.h"
#include "store/Globals.h"

namespace vm {

using report::Band;
using report::FontSpec;
using report::Style;

namespace {
// The point of each money column sits this far in from the column's right edge.
constexpr float kPointFromRight = 12;
}  // namespace

ShoppingListReport::ShoppingListReport() : ReportRun(kProcedure) {}

bool ShoppingListReport::openTables() { return items_.open() == Status::Ok; }

void ShoppingListReport::closeTables() { items_.close(); }

void ShoppingListReport::prepare() {
  reader_.setView(View{shopping::kKeyRecordNumber});

  report::PageLayout page;
  const FontSpec reportFont{"Arial", 10};
  const FontSpec small{"Arial", 8};
  page.header = Band(24, reportFont);
  page.detailTop = 24;
  page.detailHeight = 232;
  page.footerTop = 257;
  page.footer = Band(10, reportFont);

  Band& h = page.header;
  h.text(15, 7, 39, "Shopping List",
         Style::left().withFont({"Arial", 16, false, false, report::kNavy}));
  h.value(161, 10, 0, [] { return formatDate(globals().thisDay, "@D18B"); }, Style::left(1));
  h.text(15, 18, 0, "Item");
  h.text(24, 18, 0, "Description");
  h.text(104, 18, 0, "Size");
  h.text(134, 18, 0, "Qty");
  h.text(158, 18, 0, "Price");
  h.text(183, 18, 0, "Amount");
  h.line(15, 23, 180, 0);

  Band& f = page.footer;
  f.text(15, 0, 146, "Vatmark 3 - Version 1.44", Style::left().withFont(small));
  f.pageNumber(184, 0, 17, "@pPage <<<#p", Style::left().withFont(small));
  setPage(std::move(page));

  const ShoppingRecord* const* it = &item_;
  itemBand_ = Band(5, reportFont);
  // "@N5." shows the item number as a whole number without a point.
  itemBand_.value(10, 0, 11,
                  [it] { return formatNumber(Decimal((*it)->recordNumber), "@N5."); },
                  Style::right(1));
  itemBand_.value(24, 0, 80, [it] { return formatText((*it)->item, "@S45"); });
  itemBand_.value(104, 0, 22, [it] { return formatText((*it)->size, "@S25"); });
  itemBand_.value(127, 0, 22, [it] { return formatNumber((*it)->qty, "@N10.2"); },
                  Style::decimal(kPointFromRight));
  itemBand_.value(152, 0, 22, [it] { return formatNumber((*it)->price, "@N10.2"); },
                  Style::decimal(kPointFromRight));
  itemBand_.value(176, 0, 25, [it] { return formatNumber((*it)->amount, "@N10.2"); },
                  Style::decimal(kPointFromRight));

  // 13 high, with rules at 1 and 11 that enclose the count, the note and the grand total.
  totalsBand_ = Band(13, reportFont);
  totalsBand_.line(15, 1, 180, 0);
  totalsBand_.line(15, 11, 180, 0);
  totalsBand_.value(7, 4, 0, [this] { return formatNumber(Decimal(countNoPrice_), "@N-7B"); },
                    Style::right(1));
  totalsBand_.value(24, 4, 59, [this] { return formatText(noPrice_, "@s30"); });
  totalsBand_.text(140, 4, 24, "Grand Total:", Style::right(1));
  totalsBand_.value(176, 4, 25, [this] { return formatNumber(batchTotal_, "@N10.2"); },
                    Style::decimal(kPointFromRight));
}

std::int64_t ShoppingListReport::expectedRecords() {
  std::int64_t n = 0;
  return items_.count(reader_.view(), n) == Status::Ok ? n : 0;
}

bool ShoppingListReport::printNext() {
  item_ = reader_.next();
  if (!item_) return false;
  // The amount joins the total before its band prints. For example, after three items of 2.50,
  // 1.25 and 0, the totals band shows 3.75.
  batchTotal_ = (batchTotal_ + item_->amount).stored(2);
  writer().print(itemBand_);
  // A zero amount counts as unpriced. One such item is enough to set the note; with none, noPrice_
  // stays empty and the totals band shows no text there.
  if (item_->amount.isZero()) {
    // A count that cannot go further stays at its highest rather than
    // turning negative.
    if (countNoPrice_ < std::numeric_limits<std::int16_t>::max()) ++countNoPrice_;
    noPrice_ = kNoPriceNote;
  }
  ++itemsPrinted_;
  return true;
}

void ShoppingListReport::recordsEnded(bool /*cancelled*/) {
  // Also after Cancel: the items printed so far get their total.
  if (itemsPrinted_ > 0) {
    writer().print(totalsBand_);
    ++totalsPrinted_;
    return;
  }
  message("No records...", "There are no items to print.", MessageIcon::Exclamation, "", 0,
          progressWindow());
}

void Rpt_ShoppingList(QWidget* caller) { ReportRun::start(new ShoppingListReport, caller); }

}  // namespace vm
