/*
 * An editable combo box over entries read from a PickSource, which completes a typed prefix inline
 * and, when the edit is accepted, either matches an entry or offers to add the text to the source.
 * Typing goes through the textEdited handler into complete(), while Return or leaving the field
 * runs acceptText(), which settles the text and emits valueAccepted. The flags edited_,
 * completing_, noCompletion_ and accepting_ are shared by these paths, so text set by the code
 * does not count as typing and acceptance does not run twice.
 */
#include "platform/browse/PickList.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/Picture.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "platform/browse/StoreMessageBoxes.h"

namespace vm {

namespace {
// Trailing blanks mean nothing in a stored text.
QString withoutTrailingBlanks(QString t) {
  while (t.endsWith(' ')) t.chop(1);
  return t;
}
}  // namespace

PickList::PickList(std::unique_ptr<PickSource> source, QWidget* parent)
    : QComboBox(parent), source_(std::move(source)) {
  installStoreMessageBoxes();
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(12);
  // Any typed change marks the field edited. Completion is skipped while complete() is setting the
  // text, and once after a deletion; clearing noCompletion_ here lets the next keystroke complete
  // again.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    edited_ = true;
    if (completing_) return;
    if (noCompletion_) {
      noCompletion_ = false;
      return;
    }
    complete(t);
  });
  // A row picked from the drop-down puts that entry's exact spelling in the edit and counts as an
  // edit, so leaving the field still accepts it.
  connect(this, &QComboBox::activated, this, [this](int row) {
    if (row < 0 || row >= entries_.size()) return;
    edited_ = true;
    selectRow(row, entries_[row]);
  });
  reload();
}

// Only a text picture with a positive width limits the length typed; any other picture leaves the
// limit as it was.
void PickList::setPicture(const std::string& picture) {
  const Picture p = Picture::parse(picture);
  if (p.kind == Picture::Kind::Text && p.width > 0) lineEdit()->setMaxLength(p.width);
}

// The typed text is kept across the refill and put back through setValue, which looks its row up
// in the new entries and clears edited_. Signals are blocked so that clearing and refilling the
// items emits nothing.
void PickList::reload() {
  const QString keep = lineEdit()->text();
  std::vector<std::string> read;
  if (source_->read(read) != Status::Ok) return;  // the list stays as it was
  entries_.clear();
  for (const auto& e : read) entries_.push_back(QString::fromStdString(e));
  const bool blocked = blockSignals(true);
  clear();
  addItems(entries_);
  blockSignals(blocked);
  setValue(keep);
}

QString PickList::value() const {
  return lineEdit()->text();
}

// setCurrentIndex would show the entry's own text, so keepText is written over it afterwards, with
// signals blocked throughout.
void PickList::selectRow(int row, const QString& keepText) {
  const bool blocked = blockSignals(true);
  setCurrentIndex(row);
  lineEdit()->setText(keepText);
  blockSignals(blocked);
}

void PickList::setValue(const QString& text) {
  // Empty text selects no row; text with no matching entry also gets row -1 but stays shown.
  selectRow(text.isEmpty() ? -1 : findEntry(text), text);
  edited_ = false;
}

// Case and trailing blanks are ignored on both sides, so "Red  " matches an entry "red". With
// duplicate entries the first one wins.
int PickList::findEntry(const QString& text) const {
  const QString t = withoutTrailingBlanks(text);
  for (int i = 0; i < entries_.size(); ++i)
    if (withoutTrailingBlanks(entries_[i]).compare(t, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Completes only with the caret at the end. For example, typing "ba" against "Apple", "Banana"
// gives "banana" with "nana" selected (start 2, length 4), so the next key replaces the
// suggestion; the typed case is kept. An entry exactly as long as the typed text ends the search
// without a change.
void PickList::complete(const QString& typed) {
  QLineEdit* e = lineEdit();
  if (typed.isEmpty() || e->cursorPosition() != typed.size()) return;
  for (const QString& entry : entries_) {
    if (!entry.startsWith(typed, Qt::CaseInsensitive)) continue;
    if (entry.size() > typed.size()) {
      completing_ = true;
      e->setText(typed + entry.mid(typed.size()));
      e->setSelection(static_cast<int>(typed.size()),
                      static_cast<int>(entry.size() - typed.size()));
      completing_ = false;
    }
    return;
  }
}

bool PickList::acceptText() {
  // The message box and setFocus can move focus and lead back here; a nested call does nothing and
  // reports the text as kept.
  if (accepting_) return true;
  accepting_ = true;
  edited_ = false;
  const QString text = withoutTrailingBlanks(lineEdit()->text());
  bool kept = true;
  if (text.isEmpty()) {
    selectRow(-1, QString());
  } else if (int row = findEntry(text); row >= 0) {
    selectRow(row, entries_[row]);
  } else if (message(addNewRecordMessage(), this) == 1 &&
             source_->add(text.toStdString()) == Status::Ok) {
    lineEdit()->setText(text);
    reload();
  } else {
    selectRow(-1, QString());
    lineEdit()->setFocus(Qt::OtherFocusReason);
    kept = false;
  }
  accepting_ = false;
  emit valueAccepted(lineEdit()->text());
  return kept;
}

void PickList::keyPressEvent(QKeyEvent* ke) {
  QLineEdit* e = lineEdit();
  // Backspace over a completed remainder: "ba" shown as "banana" with "nana" selected becomes "b".
  // textEdited is emitted with noCompletion_ set, so the handler does not complete "b" back to
  // "banana".
  if (ke->key() == Qt::Key_Backspace && ke->modifiers() == Qt::NoModifier && e->hasSelectedText() &&
      e->selectionStart() + e->selectedText().size() == e->text().size() &&
      e->selectionStart() > 0) {
    // The completed remainder goes, and the last character typed.
    const QString t = e->text().left(e->selectionStart() - 1);
    e->setText(t);
    edited_ = true;
    noCompletion_ = true;
    emit e->textEdited(t);
    noCompletion_ = false;
    return;
  }
  // Deleting never completes again what was just removed.
  noCompletion_ = ke->key() == Qt::Key_Backspace || ke->key() == Qt::Key_Delete;
  // Return accepts only after an edit and while the popup is closed; with the list open it goes to
  // the combo box to choose a row.
  if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && edited_ &&
      !view()->isVisible()) {
    acceptText();
    return;
  }
  QComboBox::keyPressEvent(ke);
}

void PickList::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // Edited text is accepted on leaving, unless leavesForAWhile holds for the focus reason.
  if (edited_ && !leavesForAWhile(event->reason())) acceptText();
}

}  // namespace vm
