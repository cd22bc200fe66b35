// Win_CreateStandardLabels: the user picks the name line of a standard
// bottle label (the brew's kit/recipe or its batch name) and the number of
// labels, sees the label as it will print, and prints it with
// Rpt_BottleLabStandard.  The brew comes from the browser through the label
// globals; Close blanks them and the count.
#pragma once

#include <map>
#include <string>

#include "base/Decimal.h"
#include "platform/Window.h"
#include "store/Tables.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace vm {

class Win_CreateStandardLabels : public Window {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "Win_CreateStandardLabels";

  // Opens on the browser's selected brew; nullptr when the window is open
  // already (it has been brought to the front).
  static Win_CreateStandardLabels* makeOnce(const BrewRecord& selected);
  explicit Win_CreateStandardLabels(const BrewRecord& selected, QWidget* parent = nullptr);

  // LOC:BATCHNAME, LOC:PRINTBATCH, LOC:PAGESTOPRINT.
  const std::string& nameLine() const { return batchName_; }
  const std::string& printBatch() const { return printBatch_; }
  const Decimal& pagesToPrint() const { return pages_; }

  QPushButton* kitButton() const { return kit_; }
  QPushButton* batchButton() const { return batch_; }
  QSpinBox* countSpin() const { return count_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* closeButton() const { return close_; }
  QToolButton* helpButton() const { return help_; }
  // A display of the preview or the count line by its label
  // ("LOC:BATCHNAME", "LOC:PRINTBATCH", "LOC:PAGESTOPRINT", "GLO:HOWMANYLABELS:2").
  QLabel* display(const char* name) const;

  void useKit();
  void useBatch();
  void print();
  void closeLabels();

 protected:
  void onField(QWidget* control, FieldEvent event) override;

 private:
  void refreshPrintBatch();
  void countChanged();
  void redisplay();

  BrewRecord brew_;
  std::string batchName_, printBatch_;
  Decimal pages_;
  QPushButton* kit_ = nullptr;
  QPushButton* batch_ = nullptr;
  QSpinBox* count_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* close_ = nullptr;
  QToolButton* help_ = nullptr;
  std::map<std::string, QLabel*> displays_;
};

// LOC:PAGESTOPRINT: the count divided by 8, kept to 2 places.
Decimal labelPages(int count);
// Close in both label windows: the label globals blank (the comment lines
// excepted) and the count 0.
void clearLabelGlobals();

}  // namespace vm
