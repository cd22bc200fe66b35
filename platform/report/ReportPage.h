// The pages a report produces: a list of pages, each a list of items placed
// at millimetre positions on an A4 sheet.  The same list is painted on the
// screen, a printer or a PDF (ReportPainter.h) and dumped as text for the
// reference files of the tests.
//
// Pages are kept compact because a long list runs to thousands of pages:
// an item holds its position, its kind and alignment, and numbers that refer
// to texts and fonts kept once in the document (a date or a heading printed
// on every page is stored once).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QTextDocument;

namespace vm::report {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kNavy = 0x000080;

// A font as the layout names it.  The family is the designed one ("Arial",
// "Times New Roman", "MS Sans Serif"); the painter finds the installed face.
struct FontSpec {
  std::string family = "Times New Roman";
  double pointSize = 8;
  bool bold = false;
  bool italic = false;
  std::uint32_t colour = kBlack;  // 0xRRGGBB
  bool operator==(const FontSpec&) const = default;
};

enum class ItemKind : std::uint8_t { Text, Line, Box, RichText };

// Left, centre or right within the item's width (Left and Right moved in by
// the indent), or Decimal: the decimal point (or the end of a number without
// one) sits `indent` millimetres from the right edge.
enum class Align : std::uint8_t { Left, Center, Right, Decimal };

struct PlacedItem {
  float x = 0, y = 0, w = 0, h = 0;  // mm from the page's top-left corner
  std::uint32_t ref = 0;   // Text: text; Box: caption text; RichText: slice
  std::uint16_t font = 0;  // Text, Box caption
  ItemKind kind = ItemKind::Text;
  Align align = Align::Left;
  float indent = 0;  // Text: indent or decimal distance; Line, Box: pen width
};

// A part of a rich text shown on one page: the document's lines from `top`
// to `top + height` (mm in the document's own layout), characters
// [firstChar, endChar).
struct RichSlice {
  std::shared_ptr<const QTextDocument> document;
  float top = 0;
  float height = 0;
  int firstChar = 0;
  int endChar = 0;
};

class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  int pageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<PlacedItem>& page(int index) const { return pages_[index]; }
  const std::string& text(std::uint32_t id) const { return texts_[id]; }
  const FontSpec& font(std::uint16_t id) const { return fonts_[id]; }
  int fontCount() const { return static_cast<int>(fonts_.size()); }
  const RichSlice& slice(std::uint32_t id) const { return slices_[id]; }

  // Building.  Texts and fonts are shared: the same text gives the same id.
  void newPage();
  void add(const PlacedItem& item);
  std::uint32_t textId(std::string_view text);
  std::uint16_t fontId(const FontSpec& font);
  std::uint32_t sliceId(RichSlice slice);

  // How many items and distinct texts the document holds (for the
  // benchmark's record of its size).
  std::size_t itemCount() const;
  std::size_t textCount() const { return texts_.size(); }

  // One line per item:
  //   page kind x y w h font align text
  // e.g. 1 text 15.0 13.0 115.0 5.6 Arial/14/navy left+0.0 "Vatmark - By Batch No."
  // Millimetres with one decimal; fonts as family/size[/b][/i][/colour]
  // (black is not written); rich slices show their characters.
  std::string dump() const;

 private:
  std::vector<std::vector<PlacedItem>> pages_;
  std::deque<std::string> texts_;  // a deque keeps the keys of textIds_ in place
  std::unordered_map<std::string_view, std::uint32_t> textIds_;
  std::vector<FontSpec> fonts_;
  std::vector<RichSlice> slices_;
};

}  // namespace vm::report
