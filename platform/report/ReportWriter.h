// The banded report writer: a report is bands on A4 portrait in millimetres
// (a page header, detail bands printed per record or on demand, a page
// footer at a fixed position); the writer places printed bands into a
// Document of pages.
//
//   report::PageLayout page;                      // A4, detail area, across
//   page.header.height = 30;  page.header.text(15, 13, 115, "Title", titleStyle);
//   report::Band detail(11);
//   detail.value(14, 2, 8, [&] { return formatNumber(rec.batch, "@N4B"); }, bold);
//   report::Writer writer(page);
//   for (...) writer.print(detail);               // values read when printed
//   report::Document pages = writer.finish();
//
// A band moves to the next page when it does not fit the space left.  A
// band holding a growing rich text takes the whole text: it is as tall as
// the text needs and, when that is taller than the space left on an empty
// page, the text continues on the following pages, cut between lines.
// Detail bands can be placed across as well as down (labels two across:
// PageLayout::across = 2, each band as wide as Band::width), row by row.
// The header is placed when a page starts, the footer when it ends; page
// number items show the number of the page they are placed on.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/ReportPage.h"

class QTextDocument;

namespace vm::report {

struct Style {
  std::optional<FontSpec> font;  // none: the band's font
  Align align = Align::Left;
  float indent = 0;  // Left/Right indent; Decimal: the point's distance from the right edge

  static Style left(float indent = 0) { return {std::nullopt, Align::Left, indent}; }
  static Style right(float indent = 0) { return {std::nullopt, Align::Right, indent}; }
  static Style centre() { return {std::nullopt, Align::Center, 0}; }
  static Style decimal(float fromRight) { return {std::nullopt, Align::Decimal, fromRight}; }
  Style withFont(FontSpec f) const {
    Style s = *this;
    s.font = std::move(f);
    return s;
  }
};

using TextSource = std::function<std::string()>;
using RichSource = std::function<std::shared_ptr<QTextDocument>()>;

struct ItemDef {
  ItemKind kind = ItemKind::Text;
  float x = 0, y = 0;
  float w = 0;  // 0: as wide as the text
  float h = 0;  // 0: one line of the item's font
  Style style;
  std::string fixed;         // the text when there is no source
  TextSource source;         // evaluated each time the band prints
  std::string pagePicture;   // a page number item: "@pPage <<<#p"
  RichSource rich;           // RichText
  float pen = 0.2f;          // Line, Box
};

class Band {
 public:
  explicit Band(float height = 0, FontSpec font = {}) : height(height), font(std::move(font)) {}

  float height;
  float width = 0;  // the column width when bands are placed across (0: the detail width)
  // A band with a growing text that does not fit the space left moves to the
  // next page whole when it would fit there; false lets its text start where
  // the band falls and continue on the following pages (a note printed under
  // a record should follow the record, not leave half a page blank).
  bool keepTogether = true;
  FontSpec font;
  std::vector<ItemDef> items;

  Band& text(float x, float y, float w, std::string fixed, Style style = {});
  Band& value(float x, float y, float w, TextSource source, Style style = {});
  Band& pageNumber(float x, float y, float w, std::string picture, Style style = {});
  // A line from (x, y) of length w across (h = 0) or h down (w = 0).
  Band& line(float x, float y, float w, float h, float pen = 0.2f);
  Band& box(float x, float y, float w, float h, std::string caption = {}, Style style = {},
            float pen = 0.2f);
  // A text area `w` wide that grows downward to take the whole document;
  // `h` is its height when the text is shorter.
  Band& richText(float x, float y, float w, float h, RichSource source);
};

struct PageLayout {
  float pageWidth = 210;  // A4 portrait
  float pageHeight = 297;
  float headerTop = 0;
  Band header;
  float detailLeft = 0;
  float detailTop = 30;
  float detailWidth = 206;
  float detailHeight = 232;
  int across = 1;  // detail bands side by side in a row
  float footerTop = 263;
  Band footer;
};

class Writer {
 public:
  explicit Writer(PageLayout layout);
  ~Writer();

  // Prints the band at the next place in the detail area.
  void print(const Band& band);
  // Ends the current page; the next band starts a new one.
  void pageBreak();
  // Ends the last page and hands over the pages.
  Document finish();

  int pageNumber() const { return pageNumber_; }
  bool hasPages() const { return doc_.pageCount() > 0; }

 private:
  void startPage();
  void endPage();
  void place(const Band& band, float left, float top, float shiftFrom, float shift);
  void placeItem(const Band& band, const ItemDef& item, float left, float top);
  // Places the rich text of `item` from its document's `from` mm on, as much
  // as fits in `room` mm; returns how far it got.
  float placeRich(const ItemDef& item, const std::shared_ptr<QTextDocument>& doc,
                  float left, float top, float from, float room);
  float spaceLeft() const;

  PageLayout layout_;
  Document doc_;
  bool pageOpen_ = false;
  int pageNumber_ = 0;
  float cursorY_ = 0;   // top of the current row, mm from the top of the detail area
  float rowHeight_ = 0;  // the tallest band of the current row
  int column_ = 0;
};

// The installed face for a designed font ("Times New Roman" and "Arial" by
// name, with their metric-compatible stand-ins; "MS Sans Serif" a sans face).
QFont qtFont(const FontSpec& font);

// Measurements in millimetres through the fonts installed here, the same ones
// the painter uses.
float textWidth(const FontSpec& font, std::string_view text);
float lineHeight(const FontSpec& font);
// Lays `doc` out `width` mm wide with the writer's fonts; its height in mm.
float layoutRichText(QTextDocument& doc, float width);
// A rich text from HTML, laid out ready for a growing text area.
std::shared_ptr<QTextDocument> richTextFromHtml(const QString& html);

}  // namespace vm::report
