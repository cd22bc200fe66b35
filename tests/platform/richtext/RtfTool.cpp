// A small command-line helper for checking our RTF against other programs
// (tests/platform/richtext/libreoffice_check.sh):
//   rtf_tool sample FILE   writes a note using every format of the toolbar
//   rtf_tool plain FILE    prints the plain text of a note
//   rtf_tool describe FILE prints the note block by block with its formats
#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cstdio>
#include <string>

#include "DocText.h"
#include "platform/richtext/Rtf.h"

namespace {

void sample(QTextDocument& doc) {
  // The describe command sets this same default font before reading, so the written note and the
  // note read back start from one base font.
  doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
  QTextCursor c(&doc);
  // Builds a fresh character format and lets the given setter lambda fill in one property, so each
  // labelled run below differs from the default in that property alone.
  auto fmt = [](auto set) {
    QTextCharFormat f;
    set(f);
    return f;
  };
  c.insertText(QStringLiteral("Plain "));
  c.insertText(QStringLiteral("bold"), fmt([](auto& f) { f.setFontWeight(QFont::Bold); }));
  c.insertText(QStringLiteral(" "));
  c.insertText(QStringLiteral("italic"), fmt([](auto& f) { f.setFontItalic(true); }));
  c.insertText(QStringLiteral(" "));
  c.insertText(QStringLiteral("underline"), fmt([](auto& f) { f.setFontUnderline(true); }));
  c.insertText(QStringLiteral(" "));
  c.insertText(QStringLiteral("maroon"), fmt([](auto& f) { f.setForeground(QColor(128, 0, 0)); }));
  c.insertText(QStringLiteral(" "));
  c.insertText(QStringLiteral("highlighted"),
               fmt([](auto& f) { f.setBackground(QColor(255, 255, 0)); }));
  c.insertText(QStringLiteral(" "));
  c.insertText(QStringLiteral("serif 18"), fmt([](auto& f) {
                 f.setFontFamilies({QStringLiteral("Liberation Serif")});
                 f.setFontPointSize(18);
               }));
  // Non-ASCII text given as UTF-8 byte escapes, so the writer's handling of characters outside
  // ASCII is exercised.
  c.insertText(
      QString::fromUtf8(" Caf\xc3\xa9 \xe2\x82\xac 5\xc2\xb0"
                        "C "));
  // This run also carries the writer's charset property with the value 204, set through
  // vm::rtf::CharsetProperty, so the charset path of write and read is covered.
  c.insertText(QString::fromUtf8("\xd0\x9f\xd0\xb8\xd0\xb2\xd0\xbe"),
               fmt([](auto& f) { f.setProperty(vm::rtf::CharsetProperty, 204); }));
  // Braces and backslash are RTF's own control characters and a tab has its own control word, so
  // this run shows whether they are escaped rather than taken as markup.
  c.insertText(QString::fromUtf8(" {braces} \\ back\tslash"));
  // Starts a new paragraph with a block format filled by the setter and then types its text; every
  // later paragraph of the sample goes through here.
  auto para = [&](const QString& text, auto set) {
    QTextBlockFormat b;
    set(b);
    // An empty character format is given to the new block so the paragraph does not carry over the
    // format of the last run typed before it.
    c.insertBlock(b, QTextCharFormat());
    c.insertText(text);
  };
  para(QStringLiteral("Centred"), [](auto& b) { b.setAlignment(Qt::AlignHCenter); });
  para(QStringLiteral("Right"), [](auto& b) { b.setAlignment(Qt::AlignRight); });
  para(QStringLiteral("Justified text that goes on for a while so that it wraps around onto a "
                      "second line of the page, and then some more words."),
       [](auto& b) { b.setAlignment(Qt::AlignJustify); });
  para(QStringLiteral("Indented one inch, first line half an inch more"), [](auto& b) {
    // 96 and 48 are the one inch and half inch of the paragraph's text at 96 units per inch; the
    // text indent applies to the first line only.
    b.setLeftMargin(96);
    b.setTextIndent(48);
  });
  para(QStringLiteral("Tab\tstops\tat 2 and 4 inches"), [](auto& b) {
    // 192 and 384 are the 2 and 4 inches of the paragraph's text, at the same 96 units per inch.
    b.setTabPositions(
        {QTextOption::Tab(192, QTextOption::LeftTab), QTextOption::Tab(384, QTextOption::LeftTab)});
  });
  const std::pair<QTextListFormat::Style, const char*> lists[] = {
      {QTextListFormat::ListDisc, "Bullet"},
      {QTextListFormat::ListDecimal, "Number"},
      {QTextListFormat::ListLowerAlpha, "Lower letter"},
      {QTextListFormat::ListUpperAlpha, "Upper letter"},
      {QTextListFormat::ListLowerRoman, "Lower roman"},
      {QTextListFormat::ListUpperRoman, "Upper roman"}};
  for (const auto& [style, name] : lists) {
    // The first item is typed as a plain paragraph; createList then makes the cursor's block the
    // first member of a new list.
    para(QString::fromLatin1(name) + QStringLiteral(" one"), [](auto&) {});
    QTextListFormat lf;
    lf.setStyle(style);
    lf.setIndent(1);
    QTextList* l = c.createList(lf);
    // para gives this block a fresh block format that belongs to no list, so it is added to l by
    // hand.
    para(QString::fromLatin1(name) + QStringLiteral(" two"), [](auto&) {});
    l->add(c.block());
    // A paragraph outside any list after each pair closes that list in the document before the
    // next style starts.
    para(QStringLiteral("Between lists"), [](auto&) {});
  }
}

// Returns the whole file as bytes, or an empty string when it cannot be opened, so plain and
// describe then work on empty input instead of stopping.
std::string readFile(const char* path) {
  QFile f(QString::fromLocal8Bit(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  // QFont and QTextDocument need a QGuiApplication to exist before they are used.
  QGuiApplication app(argc, argv);
  // Exit code 2 marks a usage error, here and for an unknown command at the end; 1 marks a sample
  // file that cannot be opened for writing.
  if (argc != 3) {
    std::fprintf(stderr, "usage: rtf_tool sample|plain|describe FILE\n");
    return 2;
  }
  const std::string cmd = argv[1];
  if (cmd == "sample") {
    QTextDocument doc;
    sample(doc);
    QFile f(QString::fromLocal8Bit(argv[2]));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(QByteArray::fromStdString(vm::rtf::write(doc)));
    return 0;
  }
  // The file is read before the command is checked, so an unknown command still reads it before
  // returning 2.
  const std::string rtf = readFile(argv[2]);
  if (cmd == "plain") {
    std::printf("%s\n", vm::rtf::plainText(rtf).c_str());
    return 0;
  }
  if (cmd == "describe") {
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    vm::rtf::read(rtf, doc);
    std::printf("%s", vm::test::describe(doc).c_str());
    return 0;
  }
  return 2;
}
