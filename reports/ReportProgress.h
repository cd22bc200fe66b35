// The "Progress..." window of a report run: a bar and a percentage of how
// far through the records the run is, and Cancel.  Its position is kept
// under the report's procedure name.
#pragma once

#include "platform/Window.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vm {

class ReportProgress : public Window {
  Q_OBJECT
 public:
  explicit ReportProgress(std::string procedure);

  void setPercent(int percent);
  QProgressBar* bar() const { return bar_; }
  QLabel* percentText() const { return percent_; }
  QPushButton* cancelButton() const { return cancel_; }
  // Puts the window in the middle of the frame's area (or the screen)
  // unless a position was stored for it.
  void centre();
  // Closes the window at the end of the run (not a Cancel).
  void close();

 signals:
  void cancelled();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QProgressBar* bar_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* percent_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool cancelSent_ = false;
};

}  // namespace vm
