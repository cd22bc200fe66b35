// The rich-text editor of a note: a QTextEdit under its own toolbar (open a
// template file, find, find and replace, cut, copy, paste, undo, redo, tab
// stops, paragraph indents, the four alignments, bullets and their style,
// font name, size and character set, bold, italic, underline, font and
// highlight colour).  The note goes in and out as RTF.
//
// The editor hands back the note exactly as it was given until the user
// changes something, so viewing or saving a record untouched never rewrites
// its notes.  It never cuts a note to fit its memo: overCapacity() says how
// far over the stored form is, and the owner decides what to tell the user.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace vm {

class FindReplaceDialog;

class RichTextEditor : public QWidget {
  Q_OBJECT

 public:
  explicit RichTextEditor(QWidget* parent = nullptr);
  ~RichTextEditor() override;

  // The note to edit; "" for none.  Plain text is taken as it stands.
  void setRtf(const std::string& rtf);
  // The note as RTF: the text given to setRtf while nothing was changed,
  // "" once the text is emptied.
  std::string rtf() const;

  // Read-only: the text can be selected and copied, nothing can be changed.
  void setReadOnly(bool readOnly);
  bool isReadOnly() const;

  // The memo's size in characters; 0 = no limit.
  void setCapacity(int maxStoredChars);
  int capacity() const { return capacity_; }
  // How many characters the stored note is over the capacity; 0 if it fits.
  int overCapacity() const;

  // Replaces the text with the file's (RTF, or anything else as plain text)
  // as one step the user can undo.  False when the file cannot be read.
  bool openFile(const QString& path);
  // Before the Template button offers a file, `allow` is asked; false means
  // no file is offered (the owner has said why).
  void setTemplateCheck(std::function<bool()> allow) { templateCheck_ = std::move(allow); }

  // Empties the note completely, formats and all.
  void clear();

  QTextEdit* textEdit() const { return edit_; }
  void setToolbarVisible(bool visible);

  // The toolbar's commands, for owners and tests.
  QAction* action(const QString& objectName) const;
  QComboBox* bulletStyleBox() const { return bulletStyle_; }
  QFontComboBox* fontBox() const { return font_; }
  QComboBox* sizeBox() const { return size_; }
  QComboBox* charsetBox() const { return charset_; }

  // The names and values the toolbar offers.
  static const QStringList& colourNames();  // "Black" ... "White"
  static QColor namedColour(const QString& name);
  static const QStringList& bulletStyleNames();  // "Bullets" ... "Upper Roman numbers"

  // Commands of the toolbar, callable directly.
  void setFontColour(const QString& name);       // a colour name or "Automatic"
  void setHighlightColour(const QString& name);  // a colour name or "Automatic"
  void setBulletStyle(int index);                // index in bulletStyleNames()
  void toggleBullets();
  void setTabStops(const QList<double>& pixels);
  void setIndents(double left, double right, double firstLine);  // pixels
  void findNext(const QString& text, bool matchCase, bool wholeWords, bool backwards = false);
  int replaceAll(const QString& text, const QString& with, bool matchCase, bool wholeWords);

 signals:
  // The note changed (text or format), by the user or by openFile/clear.
  void changed();

 private:
  void buildToolbar();
  void updateToolbar();
  void updateEnabled();
  void mergeFormat(const QTextCharFormat& f);
  void clearCharProperty(int property);
  void chooseTemplate();
  void showFind(bool replace);
  void editTabStops();
  void editIndents();

  QTextEdit* edit_ = nullptr;
  QWidget* toolbars_ = nullptr;
  QToolBar* top_ = nullptr;
  QToolBar* bottom_ = nullptr;
  QActionGroup* align_ = nullptr;
  QComboBox* bulletStyle_ = nullptr;
  QFontComboBox* font_ = nullptr;
  QComboBox* size_ = nullptr;
  QComboBox* charset_ = nullptr;
  FindReplaceDialog* find_ = nullptr;
  std::string original_;
  int capacity_ = 0;
  bool loading_ = false;
  bool updating_ = false;
  std::function<bool()> templateCheck_;
};

}  // namespace vm
