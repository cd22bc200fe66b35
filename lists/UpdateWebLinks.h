// UpdateWebLinks: the form of one web link, called by BrowseWebLinks with a
// request.  A new link's address starts as "http://www.".  Nothing typed is
// examined: the address is judged only when it is opened.
#pragma once

#include "platform/browse/UpdateForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vm {

class UpdateWebLinks : public RecordForm<WebLinkRecord> {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "UpdateWebLinks";

  UpdateWebLinks(Request request, const WebLinkRecord& selected, QWidget* parent = nullptr);

  QLineEdit* description() const { return description_; }
  QLineEdit* address() const { return address_; }
  QLabel* recordNumberText() const { return recordNumber_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* tipButton() const { return tip_; }

 protected:
  void setDefaults() override;
  void onOpened() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutControls();

  QTabWidget* tabs_ = nullptr;
  QLabel* recordNumberPrompt_ = nullptr;
  QLabel* descriptionPrompt_ = nullptr;
  QLineEdit* description_ = nullptr;
  QLabel* addressPrompt_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLabel* recordNumber_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QToolButton* help_ = nullptr;
  QPushButton* tip_ = nullptr;
};

}  // namespace vm
