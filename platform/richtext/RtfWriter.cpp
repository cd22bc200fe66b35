// The RTF writer.  A note's memo is small (the brief note holds 1,000
// characters in all), so the output carries only what the text uses: a font
// table of the fonts in use, a colour table only when a colour is set, and a
// control word only where a format changes from the run or paragraph before.
//
// Lists are written the Word 97 way: a list table in the header (one
// one-level list for each list of the note, so each numbers on its own) and
// \ls on the paragraphs, with the marker repeated in \listtext for readers
// that know no lists.  LibreOffice reads the older \pn form only as one
// decimal list, so that form is read but not written.
#include "platform/richtext/Rtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <vector>

namespace vm::rtf {
namespace {

constexpr int TwipsPerPixel = 15;  // the reader's scale: 96 pixels an inch

struct FontKey {
  QString family;
  int charset = -1;
  bool operator==(const FontKey&) const = default;
};

struct Chars {
  int font = 0;
  int halfPoints = 24;
  bool bold = false, italic = false, underline = false, strike = false;
  int fg = 0, bg = 0;  // colour table index, 0 = automatic
};

struct Para {
  int align = 0;
  int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;
  std::vector<std::pair<int, int>> tabs;  // twips, QTextOption::TabType
  const QTextList* list = nullptr;
  bool operator==(const Para&) const = default;
};

int twips(double pixels) {
  return static_cast<int>(std::lround(pixels * TwipsPerPixel));
}

// Windows-1252 for the characters a Western note mostly has; -1 when the
// character is not in it.
int windows1252(char16_t u) {
  if (u >= 0xA0 && u <= 0xFF) return u;
  static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i)
    if (high[i] == u && u != 0) return 0x80 + i;
  return -1;
}

class Writer {
 public:
  explicit Writer(const QTextDocument& doc) : doc_(doc) {
    const QFont f = doc.defaultFont();
    defaultFamily_ = f.family();
    defaultHalfPoints_ =
        f.pointSizeF() > 0 ? static_cast<int>(std::lround(f.pointSizeF() * 2)) : 24;
    // Font 0 is the document's own font, the one text without a font of its
    // own is shown in; the header sets its size when that is not RTF's 12.
    fonts_.push_back(FontKey{defaultFamily_, -1});
    cur_.halfPoints = defaultHalfPoints_;
    delimit_ = defaultHalfPoints_ != 24;
  }

  std::string run();

 private:
  FontKey fontOf(const QTextCharFormat& f) const {
    FontKey k;
    const QStringList families = f.fontFamilies().toStringList();
    // A font table name cannot hold control characters or RTF's own
    // delimiters, and readers keep only so much of it.
    QString family = families.isEmpty() ? QString() : families.first();
    family.removeIf([](QChar c) {
      return c.unicode() < 0x20 || c.unicode() == 0x7F || c == u';' || c == u'{' || c == u'}' ||
             c == u'\\';
    });
    family.truncate(200);
    k.family = family.trimmed().isEmpty() ? defaultFamily_ : family;
    k.charset = f.hasProperty(CharsetProperty) ? f.intProperty(CharsetProperty) : -1;
    return k;
  }
  int fontIndex(const FontKey& k) {
    for (size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i] == k) return static_cast<int>(i);
    fonts_.push_back(k);
    return static_cast<int>(fonts_.size()) - 1;
  }
  int colourIndex(const QBrush& b) {
    if (b.style() == Qt::NoBrush) return 0;
    const QRgb rgb = b.color().rgb() & 0xFFFFFF;
    for (size_t i = 0; i < colours_.size(); ++i)
      if (colours_[i] == rgb) return static_cast<int>(i) + 1;
    colours_.push_back(rgb);
    return static_cast<int>(colours_.size());
  }
  Chars charsOf(const QTextCharFormat& f) {
    Chars c;
    c.font = fontIndex(fontOf(f));
    c.halfPoints = f.hasProperty(QTextFormat::FontPointSize)
                       ? static_cast<int>(std::lround(f.fontPointSize() * 2))
                       : defaultHalfPoints_;
    if (c.halfPoints <= 0) c.halfPoints = defaultHalfPoints_;
    c.bold = f.fontWeight() >= QFont::DemiBold;
    c.italic = f.fontItalic();
    c.underline = f.fontUnderline();
    c.strike = f.fontStrikeOut();
    c.fg = f.hasProperty(QTextFormat::ForegroundBrush) ? colourIndex(f.foreground()) : 0;
    c.bg = f.hasProperty(QTextFormat::BackgroundBrush) ? colourIndex(f.background()) : 0;
    return c;
  }
  Para paraOf(const QTextBlock& block) const;

  void word(const char* w) {
    body_ += '\\';
    body_ += w;
    delimit_ = true;
  }
  void word(const char* w, int n) {
    body_ += '\\';
    body_ += w;
    body_ += std::to_string(n);
    delimit_ = true;
  }
  // A control word ends at the first character that cannot continue it;
  // only a letter, a digit, a space or a minus sign needs a space before it.
  void raw(char c) {
    if (delimit_ && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == ' ' || c == '-'))
      body_ += ' ';
    delimit_ = false;
    body_ += c;
  }
  void text(const QString& s, int charset);
  void changeChars(const Chars& to);
  void writePara(const Para& p);
  int listIndex(const QTextList* list);

  const QTextDocument& doc_;
  QString defaultFamily_;
  int defaultHalfPoints_ = 24;
  std::vector<FontKey> fonts_;
  std::vector<QRgb> colours_;
  std::vector<const QTextList*> lists_;
  std::vector<int> listIndents_;  // twips, of each list's first item
  std::string body_;
  bool delimit_ = false;
  Chars cur_;
};

Para Writer::paraOf(const QTextBlock& block) const {
  const QTextBlockFormat b = block.blockFormat();
  Para p;
  const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignHCenter)
    p.align = 1;
  else if (a & Qt::AlignJustify)
    p.align = 3;
  else if (a & Qt::AlignRight)
    p.align = 2;
  double left = b.leftMargin();
  double first = b.textIndent();
  p.list = block.textList();
  if (p.list) {
    // The marker hangs in the list's indent: RTF counts it in the left
    // indent, with a negative first line where the marker goes.
    const double indentWidth = doc_.indentWidth();
    const int indent = std::max(1, p.list->format().indent());
    left += indent * indentWidth;
    first = first > 0 ? first : -indentWidth;
  }
  p.li = twips(left);
  p.ri = twips(b.rightMargin());
  p.fi = twips(first);
  p.sb = twips(b.topMargin());
  p.sa = twips(b.bottomMargin());
  for (const QTextOption::Tab& t : b.tabPositions()) p.tabs.emplace_back(twips(t.position), t.type);
  return p;
}

void Writer::text(const QString& s, int charset) {
  const bool ansi = charset <= 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t u = s[i].unicode();
    switch (u) {
      case u'\\':
        raw('\\');
        body_ += '\\';
        continue;
      case u'{':
        raw('\\');
        body_ += '{';
        continue;
      case u'}':
        raw('\\');
        body_ += '}';
        continue;
      case u'\t':
        word("tab");
        continue;
      case 0x2028:
      case 0x2029:
      case u'\n':
        word("line");
        continue;
      case 0x00A0:
        raw('\\');
        body_ += '~';
        continue;
      case 0x00AD:
        raw('\\');
        body_ += '-';
        continue;
      case 0x2011:
        raw('\\');
        body_ += '_';
        continue;
      case 0xFFFC:
        continue;  // an embedded object a note cannot keep
      default:
        break;
    }
    if (u < 0x20 || u == 0x7F) continue;  // controls: nothing a note shows
    if (u < 0x80) {
      raw(static_cast<char>(u));
      continue;
    }
    // Non-ASCII: a byte of the ANSI code page where the font uses it (the
    // shortest form every reader knows), otherwise the Unicode value with
    // "?" for readers that have none.
    const int b = ansi ? windows1252(u) : -1;
    if (b >= 0) {
      static const char hex[] = "0123456789abcdef";
      raw('\\');
      body_ += '\'';
      body_ += hex[b >> 4];
      body_ += hex[b & 15];
    } else {
      word("u", static_cast<int16_t>(u));
      raw('?');
    }
  }
}

void Writer::changeChars(const Chars& to) {
  if (to.font != cur_.font) word("f", to.font);
  if (to.halfPoints != cur_.halfPoints) word("fs", to.halfPoints);
  if (to.bold != cur_.bold) to.bold ? word("b") : word("b", 0);
  if (to.italic != cur_.italic) to.italic ? word("i") : word("i", 0);
  if (to.underline != cur_.underline) to.underline ? word("ul") : word("ulnone");
  if (to.strike != cur_.strike) to.strike ? word("strike") : word("strike", 0);
  if (to.fg != cur_.fg) word("cf", to.fg);
  if (to.bg != cur_.bg) word("highlight", to.bg);
  cur_ = to;
}

void Writer::writePara(const Para& p) {
  word("pard");
  if (p.align == 1)
    word("qc");
  else if (p.align == 2)
    word("qr");
  else if (p.align == 3)
    word("qj");
  if (p.li) word("li", p.li);
  if (p.ri) word("ri", p.ri);
  if (p.fi) word("fi", p.fi);
  if (p.sb) word("sb", p.sb);
  if (p.sa) word("sa", p.sa);
  for (const auto& [pos, type] : p.tabs) {
    if (type == QTextOption::RightTab)
      word("tqr");
    else if (type == QTextOption::CenterTab)
      word("tqc");
    else if (type == QTextOption::DelimiterTab)
      word("tqdec");
    word("tx", pos);
  }
  if (!p.list) return;
  word("ls", listIndex(p.list) + 1);
}

int Writer::listIndex(const QTextList* list) {
  for (size_t i = 0; i < lists_.size(); ++i)
    if (lists_[i] == list) return static_cast<int>(i);
  lists_.push_back(list);
  return static_cast<int>(lists_.size()) - 1;
}

bool isBullet(QTextListFormat::Style st) {
  return st == QTextListFormat::ListDisc || st == QTextListFormat::ListCircle ||
         st == QTextListFormat::ListSquare || st == QTextListFormat::ListStyleUndefined;
}

std::string Writer::run() {
  Para prev;
  bool first = true;
  for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) {
    Para p = paraOf(block);
    if (first ? !(p == Para{}) : !(p == prev)) writePara(p);
    first = false;
    prev = p;
    if (p.list) {
      // The marker as text, for readers that know no lists, in the format of
      // the item's text.
      if (auto it = block.begin(); !it.atEnd()) changeChars(charsOf(it.fragment().charFormat()));
      const bool bullet = isBullet(p.list->format().style());
      const QString marker = bullet ? QString(QChar(0x2022)) : p.list->itemText(block);
      if (static_cast<int>(listIndents_.size()) <= listIndex(p.list)) listIndents_.push_back(p.li);
      raw('{');
      word("listtext");
      text(marker, -1);
      word("tab");
      raw('}');
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      const QTextCharFormat f = frag.charFormat();
      changeChars(charsOf(f));
      text(frag.text(), fonts_[cur_.font].charset);
    }
    word("par");
  }

  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl";
  for (size_t i = 0; i < fonts_.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil";
    if (fonts_[i].charset >= 0) out += "\\fcharset" + std::to_string(fonts_[i].charset);
    out += ' ';
    QString name = fonts_[i].family;
    for (QChar c : name) {
      if (c.unicode() < 0x80) {
        out += static_cast<char>(c.unicode());
      } else {
        out += "\\u" + std::to_string(static_cast<int16_t>(c.unicode())) + "?";
      }
    }
    out += ";}";
  }
  out += '}';
  if (!colours_.empty()) {
    out += "{\\colortbl;";
    for (QRgb c : colours_)
      out += "\\red" + std::to_string(qRed(c)) + "\\green" + std::to_string(qGreen(c)) + "\\blue" +
             std::to_string(qBlue(c)) + ";";
    out += '}';
  }
  if (!lists_.empty()) {
    std::string table = "{\\*\\listtable", overrides = "{\\*\\listoverridetable";
    for (size_t i = 0; i < lists_.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      const QTextListFormat::Style st = lists_[i]->format().style();
      int nfc = 23;
      switch (st) {
        case QTextListFormat::ListDecimal:
          nfc = 0;
          break;
        case QTextListFormat::ListUpperRoman:
          nfc = 1;
          break;
        case QTextListFormat::ListLowerRoman:
          nfc = 2;
          break;
        case QTextListFormat::ListUpperAlpha:
          nfc = 3;
          break;
        case QTextListFormat::ListLowerAlpha:
          nfc = 4;
          break;
        default:
          break;
      }
      const int hanging = static_cast<int>(std::lround(doc_.indentWidth() * TwipsPerPixel));
      table += "{\\list\\listtemplateid" + n + "\\listsimple1{\\listlevel\\levelnfc" +
               std::to_string(nfc) + "\\leveljc0\\levelstartat1\\levelfollow0";
      table += nfc == 23 ? "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}"
                         : "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}";
      table += "\\fi-" + std::to_string(hanging) + "\\li" + std::to_string(listIndents_[i]) +
               "}\\listid" + n + "}";
      overrides += "{\\listoverride\\listid" + n + "\\listoverridecount0\\ls" + n + "}";
    }
    out += table + "}" + overrides + "}";
  }
  if (defaultHalfPoints_ != 24) out += "\\fs" + std::to_string(defaultHalfPoints_);
  out += body_;
  out += '}';
  return out;
}

}  // namespace

std::string write(const QTextDocument& document) {
  if (document.isEmpty() && !document.begin().textList()) return {};
  Writer w(document);
  return w.run();
}

}  // namespace vm::rtf
