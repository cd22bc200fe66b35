// What a number picture lets an entry hold, keystroke by keystroke.
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/EntryPicture.h"

namespace vm {
namespace {

TEST(EntryPictureTest, NumberPicturesTakeOnlyWhatTheyCanShow) {
  struct Case {
    const char* picture;
    const char* typed;
    const char* held;
  };
  const Case cases[] = {
      {"@N4B", "12a34", "1234"},      // letters refused, four digits fit
      {"@N4B", "-1.5", "15"},         // no sign, no places
      {"@N10.2B", "12.345", "12.34"}, // two places at most
      {"@N10.2B", "1234567890", "1234567"},
      {"@N-6.1", "-12.5x", "-12.5"},  // a sign where the picture has '-'
      {"@N-6.1", "1-2", "12"},        // only in front
      {"@N5.3", "1.0461", "1.046"},
      {"@N5.3", "10", "1"},           // one whole digit beside three places
      {"@N4B", "1 2", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.typed);
    QLineEdit e;
    setEntryPicture(&e, c.picture);
    for (const char* k = c.typed; *k; ++k) QTest::keyClick(&e, *k);
    EXPECT_EQ(e.text().toStdString(), c.held);
  }
}

TEST(EntryPictureTest, TextPicturesLimitTheLengthAndLeaveTheCharacters) {
  QLineEdit e;
  setEntryPicture(&e, "@s5");
  QTest::keyClicks(&e, "ab1-.xyz");
  EXPECT_EQ(e.text(), "ab1-.");
}

TEST(EntryPictureTest, AStartOfANumberLeftAloneIsClearedWhenConfirmed) {
  for (const char* start : {"-", ".", "-."}) {
    SCOPED_TRACE(start);
    QLineEdit e;
    setEntryPicture(&e, "@N-8.2");
    QTest::keyClicks(&e, start);
    EXPECT_EQ(e.text(), start);
    EXPECT_FALSE(e.hasAcceptableInput());
    QString text = e.text();
    e.validator()->fixup(text);
    EXPECT_EQ(text, "");
  }
}

}  // namespace
}  // namespace vm
