// CalendarDialog: a month calendar that a window opens to let the user pick
// a date.  The caller names the caption ("Select a Date", "View only") and
// the date to show first; today is marked.  The answer is the chosen date,
// or nothing when the user leaves with Escape, Cancel or the close box.
//
// The dialog is "opened" (platform/Window.h): its caller is blocked until it
// closes and carries on in the callback, never in a nested event loop.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "base/Date.h"
#include "platform/Window.h"

class QCalendarWidget;
class QPushButton;

namespace vm {

class CalendarDialog : public Window {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "CalendarDialog";
  using Done = std::function<void(std::optional<DayNumber> chosen)>;

  // `initial` of 0 shows today's month.
  CalendarDialog(const QString& caption, DayNumber initial);

  // Opens the calendar over `caller`; `done` receives the answer once.
  static CalendarDialog* pick(QWidget* caller, const QString& caption, DayNumber initial,
                              Done done);

  QCalendarWidget* calendar() const { return calendar_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  // The day the calendar has selected.
  DayNumber selectedDay() const;
  // Picks `day` and closes, as a double-click on it does.
  void choose(DayNumber day);
  // The open calendar, if any (tests answer it).
  static CalendarDialog* current();

 protected:
  void onClosing() override;

 private:
  QCalendarWidget* calendar_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::optional<DayNumber> chosen_;
};

// Conversions between the program's day numbers and Qt's dates; day 0 (no
// date) is an invalid QDate and back.
QDate qDateOf(DayNumber day);
DayNumber dayNumberOf(const QDate& date);

}  // namespace vm
