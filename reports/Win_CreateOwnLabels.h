// Win_CreateOwnLabels: the user writes a bottle label of their own (a
// header, a body line and five comment lines, which start as the brew's
// other ingredients), picks the number of labels, sees the label beside the
// fields and prints it with Rpt_BottleLabCreate.  Every field is a label
// global; Close blanks them (the comment lines excepted) and the count.
#pragma once

#include <array>
#include <map>
#include <string>

#include "base/Decimal.h"
#include "platform/Window.h"
#include "store/Tables.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace vm {

class Win_CreateOwnLabels : public Window {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "Win_CreateOwnLabels";

  static Win_CreateOwnLabels* makeOnce(const BrewRecord& selected);
  explicit Win_CreateOwnLabels(const BrewRecord& selected, QWidget* parent = nullptr);

  const Decimal& pagesToPrint() const { return pages_; }

  QSpinBox* countSpin() const { return count_; }
  QLineEdit* headerEdit() const { return header_; }
  QLineEdit* bodyEdit() const { return body_; }
  QLineEdit* commentEdit(int i) const { return comments_[i]; }
  // A button by its label ("EXAMPLE", "RESET", "BAT1BUT", "KIT1BUT",
  // "CLEAR1BUT", "BAT2BUT", "KIT2BUT", "CLEAR2BUT", "CLEAR3BUT", "PRINTBUT",
  // "CANCEL").
  QPushButton* button(const char* name) const;
  QToolButton* helpButton() const { return help_; }
  // A display of the preview or the count line ("GLO:LABELHEADER:2",
  // "GLO:LABELBODY:2", "GLO:COMMENTLINE1:2" ... "GLO:COMMENTLINE5:2",
  // "LOC:PAGESTOPRINT", "GLO:HOWMANYLABELS:2").
  QLabel* display(const std::string& name) const;

  void example();
  void reset();
  void print();
  void closeLabels();

 protected:
  void onField(QWidget* control, FieldEvent event) override;

 private:
  QPushButton* addButton(const char* name, const char* text, const char* tip, int x, int y, int w,
                         int h);
  void takeFields();
  void countChanged();
  void redisplay();

  BrewRecord brew_;
  Decimal pages_;
  QSpinBox* count_ = nullptr;
  QLineEdit* header_ = nullptr;
  QLineEdit* body_ = nullptr;
  std::array<QLineEdit*, 5> comments_{};
  QToolButton* help_ = nullptr;
  std::map<std::string, QPushButton*> buttons_;
  std::map<std::string, QLabel*> displays_;
};

}  // namespace vm
