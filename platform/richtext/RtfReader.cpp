// The RTF reader: a tokenizer and a stack of group states feeding a sink,
// which either builds a QTextDocument or collects the plain text.
//
// Everything is done in one pass over the input with an explicit stack, so
// nesting costs no C++ stack; the stack stops growing at a fixed depth and
// deeper groups share the deepest state, so thousands of "{" cost nothing.
// Each piece of output comes from at least one byte of input and every table
// (fonts, colours, lists, tab stops) grows by at most one entry per control
// word read, with a ceiling, so memory stays in proportion to the input.
#include "platform/richtext/Rtf.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vm::rtf {
namespace {

// Control characters are nothing a note shows (and nothing the writer
// writes back); tabs and line ends are text.
bool isControl(char16_t u) {
  // Carriage returns are control characters here, so any path that keeps line ends has to turn
  // them into '\n' before this filter runs.
  return (u < 0x20 && u != u'\t' && u != u'\n') || u == 0x7F;
}

// Groups beyond this depth are only counted in overflow_, so a run of "{" cannot grow the stack.
constexpr int MaxDepth = 256;        // deeper groups share the deepest state
constexpr int MaxTabs = 32;          // per paragraph
constexpr int MaxColours = 4096;     // entries of a colour table
constexpr int MaxFonts = 4096;       // entries of a font table
constexpr int MaxLists = 1024;       // list definitions and overrides
// Indents, spacing and tab stops are clamped to plus or minus this many twips, so huge parameters
// cannot produce absurd margins.
constexpr int MaxTwips = 31680;      // 22 inches: the widest page a word processor offers
constexpr int MaxHalfPoints = 3276;  // 1638 points
// For example, an indent of 720 twips becomes 48 pixels.
constexpr int TwipsPerPixel = 15;    // 1440 twips an inch, 96 pixels an inch

// Says what the bytes and control words of a group feed. Each group has its own Dest, so switching
// into a table or into skipping ends when that group closes.
enum class Dest { Text, Skip, FontTable, ColourTable, ListTable, ListOverrideTable, Pn };

// Runs are split by comparing this struct with ==, so any field that changes starts a new text
// run.
struct CharState {
  int font = -1;       // font number of the table; -1: the default font
  int halfPoints = 0;  // 0: not given, the document's own size applies
  bool bold = false, italic = false, underline = false, strike = false;
  int fg = -1, bg = -1;  // colour table index; -1: automatic
  bool operator==(const CharState&) const = default;
};

struct TabStop {
  int twips = 0;
  QTextOption::TabType type = QTextOption::LeftTab;
};

// Lengths are in twips. nextTabType is set by \tqr, \tqc or \tqdec, and only the next \tx or \tb
// uses it.
struct ParaState {
  int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
  int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;
  std::vector<TabStop> tabs;
  QTextOption::TabType nextTabType = QTextOption::LeftTab;
  // Word 6 lists (\pn): the style; Word 97 lists (\ls): the override number.
  int pnStyle = 0;  // a QTextListFormat::Style, 0 = none
  int pnStart = 1;
  // A value of 0 means the paragraph is not in a \ls list; a nonzero \ls outranks any \pn style
  // when the paragraph is resolved.
  int ls = 0;
  int ilvl = 0;
};

struct Group {
  CharState chars;
  ParaState para;
  Dest dest = Dest::Text;
  int uc = 1;
};

struct FontEntry {
  QString name;
  // -1 means no \fcharset was given.
  int charset = -1;
  int codepage = 0;  // 0: from the charset or the document
};

struct ListDef {
  int id = 0;
  // A list keeps at most 9 levels, the most \ilvl can address after its clamp to 0 to 8.
  std::vector<int> nfc;  // number format of each level
};

// What the sink receives: one run of text in one format, and the end of a
// paragraph with its resolved format.
struct RunFormat {
  // A fully resolved format: the font number has become a family name and the colour indexes have
  // become RGB values. An empty optional means automatic colour.
  QString family;
  int charset = -1;
  int halfPoints = 0;
  bool bold = false, italic = false, underline = false, strike = false;
  std::optional<QRgb> fg, bg;
  bool operator==(const RunFormat&) const = default;
};

struct ParaFormat {
  int align = 0;
  int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;
  std::vector<TabStop> tabs;
  int listStyle = 0;  // QTextListFormat::Style, 0 = not a list item
  int level = 0;
  // \ls lists use ls * 16 + level as this key; 0 marks a \pn list or no list.
  int listKey = 0;  // \ls lists: items of one key form one list wherever they are
  int pnStart = 1;  // \pn lists: a start above 1 continues the last such list
};

// The parser calls text() for each run and endParagraph() at each paragraph end. Exactly one
// endParagraph call per run of the parser has last set, and it is the final call.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void text(const QString& s, const RunFormat& f) = 0;
  virtual void endParagraph(const ParaFormat& p, bool last) = 0;
};

// The clamp is done in 64 bits before narrowing, so a parameter beyond the int range clamps
// instead of wrapping.
int clampInt(int64_t v, int lo, int hi) {
  return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
}

// Windows font charsets to code pages.
int codepageOfCharset(int charset) {
  // A charset not listed gives 0, and callers then fall back to the document's code page.
  switch (charset) {
    case 77:
      return 10000;
    case 128:
      return 932;
    case 129:
      return 949;
    case 130:
      return 1361;
    case 134:
      return 936;
    case 136:
      return 950;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    case 254:
      return 437;
    case 255:
      return 850;
    default:
      return 0;
  }
}

// Code pages without a case fall through to the general rule: 874 and 1250 to 1258 build a
// "windows-N" name, so 1251 gives "windows-1251". Every other number, 0 included, gives
// "windows-1252".
QByteArray codecName(int codepage) {
  switch (codepage) {
    case 437:
      return "IBM437";
    case 850:
      return "IBM850";
    case 932:
      return "Shift_JIS";
    case 936:
      return "GBK";
    case 949:
      return "windows-949";
    case 950:
      return "Big5";
    case 1361:
      return "johab";
    case 10000:
      return "macintosh";
    case 65001:
      return "UTF-8";
    default:
      break;
  }
  if (codepage == 874 || (codepage >= 1250 && codepage <= 1258))
    return "windows-" + QByteArray::number(codepage);
  return "windows-1252";
}

class Parser {
 public:
  Parser(std::string_view in, Sink& sink) : in_(in), sink_(sink) {}

  // Returns false when the input was damaged.
  bool run();

 private:
  Group& top() { return stack_.back(); }
  void openGroup();
  void closeGroup();
  void controlWord();
  void controlSymbol(char c);
  void word(std::string_view name, bool hasParam, int param);
  void paragraphWord(std::string_view name, bool hasParam, int param);
  void byte(unsigned char b);
  void unicode(char16_t u);
  void flushBytes();
  void flushText();
  void endParagraph(bool last);
  bool skipping();
  int codepageOfFont(int font) const;
  RunFormat resolve(const CharState& c) const;
  ParaFormat resolve(const ParaState& p) const;
  QStringDecoder& decoder(int codepage);

  std::string_view in_;
  size_t pos_ = 0;
  Sink& sink_;
  std::vector<Group> stack_;
  // While this is above 0, every "{" and "}" only changes the count, and the deepest Group on the
  // stack stands for all of those groups.
  int overflow_ = 0;  // groups opened beyond MaxDepth, not yet closed
  bool damaged_ = false;
  // Set by \* and cleared after the next control word or at a "}"; it marks that word's
  // destination as one that may be skipped if unknown.
  bool star_ = false;
  // Each text byte, \'hh, control symbol or other control word that arrives while this is above 0
  // uses up one fallback character. Opening or closing a group cancels the rest.
  int skip_ = 0;  // characters still to skip after \u

  int ansiCodepage_ = 1252;
  int defaultFont_ = -1;
  std::map<int, FontEntry> fonts_;
  // The font being defined in the table; it is -1 between a ";" and the next \f.
  int fontEntry_ = -1;
  // Indexed by the \cf and \cb parameters. An entry holding nullopt came from an empty ";" in the
  // table.
  std::vector<std::optional<QRgb>> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  // Tells an entry with explicit zeros, which is black, apart from an entry with no colour words
  // at all, which is automatic.
  bool colourGiven_ = false;
  std::vector<ListDef> lists_;
  std::map<int, int> overrides_;  // \ls number -> \listid
  // In a \listoverride, \listid and \ls may come in either order, so both are kept and the map is
  // updated after each one.
  int overrideLs_ = 0, overrideId_ = 0;

  // Bytes are collected so that a multi-byte code page can decode a lead byte and a trail byte
  // written as separate \'hh escapes as one character.
  std::string bytes_;  // text bytes waiting to be decoded together
  int bytesCodepage_ = 0;
  Dest bytesDest_ = Dest::Text;
  QString text_;  // decoded text of the current run
  CharState textState_;
  // A \cell becomes a tab only when more text follows in the same paragraph, so the last cell of a
  // row adds no trailing tab.
  bool cellPending_ = false;
  std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

// One decoder per code page is created on first use and reused. It is stateless, so each flush
// decodes on its own. A name Qt does not know falls back to Latin-1.
QStringDecoder& Parser::decoder(int codepage) {
  auto& d = decoders_[codepage];
  if (!d) {
    d = std::make_unique<QStringDecoder>(codecName(codepage).constData(),
                                         QStringDecoder::Flag::Stateless);
    if (!d->isValid()) d = std::make_unique<QStringDecoder>(QStringDecoder::Latin1);
  }
  return *d;
}

// A font number of -1 means the \deff font. The font's \cpg wins, then the code page of its
// \fcharset, then the document's \ansicpg or its default.
int Parser::codepageOfFont(int font) const {
  if (font < 0) font = defaultFont_;
  auto it = fonts_.find(font);
  if (it != fonts_.end()) {
    if (it->second.codepage > 0) return it->second.codepage;
    if (int cp = codepageOfCharset(it->second.charset); cp > 0) return cp;
  }
  return ansiCodepage_;
}

// A font number missing from the table leaves the family empty and the charset at -1. A colour
// index outside the table leaves the colour automatic, and so does an empty table entry.
RunFormat Parser::resolve(const CharState& c) const {
  RunFormat f;
  const int font = c.font < 0 ? defaultFont_ : c.font;
  if (auto it = fonts_.find(font); it != fonts_.end()) {
    f.family = it->second.name;
    f.charset = it->second.charset;
  }
  f.halfPoints = c.halfPoints;
  f.bold = c.bold;
  f.italic = c.italic;
  f.underline = c.underline;
  f.strike = c.strike;
  if (c.fg >= 0 && c.fg < static_cast<int>(colours_.size())) f.fg = colours_[c.fg];
  if (c.bg >= 0 && c.bg < static_cast<int>(colours_.size())) f.bg = colours_[c.bg];
  return f;
}

ParaFormat Parser::resolve(const ParaState& p) const {
  ParaFormat f;
  f.align = p.align;
  f.li = p.li;
  f.ri = p.ri;
  f.fi = p.fi;
  f.sb = p.sb;
  f.sa = p.sa;
  f.tabs = p.tabs;
  // A \ls override that is missing, or that names no defined \listid, keeps the disc. A level past
  // those defined reads as format 23, which is also a disc. Format numbers not listed below give
  // decimal.
  if (p.ls > 0) {
    // Word 97 lists: the override names a list, its level the number style.
    int style = QTextListFormat::ListDisc;
    if (auto o = overrides_.find(p.ls); o != overrides_.end()) {
      for (const ListDef& d : lists_) {
        if (d.id != o->second) continue;
        const int nfc = p.ilvl < static_cast<int>(d.nfc.size()) ? d.nfc[p.ilvl] : 23;
        switch (nfc) {
          case 0:
            style = QTextListFormat::ListDecimal;
            break;
          case 1:
            style = QTextListFormat::ListUpperRoman;
            break;
          case 2:
            style = QTextListFormat::ListLowerRoman;
            break;
          case 3:
            style = QTextListFormat::ListUpperAlpha;
            break;
          case 4:
            style = QTextListFormat::ListLowerAlpha;
            break;
          case 23:
            style = QTextListFormat::ListDisc;
            break;
          case 255:
            // With style 0 the paragraph is treated as not being a list item at all.
            style = 0;
            break;  // a level without a number
          default:
            style = QTextListFormat::ListDecimal;
            break;
        }
        break;
      }
    }
    f.listStyle = style;
    f.level = p.ilvl;
    // ilvl is at most 8, so each (ls, level) pair gets its own key: \ls2 at level 1 gives 33.
    f.listKey = p.ls * 16 + p.ilvl;
  } else if (p.pnStyle != 0) {
    f.listStyle = p.pnStyle;
    f.pnStart = p.pnStart;
  }
  return f;
}

bool Parser::skipping() {
  if (skip_ <= 0) return false;
  --skip_;
  return true;
}

// Decodes all waiting bytes in one call. Inside the font table the result extends the current
// font's name. Otherwise it joins the current run, and the run is emitted first if the group's
// format has changed since the run began.
void Parser::flushBytes() {
  if (bytes_.empty()) return;
  QStringDecoder& d = decoder(bytesCodepage_);
  QString s = d.decode(QByteArrayView(bytes_.data(), static_cast<qsizetype>(bytes_.size())));
  bytes_.clear();
  // The PC code pages decode some bytes to control characters (850 reads
  // 0x7F as U+001C): a note keeps none, as for the other paths in.
  s.removeIf([](QChar c) { return isControl(c.unicode()); });
  if (bytesDest_ == Dest::FontTable) {
    if (auto it = fonts_.find(fontEntry_); it != fonts_.end()) it->second.name += s;
    return;
  }
  if (s.isEmpty()) return;
  if (!(textState_ == top().chars)) flushText();
  if (text_.isEmpty()) textState_ = top().chars;
  text_ += s;
}

void Parser::flushText() {
  if (text_.isEmpty()) return;
  sink_.text(text_, resolve(textState_));
  text_.clear();
}

// Text bytes below 0x20 other than tab are dropped. A change of code page decodes the waiting
// bytes first, so each batch is decoded with a single code page.
void Parser::byte(unsigned char b) {
  if (skipping()) return;
  Group& g = top();
  switch (g.dest) {
    case Dest::Text: {
      if (b < 0x20 && b != '\t') return;
      if (cellPending_) {
        cellPending_ = false;
        unicode(u'\t');
      }
      // Formats change only at control words and groups, which decode the
      // waiting bytes first; here only the code page can differ.
      const int cp = codepageOfFont(g.chars.font);
      if (!bytes_.empty() && (bytesCodepage_ != cp || bytesDest_ != Dest::Text)) flushBytes();
      bytesCodepage_ = cp;
      bytesDest_ = Dest::Text;
      bytes_.push_back(static_cast<char>(b));
      return;
    }
    case Dest::FontTable: {
      // Bytes that come before any \f, or after the ";" that ends an entry, name no font and are
      // dropped.
      if (fontEntry_ < 0 || !fonts_.count(fontEntry_)) return;
      if (b == ';') {
        flushBytes();
        fontEntry_ = -1;
        return;
      }
      if (b < 0x20) return;
      FontEntry& f = fonts_[fontEntry_];
      const int cp =
          f.codepage > 0
              ? f.codepage
              : (codepageOfCharset(f.charset) > 0 ? codepageOfCharset(f.charset) : ansiCodepage_);
      if (!bytes_.empty() && (bytesCodepage_ != cp || bytesDest_ != Dest::FontTable)) flushBytes();
      bytesCodepage_ = cp;
      bytesDest_ = Dest::FontTable;
      // A font name stops growing at 256 characters, counting the bytes still waiting to be
      // decoded.
      if (f.name.size() + static_cast<qsizetype>(bytes_.size()) < 256)
        bytes_.push_back(static_cast<char>(b));
      return;
    }
    case Dest::ColourTable:
      // Only the ";" counts in a colour table; the colour words have already filled red_, green_
      // and blue_. Entries past MaxColours are dropped, but the components are still reset for the
      // next entry.
      if (b == ';') {
        if (static_cast<int>(colours_.size()) < MaxColours) {
          if (colourGiven_)
            colours_.push_back(qRgb(red_, green_, blue_));
          else
            colours_.push_back(std::nullopt);
        }
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
      }
      return;
    default:
      return;
  }
}

void Parser::unicode(char16_t u) {
  // Control characters and object placeholders are nothing a note shows
  // (and nothing the writer would write back).
  if (isControl(u) || u == 0xFFFC) return;
  Group& g = top();
  if (g.dest == Dest::FontTable) {
    flushBytes();
    if (auto it = fonts_.find(fontEntry_); it != fonts_.end() && it->second.name.size() < 256)
      it->second.name += QChar(u);
    return;
  }
  if (g.dest != Dest::Text) return;
  if (cellPending_ && u != u'\t') {
    // The flag is cleared before the recursive call, so the nested call adds exactly one tab and
    // does not recurse again.
    cellPending_ = false;
    unicode(u'\t');
  }
  // Bytes that came before this character are decoded first, so the text keeps its order.
  flushBytes();
  if (!(textState_ == g.chars)) flushText();
  if (text_.isEmpty()) textState_ = g.chars;
  text_ += QChar(u);
}

void Parser::endParagraph(bool last) {
  flushBytes();
  flushText();
  // A \cell pending at the paragraph's end is dropped.
  cellPending_ = false;
  sink_.endParagraph(resolve(top().para), last);
}

void Parser::openGroup() {
  flushBytes();
  skip_ = 0;
  if (static_cast<int>(stack_.size()) >= MaxDepth) {
    ++overflow_;
    return;
  }
  Group g = top();
  stack_.push_back(std::move(g));
}

void Parser::closeGroup() {
  flushBytes();
  skip_ = 0;
  star_ = false;
  // A "}" that matches a group opened beyond MaxDepth only lowers the count; the shared deepest
  // state stays as it is.
  if (overflow_ > 0) {
    --overflow_;
    return;
  }
  Group closing = std::move(stack_.back());
  stack_.pop_back();
  // Closing the font table ends any half-defined entry, so bytes read later cannot extend its
  // name.
  if (closing.dest == Dest::FontTable) fontEntry_ = -1;
  if (closing.dest == Dest::Pn && !stack_.empty() && top().dest != Dest::Pn) {
    // A \pn group describes the paragraph it stands in.
    top().para.pnStyle = closing.para.pnStyle;
    top().para.pnStart = closing.para.pnStart;
  }
}

// Leading whitespace is skipped, and the input must then open with "{"; otherwise the sink
// receives nothing and the result is false. Raw CR and LF are not text in RTF and are skipped.
bool Parser::run() {
  stack_.reserve(MaxDepth);
  stack_.push_back(Group{});
  // The document itself is the outermost group; what follows its end is not
  // part of it.
  size_t i = 0;
  while (i < in_.size() && (in_[i] == ' ' || in_[i] == '\t' || in_[i] == '\r' || in_[i] == '\n'))
    ++i;
  pos_ = i;
  if (pos_ >= in_.size() || in_[pos_] != '{') return false;
  ++pos_;
  while (pos_ < in_.size()) {
    const unsigned char c = static_cast<unsigned char>(in_[pos_]);
    if (c == '{') {
      ++pos_;
      openGroup();
    } else if (c == '}') {
      ++pos_;
      // Only the "}" that closes the outermost group ends the document. Anything after it is never
      // read.
      if (stack_.size() == 1 && overflow_ == 0) {
        // The document's last paragraph need not end with \par; one that
        // does is not followed by an empty one.
        flushBytes();
        flushText();
        sink_.endParagraph(resolve(top().para), true);
        return !damaged_;
      }
      closeGroup();
    } else if (c == '\\') {
      ++pos_;
      // A "\" as the very last byte ends the input like any other truncation.
      if (pos_ >= in_.size()) break;
      const char n = in_[pos_];
      if ((n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z')) {
        controlWord();
      } else {
        ++pos_;
        controlSymbol(n);
      }
    } else if (c == '\r' || c == '\n') {
      ++pos_;
    } else {
      ++pos_;
      byte(c);
    }
  }
  // Truncated: keep what was read.
  flushBytes();
  flushText();
  sink_.endParagraph(resolve(top().para), true);
  return false;
}

void Parser::controlSymbol(char c) {
  switch (c) {
    // Takes exactly two hex digits and passes them on as one raw byte, which is not flushed here
    // so that adjacent escapes decode together. A bad escape only marks the input as damaged, and
    // the characters after it are read as ordinary text.
    case '\'': {
      auto hex = [](char h) -> int {
        if (h >= '0' && h <= '9') return h - '0';
        if (h >= 'a' && h <= 'f') return h - 'a' + 10;
        if (h >= 'A' && h <= 'F') return h - 'A' + 10;
        return -1;
      };
      if (pos_ + 1 < in_.size() && hex(in_[pos_]) >= 0 && hex(in_[pos_ + 1]) >= 0) {
        const int v = hex(in_[pos_]) * 16 + hex(in_[pos_ + 1]);
        pos_ += 2;
        byte(static_cast<unsigned char>(v));
      } else {
        damaged_ = true;
      }
      return;
    }
    // Escaped "\", "{" and "}" are literal text bytes.
    case '\\':
    case '{':
    case '}':
      byte(static_cast<unsigned char>(c));
      return;
    case '*':
      star_ = true;
      return;
    // A backslash before a line end ends the paragraph, like \par.
    case '\r':
    case '\n':
      flushBytes();
      if (skipping()) return;
      if (top().dest == Dest::Text) endParagraph(false);
      return;
    default:
      break;
  }
  flushBytes();
  if (skipping()) return;
  switch (c) {
    case '~':
      unicode(u'\u00a0');
      break;
    case '-':
      unicode(u'\u00ad');
      break;
    case '_':
      unicode(u'\u2011');
      break;
    case '\t':
      unicode(u'\t');
      break;
    default:
      break;  // \| \: and the like mean nothing to a note
  }
}

void Parser::controlWord() {
  const size_t start = pos_;
  while (pos_ < in_.size() &&
         ((in_[pos_] >= 'a' && in_[pos_] <= 'z') || (in_[pos_] >= 'A' && in_[pos_] <= 'Z')))
    ++pos_;
  // Only the first 32 letters of a name are kept, and a longer name matches no known word. A "-"
  // counts as a sign only when a digit follows it.
  std::string_view name = in_.substr(start, std::min<size_t>(pos_ - start, 32));
  bool hasParam = false;
  bool negative = false;
  int64_t value = 0;
  if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && in_[pos_ + 1] >= '0' &&
      in_[pos_ + 1] <= '9') {
    negative = true;
    ++pos_;
  }
  while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
    hasParam = true;
    // Digits stop accumulating at 2^40, so a long run of digits cannot overflow the 64-bit value
    // before the clamp to int.
    if (value < (int64_t{1} << 40)) value = value * 10 + (in_[pos_] - '0');
    ++pos_;
  }
  // One space after a control word only ends it and is not text.
  if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
  if (negative) value = -value;
  const int param = clampInt(value, INT32_MIN, INT32_MAX);

  if (name == "bin") {
    // Binary data: skipped whatever the destination, never beyond the end.
    flushBytes();
    // \bin skips its byte count whatever the destination, so "\bin5 abcde" skips "abcde". A count
    // of 0 or less skips nothing, and the skip never goes past the end of the input.
    const size_t n = value > 0 ? static_cast<size_t>(std::min<int64_t>(value, in_.size())) : 0;
    pos_ = std::min(in_.size(), pos_ + n);
    star_ = false;
    return;
  }
  if (name != "u" && name != "uc") flushBytes();
  word(name, hasParam, param);
  star_ = false;
}

void Parser::word(std::string_view name, bool hasParam, int param) {
  Group& g = top();
  // A word with no parameter or a nonzero one turns a toggle on, so \b sets bold and \b0 clears
  // it.
  const bool on = !hasParam || param != 0;

  // Destinations.
  static const std::string_view skipped[] = {
      "stylesheet",   "info",      "pict",      "header",      "headerl",
      "headerr",      "headerf",   "footer",    "footerl",     "footerr",
      "footerf",      "footnote",  "object",    "objdata",     "filetbl",
      "revtbl",       "pntext",    "listtext",  "xe",          "tc",
      "txe",          "rxe",       "fldinst",   "themedata",   "datastore",
      "latentstyles", "rsidtbl",   "generator", "userprops",   "docvar",
      "nonshppict",   "shp",       "pnseclvl",  "annotation",  "atnid",
      "atnauthor",    "bkmkstart", "bkmkend",   "template",    "colorschememapping",
      "ftnsep",       "ftnsepc",   "aftnsep",   "aftnsepc",    "ftncn",
      "aftncn",       "mmathPr",   "pgdsctbl",  "listpicture", "fchars",
      "lchars",       "author",    "operator",  "title",       "subject",
      "keywords",     "comment",   "doccomm",   "company",     "category"};
  // A group that is already skipped is not searched again. These words mark whichever group they
  // appear in, at its start or not.
  if (g.dest != Dest::Skip) {
    for (std::string_view s : skipped) {
      if (name == s) {
        g.dest = Dest::Skip;
        return;
      }
    }
  }
  if (name == "fonttbl") {
    g.dest = Dest::FontTable;
    return;
  }
  if (name == "colortbl") {
    g.dest = Dest::ColourTable;
    red_ = green_ = blue_ = 0;
    colourGiven_ = false;
    return;
  }
  if (name == "listtable") {
    g.dest = Dest::ListTable;
    return;
  }
  if (name == "listoverridetable") {
    g.dest = Dest::ListOverrideTable;
    return;
  }
  // \pn starts a list description only from running text. Its group then collects the style and
  // start, which closeGroup hands to the enclosing paragraph; a group without a style word stays
  // decimal.
  if (name == "pn" && g.dest == Dest::Text) {
    g.dest = Dest::Pn;
    g.para.pnStyle = QTextListFormat::ListDecimal;
    g.para.pnStart = 1;
    return;
  }

  switch (g.dest) {
    case Dest::Skip:
      return;
    case Dest::FontTable:
      if (name == "f") {
        // \f in the table starts a fresh entry, and a number defined twice is replaced. New
        // numbers are taken only while the table is below MaxFonts.
        if (fonts_.count(param) || static_cast<int>(fonts_.size()) < MaxFonts) {
          fontEntry_ = param;
          fonts_[param] = FontEntry{};
        }
      } else if (name == "fcharset") {
        if (auto it = fonts_.find(fontEntry_); it != fonts_.end())
          it->second.charset = clampInt(param, 0, 255);
      } else if (name == "cpg") {
        if (auto it = fonts_.find(fontEntry_); it != fonts_.end())
          it->second.codepage = clampInt(param, 0, 65535);
      } else if (name == "u") {
        unicode(static_cast<char16_t>(static_cast<uint16_t>(param)));
        skip_ = g.uc;
      } else if (name == "uc") {
        g.uc = clampInt(param, 0, 8);
      } else if (star_) {
        // A star marks its own group for skipping, so only that group's contents are ignored and
        // the rest of the table reads on.
        g.dest = Dest::Skip;  // \*\panose, \*\falt and the like
      }
      return;
    case Dest::ColourTable:
      if (name == "red")
        red_ = clampInt(param, 0, 255), colourGiven_ = true;
      else if (name == "green")
        green_ = clampInt(param, 0, 255), colourGiven_ = true;
      else if (name == "blue")
        blue_ = clampInt(param, 0, 255), colourGiven_ = true;
      else if (star_)
        g.dest = Dest::Skip;
      return;
    case Dest::ListTable:
      if (name == "list") {
        if (static_cast<int>(lists_.size()) < MaxLists) lists_.push_back(ListDef{});
      } else if (name == "listlevel") {
        // \listlevel adds a level, at most 9 per list, and its number format starts at 0, decimal,
        // until \levelnfc sets it.
        if (!lists_.empty() && lists_.back().nfc.size() < 9) lists_.back().nfc.push_back(0);
      } else if (name == "levelnfc" || name == "levelnfcn") {
        if (!lists_.empty() && !lists_.back().nfc.empty())
          lists_.back().nfc.back() = clampInt(param, 0, 255);
      } else if (name == "listid") {
        if (!lists_.empty()) lists_.back().id = param;
      } else if (star_) {
        g.dest = Dest::Skip;
      }
      return;
    case Dest::ListOverrideTable:
      if (name == "listoverride") {
        // Each \listoverride starts afresh, so an \ls with no \listid of its own maps to 0, which
        // no list needs to carry.
        overrideId_ = 0;
        overrideLs_ = 0;
      } else if (name == "listid") {
        overrideId_ = param;
        if (overrideLs_ > 0 && static_cast<int>(overrides_.size()) < MaxLists)
          overrides_[overrideLs_] = overrideId_;
      } else if (name == "ls") {
        overrideLs_ = param;
        if (overrideLs_ > 0 && static_cast<int>(overrides_.size()) < MaxLists)
          overrides_[overrideLs_] = overrideId_;
      } else if (star_) {
        g.dest = Dest::Skip;
      }
      return;
    case Dest::Pn:
      if (name == "pnlvlblt")
        g.para.pnStyle = QTextListFormat::ListDisc;
      else if (name == "pndec")
        g.para.pnStyle = QTextListFormat::ListDecimal;
      else if (name == "pnlcltr")
        g.para.pnStyle = QTextListFormat::ListLowerAlpha;
      else if (name == "pnucltr")
        g.para.pnStyle = QTextListFormat::ListUpperAlpha;
      else if (name == "pnlcrm")
        g.para.pnStyle = QTextListFormat::ListLowerRoman;
      else if (name == "pnucrm")
        g.para.pnStyle = QTextListFormat::ListUpperRoman;
      else if (name == "pnstart")
        g.para.pnStart = clampInt(param, 0, 32767);
      // \pntxta, \pntxtb and the rest describe the marker, which Qt draws.
      return;
    case Dest::Text:
      break;
  }

  // A starred destination that no case above recognised is skipped whole, as RTF readers are
  // expected to do.
  if (star_) {
    // An ignorable destination we do not know.
    g.dest = Dest::Skip;
    return;
  }

  if (name == "u") {
    unicode(static_cast<char16_t>(static_cast<uint16_t>(param)));
    skip_ = g.uc;
    return;
  }
  if (name == "uc") {
    g.uc = clampInt(param, 0, 8);
    return;
  }

  // Anything else counts as one character while skipping after \u.
  if (skipping()) return;

  // These words change the current group's state in place, so the change reverts when the group
  // closes.
  CharState& c = g.chars;
  if (name == "ansi")
    ansiCodepage_ = 1252;
  else if (name == "mac")
    ansiCodepage_ = 10000;
  else if (name == "pc")
    ansiCodepage_ = 437;
  else if (name == "pca")
    ansiCodepage_ = 850;
  else if (name == "ansicpg")
    ansiCodepage_ = clampInt(param, 0, 65535);
  else if (name == "deff")
    defaultFont_ = param;
  else if (name == "plain")
    c = CharState{};
  else if (name == "f")
    c.font = param;
  else if (name == "fs")
    c.halfPoints = param > 0 ? clampInt(param, 2, MaxHalfPoints) : 0;
  else if (name == "b")
    c.bold = on;
  else if (name == "i")
    c.italic = on;
  else if (name == "ul" || name == "uld" || name == "uldb" || name == "ulw" || name == "ulwave" ||
           name == "ulth" || name == "uldash" || name == "uldashd" || name == "uldashdd" ||
           name == "ulthd" || name == "ulthdash" || name == "ulhwave" || name == "ululdbwave")
    c.underline = on;
  else if (name == "ulnone")
    c.underline = false;
  else if (name == "strike" || name == "striked")
    c.strike = on;
  else if (name == "cf")
    c.fg = clampInt(param, -1, MaxColours);
  else if (name == "cb" || name == "highlight" || name == "chcbpat")
    c.bg = clampInt(param, -1, MaxColours);
  else if (name == "tab")
    unicode(u'\t');
  else if (name == "line")
    unicode(u'\u2028');
  else if (name == "emdash")
    unicode(u'\u2014');
  else if (name == "endash")
    unicode(u'\u2013');
  else if (name == "emspace")
    unicode(u'\u2003');
  else if (name == "enspace")
    unicode(u'\u2002');
  else if (name == "qmspace")
    unicode(u'\u2005');
  else if (name == "bullet")
    unicode(u'\u2022');
  else if (name == "lquote")
    unicode(u'\u2018');
  else if (name == "rquote")
    unicode(u'\u2019');
  else if (name == "ldblquote")
    unicode(u'\u201c');
  else if (name == "rdblquote")
    unicode(u'\u201d');
  else if (name == "cell" || name == "nestcell")
    cellPending_ = true;
  else
    paragraphWord(name, hasParam, param);
}

void Parser::paragraphWord(std::string_view name, bool hasParam, int param) {
  (void)hasParam;
  ParaState& p = top().para;
  // \row, \page, \sect and \nestrow end a paragraph like \par, so the rows of a table become
  // paragraphs whose cells are tab-separated.
  if (name == "par" || name == "row" || name == "page" || name == "sect" || name == "nestrow") {
    endParagraph(false);
  } else if (name == "pard") {
    // \pard clears list membership and tab stops along with alignment and indents.
    p = ParaState{};
  } else if (name == "ql") {
    p.align = 0;
  } else if (name == "qc") {
    p.align = 1;
  } else if (name == "qr") {
    p.align = 2;
  } else if (name == "qj" || name == "qd") {
    p.align = 3;
  } else if (name == "li") {
    p.li = clampInt(param, -MaxTwips, MaxTwips);
  } else if (name == "ri") {
    p.ri = clampInt(param, -MaxTwips, MaxTwips);
  } else if (name == "fi") {
    p.fi = clampInt(param, -MaxTwips, MaxTwips);
  } else if (name == "sb") {
    p.sb = clampInt(param, 0, MaxTwips);
  } else if (name == "sa") {
    p.sa = clampInt(param, 0, MaxTwips);
  } else if (name == "tqr") {
    p.nextTabType = QTextOption::RightTab;
  } else if (name == "tqc") {
    p.nextTabType = QTextOption::CenterTab;
  } else if (name == "tqdec") {
    p.nextTabType = QTextOption::DelimiterTab;
  } else if (name == "tx" || name == "tb") {
    // Stops past MaxTabs are dropped, but the pending tab type is still reset so it cannot reach a
    // later paragraph.
    if (static_cast<int>(p.tabs.size()) < MaxTabs)
      p.tabs.push_back(TabStop{clampInt(param, 0, MaxTwips), p.nextTabType});
    p.nextTabType = QTextOption::LeftTab;
  } else if (name == "ls") {
    p.ls = clampInt(param, 0, 32767);
  } else if (name == "ilvl") {
    p.ilvl = clampInt(param, 0, 8);
  }
  // Everything else (page set-up, section and table geometry, revision
  // marks, ...) is not something a note keeps.
}

// Builds the document.
class DocumentSink : public Sink {
 public:
  // The cursor starts at the start of the document, which read() has just cleared.
  explicit DocumentSink(QTextDocument& doc) : doc_(doc), cursor_(&doc) {}

  // A block is inserted only when text follows a paragraph end, so a final \par leaves no empty
  // block behind. Only the properties given are set, and the rest fall back to the document's
  // defaults.
  void text(const QString& s, const RunFormat& f) override {
    if (pendingBlock_) {
      cursor_.insertBlock();
      pendingBlock_ = false;
    }
    QTextCharFormat c;
    if (!f.family.isEmpty()) c.setFontFamilies(QStringList{f.family});
    if (f.charset >= 0) c.setProperty(CharsetProperty, f.charset);
    // RTF sizes are in half points, so \fs24 gives 12 points.
    if (f.halfPoints > 0) c.setFontPointSize(f.halfPoints / 2.0);
    if (f.bold) c.setFontWeight(QFont::Bold);
    if (f.italic) c.setFontItalic(true);
    if (f.underline) c.setFontUnderline(true);
    if (f.strike) c.setFontStrikeOut(true);
    if (f.fg) c.setForeground(QColor::fromRgb(*f.fg));
    if (f.bg) c.setBackground(QColor::fromRgb(*f.bg));
    QString t = s;
    t.replace(QChar(u'\u2029'), QChar(u'\u2028'));  // a paragraph ends only at \par
    cursor_.insertText(t, c);
  }

  // Each call formats the current block, which is the paragraph just ended. Tracing "a\par"
  // followed by "}": the \par formats "a"'s block and defers the next one, and the closing call
  // finds that block deferred and adds nothing. "a\par\par" followed by "}" gives "a" plus one
  // empty block.
  void endParagraph(const ParaFormat& p, bool last) override {
    if (pendingBlock_) {
      if (last) return;  // the document's last \par closes its last paragraph
      cursor_.insertBlock();
      pendingBlock_ = false;
    }
    apply(p);
    if (!last) pendingBlock_ = true;
  }

 private:
  // Works out the block's margins in pixels and its list membership. The list is resolved first,
  // because an item that joins an existing list takes that list's indent.
  void apply(const ParaFormat& p) {
    QTextBlockFormat b;
    switch (p.align) {
      case 1:
        b.setAlignment(Qt::AlignHCenter);
        break;
      case 2:
        b.setAlignment(Qt::AlignRight);
        break;
      case 3:
        b.setAlignment(Qt::AlignJustify);
        break;
      default:
        b.setAlignment(Qt::AlignLeft);
        break;
    }
    double left = p.li / double(TwipsPerPixel);
    double first = p.fi / double(TwipsPerPixel);
    // Kept at 1 or more because the left margin is divided by it below.
    const int indentWidth = std::max(1, int(doc_.indentWidth()));

    // Find the list first: an item joining a list takes that list's indent.
    QTextList* list = nullptr;
    int indent = 0;
    if (p.listStyle != 0) {
      // Uses the deeper of the level and the indent the left margin reaches, clamped to 1 to 9.
      // With an indentWidth of 40, level 0 and \li720 (48 pixels), int(1.2) is 1, so the indent is
      // 1 and the 8 pixels left over become the left margin.
      indent = std::clamp(std::max(p.level + 1, int(left / indentWidth)), 1, 9);
      if (p.listKey != 0) {
        auto it = lsLists_.find(p.listKey);
        // A \ls list is joined only if its style matches. Otherwise a new list is made below, and
        // it takes over the key.
        if (it != lsLists_.end() && it.value()->format().style() == p.listStyle) list = it.value();
        lastPn_ = nullptr;
      } else {
        const int key = p.listStyle * 16 + indent;
        // Consecutive \pn items with the same style and indent share a list. After a break, an
        // item with \pnstart above 1 rejoins the last list with that key, so the numbering
        // continues.
        if (lastPn_ && lastPnKey_ == key) {
          list = lastPn_;
        } else if (p.pnStart > 1) {
          auto it = pnLists_.find(key);
          if (it != pnLists_.end()) list = it.value();
        }
      }
      if (list) indent = list->format().indent();
      // Qt draws the marker in the list's own indent; the paragraph's left
      // indent in RTF covers both, and its hanging first line is the marker.
      left = std::max(0.0, left - indent * indentWidth);
      // The negative first-line indent that RTF uses to hang the marker is dropped, because Qt
      // places the marker itself.
      first = std::max(0.0, first);
    }
    b.setLeftMargin(left);
    b.setRightMargin(std::max(0, p.ri) / double(TwipsPerPixel));
    b.setTextIndent(first);
    if (p.sb) b.setTopMargin(p.sb / double(TwipsPerPixel));
    if (p.sa) b.setBottomMargin(p.sa / double(TwipsPerPixel));
    if (!p.tabs.empty()) {
      QList<QTextOption::Tab> tabs;
      for (const TabStop& t : p.tabs)
        tabs.append(QTextOption::Tab(t.twips / double(TwipsPerPixel), t.type));
      b.setTabPositions(tabs);
    }
    cursor_.setBlockFormat(b);
    if (p.listStyle == 0) {
      // Any paragraph that is not a list item ends the run of \pn items.
      lastPn_ = nullptr;
      return;
    }
    if (list) {
      list->add(cursor_.block());
    } else {
      QTextListFormat lf;
      lf.setStyle(static_cast<QTextListFormat::Style>(p.listStyle));
      lf.setIndent(indent);
      list = cursor_.createList(lf);
      if (p.listKey != 0) lsLists_[p.listKey] = list;
    }
    if (p.listKey == 0) {
      lastPn_ = list;
      lastPnKey_ = p.listStyle * 16 + indent;
      pnLists_[lastPnKey_] = list;
    }
  }

  QTextDocument& doc_;
  QTextCursor cursor_;
  bool pendingBlock_ = false;
  QHash<int, QTextList*> lsLists_;
  QHash<int, QTextList*> pnLists_;
  QTextList* lastPn_ = nullptr;
  int lastPnKey_ = 0;
};

// Collects the plain text. Like DocumentSink it defers each paragraph break until something
// follows, so "a\par b}" gives "a\nb" and "a\par}" gives just "a".
class PlainSink : public Sink {
 public:
  void text(const QString& s, const RunFormat&) override {
    if (pendingBreak_) {
      out_ += u'\n';
      pendingBreak_ = false;
    }
    out_ += s;
  }
  void endParagraph(const ParaFormat&, bool last) override {
    if (pendingBreak_) {
      if (last) return;
      out_ += u'\n';
    }
    if (!last) pendingBreak_ = true;
  }
  QString result() const {
    QString r = out_;
    // Line breaks from \line travel as U+2028 and become ordinary newlines in the result.
    r.replace(QChar(u'\u2028'), QChar(u'\n'));
    return r;
  }

 private:
  QString out_;
  bool pendingBreak_ = false;
};

// Skips an optional three-byte prefix and any leading whitespace, then looks for "{\rtf".
bool isRtf(std::string_view s) {
  size_t i = 0;
  if (s.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
  return s.substr(i, 5) == "{\\rtf";
}

QString plainToQString(std::string_view s) {
  if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString t = utf8.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
  // Any invalid UTF-8 sequence causes the whole text to be decoded again in windows-1252, provided
  // Qt offers that codec.
  if (utf8.hasError()) {
    // Not UTF-8: notes from older systems are in the Windows code page.
    QStringDecoder w("windows-1252");
    if (w.isValid()) t = w.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
  }
  // CRLF is replaced before lone CR, or each CRLF would become two newlines. Both are replaced
  // before the control filter, which would otherwise delete the CR.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar(u'\r'), QChar(u'\n'));
  // A memo may carry padding or stray control characters; a note shows none.
  t.removeIf([](QChar c) { return isControl(c.unicode()); });
  return t;
}

}  // namespace

// Undo is off while the document is replaced, so loading a note is never an undo step, and the
// caller's setting is restored afterwards. For plain text the result is always true.
bool read(std::string_view rtf, QTextDocument& into) {
  const bool undo = into.isUndoRedoEnabled();
  into.setUndoRedoEnabled(false);
  into.clear();
  bool ok = true;
  if (isRtf(rtf)) {
    DocumentSink sink(into);
    QTextCursor c(&into);
    c.beginEditBlock();
    // isRtf has already confirmed a "{" after the optional prefix and whitespace, so find() lands
    // on the document's opening brace.
    Parser parser(rtf.substr(rtf.find('{')), sink);
    ok = parser.run();
    c.endEditBlock();
  } else {
    into.setPlainText(plainToQString(rtf));
  }
  into.setUndoRedoEnabled(undo);
  return ok;
}

std::string plainText(std::string_view rtf) {
  if (!isRtf(rtf)) return plainToQString(rtf).toStdString();
  PlainSink sink;
  Parser parser(rtf.substr(rtf.find('{')), sink);
  // Damage is ignored here: whatever text could be read is returned.
  parser.run();
  return sink.result().toStdString();
}

bool holdsAnything(std::string_view rtf) {
  // Any byte other than space, tab, CR, LF or NUL counts, so "{}" holds something.
  return std::any_of(rtf.begin(), rtf.end(), [](char c) {
    return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0';
  });
}

}  // namespace vm::rtf
