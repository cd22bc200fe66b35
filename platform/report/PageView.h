// The pages of a report on the screen, one under the other (or three
// across for "Tile pages"), at a zoom or fitted to the width.  Only the
// pages in sight are painted, so a report of thousands of pages opens as
// fast as one of a single page.
#pragma once

#include <QAbstractScrollArea>

#include <functional>

#include "platform/report/ReportPage.h"

namespace vm::report {

class PageView : public QAbstractScrollArea {
 public:
  PageView(const Document& doc, QWidget* parent = nullptr);

  // 1.0 is the page's real size on the screen.
  void setZoom(double factor);
  void setFitWidth(int columns);  // 1: "Page Width"; 3: tiles
  int columns() const { return columns_; }
  double zoom() const { return zoom_; }

  int currentPage() const { return current_; }  // 1-based, the page at the top of the view
  void setCurrentPage(int page);
  // Called whenever the page at the top changes.
  std::function<void()> onPageChanged;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  double pageWidthPx() const;
  double pageHeightPx() const { return pageWidthPx() * 297.0 / 210.0; }
  double screenDotsPerMm() const;
  int pageInSight() const;
  void relayout();

  const Document& doc_;
  double zoom_ = 1.0;
  bool fit_ = false;
  int columns_ = 1;
  int current_ = 1;
  bool moving_ = false;  // setCurrentPage is scrolling
  static constexpr int kGap = 12;
};

}  // namespace vm::report
