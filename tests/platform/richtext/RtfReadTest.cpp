// The reader: fixtures written by word processors, the pieces of RTF they
// use, and the plain text and emptiness of a stored note.
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocText.h"
#include "platform/richtext/Rtf.h"

namespace {

using vm::test::describeBlock;
using vm::test::describeChars;

// Opens the named file in the folder given by RICHTEXT_FIXTURES. A file that won't open fails the
// test through EXPECT_TRUE, but the helper still returns what readAll() gives, so the remaining
// checks run and report too.
std::string fixture(const char* name) {
  QFile f(QStringLiteral(RICHTEXT_FIXTURES "/") + QLatin1String(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll().toStdString();
}

// The text of each block, in order, so a case compares whole paragraphs as a list. An empty last
// paragraph appears as an empty string, as in the WordPad fixture's final entry.
std::vector<std::string> blocks(const QTextDocument& doc) {
  std::vector<std::string> r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) r.push_back(b.text().toStdString());
  return r;
}

// The format of the first character of `word`.
std::string formatAt(QTextDocument& doc, const char* word) {
  // A case-sensitive search from position 0 finds only the first occurrence. A missing word gives
  // "(no word)", so the failure names the word instead of describing some other place.
  QTextCursor c = doc.find(QString::fromUtf8(word), 0, QTextDocument::FindCaseSensitively);
  if (!c.hasSelection()) return std::string("(no ") + word + ")";
  QTextCursor at(&doc);
  // QTextCursor::charFormat() gives the format of the character before the position, so the cursor
  // is put one past the selection start to read the word's own first character and not the one
  // before it.
  at.setPosition(c.selectionStart() + 1);
  return describeChars(at.charFormat(), doc);
}

// Describes the paragraph that holds the first case-sensitive match of `word`, with the same "(no
// word)" result when it is absent.
std::string blockOf(QTextDocument& doc, const char* word) {
  QTextCursor c = doc.find(QString::fromUtf8(word), 0, QTextDocument::FindCaseSensitively);
  if (!c.hasSelection()) return std::string("(no ") + word + ")";
  return describeBlock(c.block());
}

// One word to look up in a fixture, with the expected character description and paragraph
// description; either may be skipped.
struct Expect {
  const char* word;
  const char* chars;  // nullptr: not checked
  const char* block;  // nullptr: not checked
};

// A fixture file, the text of every paragraph it must read to, and the formats to check at chosen
// words.
struct FixtureCase {
  const char* file;
  std::vector<std::string> text;
  std::vector<Expect> formats;
};

// libreoffice_formats.rtf is what LibreOffice Writer 7.4 made of
// libreoffice_formats.html (soffice --headless --writer --convert-to rtf);
// wordpad_style.rtf is written by hand the way WordPad writes: \pn lists
// with \pntext, \'hh in each font's code page, a picture and a header to
// skip.
const FixtureCase fixtureCases[] = {
    {"wordpad_style.rtf",
     {"Tasting notes: red and marked.", "Hops", "Malt", "Boil", "Cool", "Once",
      "\xd0\x9f\xd0\xb8\xd0\xb2\xd0\xbe caf\xc3\xa9 \xe2\x82\xac\xe2\x80\x94 done\tat 18\xc2\xb0"
      "C",
      ""},
     {{"Tasting", "Calibri 11 bold charset0", "[left]"},
      {"notes", "Calibri 11 charset0", nullptr},
      {"red", "Calibri 11 fg#ff0000 charset0", nullptr},
      {"marked", "Calibri 11 bg#ffff00 charset0", nullptr},
      {"Hops", nullptr, "[left left8.0 list-1/1 #.]"},
      {"Malt", nullptr, "[left left8.0 list-1/1 #.]"},
      {"Cool", nullptr, "[left left8.0 list-4/1 #2.]"},
      {"Once", nullptr, "[centre left8.0 list-7/1 #i.]"},
      {"\xd0\x9f\xd0\xb8\xd0\xb2\xd0\xbe", "Arial 11 charset204", "[left]"},
      {"at 18", "Calibri 11 italic charset0", nullptr}}},
    {"libreoffice_formats.rtf",
     {"Plain start bold italic underline maroon highlighted serif 14 Caf\xc3\xa9 \xe2\x82\xac "
      "5\xc2\xb0"
      "C "
      "\xd0\x9f\xd0\xb8\xd0\xb2\xd0\xbe",
      "Centred", "Right",
      "Justified text that goes on for a while so that it wraps around onto a second line in the "
      "page.",
      "Indented one inch", "Bullet one", "Bullet two", "Number one", "Number two", "Letter a",
      "Letter b", "Letter A", "Roman i", "Roman ii", "Roman I", "Tab here"},
     {{"Plain", "Liberation Sans 10 fg#000000 charset0", "[left]"},
      {"bold", "Liberation Sans 10 bold fg#000000 charset0", nullptr},
      {"italic", "Liberation Sans 10 italic fg#000000 charset0", nullptr},
      {"underline", "Liberation Sans 10 underline fg#000000 charset0", nullptr},
      {"maroon", "Liberation Sans 10 fg#800000 charset0", nullptr},
      {"highlighted", "Liberation Sans 10 fg#000000 bg#ffff00 charset0", nullptr},
      {"serif 14", "Liberation Serif 14 fg#000000 charset0", nullptr},
      {"Centred", nullptr, "[centre]"},
      {"Right", nullptr, "[right]"},
      {"Justified", nullptr, "[justify]"},
      {"Indented", nullptr, "[left left96.0 right48.0 first24.0]"},
      {"Bullet two", nullptr, "[left left7.3 tab47.3:0 list-1/1 #.]"},
      {"Number two", nullptr, "[left left7.3 tab47.3:0 list-4/1 #2.]"},
      {"Letter b", nullptr, "[left left7.3 tab47.3:0 list-5/1 #b.]"},
      {"Letter A", nullptr, "[left left7.3 tab47.3:0 list-6/1 #A.]"},
      {"Roman ii", nullptr, "[left left7.3 tab47.3:0 list-7/1 #ii.]"},
      {"Roman I", nullptr, "[left left7.3 tab47.3:0 list-8/1 #I.]"}}},
};

class Fixture : public testing::TestWithParam<FixtureCase> {};

// The fixtures must read as sound input (read returns true) and give exactly the listed
// paragraphs. Only then is each word checked, and `<< e.word` names it in any failure.
TEST_P(Fixture, ReadsTextAndFormats) {
  const FixtureCase& c = GetParam();
  QTextDocument doc;
  EXPECT_TRUE(vm::rtf::read(fixture(c.file), doc));
  EXPECT_EQ(blocks(doc), c.text);
  for (const Expect& e : c.formats) {
    if (e.chars) {
      EXPECT_EQ(formatAt(doc, e.word), e.chars) << e.word;
    }
    if (e.block) {
      EXPECT_EQ(blockOf(doc, e.word), e.block) << e.word;
    }
  }
}

// Names each instance after the file name up to its first dot; for example "wordpad_style.rtf"
// becomes "wordpad_style".
INSTANTIATE_TEST_SUITE_P(WordProcessors, Fixture, testing::ValuesIn(fixtureCases),
                         [](const testing::TestParamInfo<FixtureCase>& i) {
                           std::string n = i.param.file;
                           return n.substr(0, n.find('.'));
                         });

// Pieces of RTF and the plain text they read to.
struct TextCase {
  const char* name;
  std::string rtf;
  std::string text;
};

// Each case gives an input and the plain text it must read to. Some inputs are not RTF at all
// (plain text, a byte order mark, the empty string), so the table also covers how non-RTF notes
// are read.
const TextCase textCases[] = {
    {"unicode with its skip count", R"({\rtf1 a\u8364?b\uc2\u8212\'97\'97c\uc0\u8220 d})",
     "a\xe2\x82\xac"
     "b\xe2\x80\x94"
     "c\xe2\x80\x9c"
     "d"},
    {"negative unicode value", R"({\rtf1 \u-3913?})", "\xef\x82\xb7"},
    {"surrogate pair", R"({\rtf1 \u-10180?\u-8326?})", "\xf0\x9f\x8d\xba"},
    {"skip count is per group", R"({\rtf1 {\uc2 \u8364 xy}\u8364?z})", "\xe2\x82\xac\xe2\x82\xacz"},
    {"font code page",
     R"({\rtf1\ansi{\fonttbl{\f0 A;}{\f1\fcharset204 B;}{\f2\fcharset161 C;}}\f1\'cf\'e8\f2\'e1\f0\'e9})",
     "\xd0\x9f\xd0\xb8\xce\xb1\xc3\xa9"},
    {"double-byte code page", R"({\rtf1{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0\'82\'a0\'82\'a2})",
     "\xe3\x81\x82\xe3\x81\x84"},
    {"document code page", R"({\rtf1\ansi\ansicpg1251 \'c0})", "\xd0\x90"},
    {"explicit code page of a font", R"({\rtf1{\fonttbl{\f0\cpg1253 G;}}\f0\'e1})", "\xce\xb1"},
    {"mac code page", R"({\rtf1\mac \'8e})", "\xc3\xa9"},
    {"escaped characters", R"({\rtf1 \{a\}\\b\~c\_d})",
     "{a}\\b\xc2\xa0"
     "c\xe2\x80\x91"
     "d"},
    {"space after a control word is its delimiter", R"({\rtf1 \b bold\b0  x})", "bold x"},
    {"line, tab and paragraph", R"({\rtf1 a\line b\tab c\par d})", "a\nb\tc\nd"},
    {"trailing par adds no paragraph", R"({\rtf1 a\par})", "a"},
    {"two trailing pars keep one empty", R"({\rtf1 a\par\par})", "a\n"},
    {"newlines in the source are not text", "{\\rtf1 a\r\nb\nc}", "abc"},
    {"backslash newline is a paragraph", "{\\rtf1 a\\\nb}", "a\nb"},
    {"named characters",
     R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  \emdash\endash\bullet})",
     "\xe2\x80\x98"
     "a\xe2\x80\x99 \xe2\x80\x9c"
     "b\xe2\x80\x9d \xe2\x80\x94\xe2\x80\x93\xe2\x80\xa2"},
    {"ignorable destinations", R"({\rtf1 a{\*\unknown hidden {nested}}b{\*\bkmkstart x}c})", "abc"},
    {"unknown words ignored", R"({\rtf1 \madeupword12 a\another-5 b})", "ab"},
    {"non-text destinations",
     R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}{\header H}{\footer F}{\pict 0102}{\*\listtable{\list{\listlevel{\leveltext L;}}}}a})",
     "a"},
    {"field shows its result", R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} end})",
     "link end"},
    {"field instruction without star", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 3}}})", "3"},
    {"table cells and rows", R"({\rtf1\trowd\cellx1000\cellx2000 \intbl A\cell B\cell\row C})",
     "A\tB\nC"},
    {"binary data is skipped", std::string("{\\rtf1 a{\\*\\blip\\bin3 }{x}b}"), "ab"},
    {"binary data in text skipped", std::string("{\\rtf1 a\\bin2 zzb}"), "ab"},
    {"list marker text not doubled",
     R"({\rtf1{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec}one{\listtext 2.\tab}two})", "onetwo"},
    {"font table with alternative names",
     R"({\rtf1{\fonttbl{\f0\froman{\*\panose 0}Times{\*\falt T};}}\f0 x})", "x"},
    {"plain text", "Just a note\r\nsecond line", "Just a note\nsecond line"},
    {"plain text in windows-1252", "caf\xe9 \x80", "caf\xc3\xa9 \xe2\x82\xac"},
    {"plain text with a byte order mark", "\xef\xbb\xbfhi", "hi"},
    {"leading blanks before rtf", "  \r\n{\\rtf1 x}", "x"},
    {"empty", "", ""},
};

class ReadText : public testing::TestWithParam<TextCase> {};

// Checks both ways of reading: the quick plainText() path and a full read into a document must
// give the same text.
TEST_P(ReadText, PlainTextOfNote) {
  EXPECT_EQ(vm::rtf::plainText(GetParam().rtf), GetParam().text);
  // The document holds the same text.
  QTextDocument doc;
  vm::rtf::read(GetParam().rtf, doc);
  // toRawText() keeps the paragraph separator U+2029 and the line separator U+2028. Both are
  // mapped to '\n', so "a\line b\tab c\par d" can match the expected "a\nb\tc\nd".
  QString t = doc.toRawText();
  t.replace(QChar(0x2028), QChar('\n')).replace(QChar(0x2029), QChar('\n'));
  EXPECT_EQ(t.toStdString(), GetParam().text);
}

// Turns a case description into a test name: each character that is not a letter or digit becomes
// '_'. For example "skip count is per group" becomes "skip_count_is_per_group". The cast to
// unsigned char keeps isalnum defined for bytes above 127.
std::string caseName(const char* n) {
  std::string r;
  for (const char* p = n; *p; ++p) r += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return r;
}

INSTANTIATE_TEST_SUITE_P(Pieces, ReadText, testing::ValuesIn(textCases),
                         [](const testing::TestParamInfo<TextCase>& i) {
                           return caseName(i.param.name);
                         });

// Pieces of RTF and the format they give the word "x" and its paragraph.
struct FormatCase {
  // A description of a case, the full RTF, and the expected description of the character and of
  // the paragraph at "x"; a null expectation is not checked.
  const char* name;
  std::string rtf;
  const char* chars;
  const char* block;
};

// A shared opening for every format case: \deff0 makes Arial (font 0) the default, font 1 is
// Times, and the colour table has an empty automatic entry 0, then red as 1 and blue as 2. Each
// case appends its body and the closing brace.
const std::string head =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";

// The expected paragraph numbers are the RTF twip values divided by 15. For example, \li1440 gives
// left96.0 and \fi-360 gives first-24.0. Font sizes are half points, so \fs17 gives 8.5.
const FormatCase formatCases[] = {
    {"group restores", head + R"({\b\i\ul\f1\fs40\cf1 y}x})", "Arial 12 ", "[left]"},
    {"plain resets", head + R"(\b\i\ul\strike\cf1\cb2\f1\fs40\plain x})", "Arial 12 ", nullptr},
    {"switches off", head + R"(\b\i\ul\strike y\b0\i0\ul0\strike0 x})", "Arial 12 ", nullptr},
    {"ulnone", head + R"(\ul y\ulnone x})", "Arial 12 ", nullptr},
    {"other underlines", head + R"(\uldb x})", "Arial 12 underline", nullptr},
    {"all character formats", head + R"(\b\i\ul\strike\f1\fs17\cf1\highlight2 x})",
     "Times 8.5 bold italic underline strike fg#ff0000 bg#0000ff", nullptr},
    {"background by cb", head + R"(\cb1 x})", "Arial 12 bg#ff0000", nullptr},
    {"automatic colour", head + R"(\cf1 y\cf0 x})", "Arial 12 ", nullptr},
    {"colour beyond the table", head + R"(\cf9 x})", "Arial 12 ", nullptr},
    {"font not in the table", head + R"(\f7 x})", "(default) 12 ", nullptr},
    {"huge size", head + R"(\fs999999999999 x})", "Arial 1638 ", nullptr},
    {"alignment and indents", head + R"(\qc\li1440\ri720\fi-360\sb240\sa120 x})", nullptr,
     "[centre left96.0 right48.0 first-24.0]"},
    {"pard resets the paragraph", head + R"(\qr\li720 y\par\pard x})", nullptr, "[left]"},
    {"paragraph format carries over par", head + R"(\qj y\par x})", nullptr, "[justify]"},
    {"tab stops with kinds", head + R"(\tx720\tqr\tx2880\tqc\tx4320\tqdec\tx5760 x})", nullptr,
     "[left tab48.0:0 tab192.0:1 tab288.0:2 tab384.0:3]"},
    {"huge indents are clamped", head + R"(\li2147483647\fi-99999999999 x})", nullptr,
     "[left left2112.0 first-2112.0]"},
    {"word 97 list",
     head +
         R"({\*\listtable{\list{\listlevel\levelnfc4}{\listlevel\levelnfc2}\listid7}}{\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}}\ls1\ilvl1\li1440\fi-360{\listtext ii.\tab}y\par{\listtext ii.\tab}x})",
     nullptr, "[left left16.0 list-7/2 #ii.]"},
    {"word 97 list without tables is bulleted", head + R"(\ls3\li720 x})", nullptr,
     "[left left8.0 list-1/1 #.]"},
    {"word 97 list items apart stay one list",
     head +
         R"({\*\listtable{\list{\listlevel\levelnfc0}\listid1}}{\*\listoverridetable{\listoverride\listid1\ls1}}\ls1 a\par\pard b\par\ls1 x})",
     nullptr, "[left list-4/1 #2.]"},
    {"word 6 numbering resumed",
     head +
         R"({\*\pn\pnlvlbody\pndec}\li600 a\par\pard b\par{\*\pn\pnlvlbody\pndec\pnstart2}\li600 x})",
     nullptr, "[left list-4/1 #2.]"},
    {"word 6 numbering restarted",
     head + R"({\*\pn\pnlvlbody\pndec}\li600 a\par\pard b\par{\*\pn\pnlvlbody\pndec}\li600 x})",
     nullptr, "[left list-4/1 #1.]"},
};

class ReadFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(ReadFormat, GivesFormat) {
  QTextDocument doc;
  // A recognisable default font at 12 points shows where the reader falls back to the document
  // default. For example, "group restores" expects "Arial 12 ": the family comes from \deff0 and
  // the size from this default. "font not in the table" expects "(default) 12 ".
  doc.setDefaultFont(QFont(QStringLiteral("(default)"), 12));
  vm::rtf::read(GetParam().rtf, doc);
  if (GetParam().chars) {
    std::string got = formatAt(doc, "x");
    // Expected descriptions end in a space when no attributes follow the size. If describeChars()
    // gives no trailing space, one is added so that "Arial 12" still matches "Arial 12 ".
    if (got.back() != ' ' && std::string(GetParam().chars).back() == ' ') got += ' ';
    EXPECT_EQ(got, GetParam().chars);
  }
  if (GetParam().block) {
    EXPECT_EQ(blockOf(doc, "x"), GetParam().block);
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, ReadFormat, testing::ValuesIn(formatCases),
                         [](const testing::TestParamInfo<FormatCase>& i) {
                           return caseName(i.param.name);
                         });

// holdsAnything() treats the empty string, whitespace only, and space-NUL-space as nothing stored.
// A single character, even "{}", or RTF with only formatting codes counts as a note.
TEST(RtfNote, HoldsAnythingEvenFormattingCodesOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"  \r\n\t", false},
      {std::string(" \0 ", 3), false},
      {"x", true},
      {R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20\par})", true},
      {"{}", true},
  };
  for (const auto& [rtf, holds] : cases) EXPECT_EQ(vm::rtf::holdsAnything(rtf), holds) << rtf;
  // Formatting codes only: nothing to read, but the note is not empty.
  EXPECT_EQ(vm::rtf::plainText(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20\par})"), "");
}

// A read must replace any earlier contents instead of appending to them. It must leave no undo
// step behind, yet keep undo enabled for the user's next edit.
TEST(RtfNote, ReadingReplacesTheDocumentAndLeavesNoUndo) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("old text"));
  vm::rtf::read(R"({\rtf1 new})", doc);
  EXPECT_EQ(doc.toPlainText().toStdString(), "new");
  EXPECT_FALSE(doc.isUndoAvailable());
  EXPECT_TRUE(doc.isUndoRedoEnabled());
}

}  // namespace
