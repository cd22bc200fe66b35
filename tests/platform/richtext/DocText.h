// A document described as text, block by block and run by run, with the
// formats a note can carry, so two documents compare with one EXPECT_EQ and
// a difference shows where it is.
#pragma once

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <string>

#include "platform/richtext/Rtf.h"

namespace vm::test {

// Names a run's format in one line, such as "Liberation Sans 10 bold fg#800000". Family and size
// fall back to the document's default font when the format sets none, bold means DemiBold or
// heavier, and a colour counts only when its brush is set and is not NoBrush.
inline std::string describeChars(const QTextCharFormat& f, const QTextDocument& doc) {
  std::string s;
  const QStringList fam = f.fontFamilies().toStringList();
  s += (fam.isEmpty() ? doc.defaultFont().family() : fam.first()).toStdString();
  // fontPointSize() reads 0 when the size is unset, hence the check.
  const double size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                                : doc.defaultFont().pointSizeF();
  s += " " + QString::number(size).toStdString();
  if (f.fontWeight() >= QFont::DemiBold) s += " bold";
  if (f.fontItalic()) s += " italic";
  if (f.fontUnderline()) s += " underline";
  if (f.fontStrikeOut()) s += " strike";
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    s += " fg" + f.foreground().color().name().toStdString();
  if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
    s += " bg" + f.background().color().name().toStdString();
  if (f.hasProperty(rtf::CharsetProperty))
    s += " charset" + std::to_string(f.intProperty(rtf::CharsetProperty));
  return s;
}

// Gives strings such as "[left list-1/1 #.]" or "[left left48.0 right24.0 first-16.0]". Margins
// and the first-line indent appear only when non-zero, with one decimal each; tabs appear as
// position and type number, and a list as its style number, indent and this item's label.
inline std::string describeBlock(const QTextBlock& b) {
  const QTextBlockFormat f = b.blockFormat();
  std::string s = "[";
  const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
  s += (a & Qt::AlignHCenter)   ? "centre"
       : (a & Qt::AlignJustify) ? "justify"
       : (a & Qt::AlignRight)   ? "right"
                                : "left";
  auto num = [](double v) { return QString::number(v, 'f', 1).toStdString(); };
  if (f.leftMargin()) s += " left" + num(f.leftMargin());
  if (f.rightMargin()) s += " right" + num(f.rightMargin());
  if (f.textIndent()) s += " first" + num(f.textIndent());
  for (const QTextOption::Tab& t : f.tabPositions())
    s += " tab" + num(t.position) + ":" + std::to_string(int(t.type));
  if (const QTextList* l = b.textList())
    s += " list" + std::to_string(int(l->format().style())) + "/" +
         std::to_string(l->format().indent()) + " #" + l->itemText(b).toStdString();
  return s + "]";
}

inline std::string describe(const QTextDocument& doc) {
  std::string s;
  // Writes one line per block: its description, then each fragment (a run sharing one format) as
  // <format>text.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    s += describeBlock(b);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      s += " <" + describeChars(fr.charFormat(), doc) + ">" + fr.text().toStdString();
    }
    s += "\n";
  }
  return s;
}

}  // namespace vm::test
