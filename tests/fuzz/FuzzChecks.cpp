/*
 * Runs invariant checks on raw fuzz bytes: each check splits the input into the pieces one reader
 * expects, passes them through that reader, the matching writer and the reader again, and returns
 * an empty string when everything held or a sentence naming the first property that failed. Input
 * too short to split, or rejected by the reader, returns empty, so only accepted input is judged.
 * Shared helpers split on a separator, trim, compare names ignoring ASCII case, make bytes
 * printable for messages and test for well-formed UTF-8. The settings check uses a scratch file in
 * the current folder and removes it before returning.
 */
#include "FuzzChecks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "base/Decimal.h"
#include "base/Picture.h"
#include "platform/browse/ListFormat.h"
#include "store/IniFile.h"
#include "sumpad/Calculator.h"
#include "sumpad/DisplayText.h"

namespace vm::fuzz {

namespace {

// Splits at the first `n` occurrences of `sep`; the last piece is the rest.
std::vector<std::string_view> split(std::string_view s, char sep, int n) {
  // Example: split("a\nb\nc\nd", '\n', 2) gives "a", "b" and "c\nd"; with fewer separators than n
  // it returns fewer pieces, so callers check the count.
  std::vector<std::string_view> parts;
  for (int i = 0; i < n; ++i) {
    const auto at = s.find(sep);
    if (at == std::string_view::npos) break;
    parts.push_back(s.substr(0, at));
    s.remove_prefix(at + 1);
  }
  parts.push_back(s);
  return parts;
}

// Strips only spaces and tabs; other whitespace such as "\r" is kept.
std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

// Folds ASCII case only, so "Brew" equals "bREW" but bytes above 127 must match exactly.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Keeps bytes 32 to 126 and writes each other byte as \x plus two lowercase hex digits, e.g. a
// newline becomes "\x0a", so messages stay on one line.
std::string printable(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      static const char hex[] = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Well-formed UTF-8 (shortest forms not insisted on): only there is a
// count of characters beyond doubt.
bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the count of continuation bytes: 0xC3 needs one, 0xE2 two; a stray
    // continuation byte or one from 0xF8 up gives -1 and fails.
    const int extra = c < 0x80             ? 0
                      : (c & 0xE0) == 0xC0 ? 1
                      : (c & 0xF0) == 0xE0 ? 2
                      : (c & 0xF8) == 0xF0 ? 3
                                           : -1;
    // Also fails when the continuation bytes would run past the end of the text.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

std::string checkSettings(std::string_view input) {
  // Both NUL separators are needed, and then three lines before the first and two before the
  // second; otherwise the input is not judged.
  const auto parts = split(input, '\0', 2);
  if (parts.size() < 3) return "";
  const auto first = split(parts[0], '\n', 2);
  const auto second = split(parts[1], '\n', 1);
  if (first.size() < 3 || second.size() < 2) return "";
  const std::string file = "fuzz.ini";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(parts[2].data(), static_cast<std::streamsize>(parts[2].size()));
  }
  const std::string section(first[0]), key(first[1]), value(first[2]);
  const std::string otherSection(second[0]), otherKey(second[1]);
  // The same third argument goes to every read, so the reads before and after the write are made
  // alike.
  const std::string missing = "\x01missing";
  // The other entry is read before the write so that any change the write makes to it shows up.
  const std::string before = readIni(otherSection, otherKey, missing, file);
  const bool written = writeIni(section, key, value, file);
  std::string failure;
  if (written) {
    const std::string back = readIni(section, key, missing, file);
    // The written value is compared in its trimmed form, with surrounding spaces and tabs removed.
    if (back != trimmed(value))
      failure = "[" + printable(section) + "] " + printable(key) + " reads back \"" +
                printable(back) + "\", not \"" + printable(trimmed(value)) + "\"";
    // When the second entry names the first one, after trimming and ignoring ASCII case, its value
    // is meant to change, so that check is skipped.
    const bool sameEntry =
        sameName(trimmed(otherSection), section) && sameName(trimmed(otherKey), key);
    if (failure.empty() && !sameEntry) {
      const std::string after = readIni(otherSection, otherKey, missing, file);
      if (after != before)
        failure = "writing [" + printable(section) + "] " + printable(key) + " changed [" +
                  printable(otherSection) + "] " + printable(otherKey) + " from \"" +
                  printable(before) + "\" to \"" + printable(after) + "\"";
    }
  }
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing.
  std::filesystem::remove(file, ec);
  return failure;
}

std::string checkPictures(std::string_view input) {
  const auto parts = split(input, '\n', 1);
  if (parts.size() < 2) return "";
  const std::string_view picture = parts[0], text = parts[1];
  const std::string where =
      " under \"" + printable(picture) + "\" from \"" + printable(text) + "\"";

  // An empty entry stands for 0 whatever the picture can show.
  const bool blank = text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
  // Only non-blank text that parses is round-tripped: formatting and parsing again must give an
  // equal number.
  if (const auto n = parseNumber(text, picture); n && !blank) {
    const std::string shown = formatNumber(*n, picture);
    const auto back = parseNumber(shown, picture);
    if (!back || !(*back == *n))
      return "number " + n->toString() + " shows as \"" + printable(shown) + "\" which reads " +
             (back ? back->toString() : "as nothing") + where;
  }
  if (const auto d = parseDate(text, picture)) {
    const std::string shown = formatDate(*d, picture);
    const auto back = parseDate(shown, picture);
    // Dates are compared by their shown text, not by day number, so two days that show the same
    // text under a picture still pass.
    if (!back || formatDate(*back, picture) != shown)
      return "date " + std::to_string(*d) + " shows as \"" + printable(shown) +
             "\" which reads back differently" + where;
  }
  if (const auto p = parsePattern(text, picture)) {
    const std::string shown = formatPattern(*p, picture);
    const auto back = parsePattern(shown, picture);
    // Up to 18 digit positions: more than a long long can always hold is no
    // picture the program has.
    const Picture pp = Picture::parse(picture);
    const auto positions = std::count(pp.pattern.begin(), pp.pattern.end(), '#') +
                           std::count(pp.pattern.begin(), pp.pattern.end(), '<');
    // Shown text containing '#' is also exempt from the round trip, along with pictures of more
    // than 18 digit positions.
    if (positions <= 18 && shown.find('#') == std::string::npos && (!back || *back != *p))
      return "pattern value " + std::to_string(*p) + " shows as \"" + printable(shown) +
             "\" which reads back differently" + where;
  }
  const std::string cut = formatText(text, picture);
  // The formatted text must be a prefix of the input, e.g. "Summer" cut to three characters must
  // give "Sum".
  if (text.substr(0, cut.size()) != cut)
    return "text \"" + printable(cut) + "\" is not the beginning of the value" + where;
  const Picture p = Picture::parse(picture);
  // A text picture without a width ("@s", "@s0") sets no limit.
  if (p.kind == Picture::Kind::Text && p.width > 0 && validUtf8(text)) {
    std::size_t characters = 0;
    // Counts characters by skipping UTF-8 continuation bytes, so a two-byte "ü" counts once; this
    // is done only for valid UTF-8.
    for (unsigned char c : cut)
      if ((c & 0xC0) != 0x80) ++characters;
    if (characters > static_cast<std::size_t>(p.width))
      return "text of " + std::to_string(characters) + " characters is wider than its picture" +
             where;
  }
  // Formatting any value under any picture must simply not fail.
  if (const auto v = Decimal::parse(text)) formatNumber(*v, picture);
  // The results are discarded; the date and time come from the text length only, so different
  // inputs reach different values.
  formatDate(static_cast<DayNumber>(text.size() * 977), picture);
  formatTime(static_cast<int>(text.size() * 331), picture);
  return "";
}

std::string checkDecimalText(std::string_view input) {
  const auto parts = split(input, '\n', 1);
  // With no newline, parts[0] is the whole input and only the single-value checks run.
  const auto a = Decimal::parse(parts[0]);
  if (!a) return "";
  const std::string text = a->toString();
  const auto back = Decimal::parse(text);
  if (!back || !(*back == *a))
    return "\"" + printable(parts[0]) + "\" writes as \"" + text + "\" which reads differently";
  // At each place count, the fixed text must read back as the value stored at that many places.
  for (int places : {0, 2, 5}) {
    const std::string fixed = a->toFixed(places);
    const auto f = Decimal::parse(fixed);
    if (!f || !(*f == a->stored(places)))
      return text + " to " + std::to_string(places) + " places writes as \"" + fixed +
             "\", not its stored value";
  }
  if (parts.size() < 2) return "";
  const auto b = Decimal::parse(parts[1]);
  if (!b) return "";
  // Sums must be exact: adding b and taking it away again gives back a.
  if (!((*a + *b) - *b == *a)) return "(" + text + " + b) - b differs from " + text;
  if (!(*a * Decimal(1) == *a) || !(*a - *a).isZero()) return text + " fails a * 1 or a - a";
  if (!((*a * *b) == (*b * *a))) return text + " * b differs from b * " + text;
  if (!b->isZero()) {
    // Division keeps at least 30 places; multiplying back is close within
    // what those places lose.
    const Decimal q = *a / *b;
    // The allowed gap grows with |b| plus one, since multiplying the quotient back by b also
    // multiplies the places it lost.
    const Decimal gap = (q * *b - *a).abs();
    const Decimal allowed = (b->abs() + Decimal(1)) * Decimal::fromUnits(1, 29);
    if (gap > allowed) return text + " / b * b is off by " + gap.toString();
  }
  return "";
}

std::string checkListFormat(std::string_view input) {
  // Input that does not parse is not judged.
  const auto columns = parseListFormat(input);
  if (!columns) return "";
  const std::string written = listFormatText(*columns);
  const auto again = parseListFormat(written);
  if (!again)
    return "\"" + printable(input) + "\" writes as \"" + printable(written) +
           "\" which does not read";
  // Writing must reach a fixed point: reading the written text and writing it again gives the same
  // text and the same column count.
  if (listFormatText(*again) != written || again->size() != columns->size())
    return "\"" + printable(input) + "\" writes as \"" + printable(written) +
           "\" which reads as different columns";
  // Beyond their text form, the columns read from the input must match the columns read back from
  // the written text.
  if (!sameColumns(*columns, *again))
    return "\"" + printable(written) + "\" is not the same columns once read again";
  return "";
}

std::string checkSumpad(std::string_view input) {
  // Each step reads a key byte, an optional repeat byte and, for code 0, a text; the display is
  // checked after every single press.
  sumpad::Calculator calc;
  std::size_t i = 0;
  std::string trace;
  while (i < input.size()) {
    const auto byte = static_cast<unsigned char>(input[i++]);
    int repeat = 1;
    // A repeat byte of 0 still presses once and 255 presses 256 times; e.g. 0x85 followed by 0x02
    // presses key 5 three times.
    if ((byte & 0x80) && i < input.size()) repeat = 1 + static_cast<unsigned char>(input[i++]);
    const int code = byte & 0x1F;
    std::string typed;
    if (code == 0) {
      const auto end = input.find('\0', i);
      // Without a closing NUL the text runs to the end of the input.
      typed = std::string(
          input.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
      i = end == std::string_view::npos ? input.size() : end + 1;
    }
    for (int r = 0; r < repeat; ++r) {
      if (code == 0)
        calc.enterDisplayText(typed);
      else
        calc.press(static_cast<sumpad::Key>(code > 30 ? 30 : code));
      const std::string shown = calc.displayText();
      // The trace stops growing after about 200 characters, keeping messages short while still
      // showing how the state was reached.
      if (trace.size() < 200)
        trace += (code == 0 ? "[" + printable(typed) + "]" : std::to_string(code)) + " ";
      if (shown.size() > sumpad::kDisplayWidth)
        return "the display shows \"" + shown + "\" after " + trace;
      const double value = calc.displayValue();
      const double read = sumpad::parseDisplayText(shown);
      // NaN must read back as NaN, infinities and zero exactly, and any other value within a
      // relative 1e-6: 1234.5 allows a gap of about 0.0012.
      const bool agree =
          std::isnan(value)   ? std::isnan(read)
          : std::isinf(value) ? read == value
          : value == 0        ? read == 0
                       : std::isfinite(read) && std::fabs(read - value) <= 1e-6 * std::fabs(value);
      if (!agree)
        return "the display shows \"" + shown + "\" for " + std::to_string(value) + " after " +
               trace;
    }
  }
  return "";
}

}  // namespace vm::fuzz
