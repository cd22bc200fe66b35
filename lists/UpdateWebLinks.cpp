/*
 * Builds the add-or-change form for one web link. The constructor creates the prompts, entries and
 * buttons, binds the two entries and the record number to the record's fields, and lays everything
 * out in dialog units; layoutControls repeats that layout on every resize. A new record gets its
 * starting address from setDefaults, and the tip button only shows an information box.
 */
#include "lists/UpdateWebLinks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

#include "lists/HostLimits.h"
#include "lists/ListWindows.h"
#include "platform/MessageBox.h"

namespace vm {

namespace {
// The form's designed size in dialog units; layoutControls never works from anything smaller.
constexpr int kDesignWidth = 290;
constexpr int kDesignHeight = 100;
}  // namespace

UpdateWebLinks::UpdateWebLinks(Request request, const WebLinkRecord& selected, QWidget* parent)
    : RecordForm(kProcedure, request, selected, parent) {
  setUpListWindow(this, "Update Website Links", "Update Web Links", "UpdateWebLinks", kDesignWidth,
                  kDesignHeight);
  setTitles("Add a Web Link", "Change a Web Link");

  QWidget* page = addSinglePageTabs(this, tabs_, "TAB:1");

  recordNumberPrompt_ = new QLabel("&Record No.", page);
  recordNumberPrompt_->setObjectName("WEB:RECORDNUMBER:PROMPT");
  descriptionPrompt_ = new QLabel("Website &Description:", page);
  descriptionPrompt_->setObjectName("WEB:NAMECOMMENT:PROMPT");
  description_ = new QLineEdit(page);
  description_->setObjectName("WEB:NAMECOMMENT");
  descriptionPrompt_->setBuddy(description_);
  addressPrompt_ = new QLabel("&Website address: (URL)", page);
  addressPrompt_->setObjectName("WEB:WEBADDRESS:PROMPT");
  address_ = new QLineEdit(page);
  address_->setObjectName("WEB:WEBADDRESS");
  addressPrompt_->setBuddy(address_);
  recordNumber_ = shownNumber(page, "WEB:RECORDNUMBER");
  // The number cannot be edited; the prompt's access letter has nowhere
  // further to go, but it is shown as designed.
  recordNumberPrompt_->setBuddy(recordNumber_);

  addOkCancel(this, ok_, cancel_);
  help_ = addHelpButton(0, 0);
  tip_ = new QPushButton("TIP", this);
  tip_->setObjectName("BUTTON4");
  tip_->setToolTip("Click for tip on URL entry");

  // The record number is a label and stays out of the tab chain.
  chainTabOrder({description_, address_, ok_, cancel_, help_, tip_});

  bind(description_, weblink::kNameComment, "@s45");
  bind(address_, weblink::kWebAddress, "@S80");
  bind(recordNumber_, weblink::kRecordNumber, "@N4");
  setButtons(ok_, cancel_);
  // No button text is passed, so the box shows a single OK button; its answer is not used.
  onAccepted(tip_, [this] {
    message("TIP...",
            "Copy and Paste the websites address from your browses address bar.||(ie. hightlight "
            "the address then Crtl+C then Crtl+V into the entry field here)",
            MessageIcon::Information, {}, 0, this);
  });

  // The window is sized from the design size before the first layout, so layoutControls starts
  // from at least that size.
  resize(units().toPixels(QSize(kDesignWidth, kDesignHeight)));
  layoutControls();
}

void UpdateWebLinks::onOpened() {
  RecordForm::onOpened();
  keepHostWithinLimits(this);
}

void UpdateWebLinks::setDefaults() {
  // Only the address gets a starting value here.
  record().webAddress = "http://www.";
}

void UpdateWebLinks::layoutControls() {
  const DialogUnits u = units();
  // Sizes are read back in units and never taken below the design size, so a window shrunk smaller
  // keeps the designed positions instead of squeezing controls together. At 290 by 100 units the
  // entries are 290 - 86 - 20 = 184 wide, the button row sits at y 82, and OK, Cancel and Help
  // start at x 172, 220 and 272.
  const int w = std::max(kDesignWidth, u.toUnitsX(width()));
  const int h = std::max(kDesignHeight, u.toUnitsY(height()));
  // The tab leaves 4 units around it and room below for the button row: 100 - 26 = 74 units high
  // at the design size.
  place(tabs_, 4, 4, w - 8, h - 26);
  // Inside the tab page.
  const int entryX = 86;
  const int entryW = w - entryX - 20;
  place(descriptionPrompt_, 6, 8, 78, 10);
  place(description_, entryX, 7, entryW, 12);
  place(addressPrompt_, 6, 24, 78, 10);
  place(address_, entryX, 23, entryW, 12);
  place(recordNumberPrompt_, 6, 40, 78, 10);
  place(recordNumber_, entryX, 39, 30, 12);
  const int y = h - 18;
  place(tip_, 4, y, 30, 14);
  place(ok_, w - 118, y, 45, 14);
  place(cancel_, w - 70, y, 45, 14);
  place(help_, w - 18, y, 14, 14);
}

void UpdateWebLinks::resizeEvent(QResizeEvent* event) {
  RecordForm::resizeEvent(event);
  // Laid out after the base class has handled the resize; width() and height() already hold the
  // new size.
  layoutControls();
}

}  // namespace vm
