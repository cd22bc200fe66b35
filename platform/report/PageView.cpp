/*
 * Shows the Document's pages as A4 sheets in rows of columns_, sized either by a zoom on their
 * real millimetre width or to fill the viewport width. relayout() derives the scroll ranges from
 * page size and count, and paintEvent draws only the rows the exposed rectangle crosses, handing
 * each page to paintPage scaled from millimetres. The current page is tracked both ways:
 * setCurrentPage scrolls to it with moving_ set, while user scrolling recomputes it in
 * scrollContentsBy, and both report through onPageChanged.
 */
#include "platform/report/PageView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "platform/report/ReportPainter.h"

namespace vm::report {

PageView::PageView(const Document& doc, QWidget* parent) : QAbstractScrollArea(parent), doc_(doc) {
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
}

// Logical dots per inch over 25.4 mm per inch; 96 dpi gives about 3.78 pixels per millimetre.
double PageView::screenDotsPerMm() const { return logicalDpiX() / 25.4; }

double PageView::pageWidthPx() const {
  // Fitted, the columns share the width left after a kGap on each side of each: a 900 px viewport
  // with 3 columns gives (900 - 48) / 3 = 284 px, never less than 40.
  if (fit_) {
    const double room = viewport()->width() - kGap * (columns_ + 1);
    return std::max(40.0, room / columns_);
  }
  return 210.0 * screenDotsPerMm() * zoom_;
}

void PageView::setZoom(double factor) {
  // The page on top is taken before the layout changes and restored after, so the same page stays
  // in view.
  const int page = currentPage();
  zoom_ = factor;
  fit_ = false;
  columns_ = 1;
  relayout();
  setCurrentPage(page);
}

void PageView::setFitWidth(int columns) {
  const int page = currentPage();
  fit_ = true;
  columns_ = std::max(1, columns);
  relayout();
  setCurrentPage(page);
}

void PageView::relayout() {
  const double pw = pageWidthPx(), ph = pageHeightPx();
  // Rows round up: 7 pages in 3 columns need 3 rows. A range is 0 when the content fits the
  // viewport.
  const int rows = (doc_.pageCount() + columns_ - 1) / columns_;
  const double contentW = columns_ * (pw + kGap) + kGap;
  const double contentH = rows * (ph + kGap) + kGap;
  horizontalScrollBar()->setRange(0, std::max(0, int(contentW) - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, int(contentH) - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(std::max(1, int(ph / 20)));
  viewport()->update();
}

int PageView::pageInSight() const {
  if (doc_.pageCount() == 0) return 1;
  const double rowH = pageHeightPx() + kGap;
  // Adding a third of a row switches to the next row once two thirds of the current one have
  // scrolled off: with rowH 1000 and value 700, (700 + 333) / 1000 gives row 1. The result is the
  // first page of that row.
  const int row = int((verticalScrollBar()->value() + rowH / 3) / rowH);
  return std::clamp(row * columns_ + 1, 1, doc_.pageCount());
}

void PageView::setCurrentPage(int page) {
  // The page is clamped to 1..pageCount and the first page of its row is scrolled to top. moving_
  // stops scrollContentsBy from replacing current_ with the row's first page.
  page = std::clamp(page, 1, std::max(1, doc_.pageCount()));
  const int row = (page - 1) / columns_;
  current_ = page;
  moving_ = true;
  verticalScrollBar()->setValue(int(row * (pageHeightPx() + kGap)));
  moving_ = false;
  viewport()->update();
  if (onPageChanged) onPageChanged();
}

void PageView::resizeEvent(QResizeEvent* event) {
  const int page = currentPage();
  QAbstractScrollArea::resizeEvent(event);
  relayout();
  // Only a fitted page's size depends on the viewport width, so only then is the page scrolled
  // back into place.
  if (fit_) setCurrentPage(page);
}

void PageView::scrollContentsBy(int, int) {
  viewport()->update();
  if (moving_) return;
  const int page = pageInSight();
  if (page != current_) {
    current_ = page;
    if (onPageChanged) onPageChanged();
  }
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double pw = pageWidthPx(), ph = pageHeightPx();
  const double rowH = ph + kGap, colW = pw + kGap;
  const int top = verticalScrollBar()->value(), left = horizontalScrollBar()->value();
  const QRect sight = event->rect();
  const int firstRow = std::max(0, int((top + sight.top() - kGap) / rowH));
  const int lastRow = int((top + sight.bottom()) / rowH);
  const double deviceDpm = screenDotsPerMm();
  // The on-screen width over the real-size width, so paintPage draws as at real size with
  // deviceDpm dots per millimetre; at zoom 1.0 it is 1.
  const double scale = pw / 210.0 / deviceDpm;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = 0; col < columns_; ++col) {
      const int index = row * columns_ + col;
      // Pages fill rows left to right, so the first index past the last page ends painting.
      if (index >= doc_.pageCount()) return;
      const QRectF sheet(kGap + col * colW - left, kGap + row * rowH - top, pw, ph);
      if (!sheet.intersects(sight)) continue;
      // A translucent shadow 3 px down and right, drawn before the sheet covers all but its edge.
      p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 80));
      p.fillRect(sheet, Qt::white);
      p.save();
      p.setClipRect(sheet);
      p.translate(sheet.topLeft());
      p.scale(scale, scale);
      paintPage(p, doc_, index, deviceDpm);
      p.restore();
    }
  }
}

}  // namespace vm::report
