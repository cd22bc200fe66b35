// BrowseWebLinks: the user's brewing web sites (W_LINK) listed by address,
// added, changed and deleted through UpdateWebLinks, and opened in the
// default web browser.  The list's own actions (double-click, Insert,
// Delete, Ctrl+Enter, Shift+Enter) ask "Link to..." instead while it has
// entries; the buttons insert and delete.  Only web addresses are handed to
// the desktop (see platform/WebAddress.h).  Column widths the user drags
// are kept in .\Browse.ini.  One instance, as every browser.
#pragma once

#include "platform/browse/BrowseWindow.h"
#include "store/Tables.h"

class QPushButton;
class QTabWidget;
class QToolButton;

namespace vm {

class BrowseWebLinks : public BrowseWindow {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "BrowseWebLinks";
  // The designed column layout, as kept under "SRCFOriginal?Browse:1".
  static constexpr const char* kListFormat =
      "161L(2)|M~Website description~@s45@155L(2)|M~Website Address (URL)~@S80@";

  // Opens the browser as an MDI child of the frame, or brings the open one
  // to the front; returns the new window, nullptr when one was open.
  static BrowseWebLinks* start();

  explicit BrowseWebLinks(QWidget* parent = nullptr);

  QPushButton* insertButton() const { return insert_; }
  QPushButton* changeButton() const { return change_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* goButton() const { return go_; }
  QPushButton* closeButton() const { return close_; }
  TablePageSource<WebLinkRecord>* links() const { return links_; }

  // Opens the highlighted entry's address; an address that is not a web
  // address is refused with a message.
  void openSelected();

 protected:
  UpdateForm* makeForm(Request request) override;
  void onOpened() override;
  void onField(QWidget* control, FieldEvent event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void layoutControls();
  bool askLinkTo(ListAction action);
  void printList();

  WebLinkTable table_;
  bool opened_ = false;
  TablePageSource<WebLinkRecord>* links_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* print_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QPushButton* go_ = nullptr;
  QPushButton* close_ = nullptr;
  QToolButton* help_ = nullptr;
  QPixmap background_;
};

}  // namespace vm
