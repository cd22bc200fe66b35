/*
 * Converts between dialog units and pixels from a font's metrics, places widgets by unit
 * rectangles, sizes entries by character count and builds fonts with fallback families. Every
 * conversion rounds to the nearest pixel or unit, and rectangles convert their edges rather than
 * their sizes.
 */
#include "platform/DialogUnits.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace vm {

namespace {
// The average width is taken over the letters of the alphabet, the way the
// window system that designed these units measures a dialog font.
const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  QFontMetricsF fm(font);
  // A font with a 6-pixel average width and a 13-pixel height gives 1.5 and 1.625 pixels per unit.
  // Metrics of 0 keep those defaults, which also keeps the divisions in toUnitsX and toUnitsY away
  // from zero.
  const double avg = fm.horizontalAdvance(kAlphabet) / kAlphabet.size();
  const double height = fm.height();
  if (avg > 0) unitWidth_ = avg / 4.0;
  if (height > 0) unitHeight_ = height / 8.0;
}

DialogUnits DialogUnits::of(const QWidget* widget) {
  return DialogUnits(widget->font());
}

int DialogUnits::toPixelsX(int du) const {
  return static_cast<int>(std::lround(du * unitWidth_));
}
int DialogUnits::toPixelsY(int du) const {
  return static_cast<int>(std::lround(du * unitHeight_));
}
int DialogUnits::toUnitsX(int px) const {
  return static_cast<int>(std::lround(px / unitWidth_));
}
int DialogUnits::toUnitsY(int px) const {
  return static_cast<int>(std::lround(px / unitHeight_));
}

QRect DialogUnits::toPixels(const QRect& du) const {
  const int x = toPixelsX(du.x());
  const int y = toPixelsY(du.y());
  // Right and bottom edges are rounded on their own, so rectangles that touch in units also touch
  // in pixels. At 1.5 pixels per unit, x 1 with width 1 becomes x 2 with right edge 3, width 1,
  // not the 2 that rounding the width alone would give.
  return QRect(x, y, toPixelsX(du.x() + du.width()) - x, toPixelsY(du.y() + du.height()) - y);
}

void placeAt(QWidget* control, const DialogUnits& units, int x, int y, int w, int h) {
  const QSize natural = control->sizeHint();
  const int px = units.toPixelsX(x);
  const int py = units.toPixelsY(y);
  // A negative width or height takes the control's size hint instead.
  const int pw = w < 0 ? natural.width() : units.toPixelsX(x + w) - px;
  const int ph = h < 0 ? natural.height() : units.toPixelsY(y + h) - py;
  control->setGeometry(px, py, pw, ph);
}

int entryWidthUnits(const QWidget* entry, const DialogUnits& units, int chars) {
  QFontMetricsF fm(entry->font());
  const double average = fm.horizontalAdvance(kAlphabet) / kAlphabet.size();
  // A line edit keeps two pixels between its frame and its text on each
  // side, besides any text margins it was given.
  int extra = 2 * entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, entry) + 4;
  if (auto* e = qobject_cast<const QLineEdit*>(entry))
    extra += e->textMargins().left() + e->textMargins().right();
  const double pixels = std::ceil(average * chars) + extra;
  return static_cast<int>(std::ceil(pixels / units.unitWidth()));
}

QFont programFont(const QString& family, int pointSize, bool bold) {
  QStringList families{family};
  if (family == QLatin1String("MS Sans Serif"))
    families << "Microsoft Sans Serif"
             << "Liberation Sans"
             << "Arial"
             << "DejaVu Sans";
  else if (family == QLatin1String("Arial"))
    families << "Liberation Sans"
             << "DejaVu Sans";
  else if (family == QLatin1String("Times New Roman"))
    families << "Liberation Serif"
             << "DejaVu Serif";
  QFont f;
  // Qt tries each family in order, so the first one installed is used.
  f.setFamilies(families);
  f.setPointSize(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace vm
