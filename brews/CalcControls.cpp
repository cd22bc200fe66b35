/*
 * Builds the small controls the calculator windows share and turns brewing-arithmetic messages
 * into message boxes. The display helpers create right-aligned sunken labels, and setDisplay fills
 * them through formatNumber and a picture. NumberSpin and WholeSpin let typing reach values the
 * arrows cannot: each keeps its own arrow bound (stepMinimum_ or stepMaximum_) apart from the
 * widget's range, and stepBy clamps to that bound. copyIcon registers the brews resource set on
 * its first call, before it loads its icon.
 */
#include "brews/CalcControls.h"

#include <QLocale>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "base/Picture.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

// The resource initialiser has to be named outside any namespace.
static void initBrewsResources() {
  Q_INIT_RESOURCE(brews);
}

namespace vm::calc {

namespace {
MessageIcon iconOf(brewmath::MessageIcon icon) {
  switch (icon) {
    case brewmath::MessageIcon::Information:
      return MessageIcon::Information;
    case brewmath::MessageIcon::Question:
      return MessageIcon::Question;
    case brewmath::MessageIcon::Exclamation:
      return MessageIcon::Exclamation;
    case brewmath::MessageIcon::Error:
      return MessageIcon::Error;
  }
  // Reached only when icon holds a value outside the four listed enumerators; such a value falls
  // back to Information.
  return MessageIcon::Information;
}
}  // namespace

int show(const brewmath::Message& m, QWidget* owner) {
  return message(m.title, m.text, iconOf(m.icon), m.buttons, 0, owner);
}

QLabel* makeDisplay(QWidget* parent, const char* name) {
  auto* d = new QLabel(parent);
  d->setObjectName(name);
  d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  d->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  d->setMargin(1);
  return d;
}

void setDisplay(QLabel* display, const Decimal& value, const char* picture) {
  display->setText(QString::fromStdString(formatNumber(value, picture)));
}

void setDisplay(QLabel* display, double value, const char* picture) {
  display->setText(QString::fromStdString(formatNumber(value, picture)));
}

QLabel* makeLabel(QWidget* parent, const QString& text, QWidget* buddy, Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(align);
  if (buddy) l->setBuddy(buddy);
  return l;
}

QToolButton* makeCalculatorButton(QWidget* parent, const char* name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setIcon(resourceIcon("calculator.svg"));
  b->setToolTip("Calculator");
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

QIcon copyIcon() {
  // A function-local static is initialised exactly once, so the resources are registered on the
  // first call only. The comma expression only gives that call a value to store.
  static const bool done = (initBrewsResources(), true);
  (void)done;
  return QIcon(QStringLiteral(":/brews/copy.svg"));
}

NumberSpin::NumberSpin(QWidget* parent, const char* name, double stepMinimum, double maximum,
                       double step, int decimals, double holdMinimum)
    : QDoubleSpinBox(parent), stepMinimum_(stepMinimum) {
  setObjectName(name);
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::OmitGroupSeparator);
  setLocale(c);
  setDecimals(decimals);
  // The range reaches down to the lower of the two minima, so the box can hold values the arrows
  // never reach. For example, holdMinimum 0 with stepMinimum 0.1 lets the box sit at 0, shown
  // blank.
  setRange(std::min(holdMinimum, stepMinimum), maximum);
  setSingleStep(step);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValue(0);
}

Decimal NumberSpin::decimal() const {
  return Decimal::fromDouble(value(), decimals());
}

void NumberSpin::setDecimal(const Decimal& value) {
  setValue(value.toDouble());
}

void NumberSpin::stepBy(int steps) {
  // Clamps to stepMinimum_, not minimum(). With stepMinimum 0.1 and step 0.1, one step up from a
  // blank 0 gives 0.1, and a step down from 0.1 stays at 0.1 instead of returning to 0.
  const double next = std::clamp(value() + steps * singleStep(), stepMinimum_, maximum());
  setValue(next);
  selectAll();
}

QString NumberSpin::textFromValue(double value) const {
  // Rounds to the shown places before testing for zero. With 2 decimals, 0.004 rounds to 0 and
  // shows blank rather than as 0.00.
  const double rounded =
      std::round(value * std::pow(10.0, decimals())) / std::pow(10.0, decimals());
  if (rounded == 0) return {};
  return QString::number(rounded, 'f', decimals());
}

double NumberSpin::valueFromText(const QString& text) const {
  if (text.trimmed().isEmpty()) return 0;
  return QDoubleSpinBox::valueFromText(text);
}

QValidator::State NumberSpin::validate(QString& input, int& pos) const {
  // The base validator would refuse an empty field, so without this the blank zero could not be
  // typed back.
  if (input.trimmed().isEmpty()) return QValidator::Acceptable;
  return QDoubleSpinBox::validate(input, pos);
}

WholeSpin::WholeSpin(QWidget* parent, const char* name, int minimum, int maximum,
                     int typedMaximum, int value)
    : QSpinBox(parent), stepMaximum_(maximum), lastInRange_(value) {
  setObjectName(name);
  setLocale(QLocale::c());
  // The range tops out at the larger maximum so typing can pass the arrow limit. With maximum 8
  // and typedMaximum 99, 42 can be typed while the arrows stop at 8.
  setRange(minimum, std::max(maximum, typedMaximum));
  setSingleStep(1);
  setValue(value);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Every change inside [minimum, stepMaximum_], typed or stepped, updates lastInRange_ for stepBy
  // and restoreInRange.
  connect(this, &QSpinBox::valueChanged, this, [this](int v) {
    if (inRange(v)) lastInRange_ = v;
  });
}

void WholeSpin::stepBy(int steps) {
  // From an out-of-range typed value the step starts at the last in-range value. With range 1..8,
  // last in-range 5 and 42 typed, one step up gives 6.
  const int from = inRange() ? value() : lastInRange_;
  setValue(std::clamp(from + steps * singleStep(), minimum(), stepMaximum_));
  selectAll();
}

}  // namespace vm::calc
