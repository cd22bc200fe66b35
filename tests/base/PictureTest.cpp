/*
 * Checks the picture strings that drive how values are shown and typed. Picture::parse breaks a
 * picture into its kind, width, places and flags, and the format and parse functions for numbers,
 * dates, times, patterns and text take the same picture strings. Date tests run under
 * PictureFixture, which pins the regional short and long formats and today's date, so output and
 * missing-year input can be reproduced, and then restores them. Several tests feed formatted text
 * back through the matching parse function to check that both directions agree.
 */
#include "base/Picture.h"

#include <gtest/gtest.h>

#include <limits>

namespace vm {
namespace {

// Turns a literal into a Decimal for the table rows. A literal that fails to parse yields -999999
// instead of dereferencing an empty optional, so a mistyped expected value shows up as a mismatch.
Decimal D(const char* text) {
  return Decimal::parse(text).value_or(Decimal(-999999));
}

// Fixes the regional formats and today's date, and puts both back after.
class PictureFixture : public ::testing::Test {
 protected:
  // Saves the current regional formats so TearDown can put them back for later tests. The short
  // format dd/MM/yyyy is what @D17 and @D017 follow below. The fixed today of 11 December 2026
  // supplies the year when input such as 5/3 leaves it out.
  void SetUp() override {
    saved_ = regionalDates();
    setRegionalDates({"dd/MM/yyyy", "dddd, d MMMM yyyy"});
    setTodaySource([] { return dayNumber(2026, 12, 11); });
  }
  // Puts the saved formats back and hands setTodaySource an empty function in place of the fixed
  // day.
  void TearDown() override {
    setRegionalDates(saved_);
    setTodaySource({});
  }
  RegionalDates saved_;
};

// Each row lists every field parse is expected to fill; fields that do not apply to a kind stay
// zero, false or empty. The kind letter and a pattern's closing P may be either case, and a
// trailing @ after a text width is accepted. A leading 0 sets zeroPad on both numbers and dates, >
// sets centuryHint, and a trailing B sets blankWhenZero.
TEST(PictureParse, ReadsEveryKind) {
  using K = Picture::Kind;
  struct Case {
    const char* picture;
    K kind;
    // Width and places come from the digits either side of the dot: @N5.3 gives width 5 and places
    // 3, and @N5. gives places 0.
    int width, places;
    bool minus, zero, blank;
    int dateFormat, timeFormat;
    bool hint;
    const char* pattern;
  };
  const Case cases[] = {
      {"@s45", K::Text, 45, 0, false, false, false, 0, 0, false, ""},
      {"@S80", K::Text, 80, 0, false, false, false, 0, 0, false, ""},
      {"@s45@", K::Text, 45, 0, false, false, false, 0, 0, false, ""},
      {"@N5.3", K::Number, 5, 3, false, false, false, 0, 0, false, ""},
      {"@n-7.2", K::Number, 7, 2, true, false, false, 0, 0, false, ""},
      {"@N02B", K::Number, 2, 0, false, true, true, 0, 0, false, ""},
      {"@N-10.2B", K::Number, 10, 2, true, false, true, 0, 0, false, ""},
      {"@N5.", K::Number, 5, 0, false, false, false, 0, 0, false, ""},
      {"@N4B", K::Number, 4, 0, false, false, true, 0, 0, false, ""},
      {"@D4", K::Date, 0, 0, false, false, false, 4, 0, false, ""},
      {"@D17B", K::Date, 0, 0, false, false, true, 17, 0, false, ""},
      {"@D017>B", K::Date, 0, 0, false, true, true, 17, 0, true, ""},
      {"@d18", K::Date, 0, 0, false, false, false, 18, 0, false, ""},
      {"@T3", K::Time, 0, 0, false, false, false, 0, 3, false, ""},
      {"@P#.###P", K::Pattern, 0, 0, false, false, false, 0, 0, false, "#.###"},
      {"@pPage <<<#p", K::Pattern, 0, 0, false, false, false, 0, 0, false, "Page <<<#"},
      {"@P###PB", K::Pattern, 0, 0, false, false, true, 0, 0, false, "###"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    const Picture p = Picture::parse(c.picture);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.places, c.places);
    EXPECT_EQ(p.allowMinus, c.minus);
    EXPECT_EQ(p.zeroPad, c.zero);
    EXPECT_EQ(p.blankWhenZero, c.blank);
    EXPECT_EQ(p.dateFormat, c.dateFormat);
    EXPECT_EQ(p.timeFormat, c.timeFormat);
    EXPECT_EQ(p.centuryHint, c.hint);
    EXPECT_EQ(p.pattern, c.pattern);
  }
}

// Each of these must give Kind::Invalid and not a partial picture: empty or bare @, a missing @,
// an unknown kind letter, trailing junk, a date or time code outside the accepted set, an unclosed
// pattern, a non-numeric text width and a doubled B.
TEST(PictureParse, RejectsMalformedPictures) {
  for (const char* picture :
       {"", "@", "N5", "@X5", "@N5.3Q", "@D99", "@D4x", "@T9", "@P###", "@sabc", "@N5.3BB"}) {
    EXPECT_EQ(Picture::parse(picture).kind, Picture::Kind::Invalid) << picture;
  }
}

// When the rounded value needs more characters than the width, the result is that many # marks.
// For example, 12345678.9 at @N10.2 needs 11 characters (8 digits, a dot and 2 places), so it
// gives ten #. B tests the rounded value, so 0.0004 at three places is blank. A negative value
// that rounds to zero prints without its sign, and under -06.2 the zero padding counts the sign:
// -3.5 gives -03.50.
TEST(PictureNumber, FormatsByPicture) {
  struct Case {
    const char* value;
    const char* picture;
    const char* expected;
  };
  const Case cases[] = {
      {"1.046", "@N5.3", "1.046"},
      {"0", "@N5.3", "0.000"},
      {"0", "@N5.3B", ""},
      {"1.0465", "@N5.3B", "1.047"},
      {"0.0004", "@N5.3B", ""},  // shows as zero at three places
      {"4.26664", "@N5.2", "4.27"},
      {"-4.265", "@N-8.2B", "-4.27"},
      {"5", "@N02B", "05"},
      {"12", "@N02B", "12"},
      {"0", "@N02B", ""},
      {"7", "@N02", "07"},
      {"0", "@N02", "00"},
      {"123", "@N5.", "123"},
      {"99999", "@N5.", "99999"},
      {"123456", "@N5.", "#####"},
      {"1234.5", "@N10.2", "1234.50"},
      {"0", "@N10.2", "0.00"},
      {"0", "@N10.2B", ""},
      {"12345678.9", "@N10.2", "##########"},
      {"1234567.89", "@N10.2", "1234567.89"},
      {"-3", "@N-7B", "-3"},
      {"0", "@N-7B", ""},
      {"-123456", "@N-7B", "-123456"},
      {"-1234567", "@N-7B", "#######"},
      {"-5.3", "@N4.1", "-5.3"},  // the sign stays even without '-'
      {"-0.004", "@N-6.2", "0.00"},
      {"-3.5", "@N-06.2", "-03.50"},
      {"37.5", "@N-6.1B", "37.5"},
      {"9.95", "@N3.1B", "###"},  // 10.0 needs four
      {"50", "@N4B", "50"},
      {"12345", "@N4B", "####"},
      {"42", "@N", "42"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumber(D(c.value), c.picture), c.expected) << c.value << ' ' << c.picture;
  }
}

// Doubles are rounded by their shortest decimal text, not their binary value. So 4.275, which is
// stored just below that in binary, still rounds up to 4.28, and 0.1 + 0.2 shows as 0.300. A value
// far below the last place is blank under B, and NaN shows as zero.
TEST(PictureNumber, DoublesRoundAsTheirShortestDecimal) {
  EXPECT_EQ(formatNumber(4.275, "@N-8.2B"), "4.28");
  EXPECT_EQ(formatNumber(-4.275, "@N-8.2B"), "-4.28");
  EXPECT_EQ(formatNumber(0.1 + 0.2, "@N5.3"), "0.300");
  EXPECT_EQ(formatNumber(1e-9, "@N-9.2B"), "");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), "@N5.2"), "0.00");
}

// Under the fixture's dd/MM/yyyy, @D17 gives 2/1/2024 and a leading 0 pads day and month to two
// digits. @D18 follows the long regional format. The other codes have fixed layouts: @D2 is
// month/day/year, @D12 is yyyymmdd and @D8 abbreviates the month.
TEST_F(PictureFixture, DatesByPicture) {
  struct Case {
    YearMonthDay date;
    const char* picture;
    const char* expected;
  };
  const Case cases[] = {
      {{2010, 10, 31}, "@D4", "October 31, 2010"},
      {{2024, 1, 2}, "@D4", "January 2, 2024"},
      {{2024, 1, 2}, "@D017", "02/01/2024"},
      {{2024, 1, 2}, "@D017B", "02/01/2024"},
      {{2024, 1, 2}, "@D017>B", "02/01/2024"},
      {{2024, 1, 2}, "@D17B", "2/1/2024"},
      {{2024, 11, 25}, "@D17", "25/11/2024"},
      {{2024, 1, 2}, "@D18B", "Tuesday, 2 January 2024"},
      {{2024, 1, 2}, "@D018", "Tuesday, 02 January 2024"},
      {{2024, 1, 2}, "@D2", "1/2/2024"},
      {{2024, 1, 2}, "@D02", "01/02/2024"},
      {{2024, 1, 2}, "@D12", "20240102"},
      {{2024, 1, 2}, "@D8", "2 Jan 2024"},
      {{1801, 1, 1}, "@D06", "01/01/1801"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatDate(dayNumber(c.date), c.picture), c.expected) << c.picture;
  }
  // Day number 0 means no date and formats as an empty string, with or without B.
  for (const char* picture : {"@D017B", "@D017", "@D4", "@D18B"}) {
    EXPECT_EQ(formatDate(0, picture), "") << picture;
  }
}

// A single setting drives every regional code at once. The yy in the short format gives a
// two-digit year, and the quoted 'um' in the long format comes out as literal text.
TEST_F(PictureFixture, RegionalFormatsComeFromOneSetting) {
  setRegionalDates({"M/d/yy", "MMMM d, yyyy"});
  const DayNumber d = dayNumber(2024, 3, 9);
  EXPECT_EQ(formatDate(d, "@D17"), "3/9/24");
  EXPECT_EQ(formatDate(d, "@D017"), "03/09/24");
  EXPECT_EQ(formatDate(d, "@D18"), "March 9, 2024");
  setRegionalDates({"yyyy-MM-dd", "d. MMMM yyyy 'um' dddd"});
  EXPECT_EQ(formatDate(d, "@D017"), "2024-03-09");
  EXPECT_EQ(formatDate(d, "@D18"), "9. March 2024 um Saturday");
  EXPECT_EQ(regionalDates().shortFormat, "yyyy-MM-dd");
}

// The values are seconds since midnight. @T3 is a 12-hour clock where 0 is 12:00AM; it drops
// seconds without rounding, so 12:30:59 shows 12:30PM. @T4 is 24-hour with seconds, @T2 is four
// digits without a colon, and @T1 leaves the hour unpadded.
TEST(PictureTime, FormatsByPicture) {
  struct Case {
    int seconds;
    const char* picture;
    const char* expected;
  };
  const Case cases[] = {
      {17 * 3600 + 7 * 60, "@T3", "5:07PM"},
      {0, "@T3", "12:00AM"},
      {12 * 3600 + 30 * 60 + 59, "@T3", "12:30PM"},
      {9 * 3600 + 5 * 60, "@T3", "9:05AM"},
      {86399, "@T3", "11:59PM"},
      {17 * 3600 + 7 * 60 + 3, "@T4", "17:07:03"},
      {9 * 3600 + 5 * 60, "@T2", "0905"},
      {9 * 3600 + 5 * 60, "@T1", "9:05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatTime(c.seconds, c.picture), c.expected) << c.seconds << ' ' << c.picture;
  }
}

// Digits fill the digit positions from the right, and other characters are copied as they are, so
// 38 in #.### becomes 0.038. A value with too many digits gives a # for every character, as 12345
// in #.### gives #####. A minus sign sits just left of the digits, and 0 under a trailing B is
// blank.
TEST(PicturePattern, FormatsByPicture) {
  struct Case {
    long long value;
    const char* picture;
    const char* expected;
  };
  const Case cases[] = {
      {1046, "@P#.###P", "1.046"},
      {38, "@P#.###P", "0.038"},
      {0, "@P#.###P", "0.000"},
      {12345, "@P#.###P", "#####"},
      // leading '<' positions are blanks: the digits stay right-aligned
      {1, "@pPage <<<#p", "Page    1"},
      {7, "@pPage <<<#p", "Page    7"},
      {120, "@pPage <<<#p", "Page  120"},
      {1046, "@pPage <<<#p", "Page 1046"},
      {0, "@pPage <<<#p", "Page    0"},
      {105, "@P<<#-##P", "  1-05"},
      {-5, "@P<<#P", " -5"},
      {5, "@P<#<P", " 05"},
      {0, "@P###PB", ""},
      {-38, "@P#.###P", "-0.038"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatPattern(c.value, c.picture), c.expected) << c.value << ' ' << c.picture;
  }
}

// The number after @s is a character count. A width at or above the text's length leaves the text
// as it is, and @s with no width keeps it whole.
TEST(PictureText, CutsToWidth) {
  EXPECT_EQ(formatText("Coopers Real Ale", "@s10"), "Coopers Re");
  EXPECT_EQ(formatText("Short", "@s45"), "Short");
  EXPECT_EQ(formatText("Short", "@S45@"), "Short");
  EXPECT_EQ(formatText("Bière de garde", "@s4"), "Bièr");  // counts characters, not bytes
  EXPECT_EQ(formatText("Anything", "@s"), "Anything");
}

// Input is trimmed, and empty or blank input reads as zero. The value is rounded to the picture's
// places: 1.0465 becomes 1.047, and 4.5 becomes 5 with no places. A minus is refused unless the
// picture has -, a comma is not taken as a decimal point, and more digits than the width allows
// are refused.
TEST(PictureInput, Numbers) {
  struct Case {
    const char* text;
    const char* picture;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"1.046", "@N5.3", "1.046"},
      {" 1.0465 ", "@N5.3", "1.047"},
      {"", "@N5.3", "0"},
      {"   ", "@N-10.2B", "0"},
      {"-12.5", "@N-10.2B", "-12.5"},
      {"-12.5", "@N10.2B", nullptr},
      {"abc", "@N5.3", nullptr},
      {"1,5", "@N5.3", nullptr},
      {"123456", "@N5.", nullptr},
      {"12345", "@N5.", "12345"},
      {"7", "@N02B", "7"},
      {"4.5", "@N4B", "5"},
  };
  for (const auto& c : cases) {
    const auto got = parseNumber(c.text, c.picture);
    if (!c.expected) {
      EXPECT_FALSE(got.has_value()) << c.text << ' ' << c.picture;
    } else {
      ASSERT_TRUE(got.has_value()) << c.text << ' ' << c.picture;
      EXPECT_EQ(*got, D(c.expected)) << c.text << ' ' << c.picture;
    }
  }
}

// Slash or dash separators, and packed six- or eight-digit input, are read in the short format's
// day-month order. A two-digit year from 00 to 46 goes to the 2000s and 47 to 99 to the 1900s,
// while under > both 99 and 10 land in the 2000s. Impossible days, month 13, the year 1800, extra
// parts and words are refused. A month name may be abbreviated, in any case and without a comma.
TEST_F(PictureFixture, InputDates) {
  struct Case {
    const char* text;
    const char* picture;
    YearMonthDay expected;  // {0,0,0}: refused
  };
  const Case cases[] = {
      {"02/01/2024", "@D017B", {2024, 1, 2}},
      {"2/1/2024", "@D17B", {2024, 1, 2}},
      {"2-1-2024", "@D017B", {2024, 1, 2}},
      {"31/12/10", "@D017B", {2010, 12, 31}},
      {"31/12/99", "@D017B", {1999, 12, 31}},
      {"31/12/46", "@D017B", {2046, 12, 31}},
      {"31/12/47", "@D017B", {1947, 12, 31}},
      {"31/12/99", "@D017>B", {2099, 12, 31}},
      {"31/12/10", "@D017>B", {2010, 12, 31}},
      {"311210", "@D017B", {2010, 12, 31}},
      {"31122010", "@D017B", {2010, 12, 31}},
      {"5/3", "@D017B", {2026, 3, 5}},
      {"October 31, 2010", "@D4", {2010, 10, 31}},
      {"oct 31 2010", "@D4", {2010, 10, 31}},
      {"Tuesday, 2 January 2024", "@D18", {2024, 1, 2}},
      {"29/02/2024", "@D017B", {2024, 2, 29}},
      {"29/02/2023", "@D017B", {}},
      {"32/01/2024", "@D017B", {}},
      {"01/13/2024", "@D017B", {}},
      {"01/01/1800", "@D017B", {}},
      {"1/2/3/4", "@D017B", {}},
      {"2024-01-02", "@D017B", {2024, 1, 2}},
      {"hello", "@D017B", {}},
  };
  for (const auto& c : cases) {
    const auto got = parseDate(c.text, c.picture);
    if (c.expected.year == 0) {
      EXPECT_FALSE(got.has_value()) << c.text << ' ' << c.picture;
    } else {
      ASSERT_TRUE(got.has_value()) << c.text << ' ' << c.picture;
      EXPECT_EQ(*got, dayNumber(c.expected)) << c.text << ' ' << c.picture;
    }
  }
  // Empty or blank input is not refused; it gives day number 0, meaning no date.
  EXPECT_EQ(parseDate("", "@D017B"), DayNumber{0});
  EXPECT_EQ(parseDate("  ", "@D4"), DayNumber{0});
}

// Input order follows the regional short format. Under MM/dd/yyyy, 01/02/2024 is 2 January and 13
// as a month is refused, and a year-first format makes @D17 read yyyy-MM-dd.
TEST_F(PictureFixture, InputDatesFollowTheRegionalOrder) {
  setRegionalDates({"MM/dd/yyyy", "MMMM d, yyyy"});
  EXPECT_EQ(parseDate("01/02/2024", "@D017"), dayNumber(2024, 1, 2));
  EXPECT_FALSE(parseDate("13/02/2024", "@D017").has_value());
  setRegionalDates({"yyyy-MM-dd", "d MMMM yyyy"});
  EXPECT_EQ(parseDate("2024-01-02", "@D17"), dayNumber(2024, 1, 2));
}

// For each picture and each date, from day number 4 through a leap day to 31 December 9999,
// parsing the formatted text must give back the same day number.
TEST_F(PictureFixture, DatesReadBackWhatTheyShow) {
  for (const char* picture : {"@D4", "@D17", "@D017B", "@D18", "@D018", "@D2", "@D8", "@D12"}) {
    for (DayNumber d :
         {DayNumber{4}, dayNumber(2010, 10, 31), dayNumber(2024, 2, 29), dayNumber(9999, 12, 31)}) {
      EXPECT_EQ(parseDate(formatDate(d, picture), picture), d) << picture << ' ' << d;
    }
  }
}

// Pattern input accepts either the formatted form or bare digits, and returns 0 for empty input.
// It refuses text whose digits or characters do not fit the pattern, as 1.04 and 12345 do for
// #.###. The loop checks the round trip from formatPattern back to the same value.
TEST(PictureInput, Patterns) {
  EXPECT_EQ(parsePattern("1.046", "@P#.###P"), 1046);
  EXPECT_EQ(parsePattern("0.038", "@P#.###P"), 38);
  EXPECT_EQ(parsePattern("1046", "@P#.###P"), 1046);
  EXPECT_EQ(parsePattern("Page 12", "@pPage <<<#p"), 12);
  EXPECT_EQ(parsePattern("Page    7", "@pPage <<<#p"), 7);
  EXPECT_EQ(parsePattern("", "@P#.###P"), 0);
  EXPECT_FALSE(parsePattern("1.04", "@P#.###P").has_value());
  EXPECT_FALSE(parsePattern("12345", "@P#.###P").has_value());
  EXPECT_FALSE(parsePattern("x.046", "@P#.###P").has_value());
  for (long long v : {0LL, 7LL, 38LL, 1046LL, 9999LL}) {
    EXPECT_EQ(parsePattern(formatPattern(v, "@P#.###P"), "@P#.###P"), v);
    EXPECT_EQ(parsePattern(formatPattern(v, "@pPage <<<#p"), "@pPage <<<#p"), v);
  }
  // Blank positions followed by a blank of the pattern's own read back too.
  for (long long v : {0LL, 7LL, 38LL, 408LL}) {
    for (const char* picture : {"@p<<< x#p", "@p<<< ##p", "@p <<<#p"})
      EXPECT_EQ(parsePattern(formatPattern(v, picture), picture), v) << picture << ' ' << v;
  }
}

}  // namespace
}  // namespace vm
