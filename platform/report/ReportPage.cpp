/*
 * Document keeps a report's pages as lists of placed items, with texts, fonts and rich-text slices
 * stored once in side tables that items refer to by index. newPage must come before add. textId
 * finds an existing equal text through a map, fontId finds an equal font by linear search, and
 * sliceId gives each slice a new id. dump() writes one line of text per item, with measurements in
 * millimetres to one decimal.
 */
#include "platform/report/ReportPage.h"

#include <QTextBlock>
#include <QTextDocument>

#include <cassert>
#include <cstdio>

namespace vm::report {

Document::Document() = default;
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

void Document::newPage() { pages_.emplace_back(); }

void Document::add(const PlacedItem& item) {
  assert(!pages_.empty());
  pages_.back().push_back(item);
}

// Equal texts share one id; a new text takes the next index in texts_.
std::uint32_t Document::textId(std::string_view text) {
  if (auto it = textIds_.find(text); it != textIds_.end()) return it->second;
  const auto id = static_cast<std::uint32_t>(texts_.size());
  texts_.emplace_back(text);
  textIds_.emplace(texts_.back(), id);
  return id;
}

// Fonts are compared one by one with ==; the index in fonts_ is the id.
std::uint16_t Document::fontId(const FontSpec& font) {
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i] == font) return static_cast<std::uint16_t>(i);
  fonts_.push_back(font);
  return static_cast<std::uint16_t>(fonts_.size() - 1);
}

// Slices are never shared: each call appends and returns the new last index.
std::uint32_t Document::sliceId(RichSlice slice) {
  slices_.push_back(std::move(slice));
  return static_cast<std::uint32_t>(slices_.size() - 1);
}

std::size_t Document::itemCount() const {
  std::size_t n = 0;
  for (const auto& p : pages_) n += p.size();
  return n;
}

namespace {

// One decimal; a value that rounds to negative zero, such as -0.04, prints as "0.0" like 0.
std::string mm(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return std::string(buf) == "-0.0" ? "0.0" : buf;
}

// A 10 pt bold navy font of family "Serif" gives "Serif/10/b/navy"; black adds nothing, and any
// other colour is written as six hex digits after "/#".
std::string fontText(const FontSpec& f) {
  char size[16];
  std::snprintf(size, sizeof size, "%g", f.pointSize);
  std::string s = f.family + "/" + size;
  if (f.bold) s += "/b";
  if (f.italic) s += "/i";
  if (f.colour == kNavy) {
    s += "/navy";
  } else if (f.colour != kBlack) {
    char c[16];
    std::snprintf(c, sizeof c, "/#%06X", static_cast<unsigned>(f.colour));
    s += c;
  }
  return s;
}

// Quotes and backslashes get a backslash and a newline becomes \n, so a"b plus a newline is
// written as "a\"b\n".
std::string quoted(std::string_view t) {
  std::string s = "\"";
  for (char c : t) {
    if (c == '"' || c == '\\') s += '\\';
    if (c == '\n') {
      s += "\\n";
      continue;
    }
    s += c;
  }
  return s + "\"";
}

const char* alignText(Align a) {
  switch (a) {
    case Align::Left: return "left";
    case Align::Center: return "centre";
    case Align::Right: return "right";
    case Align::Decimal: return "decimal";
  }
  return "?";
}

}  // namespace

// Each line is the 1-based page, the kind, then x, y, w and h; lines and boxes print indent as
// their pen width, and a box adds font and text only when its text is non-empty.
std::string Document::dump() const {
  std::string out;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    for (const PlacedItem& it : pages_[p]) {
      std::string line = std::to_string(p + 1) + " ";
      const std::string rect = mm(it.x) + " " + mm(it.y) + " " + mm(it.w) + " " + mm(it.h);
      switch (it.kind) {
        case ItemKind::Text:
          line += "text " + rect + " " + fontText(fonts_[it.font]) + " " + alignText(it.align) +
                  "+" + mm(it.indent) + " " + quoted(texts_[it.ref]);
          break;
        case ItemKind::Line:
          line += "line " + rect + " pen " + mm(it.indent);
          break;
        case ItemKind::Box:
          line += "box " + rect + " pen " + mm(it.indent);
          if (!texts_[it.ref].empty())
            line += " " + fontText(fonts_[it.font]) + " " + quoted(texts_[it.ref]);
          break;
        case ItemKind::RichText: {
          const RichSlice& s = slices_[it.ref];
          line += "rich " + rect + " from " + mm(s.top) + " ";
          QString chars;
          if (s.document) {
            const QString all = s.document->toPlainText();
            // The slice's characters from firstChar to endChar of the plain text; paragraph
            // separators become newlines so quoted() shows them as \n.
            chars = all.mid(s.firstChar, s.endChar - s.firstChar);
            chars.replace(QChar::ParagraphSeparator, '\n');
          }
          line += quoted(chars.toStdString());
          break;
        }
      }
      out += line + "\n";
    }
  }
  return out;
}

}  // namespace vm::report
