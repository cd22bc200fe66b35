/*
 * Lays reports out into a Document: Band collects item definitions through chained calls, and
 * Writer places bands down the detail area of successive pages, across several columns if the
 * layout has them. print opens a page with its header when none is open, moves a band that does
 * not fit to a new page, and spreads a growing rich text over as many pages as it needs. endPage
 * adds the footer and finish closes the last page and hands the Document out. Text widths, line
 * heights and rich-text layout are measured on one 1200 dpi off-screen image, so millimetres do
 * not depend on the screen.
 */
#include "platform/report/ReportWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "base/Picture.h"
#include "platform/DialogUnits.h"

namespace vm::report {

namespace {

// Texts are measured and rich texts laid out on a device of this resolution,
// fine enough that rounding to its dots never shows in millimetres.
constexpr double kMeasureDpi = 1200;
// About 47.24 dots per millimetre.
constexpr double kDotsPerMm = kMeasureDpi / 25.4;

QPaintDevice* measureDevice() {
  // Built once on the first call; 1200 dpi gives about 47244 dots per metre.
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(kMeasureDpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
  }();
  return &device;
}

}  // namespace

// The size of 10 given to programFont is replaced by the spec's point size; the colour is not part
// of a QFont and is set as the pen when painting.
QFont qtFont(const FontSpec& face) {
  QFont f = programFont(QString::fromStdString(face.family), 10, face.bold);
  f.setPointSizeF(face.pointSize);
  f.setItalic(face.italic);
  return f;
}

namespace {

// Metrics of the few fonts a report uses, made once: building a font and
// its metrics for every item would cost more than the rest of the layout.
const QFontMetricsF& metricsOf(const FontSpec& face) {
  struct Entry {
    FontSpec face;
    QFontMetricsF metrics;
  };
  // Searched linearly and kept for the program's life. Each entry is heap-allocated, so the
  // returned reference stays valid when the vector grows.
  static std::vector<std::unique_ptr<Entry>> cache;
  for (const auto& e : cache)
    if (e->face == face) return e->metrics;
  cache.push_back(std::make_unique<Entry>(Entry{face, QFontMetricsF(qtFont(face), measureDevice())}));
  return cache.back()->metrics;
}

}  // namespace

// Dots divided by dots per mm, e.g. an advance of 472.4 dots is 10 mm.
float textWidth(const FontSpec& font, std::string_view text) {
  return static_cast<float>(
      metricsOf(font).horizontalAdvance(
          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
      kDotsPerMm);
}

float lineHeight(const FontSpec& font) {
  return static_cast<float>(metricsOf(font).height() / kDotsPerMm);
}

// Lays the document out at the given width in measuring dots with no margin and returns its height
// in mm.
float layoutRichText(QTextDocument& doc, float width) {
  doc.documentLayout()->setPaintDevice(measureDevice());
  doc.setDocumentMargin(0);
  doc.setTextWidth(width * kDotsPerMm);
  return static_cast<float>(doc.size().height() / kDotsPerMm);
}

std::shared_ptr<QTextDocument> richTextFromHtml(const QString& html) {
  auto doc = std::make_shared<QTextDocument>();
  doc->documentLayout()->setPaintDevice(measureDevice());
  doc->setHtml(html);
  return doc;
}

// --- Band

Band& Band::text(float x, float y, float w, std::string fixed, Style style) {
  // Each builder fills only its item's fields and returns the band so calls can be chained.
  ItemDef d;
  d.x = x, d.y = y, d.w = w, d.style = std::move(style), d.fixed = std::move(fixed);
  items.push_back(std::move(d));
  return *this;
}

Band& Band::value(float x, float y, float w, TextSource source, Style style) {
  ItemDef d;
  d.x = x, d.y = y, d.w = w, d.style = std::move(style), d.source = std::move(source);
  items.push_back(std::move(d));
  return *this;
}

// The picture is formatted with the page number when the band is placed, so the header and footer
// show the page they are on.
Band& Band::pageNumber(float x, float y, float w, std::string picture, Style style) {
  ItemDef d;
  d.x = x, d.y = y, d.w = w, d.style = std::move(style), d.pagePicture = std::move(picture);
  items.push_back(std::move(d));
  return *this;
}

Band& Band::line(float x, float y, float w, float h, float pen) {
  ItemDef d;
  d.kind = ItemKind::Line;
  d.x = x, d.y = y, d.w = w, d.h = h, d.pen = pen;
  items.push_back(std::move(d));
  return *this;
}

Band& Band::box(float x, float y, float w, float h, std::string caption, Style style, float pen) {
  ItemDef d;
  d.kind = ItemKind::Box;
  d.x = x, d.y = y, d.w = w, d.h = h, d.pen = pen, d.fixed = std::move(caption);
  d.style = std::move(style);
  items.push_back(std::move(d));
  return *this;
}

Band& Band::richText(float x, float y, float w, float h, RichSource source) {
  ItemDef d;
  d.kind = ItemKind::RichText;
  d.x = x, d.y = y, d.w = w, d.h = h, d.rich = std::move(source);
  items.push_back(std::move(d));
  return *this;
}

// --- Writer

Writer::Writer(PageLayout layout) : layout_(std::move(layout)) {}
Writer::~Writer() = default;

// Height still free in the detail area below the cursor.
float Writer::spaceLeft() const { return layout_.detailHeight - cursorY_; }

// The page number grows before the header is placed, so page numbers in the header are right; the
// cursor, row and column start again at the top.
void Writer::startPage() {
  doc_.newPage();
  ++pageNumber_;
  pageOpen_ = true;
  cursorY_ = 0;
  rowHeight_ = 0;
  column_ = 0;
  place(layout_.header, 0, layout_.headerTop, 0, 0);
}

// Does nothing when no page is open, so pageBreak and finish can follow each other; the next print
// opens the new page, so a trailing break adds no empty page.
void Writer::endPage() {
  if (!pageOpen_) return;
  place(layout_.footer, 0, layout_.footerTop, 0, 0);
  pageOpen_ = false;
}

void Writer::pageBreak() { endPage(); }

// After this doc_ is moved out; the writer holds no pages.
Document Writer::finish() {
  endPage();
  return std::move(doc_);
}

// Lines and boxes keep their pen width in indent and refer to their caption text and font. A text
// comes from the page picture first, then the source, then the fixed text; a width or height of 0
// is measured, the width plus the indent.
void Writer::placeItem(const Band& band, const ItemDef& item, float left, float top) {
  PlacedItem p;
  p.x = left + item.x;
  p.y = top + item.y;
  p.kind = item.kind;
  switch (item.kind) {
    case ItemKind::Line:
    case ItemKind::Box: {
      p.w = item.w;
      p.h = item.h;
      p.indent = item.pen;
      p.ref = doc_.textId(item.fixed);
      p.font = doc_.fontId(item.style.font.value_or(band.font));
      break;
    }
    case ItemKind::Text: {
      std::string text = !item.pagePicture.empty() ? formatPattern(pageNumber_, item.pagePicture)
                         : item.source               ? item.source()
                                                     : item.fixed;
      // A blank value prints nothing; leaving it out keeps long reports small.
      if (text.empty()) return;
      const FontSpec& font = item.style.font ? *item.style.font : band.font;
      p.w = item.w > 0 ? item.w : textWidth(font, text) + item.style.indent;
      p.h = item.h > 0 ? item.h : lineHeight(font);
      p.align = item.style.align;
      p.indent = item.style.indent;
      p.font = doc_.fontId(font);
      p.ref = doc_.textId(text);
      break;
    }
    case ItemKind::RichText: return;  // placed by print(), which knows how far it grows
  }
  doc_.add(p);
}

// Items from shiftFrom down move by shift, e.g. a text area at y 10 with height 20 that grows by
// 15 moves an item at y 35 to top + 50. Rich items are skipped here.
void Writer::place(const Band& band, float left, float top, float shiftFrom, float shift) {
  for (const ItemDef& item : band.items) {
    if (item.kind == ItemKind::RichText) continue;
    placeItem(band, item, left, item.y >= shiftFrom ? top + shift : top);
  }
}

// Takes the lines whose top is at or after from and whose bottom is within from + room (half a dot
// of tolerance), records their characters and returns where the next slice starts. E.g. from 0,
// room 50 mm, lines of 5 mm: ten lines fit, the eleventh sets more, the slice is 50 mm and 50 is
// returned.
float Writer::placeRich(const ItemDef& item, const std::shared_ptr<QTextDocument>& doc,
                        float left, float top, float from, float room) {
  const double fromDots = from * kDotsPerMm;
  const double limit = (from + room) * kDotsPerMm;
  double end = fromDots;
  int firstChar = -1, endChar = 0;
  bool more = false;
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  for (QTextBlock b = doc->begin(); b.isValid() && !more; b = b.next()) {
    const QTextLayout* tl = b.layout();
    const double blockTop = layout->blockBoundingRect(b).top();
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine line = tl->lineAt(i);
      const double lineTop = blockTop + line.y();
      const double lineBottom = lineTop + line.height();
      if (lineTop + 0.5 < fromDots) continue;  // on an earlier page
      if (lineBottom > limit + 0.5) {
        more = true;
        break;
      }
      if (firstChar < 0) firstChar = b.position() + line.textStart();
      endChar = b.position() + line.textStart() + line.textLength();
      end = lineBottom;
    }
  }
  // A single line taller than a whole page is cut where the page ends.
  if (end <= fromDots && more) end = limit;
  // The last slice reaches the document's full height, so the slices add up to the laid-out height
  // and the loop in print stops.
  if (!more) end = std::max(end, layout->documentSize().height());
  const float height = static_cast<float>((end - fromDots) / kDotsPerMm);
  PlacedItem p;
  p.kind = ItemKind::RichText;
  p.x = left + item.x;
  p.y = top;
  p.w = item.w;
  p.h = height;
  // A slice with no whole line stores 0 as its first character.
  p.ref = doc_.sliceId({doc, from, height, std::max(firstChar, 0), endChar});
  doc_.add(p);
  return from + height;
}

// Only the first rich item that has a source grows the band, e.g. band 30 mm with a 20 mm text
// area holding 45 mm of text grows by 25 to 55 mm.
void Writer::print(const Band& band) {
  if (!pageOpen_) startPage();

  // The growing text area, if the band has one, and how far it grows.
  const ItemDef* rich = nullptr;
  std::shared_ptr<QTextDocument> doc;
  float docHeight = 0, growth = 0;
  for (const ItemDef& item : band.items) {
    if (item.kind != ItemKind::RichText || !item.rich) continue;
    rich = &item;
    doc = item.rich();
    if (doc) docHeight = layoutRichText(*doc, item.w);
    growth = std::max(0.f, docHeight - item.h);
    break;
  }
  const float height = band.height + growth;

  // Columns across: only the first band of a row decides on the page.  A
  // band that fits an empty page moves there whole; one that does not fit
  // any page starts here when its top and some of its text fit.
  if (column_ == 0 && height > spaceLeft() && cursorY_ > 0) {
    // Only an occupied page at column 0 breaks. The band moves to a new page when it fits an empty
    // page and must be kept together, or when the text area's top plus max(h, 5 mm) does not fit
    // here; a band without rich text always moves.
    const bool fitsEmptyPage = height <= layout_.detailHeight;
    const bool startsHere = rich && rich->y + std::max(rich->h, 5.f) <= spaceLeft();
    if ((fitsEmptyPage && band.keepTogether) || !startsHere) {
      endPage();
      startPage();
    }
  }
  // E.g. a 180 mm detail area with 3 across gives 60 mm steps, so column 2 starts 120 mm right of
  // detailLeft.
  const float step = band.width > 0 ? band.width : layout_.detailWidth / layout_.across;
  const float left = layout_.detailLeft + column_ * step;
  const float top = layout_.detailTop + cursorY_;
  const float below = rich ? rich->y + rich->h : band.height;  // items from here on move down

  float used = height;
  // When it fits, the text is placed whole: room docHeight + 1 takes every line.
  if (!rich || height <= spaceLeft()) {
    place(band, left, top, below, growth);
    if (rich && doc) placeRich(*rich, doc, left, top + rich->y, 0, docHeight + 1);
  } else {
    // Taller than a whole page: the text continues on the following pages.
    for (const ItemDef& item : band.items)
      if (item.kind != ItemKind::RichText && item.y < below) placeItem(band, item, left, top);
    // Too tall: items above the text go here, the text continues at the top of each fresh page,
    // and the items below it follow its end.
    float done = placeRich(*rich, doc, left, top + rich->y, 0, spaceLeft() - rich->y);
    while (done + 0.01f < docHeight) {
      endPage();
      startPage();
      done = placeRich(*rich, doc, left, layout_.detailTop, done, layout_.detailHeight);
    }
    // The final slice is the last item added, so it gives where the text ends.
    const PlacedItem& last = doc_.page(doc_.pageCount() - 1).back();
    const float textBottom = last.y + last.h;
    for (const ItemDef& item : band.items)
      if (item.kind != ItemKind::RichText && item.y >= below)
        placeItem(band, item, left, textBottom - below);
    // The band ends on the last page, so the row restarts there and used counts from the detail
    // top to the band's bottom.
    used = textBottom - layout_.detailTop + (band.height - below);
    cursorY_ = 0;
    column_ = 0;
    rowHeight_ = 0;
  }

  // A row is as tall as its tallest band, and the cursor moves down only when the row is full,
  // e.g. two across with bands of 20 and 30 mm move it by 30.
  rowHeight_ = std::max(rowHeight_, used);
  if (++column_ >= layout_.across) {
    cursorY_ += rowHeight_;
    column_ = 0;
    rowHeight_ = 0;
  }
}

}  // namespace vm::report
