/*
 * Implements a free-typing spin box whose value lives only in its text, read and written through
 * picture strings. Number and Date kinds parse and format with the field's own picture; the Text
 * kind is read with a fixed numeric picture so its arrows can step it. stepBy reads the text,
 * moves it by step_ or by days, writes it back through the setters and then emits stepped(). As a
 * result, listeners hear only arrow-driven changes. validate refuses nothing but text longer than
 * a text picture's width.
 */
#include "brews/FieldSpin.h"

#include <QLineEdit>

#include <cmath>

#include "base/Picture.h"

namespace vm {

FieldSpin::FieldSpin(QWidget* parent, const char* name, Kind kind, std::string picture,
                     double minimum, double maximum, double step)
    : QAbstractSpinBox(parent),
      kind_(kind),
      picture_(std::move(picture)),
      minimum_(minimum),
      maximum_(maximum),
      step_(step) {
  setObjectName(name);
  setAccelerated(true);
  setKeyboardTracking(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  const Picture p = Picture::parse(picture_);
  // Only a Text field with a text picture gets a length limit, taken from the width that
  // Picture::parse reports.
  if (kind_ == Kind::Text && p.kind == Picture::Kind::Text) maxLength_ = p.width;
  if (kind_ == Kind::Number) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (maxLength_ > 0) lineEdit()->setMaxLength(maxLength_);
}

QString FieldSpin::fieldText() const {
  return lineEdit()->text();
}

void FieldSpin::setFieldText(const QString& text) {
  lineEdit()->setText(text);
}

std::optional<Decimal> FieldSpin::number() const {
  const std::string text = fieldText().trimmed().toStdString();
  if (kind_ == Kind::Number) return parseNumber(text, picture_);
  // A free text reads as a number when it is one.
  if (text.empty()) return Decimal();
  // A non-empty free text that does not parse with this picture reads as nothing, and stepBy then
  // starts it at minimum_.
  return parseNumber(text, "@N-15.3");
}

void FieldSpin::setNumber(const Decimal& value) {
  if (kind_ == Kind::Number)
    setFieldText(QString::fromStdString(formatNumber(value, picture_)));
  else
    setFieldText(QString::fromStdString(formatNumber(value, "@N-15.3B")));
}

std::optional<DayNumber> FieldSpin::date() const {
  return parseDate(fieldText().trimmed().toStdString(), picture_);
}

void FieldSpin::setDate(DayNumber day) {
  setFieldText(QString::fromStdString(formatDate(day, picture_)));
}

void FieldSpin::stepBy(int steps) {
  if (isReadOnly() || steps == 0) return;
  if (kind_ == Kind::Date) {
    const auto d = date();
    // An unreadable date or day 0, the blank date, restarts at today instead of stepping.
    DayNumber day = d && *d > 0 ? *d + steps : today();
    setDate(day);
  } else {
    const auto n = number();
    double v = n ? n->toDouble() : 0.0;
    // An empty or unreadable field starts at the bottom of the range.
    if (!n || (v == 0 && minimum_ > 0))
      v = minimum_;
    else
      v += steps * step_;
    // Steps land on the grid of the step, free of binary fractions.
    v = std::round(v / step_) * step_;
    // Clamping comes after rounding, so the limits hold even when they are off the step grid.
    if (v > maximum_) v = maximum_;
    if (v < minimum_) v = minimum_;
    setNumber(Decimal::fromDouble(v));
  }
  lineEdit()->selectAll();
  emit stepped();
}

QAbstractSpinBox::StepEnabled FieldSpin::stepEnabled() const {
  if (isReadOnly() || !isEnabled()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

QValidator::State FieldSpin::validate(QString& input, int&) const {
  // Anything may be typed; the form judges it when it is confirmed.
  if (maxLength_ > 0 && input.size() > maxLength_) return QValidator::Invalid;
  return QValidator::Acceptable;
}

// Left empty so that text failing to read stays as typed when the focus leaves.
void FieldSpin::fixup(QString&) const {}

}  // namespace vm
