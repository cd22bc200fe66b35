/*
 * Implements the shopping item form and the spin box for its quantity. QuantitySpin shows two
 * places in the C locale, blank for zero, and steps by whole units without going to zero or below.
 * UpdateShoppingList binds description, size, quantity, price and item number to the record.
 * updateAmount recomputes the shown amount from the quantity and the typed price on every quantity
 * or price event, on each load and on each history key. checkWindow refuses a blank description or
 * an amount above 99999.99, and only then stores the amount in the record. loadControls and
 * saveControls also move the quantity directly as a Decimal, after the base class's pass.
 */
#include "lists/UpdateShoppingList.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

#include "base/Picture.h"
#include "lists/HostLimits.h"
#include "lists/ListWindows.h"
#include "platform/EntryPicture.h"
#include "platform/MessageBox.h"
#include "platform/browse/FieldText.h"
#include "store/Fields.h"

namespace vm {

namespace {
constexpr int kDesignWidth = 250;
constexpr int kDesignHeight = 128;
// Shared by the quantity spin box, the price binding and the typed-price parse, so all three read
// and show numbers alike.
constexpr const char* kNumberPicture = "@N10.2B";
}  // namespace

// --- QuantitySpin

QuantitySpin::QuantitySpin(QWidget* parent) : QDoubleSpinBox(parent) {
  // With the C locale and no group separator, the box reads '.' as the decimal point and takes no
  // thousands separators, whatever the system locale.
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::OmitGroupSeparator);
  setLocale(c);
  setDecimals(2);
  setRange(0, 999.99);  // SHO:QTY is DECIMAL(5,2)
  setSingleStep(1);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValue(0);
}

Decimal QuantitySpin::decimal() const {
  // The double comes back as a two-place Decimal; for example, 2.5 becomes 2.50.
  return Decimal::fromDouble(value(), 2);
}

void QuantitySpin::setDecimal(const Decimal& value) {
  setValue(value.toDouble());
}

void QuantitySpin::stepBy(int steps) {
  // At 1, a step down gives 0, which becomes 1 again; at 0, a step up gives 1; at 999.99, a step
  // up is held at 999.99.
  double next = std::clamp(value() + steps * singleStep(), minimum(), maximum());
  if (next <= 0) next = 1;
  setValue(next);
  // The whole text is selected so the next key typed replaces it.
  selectAll();
}

QString QuantitySpin::textFromValue(double value) const {
  // "@N10.2B": blank when zero.
  const std::string text = formatNumber(value, kNumberPicture);
  return QString::fromStdString(text);
}

double QuantitySpin::valueFromText(const QString& text) const {
  // Blank text reads as zero, matching the blank that textFromValue shows for zero.
  if (text.trimmed().isEmpty()) return 0;
  return QDoubleSpinBox::valueFromText(text);
}

QValidator::State QuantitySpin::validate(QString& input, int& pos) const {
  // Blank input is accepted, so the field can be emptied while typing; it then reads as 0.
  if (input.trimmed().isEmpty()) return QValidator::Acceptable;
  return QDoubleSpinBox::validate(input, pos);
}

// --- UpdateShoppingList

Decimal UpdateShoppingList::amountOf(const Decimal& quantity, const Decimal& price) {
  // A zero or negative quantity or price gives 0; for example, quantity 2 at price -1.00 gives 0,
  // not -2.00.
  if (quantity <= Decimal(0) || price <= Decimal(0)) return Decimal(0);
  // For example, 1.50 times 2.35 is 3.525, which is kept to two places.
  return (quantity * price).stored(2);
}

Decimal UpdateShoppingList::largestAmount() {
  // This is 9999999 units of 0.01, that is 99999.99, the largest amount checkWindow lets through.
  return Decimal::fromUnits(9999999, 2);
}

UpdateShoppingList::UpdateShoppingList(Request request, const ShoppingRecord& selected,
                                       QWidget* parent)
    : RecordForm(kProcedure, request, selected, parent) {
  setUpListWindow(this, "Update Shopping List", "Update Shopping List", "UpdateSHOPPING",
                  kDesignWidth, kDesignHeight);
  setTitles("Add an Item", "Update Shopping List");

  QWidget* page = addSinglePageTabs(this, tabs_, "TAB:1");

  auto prompt = [page](const char* name, const char* text) {
    auto* l = new QLabel(text, page);
    l->setObjectName(name);
    return l;
  };
  descriptionPrompt_ = prompt("SHO:ITEM:PROMPT", "&Description:");
  description_ = new QLineEdit(page);
  description_->setObjectName("SHO:ITEM");
  descriptionPrompt_->setBuddy(description_);
  sizePrompt_ = prompt("SHO:SIZE:PROMPT", "&Size:");
  size_ = new QLineEdit(page);
  size_->setObjectName("SHO:SIZE");
  sizePrompt_->setBuddy(size_);
  quantityPrompt_ = prompt("PROMPT5", "&Quantity:");
  quantity_ = new QuantitySpin(page);
  quantity_->setObjectName("SHO:QTY:2");
  quantityPrompt_->setBuddy(quantity_);
  pricePrompt_ = prompt("SHO:PRICE:PROMPT", "&Price:");
  price_ = new QLineEdit(page);
  price_->setObjectName("SHO:PRICE");
  price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pricePrompt_->setBuddy(price_);
  amountPrompt_ = prompt("STRING3", "Total:");
  amountText_ = shownNumber(page, "LOC:AMOUNT");
  recordNumberPrompt_ = prompt("SHO:RECORDNUMBER:PROMPT", "Item No.");
  recordNumber_ = shownNumber(page, "SHO:RECORDNUMBER");

  addOkCancel(this, ok_, cancel_);
  help_ = addHelpButton(0, 0);

  chainTabOrder({description_, size_, quantity_, price_, ok_, cancel_, help_});

  bind(description_, shopping::kItem, "@S45");
  bind(size_, shopping::kSize, "@S25");
  bind(quantity_, shopping::kQty, kNumberPicture);
  bind(price_, shopping::kPrice, kNumberPicture);
  // SHO:PRICE holds up to 99999.99: shown ten wide, but no more whole
  // digits than the file holds can be typed.
  setEntryPicture(price_, "@N8.2B");
  bind(recordNumber_, shopping::kRecordNumber, "@N4B");
  setButtons(ok_, cancel_);

  resize(units().toPixels(QSize(kDesignWidth, kDesignHeight)));
  layoutControls();
}

void UpdateShoppingList::onOpened() {
  RecordForm::onOpened();
  // This runs after the base class's onOpened, once the form's MDI frame exists.
  keepHostWithinLimits(this);
}

void UpdateShoppingList::setDefaults() {
  // A new item starts at quantity 1 and price 0, so its amount starts at 0.
  record().qty = Decimal(1);
  record().price = Decimal(0);
  record().amount = Decimal(0);
}

void UpdateShoppingList::loadControls() {
  RecordForm::loadControls();
  // The spin box is set from the record's Decimal after the base load, and the shown amount is
  // recomputed from it and the loaded price.
  quantity_->setDecimal(record().qty);
  updateAmount();
}

void UpdateShoppingList::saveControls() {
  RecordForm::saveControls();
  // The quantity is read back after the base save, so the record holds the two-place Decimal from
  // decimal().
  record().qty = quantity_->decimal();
}

Decimal UpdateShoppingList::typedPrice() const {
  // The price comes from the entry's text, not the record, so the amount follows what is typed
  // before any save. Text that does not parse to a Decimal counts as 0.
  const FieldDef* f = fieldByNumber(ShoppingRecord::definition().fields, shopping::kPrice);
  if (auto v = parseField(price_->text().toStdString(), kNumberPicture, *f))
    if (auto* d = std::get_if<Decimal>(&*v)) return *d;
  return Decimal(0);
}

void UpdateShoppingList::updateAmount() {
  amount_ = amountOf(quantity_->decimal(), typedPrice());
  amountText_->setText(QString::fromStdString(formatNumber(amount_, "@N10.2")));
}

bool UpdateShoppingList::descriptionMissing() {
  if (!description_->text().trimmed().isEmpty()) return false;
  message("Field can not be empty...",
          "A 'Description' is required.||Insert a description or select 'Cancel' to abort.",
          MessageIcon::Exclamation, {}, 0, this);
  select(description_);
  return true;
}

bool UpdateShoppingList::checkWindow() {
  // OK's focus check has asked already when OK was pressed; saving from the
  // "Save Record" question comes here without it.
  if (descriptionMissing()) return false;
  // The amount is recomputed from the controls as they stand, so the check and the stored amount
  // use the same value.
  updateAmount();
  // Quantity 999.99 at price 999.99 gives 999980.00, above 99999.99, so the form stays open with
  // the focus on the quantity.
  if (amount_ > largestAmount()) {
    message("Amount too large",
            "The amount (quantity times price) can not be more than 99999.99.||Lower the quantity "
            "or the price.",
            MessageIcon::Exclamation, {}, 0, this);
    select(quantity_);
    return false;
  }
  // This is written only after both checks pass, so a refused save leaves the record's amount as
  // it was.
  record().amount = amount_;
  return true;
}

void UpdateShoppingList::onField(QWidget* control, FieldEvent event) {
  if (control == quantity_) {
    // Every quantity event, typing included, refreshes the amount.
    updateAmount();
    // Put back once the quantity is confirmed, never while it is typed (a
    // quantity of 0.5 starts with 0); the amount follows at once, so what
    // is shown is always what is stored.
    if (event == FieldEvent::Accept && quantity_->decimal() <= Decimal(0)) {
      quantity_->setDecimal(Decimal(1));
      updateAmount();
    }
  } else if (control == price_) {
    updateAmount();
  } else if (control == ok_ && event == FieldEvent::Focus) {
    // OK taking the focus checks the description early; checkWindow checks it again on save.
    descriptionMissing();
  }
}

void UpdateShoppingList::onHistoryKey(QWidget* field) {
  if (field == quantity_) {
    // History values are numbered from 1, so the quantity sits at index kQty - 1. A missing or
    // short history, or a value there that is not a Decimal, leaves the quantity as it is.
    if (const auto* h = history(procedure()); h && h->size() >= shopping::kQty)
      if (auto* d = std::get_if<Decimal>(&(*h)[shopping::kQty - 1])) quantity_->setDecimal(*d);
  } else {
    // Every other field takes the base class's history handling.
    RecordForm::onHistoryKey(field);
  }
  // The amount is recomputed after any history key, since the price may have come from history
  // too.
  updateAmount();
}

void UpdateShoppingList::layoutControls() {
  const DialogUnits u = units();
  const int w = std::max(kDesignWidth, u.toUnitsX(width()));
  const int h = std::max(kDesignHeight, u.toUnitsY(height()));
  place(tabs_, 4, 4, w - 8, h - 26);
  // Inside the tab page.
  const int x = 52;
  place(descriptionPrompt_, 6, 8, 44, 10);
  // At the design width of 250, the description runs from x 52 to 232, 180 units wide.
  place(description_, x, 7, w - x - 18, 12);
  place(sizePrompt_, 6, 24, 44, 10);
  place(size_, x, 23, 110, 12);
  place(quantityPrompt_, 6, 40, 44, 10);
  place(quantity_, x, 39, 56, 12);
  place(pricePrompt_, 6, 56, 44, 10);
  place(price_, x, 55, 56, 12);
  place(amountPrompt_, 6, 72, 44, 10);
  place(amountText_, x, 71, 56, 12);
  // The item number keeps to the right edge, 86 units in, level with the quantity row.
  place(recordNumberPrompt_, w - 86, 40, 36, 10);
  place(recordNumber_, w - 50, 39, 30, 12);
  const int y = h - 18;
  place(ok_, w - 118, y, 45, 14);
  place(cancel_, w - 70, y, 45, 14);
  place(help_, w - 18, y, 14, 14);
}

void UpdateShoppingList::resizeEvent(QResizeEvent* event) {
  RecordForm::resizeEvent(event);
  layoutControls();
}

}  // namespace vm
