// NotesViewer: what the two notes viewers share.  A viewer shows one note of
// a brew, rendered from its rich text, read-only and filling the window,
// with the brew's kit/recipe below it, "  &Print" at the lower left and
// "Close" at the lower right.  It is resizable but never smaller than its
// designed size, keeps its position under its procedure name, has no Help
// button (F1 opens the help file at its topic) and may be open several times
// at once.
//
// The viewer keeps the brew's record number and reads the brew from the
// table when it opens and again when its report returns, so it always shows
// the note as stored.  It never writes.
#pragma once

#include <string>

#include "platform/Window.h"
#include "store/Tables.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace vm {

class NotesViewer : public Window {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 180;

  QTextEdit* noteArea() const { return note_; }
  QLabel* kitLabel() const { return kit_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* closeButton() const { return close_; }
  int recordNumber() const { return recordNumber_; }

  // Reads the brew again and shows its note (after the report has run).
  void refresh();
  // Print: the notes report of this note for the brew as stored.
  void printNote();

 protected:
  // `field` is brew::kNotes or brew::kNotesBig.
  NotesViewer(std::string procedure, const char* title, int field, const BrewRecord& record,
              QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;
  void onOpened() override;

 private:
  void showBrew(const BrewRecord& r);
  void layoutControls();

  int field_;
  int recordNumber_;
  BrewTable table_;
  QTextEdit* note_ = nullptr;
  QLabel* kit_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace vm
