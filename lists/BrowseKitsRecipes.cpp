/*
 * Builds the kits and recipes browser: a one-page tab sheet holding the list, a sunken panel
 * behind Insert, Change and Delete, and Print, Close and Help along the bottom. The constructor
 * opens the table and attaches the list to it, showing the name column. It binds the three update
 * buttons, whose requests come back through makeForm as an UpdateKitsRecipes form. onOpened closes
 * the window if the table did not open. layoutControls places the remaining controls in dialog
 * units when the window is built and again on each resize.
 */
#include "lists/BrowseKitsRecipes.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "lists/ListWindows.h"
#include "lists/UpdateKitsRecipes.h"
#include "reports/Rpt_KitsRecipes.h"

namespace vm {

namespace {
// Design size in dialog units: setUpListWindow also makes it the smallest size, and layoutControls
// never lays out below it.
constexpr int kDesignWidth = 280;
constexpr int kDesignHeight = 200;
}  // namespace

BrowseKitsRecipes* BrowseKitsRecipes::start() {
  return startOnce<BrowseKitsRecipes>(kProcedure);
}

BrowseKitsRecipes::BrowseKitsRecipes(QWidget* parent) : BrowseWindow(kProcedure, parent) {
  setUpListWindow(this, "Browse Kits/Recipes", "Browse Kits/Recipes", "BrowseBrewName",
                  kDesignWidth, kDesignHeight);

  QWidget* page = addSinglePageTabs(this, tabs_, "TAB:2", "Brew Kits");
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(units().toPixelsX(4), units().toPixelsY(4), units().toPixelsX(4),
                                 units().toPixelsY(4));
  // The list is moved onto the tab page, so the page's layout sizes it inside 4-unit margins and
  // layoutControls need not place it.
  list()->setParent(page);
  pageLayout->addWidget(list());
  list()->setToolTip("Insert all the Brews you use here.");

  panel_ = new QFrame(this);
  panel_->setObjectName("PANEL1");
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Sunken);

  insert_ = listButton(this, "INSERT:2", "&Insert", "Add Kit/Recipe");
  change_ = listButton(this, "CHANGE:2", "Ch&ange", "Edit Selection");
  delete_ = listButton(this, "DELETE:2", "&Delete", "Remove Selected");
  print_ = listButton(this, "PRINT", "  &Print", "Print List");
  print_->setIcon(printerIcon());
  close_ = listButton(this, "CLOSE", "Cl&ose", "Close this window");
  help_ = addHelpButton(0, 0);

  chainTabOrder({tabs_, list(), insert_, change_, delete_, print_, close_, help_});

  // Descriptions in BRW:BrewKey order, case ignored.
  opened_ = table_.open() == Status::Ok;
  // setTable is called even when opening failed; the page source it returns is where makeForm
  // reads the highlighted record.
  kits_ = list()->setTable(table_, View{brand::kBrewKey, {}});
  list()->setFormat("180L(2)@s45@", {brand::kNameOfBrew});
  bindUpdateButtons(insert_, change_, delete_);
  onAccepted(print_, [this] { printList(); });
  connect(close_, &QPushButton::clicked, this, [this] { finish(); });

  resize(units().toPixels(QSize(kDesignWidth, kDesignHeight)));
  layoutControls();
  // Only a table that opened is read; onOpened closes the window otherwise.
  if (opened_) list()->first();
}

UpdateForm* BrowseKitsRecipes::makeForm(Request request) {
  const BrandRecord* selected = kits_->current();
  // Change and Delete need a highlighted record, and without one no form is made; Insert always
  // starts from an empty record.
  if (request != Request::Insert && !selected) return nullptr;
  return new UpdateKitsRecipes(request, request == Request::Insert ? BrandRecord{} : *selected);
}

void BrowseKitsRecipes::onOpened() {
  showListFirstTime(this, opened_);
}

void BrowseKitsRecipes::printList() {
  // The browse waits, disabled, until the report has ended.
  Rpt_KitsRecipes(this);
}

void BrowseKitsRecipes::layoutControls() {
  const DialogUnits u = units();
  // A window smaller than the design is laid out as the design itself, so controls keep their
  // places instead of overlapping.
  const int w = std::max(kDesignWidth, u.toUnitsX(width()));
  const int h = std::max(kDesignHeight, u.toUnitsY(height()));
  // At the design size of 280 by 200, the tab sheet is 272 by 168 at (4,4). The buttons sit at y
  // 177 in a panel starting at y 174, Close is at x 220 and Help at x 262.
  place(tabs_, 4, 4, w - 8, h - 32);
  const int y = h - 24;
  place(panel_, 4, y - 2, 152, 20);
  place(insert_, 8, y + 1, 46, 14);
  place(change_, 56, y + 1, 46, 14);
  place(delete_, 104, y + 1, 48, 14);
  place(print_, w - 110, y + 1, 46, 14);
  place(close_, w - 60, y + 1, 38, 14);
  place(help_, w - 18, y + 1, 14, 14);
}

void BrowseKitsRecipes::resizeEvent(QResizeEvent* event) {
  BrowseWindow::resizeEvent(event);
  layoutControls();
}

void BrowseKitsRecipes::paintEvent(QPaintEvent*) {
  paintListBackground(this, background_);
}

}  // namespace vm
