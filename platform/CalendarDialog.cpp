/*
 * Wraps a QCalendarWidget in a small window that answers with a day number. pick creates the
 * dialog and opens it over the caller. OK, or a double-click or Enter on a date, goes through
 * choose, which stores the day and finishes the window, and the callback given to pick then reads
 * the stored day. A file-wide pointer tracks the latest calendar so that current can find it until
 * it starts closing.
 */
#include "platform/CalendarDialog.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCharFormat>

#include "platform/DialogUnits.h"

namespace vm {

QDate qDateOf(DayNumber day) {
  if (day <= 0) return {};
  const YearMonthDay ymd = calendarDate(day);
  return QDate(ymd.year, ymd.month, ymd.day);
}

DayNumber dayNumberOf(const QDate& date) {
  // Dates before 1801 give 0, matching the calendar's minimum date set below.
  if (!date.isValid() || date.year() < 1801) return 0;
  return dayNumber(date.year(), date.month(), date.day());
}

namespace {
QPointer<CalendarDialog>& openCalendar() {
  // A QPointer, so it turns null by itself once the dialog is deleted.
  static QPointer<CalendarDialog> c;
  return c;
}
}  // namespace

CalendarDialog::CalendarDialog(const QString& caption, DayNumber initial) : Window(kProcedure) {
  setWindowTitle(caption);
  setFont(programFont("MS Sans Serif", 8));
  setDesignSize(150, 118);

  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("CALENDAR");
  calendar_->setGridVisible(true);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setMinimumDate(QDate(1801, 1, 1));
  calendar_->setMaximumDate(QDate(9999, 12, 31));
  // Today stands out whichever month is shown.
  QTextCharFormat todayFormat;
  todayFormat.setFontWeight(QFont::Bold);
  todayFormat.setForeground(QColor(170, 0, 0));
  todayFormat.setBackground(QColor(255, 236, 179));
  calendar_->setDateTextFormat(qDateOf(today()), todayFormat);
  // An initial of 0 or less falls back to today; an invalid result leaves the widget's own
  // selection.
  const QDate start = qDateOf(initial > 0 ? initial : today());
  if (start.isValid()) calendar_->setSelectedDate(start);

  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("OK");
  ok_->setDefault(true);
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("CANCEL");

  place(calendar_, 4, 4, 142, 92);
  place(ok_, 52, 100, 45, 14);
  place(cancel_, 101, 100, 45, 14);

  connect(calendar_, &QCalendarWidget::activated, this,
          [this](const QDate& d) { choose(dayNumberOf(d)); });
  connect(ok_, &QPushButton::clicked, this, [this] { choose(selectedDay()); });
  connect(cancel_, &QPushButton::clicked, this, [this] { finish(); });
  calendar_->setFocus(Qt::OtherFocusReason);
  openCalendar() = this;
}

DayNumber CalendarDialog::selectedDay() const {
  return dayNumberOf(calendar_->selectedDate());
}

void CalendarDialog::choose(DayNumber day) {
  // A second activation while the window is already closing is ignored.
  if (isClosing()) return;
  // A day of 0 keeps any earlier choice: choose(0) with nothing chosen finishes with 0, and the
  // caller gets no date.
  if (day > 0) chosen_ = day;
  finish(chosen_ ? 1 : 0);
}

CalendarDialog* CalendarDialog::current() {
  CalendarDialog* c = openCalendar();
  return c && !c->isClosing() ? c : nullptr;
}

void CalendarDialog::onClosing() {
  // Cleared only while this dialog is still the registered one, so closing an older calendar does
  // not hide a newer one.
  if (openCalendar() == this) openCalendar() = nullptr;
}

CalendarDialog* CalendarDialog::pick(QWidget* caller, const QString& caption, DayNumber initial,
                                     Done done) {
  auto* dialog = new CalendarDialog(caption, initial);
  // Answered once the caller is free again, so what it does next (a message,
  // a focus move) happens in a window that takes input.
  QPointer<CalendarDialog> d(dialog);
  // The window's own result is ignored; the answer is chosen_, read through a QPointer, so a
  // dialog already deleted answers with no date.
  openWindow(dialog, caller, [d, done = std::move(done)](int) {
    if (done) done(d ? d->chosen_ : std::nullopt);
  });
  return dialog;
}

}  // namespace vm
