// Win_PrintFromToRange: the batch range for the selected-range brew list.
// Print checks the two numbers (the first failure is said in "Range
// error..." and the focus goes back to From), then starts the list;
// the numbers stay in GLO:PRINTFROM and GLO:PRINTTO for the next time.
#pragma once

#include <functional>

#include "platform/Window.h"

class QPixmap;
class QPushButton;
class QSpinBox;

namespace vm {

class Win_PrintFromToRange : public Window {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "Win_PrintFromToRange";

  // A new window, or nullptr when one is open already (brought forward).
  static Win_PrintFromToRange* makeOnce();
  Win_PrintFromToRange();

  QSpinBox* fromField() const { return from_; }
  QSpinBox* toField() const { return to_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* cancelButton() const { return cancel_; }

  // What starts the report once the range passes (the selected-range list
  // unless a test puts something else here).
  static void setReportStarter(std::function<void()> starter);

  // The message for a range, or nullptr when the range is good.
  static const char* rangeError(int from, int to);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void printRange();

  QSpinBox* from_ = nullptr;
  QSpinBox* to_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace vm
