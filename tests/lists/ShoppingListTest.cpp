/*
 * Tests the shopping-list browser and its update form through the widgets, as a user would drive
 * them. The fixture opens each browser inside its own MDI area. addItems writes records straight
 * into the table and stored() reads them back in record-number order, so a test can compare what
 * the form saved with what it showed. The fixture's script gives the answer to the next message
 * box and keeps every box shown, so questions are answered without a person. TearDown closes every
 * window before it clears the area and runs the base fixture's teardown.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include "lists/BrowseShoppingList.h"
#include "lists/UpdateShoppingList.h"
#include "store/Globals.h"
#include "store/IniFile.h"
#include "store/ProgramSettings.h"
#include "tests/platform/browse/BrowseFixture.h"

namespace vm::test {
namespace {

// Dereferences the parse result without a check, so it must only be given valid literals.
Decimal dec(const char* text) {
  return *Decimal::parse(text);
}

// Worked cases: 2.5 × 1.99 = 4.975 and 0.33 × 0.5 = 0.165 both round up at the half cent. 999.99 ×
// 99999.99 = 99998990.0001 gives 99998990.00, which is above largestAmount, so amountOf does not
// cap its result. The refusal of an amount that is too large happens only in the form.
TEST(ShoppingAmount, QuantityTimesPriceRoundedHalfAwayFromZeroToCents) {
  struct Case {
    const char *qty, *price, *amount;
  };
  const Case cases[] = {
      {"2.5", "1.99", "4.98"},         // 4.975 rounds up
      {"3", "0", "0"},                 // no price yet
      {"0", "12.50", "0"},             // no quantity
      {"0.33", "0.5", "0.17"},         // 0.165
      {"0.01", "0.01", "0"},           // 0.0001
      {"1", "99999.99", "99999.99"},   // the largest amount stored
      {"999.99", "99999.99", "99998990.00"},
      {"1.1", "1.1", "1.21"},          // no binary fraction creeps in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.qty) + " x " + c.price);
    EXPECT_EQ(UpdateShoppingList::amountOf(dec(c.qty), dec(c.price)), dec(c.amount));
  }
  EXPECT_EQ(UpdateShoppingList::largestAmount(), dec("99999.99"));
}

// Each test gets a visible area of its own, so the browsers and forms it opens are real subwindows
// that can take focus.
class ShoppingListTest : public BrowseFixture {
 protected:
  void SetUp() override {
    area.resize(1000, 900);
    area.show();
    setMdiArea(&area);
  }
  // Windows are closed and their events processed while the area is still set, so none of them
  // finds the area gone.
  void TearDown() override {
    closeAllWindows();
    settle();
    setMdiArea(nullptr);
    BrowseFixture::TearDown();
  }
  struct Item {
    const char *item, *size, *qty, *price, *amount;
  };
  // Bypasses the form, so the given amount is stored as it is, even where it is not quantity ×
  // price. A failed ASSERT here returns from this helper only.
  void addItems(const std::vector<Item>& items) {
    ShoppingTable t;
    ASSERT_EQ(t.open(), Status::Ok);
    for (const Item& i : items) {
      ShoppingRecord r;
      r.item = i.item;
      r.size = i.size;
      r.qty = dec(i.qty);
      r.price = dec(i.price);
      r.amount = dec(i.amount);
      ASSERT_EQ(t.insert(r), Status::Ok);
    }
  }
  // The callback returns true to go on scanning, so every record is collected.
  std::vector<ShoppingRecord> stored() {
    ShoppingTable t;
    t.open();
    std::vector<ShoppingRecord> out;
    t.scan(View{shopping::kKeyRecordNumber, {}}, [&](const ShoppingRecord& r) {
      out.push_back(r);
      return true;
    });
    return out;
  }
  BrowseShoppingList* open() {
    BrowseShoppingList* b = BrowseShoppingList::start();
    settle();
    return b;
  }
  UpdateShoppingList* form() {
    return qobject_cast<UpdateShoppingList*>(findWindow(UpdateShoppingList::kProcedure));
  }
  // Activates the form and waits for it, since the key clicks and focus checks below need an
  // active window. Returns null if the button opened no form.
  UpdateShoppingList* openForm(QPushButton* button) {
    button->click();
    settle();
    UpdateShoppingList* f = form();
    if (f) {
      f->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    }
    return f;
  }
  // Columns 0 to 5 are the number, item, size, quantity, price and amount.
  std::vector<std::string> row(BrowseShoppingList* b, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < 6; ++c) out.push_back(b->list()->cellText(r, c).toStdString());
    return out;
  }
  // Types into a field as the user does: focus, select all, keys.
  static void type(QWidget* field, const char* text) {
    // Ctrl+A selects the field's text, so the typed keys replace it instead of adding to it.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
  }
  void activateArea() {
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  }
  // The exact text of the Delete All question, compared whole.
  static const char* deleteAllText() {
    return "This process will remove 'ALL' items then 'Close the Browse'| so a completely new "
           "shopping list can be created.||                          Remove all items?";
  }

  QMdiArea area;
};

// The total covers all three items, 0.10 + 0.20 + 0.30 = 0.60, although only the first two rows
// are checked. The quantity 1 is shown with two decimals as 1.00.
TEST_F(ShoppingListTest, ListsItemsInNumberOrderWithTheTotalOfEveryAmount) {
  addItems({{"Hops", "100 g", "1", "0.10", "0.10"},
            {"Crown caps", "pack of 100", "2.5", "0.08", "0.20"},
            {"Campden", "", "3", "0.10", "0.30"}});
  BrowseShoppingList* b = open();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->windowTitle(), "Browse Shopping List");
  EXPECT_EQ(row(b, 0), (std::vector<std::string>{"1", "Hops", "100 g", "1.00", "0.10", "0.10"}));
  EXPECT_EQ(row(b, 1),
            (std::vector<std::string>{"2", "Crown caps", "pack of 100", "2.50", "0.08", "0.20"}));
  EXPECT_EQ(b->totalText()->text(), "0.60");
  EXPECT_EQ(b->total(), dec("0.6"));
  EXPECT_TRUE(b->deleteAllButton()->isEnabled());
  EXPECT_EQ(b->list()->columns()[5].heading, "Amount");
}

TEST_F(ShoppingListTest, ANewItemStartsAtOneAndNothingAndNeedsADescription) {
  BrowseShoppingList* b = open();
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->deleteAllButton()->isEnabled());
  EXPECT_FALSE(b->changeButton()->isEnabled());
  EXPECT_EQ(b->totalText()->text(), "0.00");

  UpdateShoppingList* f = openForm(b->insertButton());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Add an Item");
  EXPECT_EQ(f->quantity()->text(), "1.00");
  EXPECT_EQ(f->price()->text(), "");  // zero shows blank
  EXPECT_EQ(f->amountText()->text(), "0.00");
  EXPECT_EQ(f->recordNumberText()->text(), "1");

  // OK taking the focus with a blank description: the message, the focus
  // back on the description, nothing saved.
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  ASSERT_TRUE(form());
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Field can not be empty...");
  EXPECT_EQ(script.shown()[0].text,
            "A 'Description' is required.||Insert a description or select 'Cancel' to abort.");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(QApplication::focusWidget(), f->description());

  // The same by the keyboard: Enter in the blank description goes to OK.
  script.clear();
  QTest::keyClick(f->description(), Qt::Key_Return);
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), f->description());

  // Saved without touching quantity or price: 1, 0 and 0.
  type(f->description(), "Brewing sugar");
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(form());
  const auto items = stored();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].item, "Brewing sugar");
  EXPECT_EQ(items[0].qty, dec("1"));
  EXPECT_EQ(items[0].price, dec("0"));
  EXPECT_EQ(items[0].amount, dec("0"));
  // An insert leaving one record enables Delete All.
  EXPECT_TRUE(b->deleteAllButton()->isEnabled());
  EXPECT_TRUE(b->changeButton()->isEnabled());
}

// 2.5 × 8.00 = 20.00. Then 2.5 × 1.9 = 4.75. Then 2.5 × 1.99 = 4.975, which is rounded to 4.98.
TEST_F(ShoppingListTest, TheAmountFollowsEveryEventAndIsStoredAsShown) {
  addItems({{"Malt extract", "1.5 kg", "1", "8.00", "8.00"}});
  BrowseShoppingList* b = open();
  EXPECT_EQ(b->totalText()->text(), "8.00");
  UpdateShoppingList* f = openForm(b->changeButton());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Update Shopping List");
  EXPECT_EQ(f->amountText()->text(), "8.00");

  // Each keystroke shows the amount of what is typed so far.
  type(f->quantity(), "2.5");
  EXPECT_EQ(f->amountText()->text(), "20.00");
  type(f->price(), "1.9");
  EXPECT_EQ(f->amountText()->text(), "4.75");
  QTest::keyClicks(f->price(), "9");
  EXPECT_EQ(f->amountText()->text(), "4.98");
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(form());
  const auto items = stored();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].qty, dec("2.5"));
  EXPECT_EQ(items[0].price, dec("1.99"));
  EXPECT_EQ(items[0].amount, dec("4.98"));
  // The total is read again after the change.
  EXPECT_EQ(b->totalText()->text(), "4.98");
  EXPECT_EQ(row(b, 0)[5], "4.98");
}

// A zero quantity is only corrected when the field loses the focus (here by Tab). The amount then
// becomes 1 × 3.50.
TEST_F(ShoppingListTest, AQuantityOfZeroIsPutBackToOneOnceConfirmed) {
  addItems({{"Yeast", "sachet", "2", "3.50", "7.00"}});
  BrowseShoppingList* b = open();
  UpdateShoppingList* f = openForm(b->changeButton());
  ASSERT_TRUE(f);
  type(f->quantity(), "0");
  EXPECT_EQ(f->amountText()->text(), "0.00");
  // Typing on (0.5 begins with 0) is not interrupted.
  QTest::keyClicks(f->quantity(), ".5");
  EXPECT_EQ(f->amountText()->text(), "1.75");
  type(f->quantity(), "0");
  QTest::keyClick(f->quantity(), Qt::Key_Tab);
  settle();
  EXPECT_EQ(f->quantity()->text(), "1.00");
  // What is shown is what OK stores: 1 times the price.
  EXPECT_EQ(f->amountText()->text(), "3.50");

  // The down arrow stops at 1.
  f->quantity()->setFocus();
  QTest::keyClick(f->quantity(), Qt::Key_Down);
  EXPECT_EQ(f->quantity()->text(), "1.00");
  QTest::keyClick(f->quantity(), Qt::Key_Up);
  EXPECT_EQ(f->quantity()->text(), "2.00");
  EXPECT_EQ(f->amountText()->text(), "7.00");
  QTest::keyClick(f->quantity(), Qt::Key_Down);
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(form());
  EXPECT_EQ(stored()[0].qty, dec("1"));
  EXPECT_EQ(stored()[0].amount, dec("3.50"));
}

// The price field takes at most five digits before the point, so 123456 stops at 12345. 2 ×
// 99999.99 = 199999.98 goes past largestAmount, so OK refuses it and the focus goes to the
// quantity.
TEST_F(ShoppingListTest, AnAmountTooLargeToStoreIsRefusedAndTheFormStays) {
  BrowseShoppingList* b = open();
  UpdateShoppingList* f = openForm(b->insertButton());
  ASSERT_TRUE(f);
  type(f->description(), "Stainless fermenter");
  type(f->quantity(), "2");
  // A price wider than the file holds cannot be typed.
  type(f->price(), "123456");
  EXPECT_EQ(f->price()->text(), "12345");
  type(f->price(), "99999.99");
  EXPECT_EQ(f->amountText()->text(), "199999.98");
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  ASSERT_TRUE(form());
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Amount too large");
  EXPECT_EQ(QApplication::focusWidget(), f->quantity());
  // Nothing but the reserved, empty item is in the file.
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0].amount, dec("0"));

  type(f->quantity(), "1");
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(form());
  EXPECT_EQ(stored()[0].amount, dec("99999.99"));
  EXPECT_EQ(b->totalText()->text(), "99999.99");
}

// Ctrl+' in each field puts back the value last saved in it. The amount follows the restored
// values: 3 × 2.25 = 6.75.
TEST_F(ShoppingListTest, HistoryKeyPutsBackTheLastSavedValuesAndTheAmountFollows) {
  addItems({{"Hops", "100 g", "1", "4.00", "4.00"}});
  BrowseShoppingList* b = open();
  UpdateShoppingList* f = openForm(b->changeButton());
  ASSERT_TRUE(f);
  type(f->quantity(), "3");
  type(f->price(), "2.25");
  type(f->sizeText(), "250 g");
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  ASSERT_FALSE(form());

  f = openForm(b->insertButton());
  ASSERT_TRUE(f);
  for (QWidget* w : std::initializer_list<QWidget*>{f->description(), f->sizeText(), f->quantity(),
                                                    f->price()}) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Apostrophe, Qt::ControlModifier);
  }
  EXPECT_EQ(f->description()->text(), "Hops");
  EXPECT_EQ(f->sizeText()->text(), "250 g");
  EXPECT_EQ(f->quantity()->text(), "3.00");
  EXPECT_EQ(f->price()->text(), "2.25");
  EXPECT_EQ(f->amountText()->text(), "6.75");
  script.answer(2);  // Save Record: No
  f->cancelButton()->click();
  settle();
  EXPECT_EQ(stored().size(), 1u);
}

// The question is asked as soon as Delete All takes the focus, whether by a click or by Tab. After
// No, the focus goes to the list's table.
TEST_F(ShoppingListTest, DeleteAllAskedOnFocusNoKeepsTheList) {
  addItems({{"Hops", "", "1", "1.00", "1.00"}, {"Malt", "", "1", "2.00", "2.00"}});
  BrowseShoppingList* b = open();
  activateArea();
  script.answer(2);  // No, by a click
  QTest::mouseClick(b->deleteAllButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Confirm Delete All");
  EXPECT_EQ(script.shown()[0].text, deleteAllText());
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
  EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(QApplication::focusWidget(), b->list()->table());
  EXPECT_EQ(stored().size(), 2u);

  // Tabbing onto it asks just the same.
  script.clear();
  script.answer(2);
  b->printButton()->setFocus();
  // The first Tab reaches the tab sheet and the second reaches Delete All.
  QTest::keyClick(b->printButton(), Qt::Key_Tab);  // onto the tab sheet
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Confirm Delete All");
  EXPECT_TRUE(findWindow(BrowseShoppingList::kProcedure));
  EXPECT_EQ(stored().size(), 2u);
}

TEST_F(ShoppingListTest, DeleteAllYesEmptiesTheListAndClosesTheBrowse) {
  addItems({{"Hops", "", "1", "1.00", "1.00"}, {"Malt", "", "1", "2.00", "2.00"}});
  BrowseShoppingList* b = open();
  // Set to 1 so the test can see the close put it back to 0.
  globals().browseOpen = 1;
  activateArea();
  script.answer(1);
  QTest::mouseClick(b->deleteAllButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(findWindow(BrowseShoppingList::kProcedure));
  EXPECT_EQ(globals().browseOpen, 0);
  // The file is removed, so the new list numbers its records from 1 again.
  EXPECT_FALSE(QFile::exists("SHOPPING.TPS"));

  b = open();
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->list()->isEmpty());
  EXPECT_FALSE(b->deleteAllButton()->isEnabled());
  EXPECT_EQ(b->totalText()->text(), "0.00");
  // The new list is numbered from 1 again.
  UpdateShoppingList* f = openForm(b->insertButton());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->recordNumberText()->text(), "1");
  type(f->description(), "Bottles");
  QTest::mouseClick(f->okButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0].recordNumber, 1);

  // Deleting the last item disables Delete All again.
  script.answer(1);
  b->deleteButton()->click();
  settle();
  EXPECT_TRUE(stored().empty());
  EXPECT_FALSE(b->deleteAllButton()->isEnabled());
  EXPECT_EQ(b->totalText()->text(), "0.00");
}

TEST_F(ShoppingListTest, DeleteAllWhileAnotherWindowHoldsTheFileKeepsTheItemsAndStillCloses) {
  addItems({{"Hops", "", "1", "1.00", "1.00"}});
  // Opening the table here keeps the file held. Delete All then keeps the items but still closes
  // the browser, and shows no message after the question.
  ShoppingTable report;  // as a running report would
  ASSERT_EQ(report.open(), Status::Ok);
  BrowseShoppingList* b = open();
  activateArea();
  script.answer(1);
  QTest::mouseClick(b->deleteAllButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(findWindow(BrowseShoppingList::kProcedure));
  EXPECT_EQ(script.shown().size(), 1u);  // the question only
  report.close();
  EXPECT_EQ(stored().size(), 1u);
}

// The width is fixed at 327 dialog units and the height stays between 275 and 500 units. The
// frame's size difference does not change, and the total keeps its gap to the lower-right corner
// to within 2 pixels.
TEST_F(ShoppingListTest, WidthIsFixedHeightWithinItsRangeAndTheTotalStaysLowerRight) {
  BrowseShoppingList* b = open();
  ASSERT_TRUE(b);
  // The column layout is kept under the window's own section.
  EXPECT_EQ(readIni("BrowseShoppingList", "SRCFOriginal?Browse:1", "", kBrowseIni),
            BrowseShoppingList::kListFormat);
  const DialogUnits u = b->units();
  const int width = b->width();
  EXPECT_NEAR(u.toUnitsX(width), 327, 1);
  QMdiSubWindow* sub = b->subWindow();
  ASSERT_TRUE(sub);
  // The frame goes with the window: it never clips it nor leaves a gap.
  const QSize frame = sub->size() - b->size();
  // A resize much larger than allowed, checked against the greatest height.
  sub->resize(sub->width() + 300, sub->height() + 2000);
  settle();
  EXPECT_EQ(sub->size() - b->size(), frame);
  EXPECT_EQ(b->width(), width);
  EXPECT_NEAR(u.toUnitsY(b->height()), 500, 1);
  auto gapToCorner = [b] {
    const QRect r(b->totalText()->mapTo(b, QPoint(0, 0)), b->totalText()->size());
    return QSize(b->width() - r.right(), b->height() - r.bottom());
  };
  const QSize tall = gapToCorner();
  // A resize much smaller than allowed, checked against the least height.
  sub->resize(sub->width() - 600, 10);
  settle();
  EXPECT_EQ(sub->size() - b->size(), frame);
  EXPECT_EQ(b->width(), width);
  EXPECT_NEAR(u.toUnitsY(b->height()), 275, 1);
  // Dialog units round to a pixel either way.
  EXPECT_NEAR(gapToCorner().width(), tall.width(), 2);
  EXPECT_NEAR(gapToCorner().height(), tall.height(), 2);
}

}  // namespace
}  // namespace vm::test
