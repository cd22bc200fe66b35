// The export line byte for byte: field order, quoting, numbers, dates,
// stock and scores.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/Date.h"
#include "base/Picture.h"
#include "export/CsvFormat.h"

namespace vm::csv {
namespace {

// Dereferences the parse result without a check, so each literal passed here must be a decimal
// that parses.
Decimal dec(const char* text) {
  return *Decimal::parse(text);
}

class CsvFormatTest : public ::testing::Test {
 protected:
  // Saves the regional date settings and installs a day-first short form, so date fields in these
  // tests read like "25/12/2010"; the long form is given too but no expectation here depends on
  // it.
  void SetUp() override {
    saved_ = regionalDates();
    setRegionalDates({"dd/MM/yyyy", "d MMMM yyyy"});
  }
  // Puts back the settings saved in SetUp, so the date forms a test installs do not leak into
  // later tests.
  void TearDown() override { setRegionalDates(saved_); }
  RegionalDates saved_;
};

// A default record gives empty quoted text, "0.00" for decimals, 0 for integers, "No" for stock
// and empty quoted dates; the number passed in, 1, becomes the first field and the line ends in CR
// LF.
TEST_F(CsvFormatTest, BlankBrewReadFirstGivesTheEmptyLine) {
  BrewRecord blank;
  EXPECT_EQ(lineOf(exportRecordOf(blank, 1)),
            "1,0,\"\",\"\",\"\",0.00,0.00,\"\",\"\",0,\"\",\"No\",\"\",\"\",\"\",\"\",\"\",\"\","
            "0.00,0,\"\",\"\",\"\",0,0,0,\"\",0.00,0,0,0,0,\"\",0.00\r\n");
}

TEST_F(CsvFormatTest, EveryFieldInItsPlace) {
  BrewRecord b;
  b.recordNumber = 77;  // not written: the line number stands first
  b.batchNumber = 12;
  b.brewKit = "Kit";
  b.brewBatchName = "Name";
  b.brewSugarType = "Dextrose";
  b.brewSugarKg = dec("1.5");
  b.waterVolumeLtr = dec("23");
  b.yeast = "Yeast";
  b.dateDown = dayNumber(2010, 12, 25);
  b.originalGravity = 1046;
  b.spareField1 = "20C";
  b.stockOnHand = "1";
  b.additive1 = "A1";
  b.additive2 = "A2";
  b.additive3 = "A3";
  b.additive4 = "A4";
  b.additive5 = "A5";
  b.primerSugarType = "Corn";
  b.primerSugarKg = dec("0.15");
  b.brewTemp = 22;
  b.dateBottled = dayNumber(2011, 1, 2);
  b.minUse = dayNumber(2011, 2, 3);
  b.maxUse = dayNumber(2012, 3, 4);
  b.brewPeriod = 7;
  b.brewPeriod2 = 14;
  b.finalGravity = 1008;
  b.spareField2 = "18C";
  b.estimatedAlc = dec("5.1");
  b.appearance = 6.5;
  b.aroma = 7;
  b.taste = 30.99;
  b.overall = 44;
  b.spareField4 = "3 months";
  b.brewCost = dec("1234.5");
  b.notes = "never written";
  // Traced: 1.5 is written "1.50", appearance 6.5 becomes 6 and taste 30.99 becomes 30, stock "1"
  // becomes "Yes", and notes appear nowhere in the line.
  EXPECT_EQ(lineOf(exportRecordOf(b, 3)),
            "3,12,\"Kit\",\"Name\",\"Dextrose\",1.50,23.00,\"Yeast\",\"25/12/2010\",1046,\"20C\","
            "\"Yes\",\"A1\",\"A2\",\"A3\",\"A4\",\"A5\",\"Corn\",0.15,22,\"02/01/2011\","
            "\"03/02/2011\",\"04/03/2012\",7,14,1008,\"18C\",5.10,6,7,30,44,\"3 months\","
            "1234.50\r\n");
}

TEST_F(CsvFormatTest, TextIsQuotedWithInnerQuotesDoubled) {
  struct Case {
    const char* value;
    const char* written;
  };
  // Each case pairs a yeast value with the exact quoted text expected for it, including the
  // blank-only and empty values that both come out as two quotes.
  const Case cases[] = {
      {"a\"b", "\"a\"\"b\""},          // six characters
      {"a,b", "\"a,b\""},              // five: the comma stays inside the quotes
      {"    ", "\"\""},                // blank
      {"", "\"\""},
      {"Ale  ", "\"Ale\""},            // trailing blanks go
      {"  Ale", "\"  Ale\""},          // leading ones stay
      {"\"", "\"\"\"\""},
      {"x\ty;z'", "\"x\ty;z'\""},      // nothing else is escaped
      {"Gr\xC3\xBC" "ner", "\"Gr\xC3\xBC" "ner\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    BrewRecord b;
    b.yeast = c.value;
    const std::string line = lineOf(exportRecordOf(b, 1));
    // The yeast is the eighth field, after the two decimals.
    const std::string before = "1,0,\"\",\"\",\"\",0.00,0.00,";
    // rfind from position 0 acts as a starts-with check on the fixed prefix of the line.
    ASSERT_EQ(line.rfind(before, 0), 0u);
    // The expected text is compared together with the comma after it, so a field that runs on past
    // its closing quote also fails.
    EXPECT_EQ(line.substr(before.size(), std::string(c.written).size() + 1),
              std::string(c.written) + ",");
  }
}

TEST_F(CsvFormatTest, TextLongerThanItsFieldIsCut) {
  BrewRecord b;
  b.spareField4 = std::string(30, 'x');  // STRING(20)
  b.brewKit = std::string(44, 'k') + "\xC3\xA9" + "zz";  // cut after the 45th character
  // Checked on the export record rather than on the line, so the cut happens when the record is
  // built, before any quoting.
  const BrewExportRecord r = exportRecordOf(b, 1);
  EXPECT_EQ(r.spareField4, std::string(20, 'x'));
  // The cut counts characters, not bytes: 44 "k" plus the two-byte "é" make 45 characters, so "é"
  // is kept whole and "zz" is dropped.
  EXPECT_EQ(r.brewKit, std::string(44, 'k') + "\xC3\xA9");
}

TEST_F(CsvFormatTest, DecimalsHaveExactlyTwoPlaces) {
  struct Case {
    const char* value;
    const char* written;
  };
  const Case cases[] = {
      {"0", "0.00"},         {"1234.5", "1234.50"},   {"0.05", "0.05"},
      {"-0.5", "-0.50"},     {"99999.99", "99999.99"}, {"-99999.99", "-99999.99"},
      {"10", "10.00"},       {"0.1", "0.10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    BrewRecord b;
    b.brewCost = dec(c.value);
    const std::string line = lineOf(exportRecordOf(b, 1));
    // Brew cost is the last field and follows the empty quoted spare field, so the text after the
    // last `,"",` (four characters) is the cost plus CR LF.
    EXPECT_EQ(line.substr(line.rfind(",\"\",") + 4), std::string(c.written) + "\r\n");
  }
}

TEST_F(CsvFormatTest, IntegersArePlainDigits) {
  BrewRecord b;
  b.batchNumber = -32768;
  b.brewTemp = -5;
  b.brewPeriod = 255;
  b.originalGravity = 32767;
  // The largest 32-bit line number is written in full, ahead of the 16-bit batch number.
  const BrewExportRecord r = exportRecordOf(b, 2147483647);
  const std::string line = lineOf(r);
  EXPECT_EQ(line.rfind("2147483647,-32768,", 0), 0u);
  EXPECT_NE(line.find(",32767,"), std::string::npos);
  // The temperature -5 is followed by three empty dates, then brew period 255 and brew period two
  // 0.
  EXPECT_NE(line.find(",-5,\"\",\"\",\"\",255,0,"), std::string::npos);
}

TEST_F(CsvFormatTest, ScoresAreCutTowardZero) {
  struct Case {
    double score;
    std::int16_t written;
  };
  // NaN and infinity both give 0; 65537 keeps only its low 16 bits, so 65537 - 65536 = 1, while
  // 32767.9 cuts to 32767.
  const Case cases[] = {
      {7.9, 7},     {-0.5, 0},  {-7.9, -7}, {35, 35},  {0.999, 0},
      {32767.9, 32767}, {65537, 1},  // kept in 16 bits as an assignment would
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(scoreOf(c.score), c.written);
  }
  BrewRecord b;
  b.appearance = -0.5;
  b.aroma = 7.9;
  b.taste = 34.5;
  const std::string line = lineOf(exportRecordOf(b, 1));
  // The scores in the line sit between estimated alcohol "0.00" and the empty spare field: -0.5
  // gives 0, 7.9 gives 7, 34.5 gives 34, and overall is 0.
  EXPECT_NE(line.find(",0.00,0,7,34,0,\"\",0.00\r\n"), std::string::npos) << line;
}

TEST_F(CsvFormatTest, StockIsYesOnlyWhenNumericallyOne) {
  struct Case {
    const char* stock;
    const char* written;
  };
  // Blanks on either side are ignored and "1.0" or "01" still count as one; words, "1a", "2", "-1"
  // and "0.5" all give "No".
  const Case cases[] = {
      {"1", "Yes"},   {"1   ", "Yes"}, {" 1", "Yes"}, {"1.0", "Yes"}, {"01", "Yes"},
      {"0", "No"},    {"", "No"},      {"   ", "No"}, {"Yes", "No"},  {"2", "No"},
      {"-1", "No"},   {"1a", "No"},    {"0.5", "No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    EXPECT_EQ(stockText(c.stock), c.written);
  }
}

TEST_F(CsvFormatTest, DatesFollowTheRegionalShortFormWithTwoDigitDayAndMonth) {
  struct Case {
    const char* shortFormat;
    DayNumber day;
    int width;
    const char* written;
  };
  const Case cases[] = {
      {"dd/MM/yyyy", dayNumber(2010, 12, 25), 10, "25/12/2010"},
      {"d/M/yyyy", dayNumber(2024, 1, 2), 10, "02/01/2024"},  // always two digits
      {"M/d/yy", dayNumber(2024, 1, 2), 10, "01/02/24"},
      {"yyyy-MM-dd", dayNumber(2024, 11, 5), 12, "2024-11-05"},
      {"dd MMM yyyy", dayNumber(2024, 1, 2), 10, "02 Jan 202"},  // cut to the width
      {"dd MMM yyyy", dayNumber(2024, 1, 2), 12, "02 Jan 2024"},
      {"dd/MM/yyyy", 0, 10, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortFormat);
    // Only the short form changes per case; the long form stays as in SetUp.
    setRegionalDates({c.shortFormat, "d MMMM yyyy"});
    // The width cuts the text: "02 Jan 2024" is eleven characters, so width 10 drops the final
    // digit, and day 0 gives an empty field whatever the width.
    EXPECT_EQ(dateText(c.day, c.width), c.written);
  }
}

TEST_F(CsvFormatTest, NoBottlingDateLeavesFieldsTwentyOneToTwentyThreeEmpty) {
  BrewRecord b;
  b.dateDown = dayNumber(2010, 12, 25);
  b.brewTemp = 21;
  b.brewPeriod = 6;
  const std::string line = lineOf(exportRecordOf(b, 1));
  // With no bottling date, temperature 21 is followed by three empty quoted dates before brew
  // period 6, while the date down is still written.
  EXPECT_NE(line.find(",21,\"\",\"\",\"\",6,"), std::string::npos) << line;
  EXPECT_NE(line.find(",\"25/12/2010\","), std::string::npos);
}

}  // namespace
}  // namespace vm::csv
