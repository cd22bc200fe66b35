/*
 * Builds a read-only viewer for one note of one brew and keeps it in step with the stored record.
 * The constructor creates the controls and opens its own BrewTable handle. It then shows the
 * record fetched by record number, or the record passed in when the open or the fetch fails.
 * refresh and printNote fetch again by that number through the same handle, so both do nothing
 * when the table did not open. Layout is in dialog units from the design size and is redone on
 * every resize.
 */
#include "brews/NotesViewer.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

#include "base/Picture.h"
#include "platform/browse/BrowseWindow.h"
#include "platform/richtext/Rtf.h"
#include "reports/NotesOnlyReport.h"

namespace vm {

NotesViewer::NotesViewer(std::string procedure, const char* title, int field,
                         const BrewRecord& record, QWidget* parent)
    : Window(std::move(procedure), parent), field_(field), recordNumber_(record.recordNumber) {
  // The dialog units below come from this font, whatever the frame uses.
  setFont(programFont("MS Sans Serif", 8));
  setWindowTitle(title);
  setResizable(true);
  setDesignSize(kDesignWidth, kDesignHeight);
  setMinimumSize(units().toPixels(QSize(kDesignWidth, kDesignHeight)));

  note_ = new QTextEdit(this);
  // brew::kNotes picks the brief note's name, and any other field the detailed one; showBrew and
  // printNote make the same two-way choice.
  note_->setObjectName(field == brew::kNotes ? "ALE:NOTES" : "ALE:NOTESBIG");
  // Read-only, but the text can still be selected and copied.
  note_->setReadOnly(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  kit_ = new QLabel(this);
  kit_->setObjectName("ALE:BREWKIT");
  print_ = new QPushButton("  &Print", this);
  print_->setObjectName("PRINTBUT");
  print_->setIcon(printerIcon());
  close_ = new QPushButton("Close", this);
  close_->setObjectName("CLOSE");
  setTabOrder(note_, print_);
  setTabOrder(print_, close_);

  onAccepted(print_, [this] { printNote(); });
  connect(close_, &QPushButton::clicked, this, [this] { finish(); });

  // The viewer's own use of the brew table, given back when it closes (the
  // handle's destructor).
  if (table_.open() == Status::Ok) {
    BrewRecord stored;
    if (table_.fetchRecord(FieldValue{std::int64_t{recordNumber_}}, stored) == Status::Ok) {
      showBrew(stored);
    } else {
      showBrew(record);
    }
  } else {
    showBrew(record);
  }
  // Sized only after the note is loaded, then laid out once; later sizes arrive through
  // resizeEvent.
  resize(units().toPixels(QSize(kDesignWidth, kDesignHeight)));
  layoutControls();
}

void NotesViewer::showBrew(const BrewRecord& r) {
  const std::string& text = field_ == brew::kNotes ? r.notes : r.notesBig;
  // The stored rich text is parsed into the edit's document, and the cursor is moved to the start
  // so a long note opens at its top.
  rtf::read(text, *note_->document());
  note_->moveCursor(QTextCursor::Start);
  kit_->setText(QString::fromStdString(formatText(r.brewKit, "@s45")));
}

void NotesViewer::refresh() {
  BrewRecord r;
  if (table_.isOpen() &&
      table_.fetchRecord(FieldValue{std::int64_t{recordNumber_}}, r) == Status::Ok)
    showBrew(r);
}

void NotesViewer::printNote() {
  BrewRecord r;
  if (!table_.isOpen() ||
      table_.fetchRecord(FieldValue{std::int64_t{recordNumber_}}, r) != Status::Ok)
    return;
  // A null run means no report started, so there is nothing to wait for.
  ReportRun* run = field_ == brew::kNotes ? Rpt_BriefNotesONLY(r, this)
                                          : Rpt_DetailedNotesONLY(r, this);
  if (!run) return;
  // Once the report has ended the window shows the note as stored again.
  QPointer<NotesViewer> self(this);
  connect(run, &ReportRun::ended, this, [self] {
    if (self) self->refresh();
  });
}

void NotesViewer::layoutControls() {
  const DialogUnits u = units();
  // Sizes below the design are raised to it, so the controls never overlap even when the window is
  // drawn smaller.
  const int w = std::max(kDesignWidth, u.toUnitsX(width()));
  const int h = std::max(kDesignHeight, u.toUnitsY(height()));
  // At the design size of 300 by 180 units, the note area is 292 by 140 and the buttons sit 20
  // units above the bottom edge.
  place(note_, 4, 4, w - 8, h - 40);
  place(kit_, 6, h - 33, w - 12, 10);
  place(print_, 4, h - 20, 50, 15);
  place(close_, w - 50, h - 20, 46, 15);
}

void NotesViewer::resizeEvent(QResizeEvent* event) {
  Window::resizeEvent(event);
  layoutControls();
}

void NotesViewer::onOpened() {
  if (auto* s = subWindow()) {
    // The frame around the viewer keeps the same least size.
    const QSize extra = s->size() - size();
    s->setMinimumSize(minimumSize() + extra);
  }
  note_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vm
