/*
 * exportRecordOf() turns a BrewRecord into a BrewExportRecord. It clips text to the export
 * layout's widths, writes dates as text, turns the stock figure into Yes/No and cuts scores to 16
 * bits. appendLine() then writes that record as one CSV line. Text is quoted with inner quotes
 * doubled, decimals get exactly two places, integers go through to_chars, and each line ends in
 * CRLF. lineOf() gives the same line as a fresh string.
 */
#include "export/CsvFormat.h"

#include <charconv>
#include <cmath>

#include "base/Picture.h"
#include "store/Fields.h"

namespace vm::csv {

namespace {

// Widths of the export's text fields, from its layout, so that a brew field
// longer than its export field would be cut (none is today).
int widthOf(int fieldNumber) {
  // Field numbers count from 1 in layout order, so widthOf(3) is the third field, the brew kit.
  return BrewExportRecord::definition().fields[fieldNumber - 1].size;
}

void appendText(std::string& out, std::string_view text) {
  // Trailing blanks are cut before quoting: `ab"c  ` is written as `"ab""c"`. An empty field
  // becomes `""`.
  text = trimRight(text);
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendInteger(std::string& out, long long value) {
  char buffer[24];
  // A long long needs at most 20 characters with its sign, so the 24-byte buffer always suffices.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Exactly two places from the integer hundredths, so no locale, separator
// or exponent can creep in.
void appendDecimal(std::string& out, const Decimal& value) {
  // Works from integer hundredths: -3.07 gives -307, written as "-", 3, ".", 0, 7. Likewise -0.05
  // gives -5 and "-0.05".
  long long units = value.toUnits(2);
  if (units < 0) {
    out += '-';
    units = -units;
  }
  appendInteger(out, units / 100);
  out += '.';
  // Tens digit of the hundredths, then the units digit.
  out += static_cast<char>('0' + units % 100 / 10);
  out += static_cast<char>('0' + units % 10);
}

}  // namespace

std::string stockText(std::string_view stockOnHand) {
  const auto value = Decimal::parse(stockOnHand);
  // "Yes" only when the text parses as a decimal equal to 1. Empty or unparseable text gives "No".
  return value && *value == Decimal(1) ? "Yes" : "No";
}

std::string dateText(DayNumber day, int width) {
  // Day 0 stands for no date and is exported as an empty quoted field.
  if (day == 0) return {};
  return clipText(formatDate(day, "@D017B"), width);
}

std::int16_t scoreOf(double score) {
  if (!std::isfinite(score)) return 0;
  const double whole = std::trunc(score);
  // Beyond 64 bits the low 16 bits are all zero anyway.
  if (std::fabs(whole) >= 9.2e18) return 0;
  // The value is truncated toward zero and keeps only its low 16 bits, read as signed. For
  // example, 65537.9 gives 1 and 40000 gives -25536. NaN and infinity give 0.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<long long>(whole)));
}

// The widthOf() numbers follow each field's position in the export layout. The overall score is
// copied as it is, while appearance, aroma and taste go through scoreOf().
BrewExportRecord exportRecordOf(const BrewRecord& brew, std::int32_t lineNumber) {
  BrewExportRecord r;
  r.lineNumber = lineNumber;
  r.batchNumber = brew.batchNumber;
  r.brewKit = clipText(brew.brewKit, widthOf(3));
  r.brewBatchName = clipText(brew.brewBatchName, widthOf(4));
  r.brewSugarType = clipText(brew.brewSugarType, widthOf(5));
  r.brewSugarKg = brew.brewSugarKg;
  r.waterVolumeLtr = brew.waterVolumeLtr;
  r.yeast = clipText(brew.yeast, widthOf(8));
  r.dateDown = dateText(brew.dateDown, kShortDateWidth);
  r.originalGravity = brew.originalGravity;
  r.spareField1 = clipText(brew.spareField1, widthOf(11));
  r.stockOnHand = stockText(brew.stockOnHand);
  r.additive1 = clipText(brew.additive1, widthOf(13));
  r.additive2 = clipText(brew.additive2, widthOf(14));
  r.additive3 = clipText(brew.additive3, widthOf(15));
  r.additive4 = clipText(brew.additive4, widthOf(16));
  r.additive5 = clipText(brew.additive5, widthOf(17));
  r.primerSugarType = clipText(brew.primerSugarType, widthOf(18));
  r.primerSugarKg = brew.primerSugarKg;
  r.brewTemp = brew.brewTemp;
  r.dateBottled = dateText(brew.dateBottled, kShortDateWidth);
  r.minUse = dateText(brew.minUse, kLongDateWidth);
  r.maxUse = dateText(brew.maxUse, kLongDateWidth);
  r.brewPeriod = brew.brewPeriod;
  r.brewPeriod2 = brew.brewPeriod2;
  r.finalGravity = brew.finalGravity;
  r.spareField2 = clipText(brew.spareField2, widthOf(27));
  r.estimatedAlc = brew.estimatedAlc;
  r.appearance = scoreOf(brew.appearance);
  r.aroma = scoreOf(brew.aroma);
  r.taste = scoreOf(brew.taste);
  r.overall = brew.overall;
  r.spareField4 = clipText(brew.spareField4, widthOf(33));
  r.brewCost = brew.brewCost;
  return r;
}

// Writes 34 fields in layout order, with a comma after every field except the last.
void appendLine(std::string& out, const BrewExportRecord& r) {
  appendInteger(out, r.lineNumber);
  out += ',';
  appendInteger(out, r.batchNumber);
  out += ',';
  appendText(out, r.brewKit);
  out += ',';
  appendText(out, r.brewBatchName);
  out += ',';
  appendText(out, r.brewSugarType);
  out += ',';
  appendDecimal(out, r.brewSugarKg);
  out += ',';
  appendDecimal(out, r.waterVolumeLtr);
  out += ',';
  appendText(out, r.yeast);
  out += ',';
  appendText(out, r.dateDown);
  out += ',';
  appendInteger(out, r.originalGravity);
  out += ',';
  appendText(out, r.spareField1);
  out += ',';
  appendText(out, r.stockOnHand);
  out += ',';
  // The fifth additive is also followed by a comma, since the primer sugar type comes next.
  for (const std::string* additive :
       {&r.additive1, &r.additive2, &r.additive3, &r.additive4, &r.additive5}) {
    appendText(out, *additive);
    out += ',';
  }
  appendText(out, r.primerSugarType);
  out += ',';
  appendDecimal(out, r.primerSugarKg);
  out += ',';
  appendInteger(out, r.brewTemp);
  out += ',';
  appendText(out, r.dateBottled);
  out += ',';
  appendText(out, r.minUse);
  out += ',';
  appendText(out, r.maxUse);
  out += ',';
  appendInteger(out, r.brewPeriod);
  out += ',';
  appendInteger(out, r.brewPeriod2);
  out += ',';
  appendInteger(out, r.finalGravity);
  out += ',';
  appendText(out, r.spareField2);
  out += ',';
  appendDecimal(out, r.estimatedAlc);
  out += ',';
  appendInteger(out, r.appearance);
  out += ',';
  appendInteger(out, r.aroma);
  out += ',';
  appendInteger(out, r.taste);
  out += ',';
  appendInteger(out, r.overall);
  out += ',';
  appendText(out, r.spareField4);
  out += ',';
  appendDecimal(out, r.brewCost);
  // Each line ends in CR LF, with no separator after the cost.
  out += "\r\n";
}

// Builds a single line on its own, with the same bytes appendLine() would add to a buffer.
std::string lineOf(const BrewExportRecord& record) {
  std::string out;
  appendLine(out, record);
  return out;
}

}  // namespace vm::csv
