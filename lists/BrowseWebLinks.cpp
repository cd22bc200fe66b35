/*
 * Builds the web-links browser: the list by address, with Insert, Change, Delete and Print beneath
 * it, a tab sheet holding Go, and Close and Help at the bottom. Two routes open an address: the Go
 * button, and the Connect answer to the question that askLinkTo puts for the list's own actions.
 * Both end in openSelected, which hands the trimmed address to OpenWebAddress and reports a
 * refusal. onField checks that an address is highlighted when Go takes the focus. An event filter
 * on the list's viewport answers a right double-click on an empty list. layoutControls keeps the
 * design size as a floor.
 */
#include "lists/BrowseWebLinks.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "lists/ListWindows.h"
#include "lists/UpdateWebLinks.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/WebAddress.h"
#include "reports/Rpt_WebLinks.h"
#include "store/Fields.h"

namespace vm {

namespace {
constexpr int kDesignWidth = 365;
constexpr int kDesignHeight = 267;

// Drops trailing blanks from a stored field before it becomes a QString.
QString trimmed(const std::string& text) {
  return QString::fromStdString(std::string(trimRight(text)));
}
}  // namespace

BrowseWebLinks* BrowseWebLinks::start() {
  return startOnce<BrowseWebLinks>(kProcedure);
}

BrowseWebLinks::BrowseWebLinks(QWidget* parent) : BrowseWindow(kProcedure, parent) {
  setUpListWindow(this, "Browse Websites (URL's)", "Browse Web Links", "BrowseWebLinks",
                  kDesignWidth, kDesignHeight);

  list()->setToolTip("Select URL");

  insert_ = listButton(this, "INSERT:3", "&Insert", "Add Link");
  change_ = listButton(this, "CHANGE:3", "Ch&ange", "Edit Selected Link");
  delete_ = listButton(this, "DELETE:3", "&Delete", "Remove Selected Link");
  print_ = listButton(this, "PRINT", "  &Print", "Print list of links");
  print_->setIcon(printerIcon());

  QWidget* page = addSinglePageTabs(this, tabs_, "TAB:2");
  go_ = listButton(page, "INTERNETLINK", "  &Go to selected website",
                   "Opens browser program and loads the selected website");
  go_->setIcon(resourceIcon("web_links.svg"));

  close_ = listButton(this, "CLOSE", "Cl&ose", "Close this window");
  help_ = addHelpButton(0, 0);

  chainTabOrder({list(), insert_, change_, delete_, print_, tabs_, go_, close_, help_});

  // Listed by address (WEB:KeyWeb, case ignored); a typed character finds
  // the first address that begins with it.
  opened_ = table_.open() == Status::Ok;
  // setTable gives the page source that makeForm, onField, openSelected and askLinkTo all read the
  // highlighted entry from.
  links_ = list()->setTable(table_, View{weblink::kKeyWeb, {}});
  list()->setFormat(kListFormat, {weblink::kNameComment, weblink::kWebAddress});
  keepListLayout();
  bindUpdateButtons(insert_, change_, delete_);
  // Each list action goes to askLinkTo first. A true return takes the action over, and false
  // leaves the list's usual handling.
  list()->setActionHandler([this](ListAction a) { return askLinkTo(a); });
  // The filter sees mouse events on the list's cells before the list does, for the right
  // double-click check in eventFilter.
  list()->table()->viewport()->installEventFilter(this);
  // Go reports its focus to onField, where a missing address is caught before Go is pressed.
  watch(go_);
  onAccepted(go_, [this] { openSelected(); });
  onAccepted(print_, [this] { printList(); });
  connect(close_, &QPushButton::clicked, this, [this] { finish(); });

  resize(units().toPixels(QSize(kDesignWidth, kDesignHeight)));
  layoutControls();
  if (opened_) list()->first();
}

UpdateForm* BrowseWebLinks::makeForm(Request request) {
  const WebLinkRecord* selected = links_->current();
  // Change and Delete need a highlighted entry, and without one no form is made; Insert starts
  // from an empty record.
  if (request != Request::Insert && !selected) return nullptr;
  return new UpdateWebLinks(request, request == Request::Insert ? WebLinkRecord{} : *selected);
}

void BrowseWebLinks::onOpened() {
  showListFirstTime(this, opened_);
}

void BrowseWebLinks::onField(QWidget* control, FieldEvent event) {
  if (control == go_ && event == FieldEvent::Focus) {
    const WebLinkRecord* r = links_->current();
    // An address of nothing but blanks counts as none. The focus moves on to Insert, so a link can
    // be added.
    if (!r || trimRight(r->webAddress).empty()) {
      message("No records...", "No web address?||You must firstly select an address from the list.",
              MessageIcon::Question, {}, 0, this);
      select(insert_);
    }
  }
}

void BrowseWebLinks::openSelected() {
  const WebLinkRecord* r = links_->current();
  // With nothing highlighted there is nothing to open and no message.
  if (!r) return;
  // A false return means OpenWebAddress refused the address, and the user is told which addresses
  // it takes.
  if (!OpenWebAddress(trimmed(r->webAddress), this))
    message("Not a web address",
            "Only web addresses can be opened.||This entry's address is not one: a web address "
            "begins with http://, https://, ftp:// or mailto:, or is a site name such as "
            "www.example.org.",
            MessageIcon::Exclamation, {}, 0, this);
}

bool BrowseWebLinks::askLinkTo(ListAction) {
  // With an empty list every key keeps its usual effect (Insert adds).
  const WebLinkRecord* r = links_->current();
  // This is the empty-list case, returning false.
  if (list()->isEmpty() || !r) return false;
  // The question shows the trimmed description and address, split by '|' as the other messages
  // here split their lines.
  const std::string text =
      std::string(trimRight(r->nameComment)) + "|" + std::string(trimRight(r->webAddress));
  // Answer 1 is Connect. Either way the action is consumed by returning true, so the list neither
  // inserts nor deletes.
  if (message("Link to...", text, MessageIcon::Question, "C&onnect|&Cancel", 1, this) == 1)
    openSelected();
  return true;
}

bool BrowseWebLinks::eventFilter(QObject* watched, QEvent* event) {
  // Only a right-button double-click on an empty list's viewport is caught; it is answered with a
  // message and swallowed.
  if (watched == list()->table()->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && list()->isEmpty()) {
    message("Can not connect from here...",
            " Please use the 'Connect' button.| left mouse button or Enter.",
            MessageIcon::Exclamation, {}, 0, this);
    return true;
  }
  // Every other event goes on to the base window's filter.
  return BrowseWindow::eventFilter(watched, event);
}

void BrowseWebLinks::printList() {
  // The report runs on its own; the browse stays usable.
  Rpt_WebLinks(nullptr);
}

void BrowseWebLinks::layoutControls() {
  const DialogUnits u = units();
  const int w = std::max(kDesignWidth, u.toUnitsX(width()));
  const int h = std::max(kDesignHeight, u.toUnitsY(height()));
  // At the design size of 365 by 267, the list is 357 by 179 and the button row is at y 187. The
  // 40-high tab sheet starts at y 205, and Close and Help sit at y 249.
  place(list(), 4, 4, w - 8, h - 88);
  int y = h - 80;
  place(insert_, 4, y, 46, 14);
  place(change_, 52, y, 46, 14);
  place(delete_, 100, y, 46, 14);
  place(print_, w - 54, y, 50, 14);
  y = h - 62;
  place(tabs_, 4, y, w - 8, 40);
  // Go is placed in the tab page's own coordinates.
  place(go_, 6, 5, 120, 16);
  y = h - 18;
  place(close_, w - 62, y, 40, 14);
  place(help_, w - 18, y, 14, 14);
}

void BrowseWebLinks::resizeEvent(QResizeEvent* event) {
  BrowseWindow::resizeEvent(event);
  layoutControls();
}

void BrowseWebLinks::paintEvent(QPaintEvent*) {
  paintListBackground(this, background_);
}

}  // namespace vm
