// The text-file viewer: a list showing the lines of a text file, with a
// context menu ("Find", "Print", "Move" to the top, a page up or down or the
// bottom, "Goto"), its own find dialog, a go-to-line dialog and print
// options whose pages go through the report writer and its preview.
//
// The rows it shows are those of TextFileRows: a long line goes on over the
// rows that follow, and only the rows in sight are turned into text.
#pragma once

#include <QDialog>
#include <QListView>
#include <QPointer>
#include <QString>

#include "platform/TextFileRows.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vm {

class TextFileViewer : public QListView {
  Q_OBJECT
 public:
  explicit TextFileViewer(QWidget* parent = nullptr);
  ~TextFileViewer() override;

  // Shows the file's rows, the first at the top; false when it cannot be
  // read (the list is then empty).
  bool setFile(const QString& path, QString* error = nullptr);
  int rowCount() const;
  QString rowText(int row) const;
  // The highlighted row, -1 when none.
  int currentRow() const;
  void setCurrentRow(int row);

  // Looks for `what` in the rows after the highlighted one (`down`) or
  // before it, or from the first row when none is highlighted; highlights
  // and shows the row found.  False when no row holds it.
  bool find(const QString& what, bool matchCase, bool down);
  // Highlights row `line` (1-based; kept within the rows there are).
  void goToLine(int line);
  void moveTop();
  void movePageUp();
  void movePageDown();
  void moveBottom();

  // The context menu's captions, as the menu shows them.
  QMenu* contextMenu() const { return menu_; }

  // The dialogs, shown without waiting (nullptr while closed).
  void openFind();
  void openGoto();
  void openPrintOptions();
  QDialog* findDialog() const { return find_; }
  QDialog* gotoDialog() const { return goto_; }
  QDialog* printDialog() const { return print_; }

  // Rows from `first` to `last` (0-based, both included) laid out on pages;
  // with `preview` they open in the print preview, otherwise they go to the
  // program's printer.  False when there is nothing to print or the printer
  // could not be started.
  bool printRows(int first, int last, bool preview);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class Model;
  void buildMenu();
  int rowsPerPage() const;

  Model* model_;
  QMenu* menu_ = nullptr;
  QPointer<QDialog> find_;
  QPointer<QDialog> goto_;
  QPointer<QDialog> print_;
  QString lastFind_;
  bool lastMatchCase_ = false;
  bool lastDown_ = true;
};

}  // namespace vm
