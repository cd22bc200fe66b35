// The brew form's rules: what happens when it opens, when a field takes the
// focus, changes or is confirmed, when a button is pressed, and what OK
// checks before the brew is written.  Values move from the controls into the
// record (pull) before a rule reads them, and back (push) after it changed
// them, so every rule works on the record and every derived text is redrawn
// from it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "base/Picture.h"
#include "brewmath/Alcohol.h"
#include "brewmath/Dates.h"
#include "brewmath/Units.h"
#include "brews/CalcControls.h"
#include "brews/FieldSpin.h"
#include "brews/UpdateBrews.h"
#include "brews/Win_AlcCalculator.h"
#include "brews/Win_CalculateCost.h"
#include "brews/Win_SugarAlc.h"
#include "lists/KitPickList.h"
#include "platform/CalendarDialog.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "store/Globals.h"

namespace vm {

using brewmath::BrewDates;
using brewmath::DateField;

namespace {

// Packs the record's four dates into the BrewDates shape that the brewmath date rules take.
// setDates writes them back, so each date rule here runs as datesOf, then a brewmath call, then
// setDates.
BrewDates datesOf(const BrewRecord& r) {
  return {r.dateDown, r.dateBottled, r.minUse, r.maxUse};
}

void setDates(BrewRecord& r, const BrewDates& d) {
  r.dateDown = d.dateDown;
  r.dateBottled = d.dateBottled;
  r.minUse = d.minUseBy;
  r.maxUse = d.maxUseBy;
}

// Trims spaces from both ends. For an empty or all-space string, find_first_not_of gives npos,
// which min clamps to the size, so substr returns an empty string instead of throwing. For
// example, "  1 " gives "1".
std::string trimmed(const std::string& s) {
  return std::string(trimRight(s.substr(std::min(s.find_first_not_of(' '), s.size()))));
}

// Reads the global setting on every call, so a changed basis shows in the next label refresh or
// alcohol calculation.
brewmath::AlcoholBasis basis() {
  return brewmath::alcoholBasisFromSetting(globals().alcBasedOn);
}

}  // namespace

// Read from the global settings each time it is called. It chooses the primed quantities, for
// example 23 litres rather than 5.11 of water.
bool UpdateBrews::metric() const {
  return brewmath::unitSystemFromSetting(globals().unitsPrompt) == brewmath::UnitSystem::Metric;
}

// Chooses the primed temperatures (21 or 70) and is the only case in which brew temperature is
// capped at 100.
bool UpdateBrews::celsius() const {
  return brewmath::temperatureScaleFromSetting(globals().tempPrompt) ==
         brewmath::TemperatureScale::Celsius;
}

// --- Moving values.

void UpdateBrews::pull() {
  // Every control's value is copied into the record, so a rule that pulls first reads what is on
  // screen, including text that has not been confirmed yet.
  saveControls();
}

// The base controls are reloaded first, then the form's own controls, then every derived label. A
// rule that changes the record without pushing leaves the screen showing the old values.
void UpdateBrews::push() {
  RecordForm::loadControls();
  loadOwnControls();
  refreshTexts();
}

void UpdateBrews::go(QWidget* control) {
  // A field on another tab cannot take the focus until its tab is shown.
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->widget(i)->isAncestorOf(control)) {
      // Only the page that contains the control is shown. A control under no page leaves the
      // current tab as it is.
      if (tabs_->currentIndex() != i) tabs_->setCurrentIndex(i);
      break;
    }
  select(control);
}

// --- Opening.

void UpdateBrews::setDefaults() {
  // A new brew starts empty; a copy keeps everything of its source.
  if (!copy_) record() = BrewRecord{};
}

// The opening rules run once, on the first load, before any value reaches the controls. Later
// loads skip them because openingDone_ is set.
void UpdateBrews::loadControls() {
  if (!openingDone_) {
    openingDone_ = true;
    applyOpeningRules();
  }
  RecordForm::loadControls();
  loadOwnControls();
  refreshTexts();
}

void UpdateBrews::applyOpeningRules() {
  BrewRecord& r = record();
  BrewDates d = datesOf(r);
  // The new-brew Date Down default is applied before the saved values are taken. A default filled
  // in at opening therefore never counts as a change when OK compares.
  brewmath::applyNewBrewDateDown(d, today());
  setDates(r, d);
  savedDateDown_ = r.dateDown;
  // A gravity of zero or less is saved as 0, and okChecks never asks about a change to a gravity
  // whose saved value is 0.
  savedOg_ = r.originalGravity > 0 ? r.originalGravity : 0;
  savedFg_ = r.finalGravity > 0 ? r.finalGravity : 0;
  // A blank stock flag becomes "0", so the mugs and the radio buttons start from a definite
  // choice.
  if (trimmed(r.stockOnHand).empty()) r.stockOnHand = "0";

  // Each prime button shows only while every field it would fill is empty. For example, a brew
  // with only a water volume already hides the fermentation one.
  prime1_->setVisible(!(r.waterVolumeLtr > Decimal() || r.brewSugarKg > Decimal() ||
                        r.originalGravity > 0));
  prime2_->setVisible(!(r.primerSugarKg > Decimal() || r.dateBottled != 0 || r.minUse != 0 ||
                        r.maxUse != 0 || r.brewTemp != 0 || r.brewPeriod != 0 ||
                        r.finalGravity != 0));
  applyViewMode();
}

// In view mode the focus goes to Cancel and the base opening step is skipped. Otherwise the use-by
// controls are set to match Date Bottled before the base class opens the form.
void UpdateBrews::onOpened() {
  if (view()) {
    cancel_->setFocus(Qt::OtherFocusReason);
    return;
  }
  showBottledState();
  RecordForm::onOpened();
}

void UpdateBrews::refreshTexts() {
  const BrewRecord& r = record();
  // Unit and temperature labels follow the current settings, so sugar, primer, water and both
  // gravity temperatures change together.
  const auto units = brewmath::unitSystemFromSetting(globals().unitsPrompt);
  const auto scale = brewmath::temperatureScaleFromSetting(globals().tempPrompt);
  const QString sugar = QString::fromStdString(brewmath::sugarUnitLabel(units));
  sugarUnit_->setText(sugar);
  primerUnit_->setText(sugar);
  waterUnit_->setText(QString::fromStdString(brewmath::waterUnitLabel(units)));
  const QString letter = QString::fromStdString(brewmath::temperatureLetter(scale));
  tempOgUnit_->setText(letter);
  tempFgUnit_->setText(letter);
  brewTempHint_->setText(QString::fromStdString(brewmath::fermentationTemperatureHint(scale)));
  alcBy_->setText(QString::fromStdString(brewmath::alcoholLongLabel(basis())));

  // Each gravity is shown both as its stored whole number and as the decimal reading that brewmath
  // derives from it.
  auto gravity = [](int whole) {
    return QString::fromStdString(formatNumber(brewmath::gravityFromWhole(whole), "@N5.3B"));
  };
  ogDecimal_->setText(gravity(r.originalGravity));
  ogShownDecimal_->setText(gravity(r.originalGravity));
  fgDecimal_->setText(gravity(r.finalGravity));
  ogShown_->setText(QString::fromStdString(formatNumber(Decimal(r.originalGravity), "@N4B")));
  dateDownShown_->setText(QString::fromStdString(formatDate(r.dateDown, "@D017B")));

  // The period text is built from the same call that computeFermentationPeriod uses, with the
  // override setting and the stored period, so label and stored period agree.
  const auto period = brewmath::CalcFermentationPeriod(
      r.dateDown, r.dateBottled, globals().overrideFermentation == 1, r.brewPeriod);
  fermentation_->setText(QString::fromStdString(period.text));
  minUseText_->setText(QString::fromStdString(brewmath::CalcUseByText(r.dateBottled, r.minUse)));
  maxUseText_->setText(QString::fromStdString(brewmath::CalcUseByText(r.dateBottled, r.maxUse)));
  overall_->setText(QString::fromStdString(formatNumber(Decimal(r.overall), "@N02")));
  showMugs();
  // With these thresholds, appearance 4, aroma 5 and taste 25 or more each show the good picture.
  showScorePictures(4, 5, 25);
}

void UpdateBrews::showMugs() {
  // Only the trimmed text "1" counts as stock in hand. "0", blank or any other text shows the
  // empty mug.
  const bool full = trimmed(record().stockOnHand) == "1";
  fullMug_->setVisible(full);
  emptyMug_->setVisible(!full);
}

// Each score shows exactly one of its two pictures. For example, with (4, 5, 25), appearance 4
// shows good and aroma 4 shows poor.
void UpdateBrews::showScorePictures(int appearanceFrom, int aromaFrom, int tasteFrom) {
  const BrewRecord& r = record();
  const bool good[3] = {r.appearance >= appearanceFrom, r.aroma >= aromaFrom,
                        r.taste >= tasteFrom};
  for (int i = 0; i < 3; ++i) {
    good_[i]->setVisible(good[i]);
    poor_[i]->setVisible(!good[i]);
  }
}

// The overall score is the plain sum, rounded to a whole number and stored as int16. For example,
// 4 + 5 + 25 gives 34.
void UpdateBrews::computeOverall() {
  BrewRecord& r = record();
  r.overall = static_cast<std::int16_t>(std::lround(r.appearance + r.aroma + r.taste));
}

// Only the period number is stored here. The matching text is rebuilt from the record in
// refreshTexts on the next push.
void UpdateBrews::computeFermentationPeriod() {
  BrewRecord& r = record();
  r.brewPeriod = brewmath::CalcFermentationPeriod(r.dateDown, r.dateBottled,
                                                  globals().overrideFermentation == 1,
                                                  r.brewPeriod)
                     .period;
}

void UpdateBrews::showBottledState() {
  // Use-by dates need a Date Bottled: without one their calendars are out
  // of reach, their texts hidden, and the conditioning defaults on offer.
  const bool bottled = record().dateBottled != 0;
  // In view mode the enabled states set by applyViewMode are left alone, and only the visibility
  // follows Date Bottled.
  if (!view()) {
    calMin_->setEnabled(bottled);
    calMax_->setEnabled(bottled);
    prime2_->setEnabled(!bottled);
  }
  fermentation_->setVisible(bottled);
  minUseText_->setVisible(bottled);
  maxUseText_->setVisible(bottled);
}

// --- Field checks.

bool UpdateBrews::checkUnreadable(FieldSpin* spin, int field) {
  // A date spin is readable when it yields a date; every other kind is readable when it yields a
  // number.
  const bool readable = spin->kind() == FieldSpin::Kind::Date ? spin->date().has_value()
                                                               : spin->number().has_value();
  if (readable) return true;
  // What cannot be read goes back to the value held.
  QApplication::beep();
  // The record's value for the bound field is put back. When getField gives nothing, the spin is
  // left as it is, but the focus still returns to it.
  if (auto v = getField(record(), field)) loadSpin(spin, *v);
  go(spin);
  return false;
}

bool UpdateBrews::checkBatchNumber() {
  pull();
  const BrewRecord& r = record();
  // A zero batch number is not checked. When the key lookup finds the same recordNumber, it is
  // this brew itself being changed, so only a different record counts as a duplicate.
  if (r.batchNumber == 0) return true;
  BrewRecord other;
  if (table().fetch(brew::kKeyBrewNumber, FieldValue{std::int64_t{r.batchNumber}}, other) ==
          Status::Ok &&
      other.recordNumber != r.recordNumber) {
    message("Duplicates disallowed...",
            "The 'Batch Number' entered is already in use.||Please insert a new batch number.",
            MessageIcon::Exclamation, {}, 0, this);
    go(batchNumber_);
    return false;
  }
  return true;
}

bool UpdateBrews::checkSugar(FieldSpin* spin) {
  const auto n = spin->number();
  // The limit is 99999 thousandths, so 99.999 passes and 100 is reset to 0. Unreadable text passes
  // here and is left to the readability check.
  if (!n || !(*n > Decimal::fromUnits(99999, 3))) return true;
  message("Out of Range...", "Reached the maximum of 99.999||Reset back to zero.",
          MessageIcon::Information, {}, 0, this);
  spin->setNumber(Decimal());
  pull();
  go(spin);
  return false;
}

bool UpdateBrews::checkGravityEntry(FieldSpin* spin) {
  const auto n = spin->number();
  // Exactly 0, meaning no reading, or a value from 900 to 1200 inclusive passes. For example,
  // 1.035 typed with its point fails, and 1035 passes.
  if (n && (*n == Decimal() || (!(*n < Decimal(900)) && !(*n > Decimal(1200))))) return true;
  message("Entry or Range error...",
          "Please exclude the decimal point.|Example: Enter 1.035 as 1035||Range 900 to 1200",
          MessageIcon::Information, {}, 0, this);
  // The reading held before stays; a value the hydrometer cannot give is
  // never kept.
  const int held = spin == og_ ? record().originalGravity : record().finalGravity;
  spin->setNumber(Decimal(held));
  go(spin);
  return false;
}

bool UpdateBrews::checkOriginalBelowFinal() {
  pull();
  BrewRecord& r = record();
  bool ok = true;
  // For example, OG 1010 with FG 1020 makes OG 1020. Push runs in both cases, so the screen always
  // shows the record.
  if (r.originalGravity < r.finalGravity) {
    message("Out of Range...", "The Original Gravity can not be less than the Final.",
            MessageIcon::Information, {}, 0, this);
    r.originalGravity = r.finalGravity;
    ok = false;
  }
  push();
  if (!ok) go(og_);
  return ok;
}

bool UpdateBrews::checkFinalAboveOriginal() {
  pull();
  BrewRecord& r = record();
  bool ok = true;
  // This mirrors the original-gravity check: FG 1050 over OG 1040 is lowered to 1040.
  if (r.finalGravity > r.originalGravity) {
    message("Out of Range...", "The Final Gravity can not exceed the Original.",
            MessageIcon::Information, {}, 0, this);
    r.finalGravity = r.originalGravity;
    ok = false;
  }
  push();
  if (!ok) go(fg_);
  return ok;
}

bool UpdateBrews::dateDownAnyRules() {
  pull();
  BrewRecord& r = record();
  BrewDates d = datesOf(r);
  // An empty Date Down gets its default first, then a typed date that is too late is corrected.
  // The corrected dates are pushed before the message, and then the focus returns.
  brewmath::applyDateDownDefault(d, today());
  const auto c = brewmath::correctDateDownTooLate(d, brewmath::DateDownSource::Typed);
  setDates(r, d);
  push();
  if (!c) return true;
  calc::show(c->message, this);
  go(dateDown_);
  return false;
}

bool UpdateBrews::applyCorrections() {
  pull();
  BrewRecord& r = record();
  BrewDates d = datesOf(r);
  // DefaultDates may correct several dates. Every message is shown in order, the focus goes to the
  // field of the last correction, and the result is true only when nothing was corrected.
  const auto corrections = brewmath::DefaultDates(d);
  setDates(r, d);
  // The period is recomputed after the corrections so that it is based on the corrected dates.
  computeFermentationPeriod();
  push();
  for (const auto& c : corrections) calc::show(c.message, this);
  if (corrections.empty()) return true;
  switch (corrections.back().field) {
    case DateField::DateDown: go(dateDown_); break;
    case DateField::DateBottled: go(dateBottled_); break;
    case DateField::MinUseBy: go(minUse_); break;
    case DateField::MaxUseBy: go(maxUse_); break;
  }
  return false;
}

bool UpdateBrews::refuseWithoutDateDown() {
  pull();
  BrewRecord& r = record();
  if (r.dateDown != 0) return true;
  message("Can not proceed...",
          "A Date Down is required.||Please complete 'Fermentation' details first.",
          MessageIcon::Information, {}, 0, this);
  // Use-by dates are cleared along with the refusal, so none remain without a Date Down.
  r.minUse = 0;
  r.maxUse = 0;
  push();
  go(dateDown_);
  return false;
}

void UpdateBrews::dateBottledAnyRules() {
  pull();
  BrewRecord& r = record();
  // Without a Date Bottled, only the controls that depend on it are updated, and no dates are
  // defaulted.
  if (r.dateBottled == 0) {
    showBottledState();
    return;
  }
  BrewDates d = datesOf(r);
  const auto corrections = brewmath::DefaultDates(d);
  setDates(r, d);
  computeFermentationPeriod();
  push();
  for (const auto& c : corrections) calc::show(c.message, this);
  showBottledState();
  // Use-by defaults are taken from the dates that were just corrected, which needs the second
  // pull-free read and push. The focus goes to the last corrected use-by field, or to Date Bottled
  // for any other correction.
  d = datesOf(r);
  brewmath::applyUseByDefaults(d);
  setDates(r, d);
  push();
  if (!corrections.empty()) {
    const DateField f = corrections.back().field;
    go(f == DateField::MinUseBy ? minUse_ : f == DateField::MaxUseBy ? maxUse_ : dateBottled_);
  }
}

bool UpdateBrews::useByFocusRules() {
  pull();
  BrewRecord& r = record();
  // A use-by field cannot be entered without a Date Bottled. Both use-by dates are zeroed and the
  // focus is sent to Date Bottled.
  if (r.dateBottled != 0) return true;
  message("Please note...", "Can not have Min/Max use by dates |without a Date Bottled entered!",
          MessageIcon::Exclamation, {}, 0, this);
  r.minUse = 0;
  r.maxUse = 0;
  push();
  go(dateBottled_);
  return false;
}

bool UpdateBrews::checkScore(FieldSpin* spin) {
  const auto n = spin->number();
  if (!n) return true;  // unreadable text is handled on accept
  // A typed score beyond the scale is held at its top.
  if (*n > Decimal::fromDouble(spin->maximum())) {
    QApplication::beep();
    spin->setNumber(Decimal::fromDouble(spin->maximum()));
  }
  return true;
}

// --- Events.

void UpdateBrews::onField(QWidget* c, FieldEvent e) {
  // View mode ignores every field event. Non-text spins pass the gravity check, when they are a
  // gravity, and the readability check on accept before any control's own rules run.
  if (view()) return;
  const bool focus = e == FieldEvent::Focus;
  const bool change = e == FieldEvent::Change;
  const bool accept = e == FieldEvent::Accept;
  auto* spin = qobject_cast<FieldSpin*>(c);
  // A typed value that cannot be read is put back before any rule sees it.
  if (spin && accept && spin->kind() != FieldSpin::Kind::Text) {
    if ((spin == og_ || spin == fg_) ? !checkGravityEntry(spin) : false) return;
    int field = 0;
    for (const SpinBinding& b : spins_)
      if (b.spin == spin) field = b.field;
    if (!checkUnreadable(spin, field)) return;
  }

  // OK's checks run when OK takes the focus. The outcome is kept in okChecked_ or okStopped_ for
  // checkWindow, so one press does not run the checks twice.
  if (c == ok_) {
    if (focus) {
      okChecked_ = false;
      okStopped_ = false;
      if (okChecks())
        okChecked_ = true;
      else
        okStopped_ = true;
    }
    return;
  }
  if (c == batchNumber_) {
    if (accept) checkBatchNumber();
  } else if (c == sugarKg_ || c == primerKg_) {
    // The sugar limit is checked on every event for both spins, so a value over the limit resets
    // as soon as any event arrives.
    if (!checkSugar(spin)) return;
    if (accept && c == primerKg_) {
      pull();
      // Primer sugar also goes through the record's own field check. A rejected value sends the
      // focus back to it.
      if (!checkField(record(), brew::kPrimerSugarKg, true).accepted) go(primerKg_);
    }
    if (accept || change) pull();
  } else if (c == dateDown_) {
    // The Date Down rules run on every event, but the cross-date corrections run only when the
    // date is accepted.
    if (!dateDownAnyRules()) return;
    if (accept) applyCorrections();
  } else if (c == calDown_) {
    if (accept) pickDate(dateDown_, "Select a Date");
  } else if (c == og_) {
    checkOriginalBelowFinal();
  } else if (c == fg_) {
    if (!checkFinalAboveOriginal()) return;
    // The message returns 1 for its first button, "&Yes", so only Yes moves the focus to Original
    // Gravity.
    if (focus && record().originalGravity == 0 &&
        message("Can not proceed", "Must have Original Gravity entered.||Enter Original Gravity now?",
                MessageIcon::Question, "&Yes|&No", 0, this) == 1)
      go(og_);
  } else if (c == haveStock_ || c == noStock_) {
    pull();
    showMugs();
  } else if (c == brewTemp_) {
    if (change || accept) {
      pull();
      // Only in Celsius is the value capped. For example, 105 becomes 100 with a beep; Fahrenheit
      // values are not capped.
      if (celsius() && record().brewTemp >= 100) {
        QApplication::beep();
        record().brewTemp = 100;
        push();
      }
    }
  } else if (c == dateBottled_) {
    // Entering Date Bottled needs a Date Down. Its default is pushed only when
    // applyDateBottledDefault reports a change, and the cross-date rules then run on every event.
    if (focus) {
      if (!refuseWithoutDateDown()) return;
      BrewDates d = datesOf(record());
      if (brewmath::applyDateBottledDefault(d)) {
        setDates(record(), d);
        push();
      }
    }
    dateBottledAnyRules();
  } else if (c == calBottled_) {
    if (focus) {
      pull();
      BrewDates d = datesOf(record());
      if (brewmath::applyDateBottledDefault(d)) {
        setDates(record(), d);
        push();
      }
    } else if (accept) {
      pickDate(dateBottled_, "Select a Date");
    }
  } else if (c == minUse_ || c == maxUse_) {
    // Focus is refused without a Date Bottled. With one, the corrections run on every later event.
    if (focus && !useByFocusRules()) return;
    pull();
    if (record().dateBottled != 0) applyCorrections();
  } else if (c == calMin_ || c == calMax_) {
    if (accept) pickDate(c == calMin_ ? minUse_ : maxUse_, "Select a Date");
  } else if (c == scores_[0] || c == scores_[1] || c == scores_[2]) {
    // A changed score is held to its maximum, the overall is recomputed, and the pictures are
    // redrawn on every event, including focus.
    if (change || accept) {
      checkScore(spin);
      pull();
      computeOverall();
      push();
    }
    showScorePictures(4, 5, 25);
  } else if (c == prime1_) {
    if (accept) primeFermentationFields();
  } else if (c == prime2_) {
    // On focus the button only gives the Date Down reminder. Accept primes whatever that reminder
    // said.
    if (focus) {
      refuseWithoutDateDown();
    } else if (accept) {
      primeConditioningFields();
    }
  } else if (c == calcAlc_) {
    // Focus runs the prechecks early as a warning, and accept runs them again before calculating.
    // The saved gravities are then updated, so OK does not ask about changes already covered.
    if (focus) {
      alcoholPrechecks();
    } else if (accept && alcoholPrechecks()) {
      calculateStoredAlcohol();
      savedOg_ = record().originalGravity;
      savedFg_ = record().finalGravity;
    }
  } else if (c == sugarAlc_) {
    // makeOnce can give nullptr, and then no window opens.
    if (accept)
      if (auto* w = Win_SugarAlc::makeOnce()) openWindow(w, this);
  } else if (c == alcCalculator_) {
    if (accept)
      if (auto* w = Win_AlcCalculator::makeOnce()) openWindow(w, this);
  } else if (c == clearDates_) {
    if (accept) clearDates();
  } else if (c == resetScores_) {
    if (accept) resetScores();
  } else if (c == costButton_) {
    // On focus the batch details are put into the globals that the cost window reads, and accept
    // opens that window.
    if (focus)
      fillCostDetails();
    else if (accept)
      calculateCost();
  } else if (c == calculator_) {
    if (accept) StartSumpad();
  } else if (c == viewCalendar_) {
    if (accept) CalendarDialog::pick(this, "View only", 0, nullptr);
  } else if (c == kit_ || spin) {
    if (accept || change) pull();
  }
}

// Leaving a tab recomputes the overall score, which keeps the Notes and Tasting tabs in step with
// scores entered elsewhere.
void UpdateBrews::onTabChanged() {
  if (view()) return;
  pull();
  computeOverall();
  push();
  showScorePictures(5, 5, 25);
}

// --- Buttons.

void UpdateBrews::primeFermentationFields() {
  pull();
  BrewRecord& r = record();
  const bool m = metric();
  // Only empty fields are filled. Metric gives 1 kg of sugar and 23 litres of water; otherwise
  // fromUnits gives 2.20 and 5.11.
  if (r.brewSugarKg == Decimal()) r.brewSugarKg = m ? Decimal(1) : Decimal::fromUnits(220, 2);
  if (r.waterVolumeLtr == Decimal())
    r.waterVolumeLtr = m ? Decimal(23) : Decimal::fromUnits(511, 2);
  if (r.dateDown == 0) r.dateDown = today();
  if (r.originalGravity == 0) r.originalGravity = 1035;
  if (trimmed(r.spareField1).empty()) r.spareField1 = celsius() ? "21" : "70";
  push();
  go(kit_);
  // The button is disabled after priming, so a second press cannot overwrite the values the user
  // has just edited.
  prime1_->setEnabled(false);
}

void UpdateBrews::primeConditioningFields() {
  pull();
  BrewRecord& r = record();
  const bool m = metric();
  const int temperature = celsius() ? 21 : 70;
  // Primer sugar is 0.18 in metric and 0.40 otherwise. Brew temperature uses the same 21 or 70 as
  // the fermentation defaults.
  if (r.primerSugarKg == Decimal())
    r.primerSugarKg = m ? Decimal::fromUnits(18, 2) : Decimal::fromUnits(40, 2);
  if (r.brewTemp == 0) r.brewTemp = static_cast<std::int16_t>(temperature);
  BrewDates d = datesOf(r);
  brewmath::applyDateBottledDefault(d);
  setDates(r, d);
  brewmath::applySecondaryPeriodDefault(r.brewPeriod2);
  // FG is primed to 1005 only when OG is positive, because FG may not exceed OG. With a zero OG, a
  // message explains why FG is left empty, and the primed values are pushed first so they are on
  // screen behind the message.
  if (r.finalGravity == 0) {
    if (r.originalGravity > 0) {
      r.finalGravity = 1005;
    } else {
      push();
      message("Zero Original Gravity",
              "As the final gravity can not be greater than |the original this field will not "
              "be primed.",
              MessageIcon::Information, {}, 0, this);
    }
  }
  if (trimmed(r.spareField2).empty()) r.spareField2 = std::to_string(temperature);
  push();
  go(dateBottled_);
  prime2_->setEnabled(false);
}

bool UpdateBrews::alcoholPrechecks() {
  pull();
  BrewRecord& r = record();
  const auto failed = brewmath::checkBeforeStoredAlcohol(r.originalGravity, r.finalGravity);
  // On failure the stored alcohol is zeroed, so no figure stays that is based on gravities that
  // failed the check, and the focus goes to the gravity named by the check.
  if (!failed) return true;
  calc::show(failed->message, this);
  r.estimatedAlc = Decimal();
  push();
  go(failed->focus == brewmath::GravityField::Original ? static_cast<QWidget*>(og_) : fg_);
  return false;
}

void UpdateBrews::calculateStoredAlcohol() {
  BrewRecord& r = record();
  // When there is no question, or the calculation gives no value, nothing changes. The user's
  // button is mapped to an allowance answer before calculating.
  const auto question = brewmath::StoredAlcoholQuestion(r.originalGravity, r.finalGravity, basis());
  if (!question) return;
  const int answer = calc::show(*question, this);
  const auto value = brewmath::CalcStoredAlcohol(r.originalGravity, r.finalGravity, basis(),
                                                 brewmath::allowanceAnswerFromButton(answer));
  if (!value) return;
  // The update note compares the old and new values, so it is built before the old value is
  // overwritten, and it is shown after the push.
  const auto note = brewmath::AlcoholUpdateMessage(r.estimatedAlc, *value);
  r.estimatedAlc = *value;
  push();
  if (note) calc::show(*note, this);
}

void UpdateBrews::clearDates() {
  pull();
  BrewRecord& r = record();
  // Date Down is never cleared here. When the other three dates are already zero, only a hint is
  // shown.
  if (r.dateBottled == 0 && r.minUse == 0 && r.maxUse == 0) {
    message("No Dates to zero...", "Use this option to clear existing dates for resetting.",
            MessageIcon::Exclamation, {}, 0, this);
    return;
  }
  r.dateBottled = 0;
  r.minUse = 0;
  r.maxUse = 0;
  push();
  showBottledState();
  message("Done...",
          "Date Bottled and Min/Max dates have been cleared.||If required revise the Date Down "
          "then click in the Date Bottled field to auto reset.",
          MessageIcon::Information, {}, 0, this);
}

void UpdateBrews::resetScores() {
  pull();
  BrewRecord& r = record();
  // A sum of zero or less counts as nothing to reset. The confirmation proceeds only on button 1,
  // "&Zero".
  if (r.appearance + r.aroma + r.taste <= 0) {
    message("Reset not required...", "All scores are already zero.", MessageIcon::Question, {}, 0,
            this);
    return;
  }
  if (message("Please confirm...", "This will reset all the tasting scores to Zero",
              MessageIcon::Question, "&Zero|&Cancel", 0, this) != 1)
    return;
  r.appearance = r.aroma = r.taste = 0;
  r.overall = 0;
  push();
  showScorePictures(4, 5, 25);
}

void UpdateBrews::fillCostDetails() {
  pull();
  const BrewRecord& r = record();
  // The cost window reads these globals, so they have to be set before it opens.
  globals().getBatchNumber = r.batchNumber;
  globals().getKitName = r.brewKit;
  globals().getBatchName = r.brewBatchName;
}

void UpdateBrews::calculateCost() {
  Win_CalculateCost* w = Win_CalculateCost::makeOnce();
  if (!w) return;
  // The callback can run after the form has closed. The QPointer becomes null then, and a form
  // that is closing is also skipped.
  QPointer<UpdateBrews> self(this);
  openWindow(w, this, [self](int) {
    if (!self || self->isClosing()) return;
    self->pull();
    BrewRecord& r = self->record();
    // An existing positive cost is replaced only with confirmation, and a zero cost takes the
    // total directly. A negative cost is left as it is.
    if (r.brewCost > Decimal()) {
      if (message("Cost changed...", "Replace the existing cost?", MessageIcon::Question,
                  "&Yes|&No", 0, self) == 1)
        r.brewCost = globals().totalCost;
    } else if (r.brewCost == Decimal()) {
      r.brewCost = globals().totalCost;
    }
    self->push();
    self->go(self->cost_);
  });
}

void UpdateBrews::pickDate(FieldSpin* spin, const char* caption) {
  pull();
  // The calendar starts on the spin's date, or on 0 when the spin has no readable date. The
  // callback acts only when a date was chosen and the form is still open.
  const auto initial = spin->date();
  QPointer<UpdateBrews> self(this);
  CalendarDialog::pick(this, caption, initial ? *initial : 0,
                       [self, spin](std::optional<DayNumber> chosen) {
                         if (self && !self->isClosing() && chosen) self->afterCalendar(spin, *chosen);
                       });
}

void UpdateBrews::afterCalendar(FieldSpin* spin, DayNumber chosen) {
  spin->setDate(chosen);
  pull();
  BrewRecord& r = record();
  // A calendar Date Down gets only the too-late correction, with Calendar as its source, and
  // returns without the cross-date corrections.
  if (spin == dateDown_) {
    BrewDates d = datesOf(r);
    const auto c = brewmath::correctDateDownTooLate(d, brewmath::DateDownSource::Calendar);
    setDates(r, d);
    computeFermentationPeriod();
    push();
    if (c) calc::show(c->message, this);
    return;
  }
  // A calendar Date Bottled fills the use-by defaults first and then falls through to the
  // corrections. Use-by dates go straight to the corrections.
  if (spin == dateBottled_) {
    BrewDates d = datesOf(r);
    brewmath::applyUseByDefaults(d);
    setDates(r, d);
    push();
    showBottledState();
  }
  applyCorrections();
}

// --- OK.

bool UpdateBrews::askGravityUpdate(const std::string& text) {
  return message("Auto Update?", text, MessageIcon::Question, "&Yes|&No", 0, this) == 1;
}

// The checks run in this order: kit, Date Down, Date Down moved after bottling, gravity changes, a
// notice about a future bottling date, and then corrections. Each failure sends the focus to the
// field concerned.
bool UpdateBrews::okChecks() {
  pull();
  BrewRecord& r = record();
  if (trimmed(r.brewKit).empty()) {
    message("Required field empty...",
            "The brew must have a description!||Please enter a Kit or Recipe description |or "
            "select 'Cancel' to abort.",
            MessageIcon::Exclamation, {}, 0, this);
    go(kit_);
    return false;
  }
  if (r.dateDown == 0) {
    message("Required field empty...", "Must have a Date Down!||Please enter or to abort select "
                                       "'Cancel'.",
            MessageIcon::Exclamation, {}, 0, this);
    go(dateDown_);
    return false;
  }
  // The new period is shown once and OK stops. Because savedDateDown_ takes the new date, the next
  // press passes this step.
  if (r.dateBottled != 0 && r.dateDown != savedDateDown_) {
    computeFermentationPeriod();
    push();
    const auto period = brewmath::CalcFermentationPeriod(
        r.dateDown, r.dateBottled, globals().overrideFermentation == 1, r.brewPeriod);
    calc::show(brewmath::fermentationUpdateMessage(period), this);
    savedDateDown_ = r.dateDown;
    go(dateBottled_);
    return false;
  }
  const auto whole = [](int g) { return std::to_string(g); };
  // A change counts only when the saved gravity is positive. For example, saved OG 1040 and
  // current 1045 with FG unchanged asks one question.
  const bool ogChanged = savedOg_ > 0 && r.originalGravity != savedOg_;
  const bool fgChanged = savedFg_ > 0 && r.finalGravity != savedFg_;
  // When both gravities changed, OK stops whichever answer is given. After Yes the saved values
  // match, so the next press passes. After No they stay, so the next press asks again.
  if (ogChanged && fgChanged) {
    if (askGravityUpdate("Original Gravity changed from " + whole(savedOg_) + " to " +
                         whole(r.originalGravity) + "|Final Gravity changed from " +
                         whole(savedFg_) + " to " + whole(r.finalGravity) +
                         "|| The Alcohol % will need revising||     Update the Alcohol % now?")) {
      calculateStoredAlcohol();
      savedOg_ = r.originalGravity;
      savedFg_ = r.finalGravity;
      go(calcAlc_);
    }
    return false;
  }
  // For a single changed gravity, OK continues after either answer. A No keeps the saved value, so
  // a later OK asks again.
  if (ogChanged &&
      askGravityUpdate("Original Gravity changed from " + whole(savedOg_) + " to " +
                       whole(r.originalGravity) +
                       "|| The Alcohol % will need revising.||     Update the Alcohol % now?")) {
    calculateStoredAlcohol();
    savedOg_ = r.originalGravity;
  }
  if (fgChanged &&
      askGravityUpdate("Final Gravity changed from " + whole(savedFg_) + " to " +
                       whole(r.finalGravity) +
                       "|| The Alcohol % will need revising.||     Update the Alcohol % now?")) {
    calculateStoredAlcohol();
    savedFg_ = r.finalGravity;
  }
  // This is only a notice; it does not stop OK.
  if (r.dateBottled > today())
    message("Please note...",
            "The 'Date Bottled' is greater than today? (or system date)||Not a problem but the "
            "brews AGE can not be displayed|until the bottled date is reached.",
            MessageIcon::Information, {}, 0, this);
  return applyCorrections();
}

bool UpdateBrews::checkWindow() {
  // The focus-time result is used only when OK itself has the focus. If it stopped, the flag is
  // consumed and the press is refused without running the checks again.
  const bool onOk = focusWidget() == ok_;
  if (onOk && okStopped_) {
    // The checks stopped this press already when OK took the focus.
    okStopped_ = false;
    return false;
  }
  // Any other way of accepting runs the checks now. okChecked_ is reset so the next visit to OK
  // starts fresh.
  if (!(onOk && okChecked_) && !okChecks()) return false;
  okChecked_ = false;
  if (!checkNoteSizes()) return false;
  // A final pull and overall recomputation make sure the record that is written matches the
  // screen.
  pull();
  computeOverall();
  return true;
}

void UpdateBrews::onClosing() {
  // The cost total is cleared on closing, so a later form does not take an old total from the cost
  // window.
  globals().totalCost = Decimal();
}

// --- History key.

void UpdateBrews::onHistoryKey(QWidget* field) {
  const auto* h = history(procedure());
  if (!h || view()) return;
  // History values are numbered from 1. A field number outside the stored range gives nothing, and
  // the key does nothing for that field.
  auto value = [h](int number) -> const FieldValue* {
    const auto i = static_cast<std::size_t>(number - 1);
    return i < h->size() ? &(*h)[i] : nullptr;
  };
  for (const SpinBinding& b : spins_)
    if (b.spin == field) {
      if (const FieldValue* v = value(b.field)) loadSpin(b.spin, *v);
      return;
    }
  if (field == kit_) {
    if (const FieldValue* v = value(brew::kBrewKit))
      kit_->setValue(QString::fromStdString(fieldValueText(*v)));
    return;
  }
  if (field == haveStock_ || field == noStock_) {
    // History text "1" checks Have and "0" checks No. Then the record and mugs follow the radio
    // buttons.
    if (const FieldValue* v = value(brew::kStockOnHand)) {
      const std::string s = trimmed(fieldValueText(*v));
      haveStock_->setChecked(s == "1");
      noStock_->setChecked(s == "0");
      pull();
      showMugs();
    }
    return;
  }
  // Fields not handled here fall back to the base class's history behaviour.
  RecordForm::onHistoryKey(field);
}

}  // namespace vm
