// UpdateKitsRecipes: the form of one kit or recipe, called by
// BrowseKitsRecipes with a request.  The description is its only field;
// it must not be blank (a blank description is left out of BRW:BrewKey, so
// it could never be listed, picked or deleted again) and BRW:BrewKey keeps
// it unique, case ignored.  After an insert it offers to add another record
// at once.
#pragma once

#include "platform/browse/UpdateForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vm {

class UpdateKitsRecipes : public RecordForm<BrandRecord> {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "UpdateKitsRecipes";
  static constexpr const char* kBlankDescriptionTitle = "Description Required";
  static constexpr const char* kBlankDescriptionText =
      "Please key in a description of the kit or recipe.|A blank description cannot be listed "
      "or chosen later.";

  UpdateKitsRecipes(Request request, const BrandRecord& selected, QWidget* parent = nullptr);

  QLineEdit* description() const { return description_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool checkWindow() override;

 private:
  void layoutControls();

  int designWidth_ = 0;
  QTabWidget* tabs_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLineEdit* description_ = nullptr;
  QLabel* hint1_ = nullptr;
  QLabel* hint2_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QToolButton* help_ = nullptr;
};

}  // namespace vm
