// UpdateShoppingList: the form of one shopping-list item, called by
// BrowseShoppingList with a request.  The amount is quantity times price,
// worked out exactly and rounded half away from zero to cents, shown as the
// user types and stored with the item.  A quantity of 0 is put back to 1
// once it is confirmed; the description is required; an amount beyond what
// the file can hold (99999.99) is refused rather than stored wrong.
#pragma once

#include <QDoubleSpinBox>

#include "base/Decimal.h"
#include "platform/browse/UpdateForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vm {

// The quantity box: 0 to 999.99 in steps of 1, blank when zero, a point for
// decimals whatever the desktop's locale.  The arrows never leave it at 0
// or below: 1 is the least they give.
class QuantitySpin : public QDoubleSpinBox {
  Q_OBJECT
 public:
  explicit QuantitySpin(QWidget* parent = nullptr);

  Decimal decimal() const;
  void setDecimal(const Decimal& value);

  void stepBy(int steps) override;
  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;
};

class UpdateShoppingList : public RecordForm<ShoppingRecord> {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "UpdateShoppingList";

  // Quantity times price as the form shows and stores it: 0 unless both are
  // above 0, otherwise the product rounded half away from zero to 2 places.
  static Decimal amountOf(const Decimal& quantity, const Decimal& price);
  // The largest amount SHO:AMOUNT holds.
  static Decimal largestAmount();

  UpdateShoppingList(Request request, const ShoppingRecord& selected, QWidget* parent = nullptr);

  QLineEdit* description() const { return description_; }
  QLineEdit* sizeText() const { return size_; }
  QuantitySpin* quantity() const { return quantity_; }
  QLineEdit* price() const { return price_; }
  QLabel* amountText() const { return amountText_; }
  QLabel* recordNumberText() const { return recordNumber_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  const Decimal& amount() const { return amount_; }

 protected:
  void setDefaults() override;
  void onOpened() override;
  void loadControls() override;
  void saveControls() override;
  bool checkWindow() override;
  void onField(QWidget* control, FieldEvent event) override;
  void onHistoryKey(QWidget* field) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutControls();
  // Recomputes the amount from the quantity and price as the controls
  // hold them and shows it.
  void updateAmount();
  Decimal typedPrice() const;
  bool descriptionMissing();

  Decimal amount_;
  QTabWidget* tabs_ = nullptr;
  QLabel* descriptionPrompt_ = nullptr;
  QLineEdit* description_ = nullptr;
  QLabel* sizePrompt_ = nullptr;
  QLineEdit* size_ = nullptr;
  QLabel* quantityPrompt_ = nullptr;
  QuantitySpin* quantity_ = nullptr;
  QLabel* pricePrompt_ = nullptr;
  QLineEdit* price_ = nullptr;
  QLabel* amountPrompt_ = nullptr;
  QLabel* amountText_ = nullptr;
  QLabel* recordNumberPrompt_ = nullptr;
  QLabel* recordNumber_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QToolButton* help_ = nullptr;
};

}  // namespace vm
