/*
 * Tests the date-picking dialog with today pinned to 15 June 2026 through setTodaySource, so the
 * bold today mark and the no-date default are fixed. pick opens the dialog over a caller window
 * and records each answer the callback gets. Every way of leaving calls the callback once, either
 * with a day or with nothing, and clears current(). The last test checks DayNumber and QDate
 * conversion both ways, including 0 and an invalid QDate.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>

#include <gtest/gtest.h>

#include <optional>

#include "platform/CalendarDialog.h"
#include "tests/platform/TempFolder.h"

namespace vm::test {
namespace {

class CalendarDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setTodaySource([] { return dayNumber(2026, 6, 15); });
    caller = new Window("TestCaller");
    caller->resize(300, 200);
    startWindow(caller);
  }
  void TearDown() override {
    closeAllWindows();
    settle();
    setTodaySource({});
  }
  // Three rounds, each delivering deferred deletes, so that windows closed with deleteLater are
  // destroyed before the checks.
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  // Resets the counter and the answer first, so each call observes only its own dialog's answer.
  CalendarDialog* pick(const QString& caption, DayNumber initial) {
    calls = 0;
    chosen.reset();
    CalendarDialog* d = CalendarDialog::pick(caller, caption, initial, [this](auto c) {
      ++calls;
      chosen = c;
    });
    settle();
    return d;
  }

  TempFolder folder;
  Window* caller = nullptr;
  int calls = 0;
  std::optional<DayNumber> chosen;
};

TEST_F(CalendarDialogTest, ShowsTheCallersCaptionAndDateAndMarksToday) {
  CalendarDialog* d = pick("Select a Date", dayNumber(2026, 2, 3));
  ASSERT_EQ(CalendarDialog::current(), d);
  EXPECT_EQ(d->windowTitle(), "Select a Date");
  EXPECT_EQ(d->selectedDay(), dayNumber(2026, 2, 3));
  const QTextCharFormat today = d->calendar()->dateTextFormat(QDate(2026, 6, 15));
  EXPECT_EQ(today.fontWeight(), QFont::Bold);
  EXPECT_FALSE(
      d->calendar()->dateTextFormat(QDate(2026, 6, 16)).hasProperty(QTextFormat::FontWeight));
  // The caller waits for the answer.
  EXPECT_EQ(calls, 0);
  d->choose(dayNumber(2026, 2, 10));
  settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(chosen, dayNumber(2026, 2, 10));
  EXPECT_EQ(CalendarDialog::current(), nullptr);
}

// Day 0 means no date, so the dialog opens on today.
TEST_F(CalendarDialogTest, NoDateOpensOnToday) {
  CalendarDialog* d = pick("View only", 0);
  EXPECT_EQ(d->windowTitle(), "View only");
  EXPECT_EQ(d->selectedDay(), dayNumber(2026, 6, 15));
}

// Each way of leaving calls the callback exactly once with an empty value.
TEST_F(CalendarDialogTest, EveryWayOfLeavingWithoutChoosingAnswersNothing) {
  const struct {
    const char* how;
    void (*leave)(CalendarDialog*);
  } cases[] = {
      {"Escape", [](CalendarDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"close box", [](CalendarDialog* d) { d->close(); }},
      {"Cancel", [](CalendarDialog* d) { d->cancelButton()->click(); }},
  };
  for (const auto& c : cases) {
    CalendarDialog* d = pick("Select a Date", dayNumber(2026, 2, 3));
    c.leave(d);
    settle();
    EXPECT_EQ(calls, 1) << c.how;
    EXPECT_FALSE(chosen.has_value()) << c.how;
    EXPECT_EQ(CalendarDialog::current(), nullptr) << c.how;
  }
}

TEST_F(CalendarDialogTest, OkAndADoubleClickedDayAnswerTheSelectedDay) {
  CalendarDialog* d = pick("Select a Date", dayNumber(2026, 2, 3));
  d->calendar()->setSelectedDate(QDate(2026, 3, 1));
  d->okButton()->click();
  settle();
  EXPECT_EQ(chosen, dayNumber(2026, 3, 1));

  d = pick("Select a Date", dayNumber(2026, 2, 3));
  // Emitting activated answers with that day without going through OK.
  emit d->calendar()->activated(QDate(2027, 1, 31));
  settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(chosen, dayNumber(2027, 1, 31));
}

// Day number 4 is 1 Jan 1801, and a leap day converts both ways.
TEST(CalendarDates, DayNumbersAndQtDatesMeetBothWays) {
  const struct {
    DayNumber day;
    QDate date;
  } cases[] = {{4, QDate(1801, 1, 1)}, {dayNumber(2024, 2, 29), QDate(2024, 2, 29)}};
  for (const auto& c : cases) {
    EXPECT_EQ(qDateOf(c.day), c.date);
    EXPECT_EQ(dayNumberOf(c.date), c.day);
  }
  EXPECT_FALSE(qDateOf(0).isValid());
  EXPECT_EQ(dayNumberOf(QDate()), 0);
}

}  // namespace
}  // namespace vm::test
