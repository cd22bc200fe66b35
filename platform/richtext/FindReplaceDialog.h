// The notes editor's Find and Find-and-Replace window: one small modeless
// dialog, with the replace row shown only for Replace.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm {

class RichTextEditor;

class FindReplaceDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FindReplaceDialog(RichTextEditor* editor);

  void showFor(bool replace);
  QLineEdit* findField() const { return find_; }
  QLineEdit* replaceField() const { return replace_; }
  QCheckBox* matchCase() const { return case_; }
  QCheckBox* wholeWords() const { return words_; }

 private:
  void next();
  void replaceOne();
  void replaceEvery();

  RichTextEditor* editor_;
  QLineEdit* find_;
  QLineEdit* replace_;
  QLabel* replaceLabel_;
  QCheckBox* case_;
  QCheckBox* words_;
  QCheckBox* up_;
  QPushButton* replaceButton_;
  QPushButton* replaceAllButton_;
};

}  // namespace vm
