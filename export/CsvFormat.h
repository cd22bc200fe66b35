// The comma-separated export file "Brewsexp.csv": how one brew becomes one
// line.  Pure text work, no windows, so the format can be checked byte for
// byte on its own.
//
// A line is the 34 fields of BrewExportRecord in order, separated by single
// commas, ended by CR LF:
//   * text fields always in double quotes, trailing blanks removed, an inner
//     quote doubled, nothing else escaped (a comma stays as it is);
//   * whole numbers in plain digits with a leading '-' when negative;
//   * decimals with exactly two places after a '.', no separators;
//   * dates are text fields holding the regional short date with two-digit
//     day and month, "" for no date.
// There is no header line, no byte-order mark and no end-of-file mark.
// Texts are UTF-8 here; the export turns a finished line into the file's
// own character set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Date.h"
#include "store/Records.h"

namespace vm::csv {

// The export field widths that are not simply the source's.
inline constexpr int kShortDateWidth = 10;  // CSV:DATEDOWN, CSV:DATEBOTTLED
inline constexpr int kLongDateWidth = 12;   // CSV:MINUSE, CSV:MAXUSE

// "Yes" when the stock text is numerically 1 ("1", "1.0", " 1 "), else "No"
// (blank, "0", words and other numbers).
std::string stockText(std::string_view stockOnHand);

// The date as the regional short date with two-digit day and month, cut to
// `width` characters; "" for day 0.
std::string dateText(DayNumber day, int width);

// A tasting score kept as REAL written as the export's SHORT: the fraction
// cut off toward zero (7.9 -> 7, -0.5 -> 0), then kept in 16 bits as an
// assignment would.  A value that is not a number gives 0.
std::int16_t scoreOf(double score);

// The export record of `brew`, read as the `lineNumber`-th brew of the run.
BrewExportRecord exportRecordOf(const BrewRecord& brew, std::int32_t lineNumber);

// Appends the record's line, CR LF included, to `out`.
void appendLine(std::string& out, const BrewExportRecord& record);
std::string lineOf(const BrewExportRecord& record);

}  // namespace vm::csv
