#include "lists/UpdateKitsRecipes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

#include "lists/ListWindows.h"
#include "platform/MessageBox.h"

namespace vm {

namespace {
constexpr int kDesignWidth = 236;
constexpr int kDesignHeight = 96;
// The description entry stands 70 units narrower than the form.
constexpr int kEntryInset = 70;
constexpr int kDescriptionChars = 45;
}  // namespace

UpdateKitsRecipes::UpdateKitsRecipes(Request request, const BrandRecord& selected, QWidget* parent)
    : RecordForm(kProcedure, request, selected, parent) {
  // The dialog units below come from this font, whatever the frame uses.
  setFont(programFont("MS Sans Serif", 8));
  setWindowTitle("Update Kits/Recipes");
  setTitles("Add Kit/Recipe", "Update Kit/Recipe");
  setHelp("Edit a Kit/Recipe", "UpdateBrewName");
  setResizable(true);
  setAskRecordAdded(true);

  QWidget* page = addSinglePageTabs(this, tabs_, "TAB:1", "General");

  prompt_ = new QLabel("&Description:", page);
  prompt_->setObjectName("BRW:NAMEOFBREW:PROMPT");
  description_ = new QLineEdit(page);
  description_->setObjectName("BRW:NAMEOFBREW");
  description_->setToolTip("Description of Kit and size.");
  description_->setStatusTip("Description of Kit and size.");
  prompt_->setBuddy(description_);
  // Wide enough to show a whole description in this font.
  designWidth_ = std::max(kDesignWidth,
                          entryWidthUnits(description_, units(), kDescriptionChars) + kEntryInset);
  setDesignSize(designWidth_, kDesignHeight);
  setMinimumSize(units().toPixels(QSize(designWidth_, kDesignHeight)));
  hint1_ = new QLabel("Key in a 'Brew Kit' or 'Recipe' description.", page);
  hint1_->setObjectName("STRING2");
  hint2_ = new QLabel("(Used for selection later in Edit Brews)", page);
  hint2_->setObjectName("STRING2:2");

  addOkCancel(this, ok_, cancel_);
  ok_->setToolTip("Save the Brand");
  cancel_->setToolTip("Cancel without saving.");
  help_ = addHelpButton(0, 0);

  chainTabOrder({description_, ok_, cancel_, help_});

  bind(description_, brand::kNameOfBrew, "@s45");
  setButtons(ok_, cancel_);
  resize(units().toPixels(QSize(designWidth_, kDesignHeight)));
  layoutControls();
}

void UpdateKitsRecipes::layoutControls() {
  const DialogUnits u = units();
  const int w = std::max(designWidth_, u.toUnitsX(width()));
  const int h = std::max(kDesignHeight, u.toUnitsY(height()));
  place(tabs_, 4, 4, w - 8, h - 26);
  // Inside the tab page.
  place(prompt_, 6, 8, 44, 10);
  place(description_, 52, 7, w - kEntryInset, 12);
  place(hint1_, 52, 24, w - 70, 10);
  place(hint2_, 52, 34, w - 70, 10);
  const int y = h - 18;
  place(ok_, w - 128, y, 45, 14);
  place(cancel_, w - 80, y, 45, 14);
  place(help_, w - 18, y, 14, 14);
}

// A blank description would be stored but left out of BRW:BrewKey: no list
// could show it, so it could never be picked, changed or deleted.
bool UpdateKitsRecipes::checkWindow() {
  if (record().nameOfBrew.find_first_not_of(" \t") != std::string::npos) return true;
  message(kBlankDescriptionTitle, kBlankDescriptionText, MessageIcon::Exclamation, {}, 1, this);
  select(description_);
  return false;
}

void UpdateKitsRecipes::resizeEvent(QResizeEvent* event) {
  RecordForm::resizeEvent(event);
  layoutControls();
}

}  // namespace vm
