// The banded writer: where bands land (down, across, onto the next page),
// page numbers and footers, the growing rich text that runs over pages,
// decimal alignment as painted, and the sharing of texts between items.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/report/ReportPainter.h"
#include "platform/report/ReportWriter.h"

namespace vm::report {
namespace {

std::vector<std::string> textsOn(const Document& doc, int page) {
  std::vector<std::string> out;
  for (const PlacedItem& it : doc.page(page))
    if (it.kind == ItemKind::Text) out.push_back(doc.text(it.ref));
  return out;
}

const PlacedItem* find(const Document& doc, int page, const std::string& text) {
  for (const PlacedItem& it : doc.page(page))
    if (it.kind == ItemKind::Text && doc.text(it.ref) == text) return &it;
  return nullptr;
}

PageLayout smallPage() {
  PageLayout page;
  page.header = Band(20);
  page.header.text(10, 5, 50, "Heading");
  page.detailTop = 20;
  page.detailHeight = 50;
  page.footerTop = 80;
  page.footer = Band(10);
  page.footer.pageNumber(150, 2, 40, "@pPage <<<#p", Style::right(1));
  return page;
}

TEST(ReportWriter, BandsMoveToTheNextPageWhenTheyDoNotFit) {
  // 11 mm bands in a 50 mm area: four fit (44 mm), the fifth starts page 2.
  Writer writer(smallPage());
  int n = 0;
  Band detail(11);
  detail.value(10, 1, 30, [&] { return "row " + std::to_string(n); });
  for (n = 1; n <= 9; ++n) writer.print(detail);
  Document doc = writer.finish();
  ASSERT_EQ(doc.pageCount(), 3);

  struct Case { int row, page; float y; };
  const Case cases[] = {{1, 0, 21}, {4, 0, 54}, {5, 1, 21}, {8, 1, 54}, {9, 2, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const PlacedItem* it = find(doc, c.page, "row " + std::to_string(c.row));
    ASSERT_NE(it, nullptr);
    EXPECT_FLOAT_EQ(it->y, c.y);
    EXPECT_FLOAT_EQ(it->x, 10);
  }
  // Header first, footer last, on every page, numbered by the page.
  for (int p = 0; p < 3; ++p) {
    auto texts = textsOn(doc, p);
    EXPECT_EQ(texts.front(), "Heading");
    EXPECT_EQ(texts.back(), "Page    " + std::to_string(p + 1));
    EXPECT_FLOAT_EQ(find(doc, p, texts.back())->y, 82);
  }
}

TEST(ReportWriter, ExactFitStaysOnThePageAndABreakStartsANewOne) {
  PageLayout page = smallPage();
  Writer writer(page);
  Band tall(25);
  tall.text(0, 0, 10, "x");
  writer.print(tall);
  writer.print(tall);  // 50 of 50: still page 1
  EXPECT_EQ(writer.pageNumber(), 1);
  writer.pageBreak();
  writer.print(tall);
  Document doc = writer.finish();
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_FLOAT_EQ(find(doc, 1, "x")->y, 20);
}

TEST(ReportWriter, LabelsGoAcrossThenDownRowByRow) {
  PageLayout page;
  page.detailLeft = 5;
  page.detailTop = 10;
  page.detailHeight = 270;
  page.across = 2;
  page.footerTop = 285;
  Band label(67);
  label.width = 100;
  int n = 0;
  label.value(3, 4, 90, [&] { return "label " + std::to_string(n); });
  Writer writer(page);
  for (n = 1; n <= 10; ++n) writer.print(label);
  Document doc = writer.finish();
  ASSERT_EQ(doc.pageCount(), 2);  // four rows of two on a page

  struct Case { int label, page; float x, y; };
  const Case cases[] = {{1, 0, 8, 14},   {2, 0, 108, 14}, {3, 0, 8, 81},
                        {8, 0, 108, 215}, {9, 1, 8, 14},   {10, 1, 108, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const PlacedItem* it = find(doc, c.page, "label " + std::to_string(c.label));
    ASSERT_NE(it, nullptr);
    EXPECT_FLOAT_EQ(it->x, c.x);
    EXPECT_FLOAT_EQ(it->y, c.y);
  }
}

std::shared_ptr<QTextDocument> numberedParagraphs(int count) {
  QString html;
  for (int i = 1; i <= count; ++i) html += QString("<p>Paragraph %1 of the notes</p>").arg(i);
  return richTextFromHtml(html);
}

TEST(ReportWriter, GrowingTextRunsOverPagesCutBetweenLines) {
  PageLayout page = smallPage();
  auto notes = numberedParagraphs(40);
  Band band(12);
  band.text(10, 0, 30, "Notes:");
  band.richText(10, 5, 120, 5, [&] { return notes; });
  band.text(10, 11, 30, "after the notes");

  Writer writer(page);
  Band filler(11);
  filler.text(0, 0, 10, "first");
  writer.print(filler);  // the notes do not start on an empty page
  writer.print(band);
  Document doc = writer.finish();
  ASSERT_GE(doc.pageCount(), 3);

  QString joined;
  float lastBottom = 0;
  int lastPage = -1;
  for (int p = 0; p < doc.pageCount(); ++p) {
    for (const PlacedItem& it : doc.page(p)) {
      if (it.kind != ItemKind::RichText) continue;
      const RichSlice& s = doc.slice(it.ref);
      // Within the detail area; each slice ends at the end of a paragraph
      // here, since every paragraph is one short line.
      EXPECT_GE(it.y, page.detailTop);
      EXPECT_LE(it.y + it.h, page.detailTop + page.detailHeight + 0.01f);
      const QString chars = notes->toPlainText().mid(s.firstChar, s.endChar - s.firstChar);
      EXPECT_TRUE(chars.endsWith("of the notes")) << chars.toStdString();
      joined += chars + "\n";
      lastBottom = it.y + it.h;
      lastPage = p;
    }
  }
  // Nothing lost, nothing twice, and the band's text before the notes stays
  // on the page where the band started (page 1, after "first").
  EXPECT_EQ(joined.trimmed(), notes->toPlainText().replace(QChar::ParagraphSeparator, '\n'));
  EXPECT_NE(find(doc, 0, "Notes:"), nullptr);
  // The item below the area follows the end of the text.
  const PlacedItem* after = find(doc, lastPage, "after the notes");
  ASSERT_NE(after, nullptr);
  EXPECT_NEAR(after->y, lastBottom + 1, 0.01);
  // The footer still closes every page.
  for (int p = 0; p < doc.pageCount(); ++p)
    EXPECT_EQ(textsOn(doc, p).back(), "Page    " + std::to_string(p + 1));
}

TEST(ReportWriter, ShortGrowingTextStretchesItsBandOrMovesItToTheNextPage) {
  auto notes = numberedParagraphs(3);
  const float notesHeight = layoutRichText(*notes, 120);
  ASSERT_GT(notesHeight, 5);
  Band band(12);
  band.richText(10, 5, 120, 5, [&] { return notes; });
  band.text(10, 11, 30, "below");
  Band filler(30);
  filler.text(0, 0, 10, "filler");

  Writer writer(smallPage());
  writer.print(band);   // page 1 at 0
  writer.print(filler);  // does not fit after the grown band
  Document doc = writer.finish();
  const PlacedItem* below = find(doc, 0, "below");
  ASSERT_NE(below, nullptr);
  EXPECT_NEAR(below->y, 20 + 11 + (notesHeight - 5), 0.01);
  const bool grownFits = 12 + (notesHeight - 5) + 30 <= 50;
  EXPECT_EQ(doc.pageCount(), grownFits ? 1 : 2);
}

// A band whose grown text does not fit the space left but would fit an
// empty page moves there whole; unless it is not kept together, when its
// text starts where the band falls and continues on the next page.
TEST(ReportWriter, GrowingBandNotKeptTogetherStartsWhereItFalls) {
  auto notes = numberedParagraphs(6);
  const float notesHeight = layoutRichText(*notes, 120);
  Band filler(30);
  filler.text(0, 0, 10, "filler");
  for (bool together : {true, false}) {
    SCOPED_TRACE(together);
    Band band(7);
    band.keepTogether = together;
    band.richText(10, 0, 120, 5, [&] { return notes; });
    band.text(10, 6, 30, "below");
    ASSERT_GT(notesHeight + 2, 50 - 30);  // too tall for what is left after the filler
    ASSERT_LE(notesHeight + 2, 50);        // but fits an empty page

    Writer writer(smallPage());
    writer.print(filler);
    writer.print(band);
    Document doc = writer.finish();
    ASSERT_EQ(doc.pageCount(), 2);
    std::vector<int> slicesPerPage(2, 0);
    QString joined;
    for (int p = 0; p < 2; ++p)
      for (const PlacedItem& it : doc.page(p))
        if (it.kind == ItemKind::RichText) {
          ++slicesPerPage[p];
          const RichSlice& sl = doc.slice(it.ref);
          joined += notes->toPlainText().mid(sl.firstChar, sl.endChar - sl.firstChar) + "\n";
          if (p == 0) {  // right under the filler
            EXPECT_NEAR(it.y, 20 + 30, 0.01);
          }
        }
    EXPECT_EQ(slicesPerPage, together ? (std::vector<int>{0, 1}) : (std::vector<int>{1, 1}));
    EXPECT_EQ(joined.trimmed(), notes->toPlainText().replace(QChar::ParagraphSeparator, '\n'));
    EXPECT_NE(find(doc, 1, "below"), nullptr);
  }
}

TEST(ReportWriter, BlankValuesPlaceNothingAndTextsAreShared) {
  Writer writer(smallPage());
  Band detail(5);
  std::string value;
  detail.value(0, 0, 10, [&] { return value; }).text(20, 0, 10, "same");
  for (const char* v : {"", "a", "", "a"}) {
    value = v;
    writer.print(detail);
  }
  Document doc = writer.finish();
  EXPECT_EQ(textsOn(doc, 0), (std::vector<std::string>{"Heading", "same", "a", "same", "same",
                                                        "a", "same", "Page    1"}));
  EXPECT_EQ(doc.textCount(), 4u);  // Heading, same, a, the page number
}

// Decimal alignment as painted: the whole part of each number ends at the
// same place, the given distance from the item's right edge.
TEST(ReportWriter, DecimalAlignmentLinesUpThePoints) {
  const double dpm = 10;
  QImage img(int(100 * dpm), int(60 * dpm), QImage::Format_RGB32);
  const int dpmi = int(dpm * 1000);
  img.setDotsPerMeterX(dpmi);
  img.setDotsPerMeterY(dpmi);
  img.fill(Qt::white);

  PageLayout page;
  page.detailTop = 0;
  page.detailHeight = 60;
  page.footerTop = 70;
  FontSpec font{"Times New Roman", 12};
  const std::vector<std::string> numbers = {"1.5", "12.25", "1234.125", "7", "-3.0"};
  std::string current;
  Band row(10, font);
  row.value(10, 0, 60, [&] { return current; }, Style::decimal(20));
  Writer writer(page);
  for (const auto& n : numbers) {
    current = n;
    writer.print(row);
  }
  Document doc = writer.finish();
  {
    QPainter p(&img);
    paintPage(p, doc, 0, dpm);
  }
  QFontMetricsF fm(qtFont(font), &img);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    SCOPED_TRACE(numbers[i]);
    const QString text = QString::fromStdString(numbers[i]);
    const QString whole = text.left(text.indexOf('.') < 0 ? text.size() : text.indexOf('.'));
    const double expectedLeft = (70 - 20) * dpm - fm.horizontalAdvance(whole);
    int firstInk = -1;
    for (int x = 0; x < img.width() && firstInk < 0; ++x)
      for (int y = int(i * 10 * dpm); y < int((i + 1) * 10 * dpm); ++y)
        if (qGray(img.pixel(x, y)) < 128) {
          firstInk = x;
          break;
        }
    ASSERT_GE(firstInk, 0);
    EXPECT_NEAR(firstInk, expectedLeft, 0.6 * dpm);
  }
}

// A text wider than its box prints whole: a right-aligned one grows to the
// left of its box, a left-aligned one to the right, and nothing is cut.
TEST(ReportWriter, TextWiderThanItsBoxIsNotCut) {
  const double dpm = 10;
  PageLayout page;
  page.detailTop = 0;
  page.detailHeight = 60;
  page.footerTop = 70;
  const FontSpec font{"Times New Roman", 12};
  const std::string text = "Saturday, 12 December 2026";
  struct Case {
    const char* name;
    Style style;
    bool inkLeftOfBox;   // expected ink before the box's left edge
    bool inkRightOfBox;  // expected ink after its right edge
  };
  for (const Case& c : {Case{"right", Style::right(1), true, false},
                        Case{"left", Style::left(1), false, true}}) {
    SCOPED_TRACE(c.name);
    QImage img(int(100 * dpm), int(20 * dpm), QImage::Format_RGB32);
    img.setDotsPerMeterX(int(dpm * 1000));
    img.setDotsPerMeterY(int(dpm * 1000));
    img.fill(Qt::white);
    Band row(10, font);
    row.text(40, 0, 20, text, c.style);  // a 20 mm box at 40 mm
    Writer writer(page);
    writer.print(row);
    Document doc = writer.finish();
    {
      QPainter p(&img);
      paintPage(p, doc, 0, dpm);
    }
    auto inkIn = [&](int from, int to) {
      for (int x = from; x < to; ++x)
        for (int y = 0; y < img.height(); ++y)
          if (qGray(img.pixel(x, y)) < 128) return true;
      return false;
    };
    EXPECT_EQ(inkIn(0, int(40 * dpm)), c.inkLeftOfBox);
    EXPECT_EQ(inkIn(int(60 * dpm) + 1, img.width()), c.inkRightOfBox);
  }
}

}  // namespace
}  // namespace vm::report
