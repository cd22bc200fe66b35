// BrowseShoppingList: the priced shopping list (SHOPPING) in item-number
// order, with the total of every item's amount.  Items are added, changed
// and deleted through UpdateShoppingList; "Delete All" removes the whole
// file and closes the browser, so the next list starts empty and numbered
// from 1.  The width is fixed, the height may change (the total stays at
// the lower right).  Column widths the user drags are kept in .\Browse.ini.
#pragma once

#include <optional>

#include "base/Decimal.h"
#include "platform/browse/BrowseWindow.h"
#include "store/Tables.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vm {

class BrowseShoppingList : public BrowseWindow {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "BrowseShoppingList";
  // The designed column layout, as kept under "SRCFOriginal?Browse:1".
  static constexpr const char* kListFormat =
      "19C(2)|M~Item~C(0)@s6@89L(2)|M~Description~L(1)@S45@49L(2)|M~Size~L(1)@S25@"
      "40D(12)|M~Qty~L(1)@N10.2@40D(12)|M~Price~L(1)@N10.2@40D(12)|M~Amount~L(1)@N10.2@";

  // Opens the browser as an MDI child of the frame, or brings the open one
  // to the front; returns the new window, nullptr when one was open.
  static BrowseShoppingList* start();

  // The sum of every record's amount, rounded half away from zero to 2
  // places; nothing when reading the table fails.
  static std::optional<Decimal> sumAmounts(ShoppingTable& table);

  explicit BrowseShoppingList(QWidget* parent = nullptr);

  QPushButton* insertButton() const { return insert_; }
  QPushButton* changeButton() const { return change_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* deleteAllButton() const { return deleteAll_; }
  QPushButton* closeButton() const { return close_; }
  QLabel* totalText() const { return total_; }
  const Decimal& total() const { return totalValue_; }
  TablePageSource<ShoppingRecord>* items() const { return items_; }

 protected:
  UpdateForm* makeForm(Request request) override;
  void onOpened() override;
  void onRequestDone(Request request, int answer) override;
  void onField(QWidget* control, FieldEvent event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void layoutControls();
  // The total and Delete All, from what the table holds now.
  void recount();
  void deleteAll();
  void printList();

  ShoppingTable table_;
  bool opened_ = false;
  TablePageSource<ShoppingRecord>* items_ = nullptr;
  Decimal totalValue_;
  QPushButton* insert_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* print_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* totalPrompt_ = nullptr;
  QLabel* total_ = nullptr;
  QPushButton* deleteAll_ = nullptr;
  QPushButton* close_ = nullptr;
  QToolButton* help_ = nullptr;
  QPixmap background_;
};

}  // namespace vm
