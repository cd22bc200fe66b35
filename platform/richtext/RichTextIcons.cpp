/*
 * Draws each picture of the rich-text toolbar with QPainter onto a transparent 32-pixel pixmap and
 * wraps it in a QIcon, and draws the 16-pixel swatches of the colour menus. richTextIcon sets a
 * dark round-capped pen and then picks a drawing by the command's name. The helpers draw shared
 * shapes (a folded page, rows of text lines, a curved arrow, a magnifier, a letter) with whatever
 * pen and brush are current, and some leave their brush or pen changed for the drawing that
 * follows. A name that matches no branch gives a fully transparent icon.
 */
#include "platform/richtext/RichTextIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vm {
namespace {

constexpr int Size = 32;  // drawn large, scaled down by the toolbar

// Draws a page whose top-right corner is folded over by 30% of its width, so an 18-pixel page
// folds 5.4 pixels. It fills white and leaves the brush white, so a page drawn later covers
// whatever lies beneath it, as in the copy icon.
void page(QPainter& p, QRectF r) {
  QPainterPath path;
  const double fold = r.width() * 0.3;
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - fold, r.top());
  path.lineTo(r.right(), r.top() + fold);
  path.lineTo(r.bottomRight());
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(path);
  // These are the two creases of the fold: down from the cut corner, then across to the right
  // edge.
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void lines(QPainter& p, const int widths[4], int align) {
  for (int i = 0; i < 4; ++i) {
    const int w = widths[i];
    const int y = 7 + i * 6;
    int x = 4;
    if (align == 1) x = (Size - w) / 2;
    if (align == 2) x = Size - 4 - w;
    p.drawLine(x, y, x + w, y);
  }
}

// The redo arrow is the undo arrow mirrored about x 16: 26 becomes 6, 8 becomes 24 and 15 becomes
// 17. Its head sits at the left end for undo and at the right end for redo.
void arrow(QPainter& p, bool redo) {
  QPainterPath path;
  if (!redo) {
    path.moveTo(26, 24);
    path.cubicTo(26, 10, 12, 8, 8, 14);
    p.drawPath(path);
    p.drawLine(8, 14, 7, 7);
    p.drawLine(8, 14, 15, 14);
  } else {
    path.moveTo(6, 24);
    path.cubicTo(6, 10, 20, 8, 24, 14);
    p.drawPath(path);
    p.drawLine(24, 14, 25, 7);
    p.drawLine(24, 14, 17, 14);
  }
}

// The lens rim uses the caller's pen. The handle then switches to a 4-pixel grey pen, which stays
// set afterwards, so the replace branch sets its own pen before drawing its arrow.
void magnifier(QPainter& p, double x, double y, double r) {
  p.setBrush(QColor(220, 235, 250));
  p.drawEllipse(QPointF(x, y), r, r);
  p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x + r * 0.7, y + r * 0.7), QPointF(x + r * 1.6, y + r * 1.6));
}

// One 24-pixel letter is centred in the top 30 rows, which leaves room below it for the underline.
void letter(QPainter& p, const QString& s, bool bold, bool italic, bool underline) {
  QFont f(QStringLiteral("Serif"));
  f.setPixelSize(24);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  p.setFont(f);
  p.drawText(QRect(0, 0, Size, Size - 2), Qt::AlignCenter, s);
}

}  // namespace

QIcon richTextIcon(const QString& name) {
  QPixmap pm(Size, Size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Every branch starts with this pen; a branch that needs another colour or width replaces it.
  const QPen ink(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(ink);
  if (name == QLatin1String("template")) {
    page(p, QRectF(7, 3, 18, 24));
    p.setPen(QPen(QColor(40, 90, 160), 2));
    p.drawLine(11, 14, 21, 14);
    p.drawLine(11, 19, 21, 19);
    // A thicker pen draws a plus sign over the page's lower right corner.
    p.setPen(QPen(QColor(200, 150, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(23, 20, 23, 30);
    p.drawLine(18, 25, 28, 25);
  } else if (name == QLatin1String("find")) {
    magnifier(p, 13, 13, 8);
  } else if (name == QLatin1String("replace")) {
    magnifier(p, 10, 10, 6);
    p.setPen(QPen(QColor(40, 120, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(14, 26, 29, 26);
    p.drawLine(29, 26, 24, 21);
    p.drawLine(29, 26, 24, 31);
  } else if (name == QLatin1String("cut")) {
    p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
    p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
    p.drawLine(12, 20, 24, 3);
    p.drawLine(20, 20, 8, 3);
  } else if (name == QLatin1String("copy")) {
    page(p, QRectF(4, 3, 15, 19));
    page(p, QRectF(13, 10, 15, 19));
  } else if (name == QLatin1String("paste")) {
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(5, 6, 20, 24), 2, 2);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(10, 3, 10, 6));
    page(p, QRectF(14, 13, 14, 17));
  } else if (name == QLatin1String("undo") || name == QLatin1String("redo")) {
    p.setPen(QPen(QColor(30, 70, 150), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    arrow(p, name == QLatin1String("redo"));
  } else if (name == QLatin1String("tabs")) {
    p.drawLine(4, 27, 28, 27);
    for (int x : {10, 18, 26}) p.drawLine(x, 27, x, 23);
    p.setPen(QPen(QColor(30, 70, 150), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, 12, 22, 12);
    p.drawLine(22, 12, 16, 6);
    p.drawLine(22, 12, 16, 18);
    p.drawLine(27, 4, 27, 20);
  } else if (name == QLatin1String("indents")) {
    // The first and last lines are full width, and the middle two start at x 12. The end of each
    // line is x + w - (x - 4), so the middle lines run from 12 to 20 and the outer lines from 4 to
    // 28.
    const int w[4] = {24, 16, 16, 24};
    for (int i = 0; i < 4; ++i) {
      const int y = 6 + i * 6;
      const int x = (i == 1 || i == 2) ? 12 : 4;
      p.drawLine(x, y, x + w[i] - (x - 4), y);
    }
    // A small arrow in the left margin points at the indented lines.
    p.setPen(QPen(QColor(30, 70, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(3, 15, 8, 15);
    p.drawLine(8, 15, 5, 12);
    p.drawLine(8, 15, 5, 18);
  } else if (name.startsWith(QLatin1String("align"))) {
    const int ragged[4] = {24, 16, 22, 12};
    const int full[4] = {24, 24, 24, 14};
    if (name == QLatin1String("alignJustify"))
      lines(p, full, 0);
    else if (name == QLatin1String("alignCentre"))
      lines(p, ragged, 1);
    else if (name == QLatin1String("alignRight"))
      lines(p, ragged, 2);
    else
      lines(p, ragged, 0);
  } else if (name == QLatin1String("bullets")) {
    for (int i = 0; i < 3; ++i) {
      const int y = 7 + i * 9;
      p.setBrush(QColor(30, 70, 150));
      p.drawEllipse(QPointF(6, y), 2.5, 2.5);
      p.drawLine(12, y, 28, y);
    }
  } else if (name == QLatin1String("bold")) {
    letter(p, QStringLiteral("B"), true, false, false);
  } else if (name == QLatin1String("italic")) {
    letter(p, QStringLiteral("I"), false, true, false);
  } else if (name == QLatin1String("underline")) {
    letter(p, QStringLiteral("U"), false, false, true);
  } else if (name == QLatin1String("fontColour")) {
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, Size, 24), Qt::AlignCenter, QStringLiteral("A"));
    p.fillRect(QRect(4, 25, 24, 6), QColor(200, 0, 0));
  } else if (name == QLatin1String("highlight")) {
    // Saving and restoring the painter confines the translate and the 40-degree rotation to the
    // marker, so the colour stripe below is drawn level.
    p.save();
    p.translate(16, 14);
    p.rotate(40);
    p.setBrush(QColor(250, 230, 60));
    p.drawRect(QRectF(-4, -12, 8, 18));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(-4, 6, 8, 4));
    p.restore();
    p.fillRect(QRect(4, 25, 24, 6), QColor(255, 255, 0));
  }
  // The painter has to finish with the pixmap before the pixmap is turned into an icon.
  p.end();
  return QIcon(pm);
}

// A colour that is not valid draws a white box crossed corner to corner, which is the "automatic"
// entry. Both cases draw a 13-pixel square with a grey outline.
QIcon colourSwatch(const QColor& colour) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(90, 90, 90));
  if (colour.isValid()) {
    p.setBrush(colour);
    p.drawRect(1, 1, 13, 13);
  } else {
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 13, 13);
    p.drawLine(1, 1, 14, 14);
    p.drawLine(14, 1, 1, 14);
  }
  return QIcon(pm);
}

}  // namespace vm
