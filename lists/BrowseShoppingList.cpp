/*
 * Builds the shopping-list browser. The list is in item-number order, with Insert, Change, Delete
 * and Print beneath it, a tab sheet holding Delete All and the grand total, and Close and Help.
 * recount keeps the total and Delete All's enabled state in step with the table. It runs after the
 * first load, again at first showing, and after each completed update request. Delete All reports
 * its focus to onField, which turns it into a Yes/No question. Yes closes and removes the whole
 * file, then closes the window. The width stays fixed and only the height changes, between its
 * limits.
 */
#include "lists/BrowseShoppingList.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

#include "base/Picture.h"
#include "lists/ListWindows.h"
#include "lists/UpdateShoppingList.h"
#include "platform/MessageBox.h"
#include "reports/Rpt_ShoppingList.h"

namespace vm {

namespace {
// Width, smallest height and largest height in dialog units. The width serves as both the minimum
// (from setUpListWindow) and the maximum set in the constructor, which fixes it.
constexpr int kWidth = 327;
constexpr int kMinHeight = 275;
constexpr int kMaxHeight = 500;

constexpr const char* kDeleteAllQuestion =
    "This process will remove 'ALL' items then 'Close the Browse'| so a completely new shopping "
    "list can be created.||                          Remove all items?";
}  // namespace

BrowseShoppingList* BrowseShoppingList::start() {
  return startOnce<BrowseShoppingList>(kProcedure);
}

std::optional<Decimal> BrowseShoppingList::sumAmounts(ShoppingTable& table) {
  Decimal sum;
  // The callback adds each visited record's amount to the running sum and returns true.
  const Status s = table.scan(View{shopping::kKeyRecordNumber, {}}, [&](const ShoppingRecord& r) {
    sum += r.amount;
    return true;
  });
  // A failed read gives no total at all rather than a partial sum.
  if (s != Status::Ok) return std::nullopt;
  // Amounts of 2.50 and 3.25, for example, give 5.75.
  return sum.stored(2);
}

BrowseShoppingList::BrowseShoppingList(QWidget* parent) : BrowseWindow(kProcedure, parent) {
  setUpListWindow(this, "Browse Shopping List", "Browse Shopping List", "ShoppingList", kWidth,
                  kMinHeight);
  // Together with the minimum from setUpListWindow, this pins the width at 327 units and lets only
  // the height vary, from 275 to 500.
  setMaximumSize(units().toPixels(QSize(kWidth, kMaxHeight)));

  insert_ = listButton(this, "INSERT:2", "&Insert", "Add Item");
  change_ = listButton(this, "CHANGE:2", "Ch&ange", "Edit Selected Item");
  delete_ = listButton(this, "DELETE:2", "&Delete Item", "Remove Selected Item");
  print_ = listButton(this, "PRINT", "  &Print", "Print Shopping List");
  print_->setIcon(printerIcon());

  QWidget* page = addSinglePageTabs(this, tabs_, "TAB:2");
  totalPrompt_ = new QLabel("Total:", page);
  totalPrompt_->setObjectName("TOTALSTRG");
  totalPrompt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  total_ = shownNumber(page, "LOC:GRANDTOTAL:2");
  deleteAll_ = listButton(page, "DELALLBUT", "Delete &All", nullptr);

  close_ = listButton(this, "CLOSE", "Cl&ose", "Close this window");
  help_ = addHelpButton(0, 0);

  chainTabOrder({list(), insert_, change_, delete_, print_, tabs_, deleteAll_, close_, help_});

  opened_ = table_.open() == Status::Ok;
  items_ = list()->setTable(table_, View{shopping::kKeyRecordNumber, {}});
  list()->setFormat(kListFormat, {shopping::kRecordNumber, shopping::kItem, shopping::kSize,
                                  shopping::kQty, shopping::kPrice, shopping::kAmount});
  keepListLayout();
  bindUpdateButtons(insert_, change_, delete_);
  // Delete All asks its question as soon as it receives the focus.
  watch(deleteAll_);
  onAccepted(print_, [this] { printList(); });
  connect(close_, &QPushButton::clicked, this, [this] { finish(); });

  resize(units().toPixels(QSize(kWidth, kMinHeight)));
  layoutControls();
  if (opened_) {
    list()->first();
    // The total is counted once the list holds its first page.
    recount();
  } else {
    // With no table there is nothing to delete; onOpened closes the window as well.
    deleteAll_->setEnabled(false);
  }
}

UpdateForm* BrowseShoppingList::makeForm(Request request) {
  const ShoppingRecord* selected = items_->current();
  if (request != Request::Insert && !selected) return nullptr;
  return new UpdateShoppingList(request, request == Request::Insert ? ShoppingRecord{} : *selected);
}

void BrowseShoppingList::onOpened() {
  // The total is counted again only when the window stays open.
  if (showListFirstTime(this, opened_)) recount();
}

void BrowseShoppingList::onRequestDone(Request, int answer) {
  // A cancelled or failed request leaves the total as it was; only a completed one is summed
  // again.
  if (answer == kRequestCompleted) recount();
}

void BrowseShoppingList::recount() {
  // A read that fails leaves the total and the button as they were.
  if (std::optional<Decimal> sum = sumAmounts(table_)) {
    totalValue_ = *sum;
    total_->setText(QString::fromStdString(formatNumber(totalValue_, "@N10.2")));
  }
  // The count decides Delete All: it is enabled only while the table holds at least one record,
  // and a failed count leaves it as it was.
  std::int64_t n = 0;
  if (table_.count(n) == Status::Ok) deleteAll_->setEnabled(n > 0);
}

void BrowseShoppingList::onField(QWidget* control, FieldEvent event) {
  // Only Delete All gaining the focus matters here; every other control and event passes.
  if (control != deleteAll_ || event != FieldEvent::Focus) return;
  // Answer 1 is the first button, Yes; No puts the focus back on the list instead.
  if (message("Confirm Delete All", kDeleteAllQuestion, MessageIcon::Question, "&Yes|&No", 0,
              this) == 1)
    deleteAll();
  else
    select(list());
}

void BrowseShoppingList::deleteAll() {
  // The file goes as a whole, so the next list starts empty and numbered
  // from 1.  While another window (a report) holds it, it cannot go: the
  // items stay, and the browser closes all the same.
  table_.close();
  // The table is closed first, so this window no longer holds the file it removes.
  removeTableFile(ShoppingRecord::definition());
  finish();
}

void BrowseShoppingList::printList() {
  // The report runs on its own; the browse stays usable.
  Rpt_ShoppingList(nullptr);
}

void BrowseShoppingList::layoutControls() {
  const DialogUnits u = units();
  const int w = kWidth;
  // The width is always kWidth, and the height is clamped between 275 and 500, the window's own
  // limits.
  const int h = std::clamp(u.toUnitsY(height()), kMinHeight, kMaxHeight);
  // At the smallest height of 275, the list is 319 by 209. The button row is at y 217, and the
  // 36-high tab sheet runs from y 235 to 271.
  place(list(), 4, 4, w - 8, h - 66);
  int y = h - 58;
  place(insert_, 4, y, 44, 14);
  place(change_, 50, y, 44, 14);
  place(delete_, 96, y, 52, 14);
  place(print_, 150, y, 48, 14);
  place(close_, w - 62, y, 40, 14);
  place(help_, w - 18, y, 14, 14);
  y = h - 40;
  place(tabs_, 4, y, w - 8, 36);
  // Inside the tab page: Delete All on the left, the total on the right.
  const int pageW = w - 12;
  place(deleteAll_, 6, 5, 56, 14);
  place(totalPrompt_, pageW - 112, 7, 30, 10);
  place(total_, pageW - 78, 6, 70, 12);
}

void BrowseShoppingList::resizeEvent(QResizeEvent* event) {
  BrowseWindow::resizeEvent(event);
  layoutControls();
}

void BrowseShoppingList::paintEvent(QPaintEvent*) {
  paintListBackground(this, background_);
}

}  // namespace vm
