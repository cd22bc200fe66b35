// Document -> RTF -> document keeps the text and every format the notes
// toolbar can set, and the RTF stays compact.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <functional>

#include <gtest/gtest.h>

#include "DocText.h"
#include "platform/richtext/Rtf.h"

namespace {

using vm::test::describe;

// The original and the read-back document both use this default. Their descriptions therefore
// compare under the same fallback font, and formats equal to the default need not be written.
const QFont noteFont() {
  return QFont(QStringLiteral("Liberation Sans"), 10);
}

// Three paragraphs; `edit` formats parts of them.
void fill(QTextDocument& doc) {
  doc.setDefaultFont(noteFont());
  // Three paragraphs, numbered 0 to 2, which the blockFormat and makeList helpers refer to by
  // number.
  doc.setPlainText(QStringLiteral("Brewed 2 kg of sugar today\nSecond paragraph here\nThird one"));
}

// QTextDocument::find with default flags is case-insensitive and returns the first match only. For
// example "one" matches in "Third one", the first place those letters occur.
QTextCursor select(QTextDocument& doc, const QString& word) {
  return doc.find(word);
}

// ASSERT_TRUE in a void helper returns from the helper only. The test goes on, but the missing
// word is reported. mergeCharFormat changes only the properties set in `f`.
void charFormat(QTextDocument& doc, const QString& word, const QTextCharFormat& f) {
  QTextCursor c = select(doc, word);
  ASSERT_TRUE(c.hasSelection()) << word.toStdString();
  c.mergeCharFormat(f);
}

// Reads the format of paragraph `block` (counted from 0), lets `f` change it, and writes it back
// whole.
void blockFormat(QTextDocument& doc, int block, const std::function<void(QTextBlockFormat&)>& f) {
  QTextCursor c(doc.findBlockByNumber(block));
  QTextBlockFormat b = c.blockFormat();
  f(b);
  c.setBlockFormat(b);
}

// The list starts at paragraph `from`, and each later paragraph up to and including `to` is added.
// `indent` is the list's level. For example, "nested list" gives paragraph 0 a decimal list at
// level 1, and paragraphs 1 and 2 a lower-alpha list at level 2.
void makeList(QTextDocument& doc, int from, int to, QTextListFormat::Style style, int indent = 1) {
  QTextListFormat lf;
  lf.setStyle(style);
  lf.setIndent(indent);
  QTextCursor c(doc.findBlockByNumber(from));
  QTextList* list = c.createList(lf);
  for (int b = from + 1; b <= to; ++b) list->add(doc.findBlockByNumber(b));
}

// Each with* builder sets a single property, so merging it changes only that one format and leaves
// earlier ones on the same text intact.
QTextCharFormat withBold() {
  QTextCharFormat f;
  f.setFontWeight(QFont::Bold);
  return f;
}
QTextCharFormat withItalic() {
  QTextCharFormat f;
  f.setFontItalic(true);
  return f;
}
QTextCharFormat withUnderline() {
  QTextCharFormat f;
  f.setFontUnderline(true);
  return f;
}
QTextCharFormat withFamily(const QString& n) {
  QTextCharFormat f;
  f.setFontFamilies({n});
  return f;
}
QTextCharFormat withSize(double pt) {
  QTextCharFormat f;
  f.setFontPointSize(pt);
  return f;
}
QTextCharFormat withFg(QColor c) {
  QTextCharFormat f;
  f.setForeground(c);
  return f;
}
QTextCharFormat withBg(QColor c) {
  QTextCharFormat f;
  f.setBackground(c);
  return f;
}
// Stores a character set number under the property the RTF code reads and writes. The "western
// character set kept apart from none" case checks that 0 survives as a value, distinct from having
// no property.
QTextCharFormat withCharset(int n) {
  QTextCharFormat f;
  f.setProperty(vm::rtf::CharsetProperty, n);
  return f;
}

struct Case {
  const char* name;
  std::function<void(QTextDocument&)> edit;
};

// Each edit runs on the three paragraphs from fill(); the cases that call setPlainText replace
// that text first.
const Case cases[] = {
    {"plain", [](QTextDocument&) {}},
    {"bold", [](QTextDocument& d) { charFormat(d, "sugar", withBold()); }},
    {"italic", [](QTextDocument& d) { charFormat(d, "Second", withItalic()); }},
    {"underline", [](QTextDocument& d) { charFormat(d, "one", withUnderline()); }},
    {"bold italic underline together",
     [](QTextDocument& d) {
       // merge() combines the three single-property formats, so one mergeCharFormat applies bold,
       // italic and underline together.
       QTextCharFormat f = withBold();
       f.merge(withItalic());
       f.merge(withUnderline());
       charFormat(d, "paragraph", f);
     }},
    // The digit right after a format change must not join the control word.
    {"format change before a digit",
     [](QTextDocument& d) { charFormat(d, "Brewed ", withBold()); }},
    {"font name", [](QTextDocument& d) { charFormat(d, "today", withFamily("Liberation Serif")); }},
    {"two fonts",
     [](QTextDocument& d) {
       charFormat(d, "today", withFamily("Liberation Serif"));
       charFormat(d, "Third", withFamily("Liberation Mono"));
     }},
    {"smallest size", [](QTextDocument& d) { charFormat(d, "kg", withSize(8)); }},
    {"largest size", [](QTextDocument& d) { charFormat(d, "kg", withSize(72)); }},
    {"half point size", [](QTextDocument& d) { charFormat(d, "kg", withSize(10.5)); }},
    {"character set", [](QTextDocument& d) { charFormat(d, "here", withCharset(204)); }},
    {"western character set kept apart from none",
     [](QTextDocument& d) { charFormat(d, "here", withCharset(0)); }},
    {"font colour", [](QTextDocument& d) { charFormat(d, "sugar", withFg(QColor(128, 0, 0))); }},
    {"highlight colour",
     [](QTextDocument& d) { charFormat(d, "sugar", withBg(QColor(255, 255, 0))); }},
    {"both colours and a shared one",
     [](QTextDocument& d) {
       charFormat(d, "sugar", withFg(QColor(0, 0, 128)));
       charFormat(d, "Second", withBg(QColor(0, 0, 128)));
       charFormat(d, "one", withFg(QColor(255, 255, 255)));
     }},
    {"centred",
     [](QTextDocument& d) {
       blockFormat(d, 1, [](auto& b) { b.setAlignment(Qt::AlignHCenter); });
     }},
    {"right",
     [](QTextDocument& d) { blockFormat(d, 0, [](auto& b) { b.setAlignment(Qt::AlignRight); }); }},
    {"justified",
     [](QTextDocument& d) {
       blockFormat(d, 2, [](auto& b) { b.setAlignment(Qt::AlignJustify); });
     }},
    {"indents",
     [](QTextDocument& d) {
       // Margins and indent in pixels: left 48, right 24, and a first-line indent of 16.
       blockFormat(d, 1, [](auto& b) {
         b.setLeftMargin(48);
         b.setRightMargin(24);
         b.setTextIndent(16);
       });
     }},
    {"hanging first line",
     [](QTextDocument& d) {
       blockFormat(d, 0, [](auto& b) {
         b.setLeftMargin(64);
         b.setTextIndent(-32);
       });
     }},
    {"tab stops",
     [](QTextDocument& d) {
       blockFormat(d, 0, [](auto& b) {
         // One tab stop of each kind the test covers (left, right and centre), so each kind must
         // survive the round trip.
         b.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab),
                            QTextOption::Tab(192, QTextOption::RightTab),
                            QTextOption::Tab(288, QTextOption::CenterTab)});
       });
     }},
    {"bullets", [](QTextDocument& d) { makeList(d, 0, 1, QTextListFormat::ListDisc); }},
    {"arabic numbers", [](QTextDocument& d) { makeList(d, 0, 2, QTextListFormat::ListDecimal); }},
    {"lower letters", [](QTextDocument& d) { makeList(d, 1, 2, QTextListFormat::ListLowerAlpha); }},
    {"upper letters", [](QTextDocument& d) { makeList(d, 0, 2, QTextListFormat::ListUpperAlpha); }},
    {"lower roman", [](QTextDocument& d) { makeList(d, 0, 2, QTextListFormat::ListLowerRoman); }},
    {"upper roman", [](QTextDocument& d) { makeList(d, 0, 2, QTextListFormat::ListUpperRoman); }},
    {"nested list",
     [](QTextDocument& d) {
       makeList(d, 0, 0, QTextListFormat::ListDecimal);
       makeList(d, 1, 2, QTextListFormat::ListLowerAlpha, 2);
     }},
    {"list with an indented item",
     [](QTextDocument& d) {
       makeList(d, 0, 2, QTextListFormat::ListDisc);
       blockFormat(d, 1, [](auto& b) { b.setLeftMargin(20); });
     }},
    // Numbering goes on after a paragraph that is not in the list.
    {"numbering resumed after a paragraph",
     [](QTextDocument& d) {
       makeList(d, 0, 2, QTextListFormat::ListDecimal);
       // The middle paragraph leaves the list, so paragraphs 0 and 2 stay one list with a plain
       // paragraph between them.
       QTextBlock mid = d.findBlockByNumber(1);
       mid.textList()->remove(mid);
       QTextCursor c(mid);
       QTextBlockFormat b;
       // A default block format replaces whatever the middle paragraph kept from the list, so it
       // reads back as a plain paragraph.
       c.setBlockFormat(b);
     }},
    {"two lists of one style",
     [](QTextDocument& d) {
       // Two separate lists of the same style must come back as two lists, not merged into one.
       makeList(d, 0, 0, QTextListFormat::ListDecimal);
       makeList(d, 2, 2, QTextListFormat::ListDecimal);
     }},
    {"list then plain paragraph",
     [](QTextDocument& d) { makeList(d, 0, 1, QTextListFormat::ListUpperRoman); }},
    {"special characters",
     [](QTextDocument& d) {
       // Braces, backslashes and a tab all need escaping in RTF. The other two lines hold bytes
       // outside ASCII in several scripts, and the text ends with "-1" after a space, so a digit
       // or minus sign follows the escaped text.
       d.setPlainText(QString::fromUtf8(
           "Braces {x} and \\back\\slash\ttab\n"
           "Caf\xc3\xa9 \xe2\x82\xac 5 \xe2\x80\x94 \xc3\xbf\xc2\xa0nbsp\n"
           "\xd0\x9f\xd0\xb8\xd0\xb2\xd0\xbe \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8d\xba -1"));
     }},
    {"line break inside a paragraph",
     [](QTextDocument& d) {
       QTextCursor c = d.find("Second");
       // After find() the cursor's position is at the end of "Second". clearSelection() keeps that
       // position, so the line separator goes in right after the word, inside the paragraph.
       c.clearSelection();
       c.insertText(QString(QChar(0x2028)));
     }},
    {"empty paragraphs inside and at the end",
     [](QTextDocument& d) { d.setPlainText(QStringLiteral("One\n\n\nTwo\n\n")); }},
    {"formatted empty first paragraph",
     [](QTextDocument& d) {
       // The leading newline makes paragraph 0 empty. Centring it checks that an empty paragraph's
       // format is written and read back.
       d.setPlainText(QStringLiteral("\nText"));
       blockFormat(d, 0, [](auto& b) { b.setAlignment(Qt::AlignHCenter); });
     }},
    {"character set with non-Latin text",
     [](QTextDocument& d) {
       d.setPlainText(QString::fromUtf8("\xd0\x9f\xd0\xb8\xd0\xb2\xd0\xbe \xc3\xa9"));
       QTextCursor c(&d);
       // The whole document, both words, gets character set 204.
       c.select(QTextCursor::Document);
       c.mergeCharFormat(withCharset(204));
     }},
};

class RoundTrip : public testing::TestWithParam<Case> {};

// fill, edit, write, then read back into a document with the same default font. The read must
// report sound input, and both documents must describe the same. Writing the read-back document
// must then give the identical RTF, so the writer's output is stable across round trips.
TEST_P(RoundTrip, KeepsTextAndFormats) {
  QTextDocument original;
  fill(original);
  GetParam().edit(original);
  const std::string rtf = vm::rtf::write(original);
  QTextDocument back;
  back.setDefaultFont(noteFont());
  EXPECT_TRUE(vm::rtf::read(rtf, back)) << rtf;
  EXPECT_EQ(describe(original), describe(back)) << rtf;
  // And once more: what we read, we write the same way.
  EXPECT_EQ(rtf, vm::rtf::write(back));
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& i) {
                           std::string n;
                           for (const char* p = i.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

// A plain note may cost at most 80 bytes beyond its text and has no colour table. plainText() of
// the result must give the text back. text.size() counts UTF-16 units, which equals bytes here
// because the text is all ASCII.
TEST(RtfWriter, PlainNoteCostsLittleMoreThanItsText) {
  const QString text = QStringLiteral(
      "Used the Coopers kit with 1 kg of brewing sugar. Started at 21 C, bubbling by morning.");
  QTextDocument doc;
  doc.setDefaultFont(noteFont());
  doc.setPlainText(text);
  const std::string rtf = vm::rtf::write(doc);
  EXPECT_LE(rtf.size(), text.size() + 80u) << rtf;
  EXPECT_EQ(rtf.find("colortbl"), std::string::npos) << rtf;
  EXPECT_EQ(vm::rtf::plainText(rtf), text.toStdString());
}

// No text at all gives an empty string, both for a fresh document and after text is set and
// cleared. A single newline gives two empty paragraphs, which must still be written.
TEST(RtfWriter, EmptyDocumentIsAnEmptyNote) {
  QTextDocument doc;
  EXPECT_EQ(vm::rtf::write(doc), "");
  doc.setPlainText(QStringLiteral("x"));
  doc.setPlainText(QString());
  EXPECT_EQ(vm::rtf::write(doc), "");
  // Empty paragraphs are something the user typed.
  doc.setPlainText(QStringLiteral("\n"));
  EXPECT_NE(vm::rtf::write(doc), "");
}

// The two red words share one colour table entry, after the empty automatic entry. The one font in
// use is written as \f0, and no \f1 appears anywhere.
TEST(RtfWriter, WritesOnlyTheFontsAndColoursInUse) {
  QTextDocument doc;
  doc.setDefaultFont(noteFont());
  doc.setPlainText(QStringLiteral("red and red again"));
  charFormat(doc, "red", withFg(Qt::red));
  // The second red is applied with the same merge that charFormat() does, so the writer must still
  // find one colour and not two.
  QTextCursor c = doc.find("again");
  c.mergeCharFormat(withFg(Qt::red));
  const std::string rtf = vm::rtf::write(doc);
  EXPECT_NE(rtf.find("{\\colortbl;\\red255\\green0\\blue0;}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil Liberation Sans;}}"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("\\f1"), std::string::npos) << rtf;
}

}  // namespace
