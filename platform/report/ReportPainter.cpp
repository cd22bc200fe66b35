/*
 * Draws the Document's pages with Qt: paintPage walks one page's items and draws each by kind,
 * turning millimetres into dots with the dots-per-mm it is given. paintAll opens a QPainter on a
 * printer or PDF writer, derives dots per mm from the device's logical DPI and calls paintPage
 * once per listed page, starting a new sheet before each later one. Rich slices are drawn from the
 * QTextDocument the writer laid out, rescaled from the writer's measuring device to the painting
 * device. printPages and savePdf set an A4 portrait sheet with no margins before painting.
 */
#include "platform/report/ReportPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <optional>

#include "platform/report/ReportWriter.h"

namespace vm::report {

namespace {

// Splits 0xRRGGBB into its three bytes, e.g. kNavy 0x000080 gives red 0, green 0, blue 128.
QColor colourOf(std::uint32_t rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The fonts of one document, each made once per painted page.
class Fonts {
 public:
  // One empty slot per font id of the document; operator[] builds the QFont on first use, so ids
  // must be below fontCount(). The cache lives for one paintPage call.
  explicit Fonts(const Document& doc) : doc_(doc), fonts_(doc.fontCount()) {}
  const QFont& operator[](std::uint16_t id) {
    if (!fonts_[id]) fonts_[id] = qtFont(doc_.font(id));
    return *fonts_[id];
  }

 private:
  const Document& doc_;
  std::vector<std::optional<QFont>> fonts_;
};

void paintText(QPainter& p, const Document& doc, const PlacedItem& it, double dpm, Fonts& fonts) {
  const FontSpec& face = doc.font(it.font);
  const QFont& font = fonts[it.font];
  p.setFont(font);
  p.setPen(colourOf(face.colour));
  const QString text = QString::fromStdString(doc.text(it.ref));
  QRectF r(it.x * dpm, it.y * dpm, it.w * dpm, it.h * dpm);
  // The part before the first '.' (or the whole text when there is none) ends indent mm left of
  // the right edge, e.g. x 10, w 30, indent 5 puts that end at 35 mm. The digits after the point
  // run on to the right and are clipped to the box; the baseline is the box top plus the font's
  // ascent.
  if (it.align == Align::Decimal) {
    QFontMetricsF fm(font, p.device());
    const qsizetype point = text.indexOf('.');
    const QString whole = point < 0 ? text : text.left(point);
    const double x = (it.x + it.w - it.indent) * dpm - fm.horizontalAdvance(whole);
    p.save();
    p.setClipRect(r);
    p.drawText(QPointF(x, r.top() + fm.ascent()), text);
    p.restore();
    return;
  }
  // A text is never cut at its box: a picture already limits what a value
  // shows, and a heading or a long regional date that is a little wider than
  // its designed box must still print whole (right-aligned ones grow left).
  int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
  // Decimal has already returned, so default only serves Center, which ignores the indent.
  switch (it.align) {
    case Align::Left:
      flags |= Qt::AlignLeft;
      r.setLeft(r.left() + it.indent * dpm);
      break;
    case Align::Right:
      flags |= Qt::AlignRight;
      r.setRight(r.right() - it.indent * dpm);
      break;
    default: flags |= Qt::AlignHCenter; break;
  }
  p.drawText(r, flags, text);
}

void paintRich(QPainter& p, const RichSlice& s, const PlacedItem& it, double dpm) {
  if (!s.document) return;
  // QTextDocument::drawContents is not const, hence the cast on the shared const document.
  auto* doc = const_cast<QTextDocument*>(s.document.get());
  // The document was laid out on the writer's measuring device; scaling it
  // to this one keeps every line break where the page list has it.
  const double layoutDpm =
      doc->documentLayout()->paintDevice()
          ? doc->documentLayout()->paintDevice()->logicalDpiX() / 25.4
          : dpm;
  const double scale = dpm / layoutDpm;
  p.save();
  // The order matters: move to the item's corner in device dots, switch to layout dots, then lift
  // the document by the slice's top so that its first line lands at the item's y.
  p.translate(it.x * dpm, it.y * dpm);
  p.scale(scale, scale);
  p.translate(0, -s.top * layoutDpm);
  // The clip, in layout dots, covers only this slice's lines, so lines shown on other pages are
  // not drawn here.
  const QRectF clip(0, s.top * layoutDpm, it.w * layoutDpm, s.height * layoutDpm);
  p.setClipRect(clip);
  doc->drawContents(&p, clip);
  p.restore();
}

}  // namespace

// save/restore keep the pens, brushes and fonts set below from leaking into the caller's painter.
void paintPage(QPainter& p, const Document& doc, int index, double dpm) {
  p.save();
  p.setBackgroundMode(Qt::TransparentMode);
  Fonts fonts(doc);
  for (const PlacedItem& it : doc.page(index)) {
    switch (it.kind) {
      case ItemKind::Text: paintText(p, doc, it, dpm, fonts); break;
      case ItemKind::Line: {
        // The pen is at least one dot wide, e.g. a 0.1 mm pen at 96 dpi (0.38 dots) becomes 1.
        p.setPen(QPen(Qt::black, std::max(1.0, it.indent * dpm)));
        p.drawLine(QPointF(it.x * dpm, it.y * dpm), QPointF((it.x + it.w) * dpm, (it.y + it.h) * dpm));
        break;
      }
      case ItemKind::Box: {
        p.setPen(QPen(Qt::black, std::max(1.0, it.indent * dpm)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(it.x * dpm, it.y * dpm, it.w * dpm, it.h * dpm));
        const std::string& caption = doc.text(it.ref);
        // The caption sits on the box's top edge, 2 mm in from the left: padded with a space each
        // side, centred vertically on the line, and the white fill hides the line under it.
        if (!caption.empty()) {
          const FontSpec& face = doc.font(it.font);
          const QFont font = qtFont(face);
          QFontMetricsF fm(font, p.device());
          const QString text = QString::fromStdString(" " + caption + " ");
          const QRectF cr((it.x + 2) * dpm, it.y * dpm - fm.height() / 2,
                          fm.horizontalAdvance(text), fm.height());
          p.fillRect(cr, Qt::white);
          p.setFont(font);
          p.setPen(colourOf(face.colour));
          p.drawText(cr, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        break;
      }
      case ItemKind::RichText: paintRich(p, doc.slice(it.ref), it, dpm); break;
    }
  }
  p.restore();
}

// Full-page mode measures coordinates from the sheet's corner rather than from the printable area.
void prepareSheet(QPrinter& printer) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

namespace {

// An empty list means every page; indexes outside the document are skipped. newPage is called only
// before the second and later painted pages, so no blank sheet leads. Returns false when begin or
// newPage fails, otherwise the result of end().
template <class Device>
bool paintAll(Device& device, const Document& doc, const std::vector<int>& pages) {
  std::vector<int> list = pages;
  if (list.empty())
    for (int i = 0; i < doc.pageCount(); ++i) list.push_back(i);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The X resolution is used for both axes.
  const double dpm = device.logicalDpiX() / 25.4;
  bool first = true;
  for (int index : list) {
    if (index < 0 || index >= doc.pageCount()) continue;
    if (!first && !device.newPage()) return false;
    first = false;
    paintPage(painter, doc, index, dpm);
  }
  return painter.end();
}

}  // namespace

bool printPages(QPrinter& printer, const Document& doc, const std::vector<int>& pages) {
  prepareSheet(printer);
  return paintAll(printer, doc, pages);
}

// The PDF is painted at 1200 dpi; success also needs the written file to have a size above zero.
bool savePdf(const QString& fileName, const Document& doc, const std::vector<int>& pages) {
  QPdfWriter writer(fileName);
  writer.setResolution(1200);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer.setCreator("Vatmark");
  const bool ok = paintAll(writer, doc, pages);
  return ok && QFileInfo(fileName).size() > 0;
}

}  // namespace vm::report
