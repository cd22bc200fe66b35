/*
 * Builds a modeless find window over one RichTextEditor and turns its buttons into calls on that
 * editor. showFor shows or hides the replace row and buttons, seeds the search text from a
 * one-paragraph selection and brings the window forward. Find Next, Replace and Replace All read
 * the fields and check boxes at click time and pass them on. Replace changes text only when the
 * editor's current selection already equals the search text, so a first click finds and a second
 * one replaces.
 */
#include "platform/richtext/FindReplaceDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/richtext/RichTextEditor.h"

namespace vm {

FindReplaceDialog::FindReplaceDialog(RichTextEditor* editor) : QDialog(editor), editor_(editor) {
  setWindowTitle(tr("Find"));
  auto* grid = new QGridLayout(this);
  auto* findLabel = new QLabel(tr("Fi&nd what:"), this);
  find_ = new QLineEdit(this);
  findLabel->setBuddy(find_);
  replaceLabel_ = new QLabel(tr("Re&place with:"), this);
  replace_ = new QLineEdit(this);
  replaceLabel_->setBuddy(replace_);
  case_ = new QCheckBox(tr("Match &case"), this);
  words_ = new QCheckBox(tr("Match &whole word only"), this);
  up_ = new QCheckBox(tr("Search &up"), this);
  auto* nextButton = new QPushButton(tr("&Find Next"), this);
  // As the default button, it runs Find Next when Enter is pressed in either field.
  nextButton->setDefault(true);
  replaceButton_ = new QPushButton(tr("&Replace"), this);
  replaceAllButton_ = new QPushButton(tr("Replace &All"), this);
  auto* close = new QPushButton(tr("Close"), this);
  grid->addWidget(findLabel, 0, 0);
  grid->addWidget(find_, 0, 1);
  grid->addWidget(replaceLabel_, 1, 0);
  grid->addWidget(replace_, 1, 1);
  auto* options = new QVBoxLayout;
  options->addWidget(case_);
  options->addWidget(words_);
  options->addWidget(up_);
  grid->addLayout(options, 2, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(nextButton);
  buttons->addWidget(replaceButton_);
  buttons->addWidget(replaceAllButton_);
  buttons->addWidget(close);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 3, 1);
  connect(nextButton, &QPushButton::clicked, this, &FindReplaceDialog::next);
  connect(replaceButton_, &QPushButton::clicked, this, &FindReplaceDialog::replaceOne);
  connect(replaceAllButton_, &QPushButton::clicked, this, &FindReplaceDialog::replaceEvery);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void FindReplaceDialog::showFor(bool replace) {
  setWindowTitle(replace ? tr("Replace") : tr("Find"));
  replaceLabel_->setVisible(replace);
  replace_->setVisible(replace);
  replaceButton_->setVisible(replace);
  replaceAllButton_->setVisible(replace);
  const QTextCursor c = editor_->textEdit()->textCursor();
  // QTextCursor::selectedText marks paragraph breaks with U+2029, so a selection across paragraphs
  // is not copied and the field keeps its earlier text.
  if (c.hasSelection() && !c.selectedText().contains(QChar::ParagraphSeparator))
    find_->setText(c.selectedText());
  show();
  raise();
  activateWindow();
  // Focus and select-all let the user type straight over the seeded text.
  find_->setFocus();
  find_->selectAll();
}

void FindReplaceDialog::next() {
  editor_->findNext(find_->text(), case_->isChecked(), words_->isChecked(), up_->isChecked());
}

void FindReplaceDialog::replaceOne() {
  // Replaces the found text under the selection, then finds the next.
  QTextCursor c = editor_->textEdit()->textCursor();
  const Qt::CaseSensitivity cs = case_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // The match test applies the case option but not the whole-word option, and nothing is replaced
  // while the editor is read-only.
  if (c.hasSelection() && QString::compare(c.selectedText(), find_->text(), cs) == 0 &&
      !editor_->isReadOnly()) {
    c.insertText(replace_->text());
    editor_->textEdit()->setTextCursor(c);
  }
  // The search runs whether or not a replacement happened, so the cursor moves on to the match
  // after the inserted text.
  next();
}

void FindReplaceDialog::replaceEvery() {
  // The Search up box plays no part here; replaceAll takes no direction.
  editor_->replaceAll(find_->text(), replace_->text(), case_->isChecked(), words_->isChecked());
}

}  // namespace vm
