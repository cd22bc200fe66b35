// FieldSpin: the spin boxes of the brew form.  Unlike Qt's number spin
// boxes it lets the user type anything (a gravity typed as 1.035, a date in
// the regional short format, a temperature as free text): what was typed is
// judged by the form when it is confirmed, with the form's own message,
// never refused keystroke by keystroke.  The arrows (and the Up/Down keys)
// step the value by a fixed amount within a range and announce it with
// stepped(), the "change" of the field.
//
// Three kinds:
//   Number  a number shown by a number picture ("@N4B", "@N6.3B")
//   Text    a text field ("@s25") whose arrows step it as a number
//   Date    a day number shown by a date picture ("@D017>B"); the arrows
//           step a day, starting from today when the field is empty
#pragma once

#include <QAbstractSpinBox>

#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Decimal.h"

namespace vm {

class FieldSpin : public QAbstractSpinBox {
  Q_OBJECT
 public:
  enum class Kind { Number, Text, Date };

  FieldSpin(QWidget* parent, const char* name, Kind kind, std::string picture, double minimum,
            double maximum, double step);

  Kind kind() const { return kind_; }
  const std::string& picture() const { return picture_; }
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }

  QString fieldText() const;
  void setFieldText(const QString& text);

  // The typed text read by the picture; nothing when it cannot be read.  An
  // empty field reads as 0.
  std::optional<Decimal> number() const;
  void setNumber(const Decimal& value);
  std::optional<DayNumber> date() const;
  void setDate(DayNumber day);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  // An arrow press or Up/Down changed the value.
  void stepped();

 protected:
  StepEnabled stepEnabled() const override;

 private:
  Kind kind_;
  std::string picture_;
  double minimum_, maximum_, step_;
  int maxLength_ = 0;
};

}  // namespace vm
