/*
 * A rich text notes editor: a QTextEdit under two toolbar rows whose actions and combo boxes apply
 * character and paragraph formats to the selection, or to what is typed next. Content goes in and
 * out as RTF through setRtf and rtf(), and rtf() hands back the loaded string untouched until the
 * document is modified. Two flags keep signals apart: loading_ stops a load from emitting changed,
 * and updating_ stops updateToolbar, which mirrors the cursor's format into the controls, from
 * writing that format back. updateEnabled follows every such refresh and every change of
 * selection, undo state or read-only mode.
 */
#include "platform/richtext/RichTextEditor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

#include "platform/MessageBox.h"
#include "platform/richtext/FindReplaceDialog.h"
#include "platform/richtext/RichTextIcons.h"
#include "platform/richtext/Rtf.h"

namespace vm {
namespace {

// Screen pixels per centimetre at 96 dpi, about 37.8: tab stops and indents are kept in pixels and
// shown in centimetres, so 2.5 cm is about 94.5 px.
constexpr double PixelsPerCm = 96.0 / 2.54;

// One character-set choice: its label, the value stored as the RTF charset property, and the
// writing system the font list is narrowed to.
struct Charset {
  const char* name;
  int value;
  QFontDatabase::WritingSystem system;
};

// Windows font character sets, as \fcharsetN, with the script each covers.
const Charset charsets[] = {
    {"Western", 0, QFontDatabase::Latin},
    {"Central European", 238, QFontDatabase::Latin},
    {"Cyrillic", 204, QFontDatabase::Cyrillic},
    {"Greek", 161, QFontDatabase::Greek},
    {"Turkish", 162, QFontDatabase::Latin},
    {"Baltic", 186, QFontDatabase::Latin},
    {"Vietnamese", 163, QFontDatabase::Vietnamese},
    {"Hebrew", 177, QFontDatabase::Hebrew},
    {"Arabic", 178, QFontDatabase::Arabic},
    {"Thai", 222, QFontDatabase::Thai},
    {"Japanese", 128, QFontDatabase::Japanese},
    {"Korean", 129, QFontDatabase::Korean},
    {"Chinese Simplified", 134, QFontDatabase::SimplifiedChinese},
    {"Chinese Traditional", 136, QFontDatabase::TraditionalChinese},
    {"Symbol", 2, QFontDatabase::Symbol},
    {"OEM/DOS", 255, QFontDatabase::Latin},
};

// List styles in the same order as bulletStyleNames(): a combo index picks a style here, and
// updateToolbar maps a list's style back to an index, so both lists must change together.
const QTextListFormat::Style bulletStyles[] = {
    QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,
    QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
    QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};

// The Qt this program is built on (6.4) reads the first format of what is
// pasted without asking whether there is one, and crashes when there is
// none: Ctrl+V with nothing ever copied, or after the program that copied
// has ended, as the X clipboard is then empty.  Nothing to paste is no
// paste.
class NoteEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    // A paste with no formats is dropped; anything else goes to QTextEdit's own handling.
    if (source && !source->formats().isEmpty()) QTextEdit::insertFromMimeData(source);
  }
};

}  // namespace

// The sixteen colour names, in the same order as the RGB table in namedColour, which indexes one
// by the other.
const QStringList& RichTextEditor::colourNames() {
  static const QStringList names = {
      QStringLiteral("Black"), QStringLiteral("Maroon"),  QStringLiteral("Green"),
      QStringLiteral("Olive"), QStringLiteral("Navy"),    QStringLiteral("Purple"),
      QStringLiteral("Teal"),  QStringLiteral("Gray"),    QStringLiteral("Silver"),
      QStringLiteral("Red"),   QStringLiteral("Lime"),    QStringLiteral("Yellow"),
      QStringLiteral("Blue"),  QStringLiteral("Fuchsia"), QStringLiteral("Aqua"),
      QStringLiteral("White")};
  return names;
}

QColor RichTextEditor::namedColour(const QString& name) {
  static const QRgb values[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // A name not in the list, such as the menu's Automatic, gives index -1 and so an invalid QColor,
  // which the colour setters take as removing the colour. For example, "Navy" is index 4 and gives
  // 0x000080.
  const int i = colourNames().indexOf(name);
  return i < 0 ? QColor() : QColor::fromRgb(values[i]);
}

const QStringList& RichTextEditor::bulletStyleNames() {
  static const QStringList names = {QStringLiteral("Bullets"),
                                    QStringLiteral("Arabic numbers"),
                                    QStringLiteral("Lower letters"),
                                    QStringLiteral("Upper letters"),
                                    QStringLiteral("Lower Roman numbers"),
                                    QStringLiteral("Upper Roman numbers")};
  return names;
}

RichTextEditor::RichTextEditor(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  edit_ = new NoteEdit(this);
  edit_->setObjectName(QStringLiteral("richTextEdit"));
  edit_->setAcceptRichText(true);
  edit_->setTabChangesFocus(false);
  // buildToolbar connects actions to edit_, so the edit has to exist before it runs.
  buildToolbar();
  layout->addWidget(toolbars_);
  layout->addWidget(edit_, 1);
  setFocusProxy(edit_);

  // setRtf and clear set loading_, so a load does not send changed here; clear sends it itself.
  connect(edit_->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!loading_) emit changed();
  });
  connect(edit_, &QTextEdit::currentCharFormatChanged, this, [this] { updateToolbar(); });
  connect(edit_, &QTextEdit::cursorPositionChanged, this, [this] { updateToolbar(); });
  connect(edit_, &QTextEdit::copyAvailable, this, [this] { updateEnabled(); });
  connect(edit_, &QTextEdit::undoAvailable, this, [this] { updateEnabled(); });
  connect(edit_, &QTextEdit::redoAvailable, this, [this] { updateEnabled(); });
  // Called once here so the controls start out matching the empty document and the read-only
  // state.
  updateToolbar();
  updateEnabled();
}

RichTextEditor::~RichTextEditor() = default;

// Looks the action up by object name among this widget's children; callers here use only names
// created in buildToolbar.
QAction* RichTextEditor::action(const QString& objectName) const {
  return findChild<QAction*>(objectName);
}

void RichTextEditor::buildToolbar() {
  toolbars_ = new QWidget(this);
  auto* rows = new QVBoxLayout(toolbars_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  top_ = new QToolBar(toolbars_);
  bottom_ = new QToolBar(toolbars_);
  for (QToolBar* t : {top_, bottom_}) {
    t->setIconSize(QSize(16, 16));
    t->setFloatable(false);
    t->setMovable(false);
    rows->addWidget(t);
  }

  // Shortcuts belong to this editor only: a form holds two of them.
  auto add = [this](QToolBar* bar, const char* name, const QString& tip, const QString& icon,
                    QKeySequence key = {}) {
    // Parented to this editor and added to it as well as to the bar, so action() finds it and
    // actions() in updateEnabled lists it; the shortcut context keeps the key to this editor and
    // its children.
    auto* a = new QAction(richTextIcon(icon), tip, this);
    a->setObjectName(QLatin1String(name));
    // For example, "Bold" with Ctrl+B gets the tip "Bold (Ctrl+B)", with the key written in the
    // platform's own form.
    a->setToolTip(key.isEmpty() ? tip
                                : tip + QStringLiteral(" (") +
                                      key.toString(QKeySequence::NativeText) + QStringLiteral(")"));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    bar->addAction(a);
    addAction(a);
    return a;
  };

  QAction* tmpl = add(top_, "template", tr("&Template"), QStringLiteral("template"));
  tmpl->setToolTip(tr("Open a file into the notes"));
  // The template button shows its text beside the icon and gets its own object name so it can be
  // looked up.
  if (auto* b = qobject_cast<QToolButton*>(top_->widgetForAction(tmpl))) {
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setObjectName(QStringLiteral("templateButton"));
  }
  connect(tmpl, &QAction::triggered, this, &RichTextEditor::chooseTemplate);
  top_->addSeparator();
  connect(add(top_, "find", tr("Find"), QStringLiteral("find"), QKeySequence(Qt::CTRL | Qt::Key_F)),
          &QAction::triggered, this, [this] { showFind(false); });
  connect(add(top_, "replace", tr("Find and replace"), QStringLiteral("replace"),
              QKeySequence(Qt::CTRL | Qt::Key_H)),
          &QAction::triggered, this, [this] { showFind(true); });
  top_->addSeparator();
  // Cut, copy, paste and undo keep QTextEdit's own keys; the buttons only
  // show them.
  connect(add(top_, "cut", tr("Cut"), QStringLiteral("cut")), &QAction::triggered, edit_,
          &QTextEdit::cut);
  connect(add(top_, "copy", tr("Copy"), QStringLiteral("copy")), &QAction::triggered, edit_,
          &QTextEdit::copy);
  connect(add(top_, "paste", tr("Paste"), QStringLiteral("paste")), &QAction::triggered, edit_,
          &QTextEdit::paste);
  connect(add(top_, "undo", tr("Undo"), QStringLiteral("undo")), &QAction::triggered, edit_,
          &QTextEdit::undo);
  connect(add(top_, "redo", tr("Redo"), QStringLiteral("redo"), QKeySequence(Qt::CTRL | Qt::Key_Y)),
          &QAction::triggered, edit_, &QTextEdit::redo);
  // These four were added without keys, so add gave them bare tips; the keys are written into the
  // tips here. Redo got its key from add.
  action(QStringLiteral("cut"))->setToolTip(tr("Cut (Ctrl+X)"));
  action(QStringLiteral("copy"))->setToolTip(tr("Copy (Ctrl+C)"));
  action(QStringLiteral("paste"))->setToolTip(tr("Paste (Ctrl+V)"));
  action(QStringLiteral("undo"))->setToolTip(tr("Undo (Ctrl+Z)"));
  top_->addSeparator();
  connect(add(top_, "tabs", tr("Tab stops"), QStringLiteral("tabs")), &QAction::triggered, this,
          &RichTextEditor::editTabStops);
  connect(add(top_, "indents", tr("Paragraph indents"), QStringLiteral("indents")),
          &QAction::triggered, this, &RichTextEditor::editIndents);
  top_->addSeparator();
  // A QActionGroup is exclusive by default, so checking one alignment in updateToolbar unchecks
  // the others.
  align_ = new QActionGroup(this);
  const std::pair<const char*, Qt::Alignment> aligns[] = {{"alignLeft", Qt::AlignLeft},
                                                          {"alignCentre", Qt::AlignHCenter},
                                                          {"alignRight", Qt::AlignRight},
                                                          {"alignJustify", Qt::AlignJustify}};
  const QString alignTips[] = {tr("Align left"), tr("Centre"), tr("Align right"), tr("Justify")};
  for (int i = 0; i < 4; ++i) {
    QAction* a = add(top_, aligns[i].first, alignTips[i], QLatin1String(aligns[i].first));
    a->setCheckable(true);
    align_->addAction(a);
    const Qt::Alignment al = aligns[i].second;
    // Each button captures its own alignment; setAlignment acts on the paragraphs under the
    // cursor.
    connect(a, &QAction::triggered, this, [this, al] { edit_->setAlignment(al); });
  }
  top_->addSeparator();
  // The second row starts with the bullet style so both rows fit a brew
  // form's notes tab.
  QAction* bullets = add(top_, "bullets", tr("Bullets"), QStringLiteral("bullets"));
  bullets->setCheckable(true);
  connect(bullets, &QAction::triggered, this, &RichTextEditor::toggleBullets);
  bulletStyle_ = new QComboBox(bottom_);
  bulletStyle_->setObjectName(QStringLiteral("bulletStyle"));
  bulletStyle_->addItems(bulletStyleNames());
  bulletStyle_->setToolTip(tr("Bullet style"));
  // Narrow, as the character set below; the list that drops down is as wide
  // as the longest name.
  bulletStyle_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  bulletStyle_->setMinimumContentsLength(6);
  // The popup list is widened to its longest entry plus 24 pixels, while the closed box stays six
  // characters wide.
  bulletStyle_->view()->setMinimumWidth(bulletStyle_->view()->sizeHintForColumn(0) + 24);
  bottom_->addWidget(bulletStyle_);
  // activated fires only for the user's choices, so setCurrentIndex in updateToolbar does not come
  // back here.
  connect(bulletStyle_, &QComboBox::activated, this, &RichTextEditor::setBulletStyle);
  bottom_->addSeparator();

  font_ = new QFontComboBox(bottom_);
  font_->setObjectName(QStringLiteral("fontName"));
  font_->setToolTip(tr("Font name"));
  font_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  font_->setMinimumContentsLength(10);
  font_->setMaximumWidth(180);
  bottom_->addWidget(font_);
  // currentFontChanged also fires when updateToolbar sets the font, hence the updating_ check.
  connect(font_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    if (updating_) return;
    QTextCharFormat c;
    c.setFontFamilies(QStringList{f.family()});
    mergeFormat(c);
  });
  size_ = new QComboBox(bottom_);
  size_->setObjectName(QStringLiteral("fontSize"));
  size_->setToolTip(tr("Font size"));
  size_->setEditable(true);
  for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    size_->addItem(QString::number(s));
  // The validator lets partial input such as "1" through, so applySize checks the range again and
  // ignores anything outside 8 to 72.
  size_->setValidator(new QIntValidator(8, 72, size_));
  size_->setInsertPolicy(QComboBox::NoInsert);
  size_->setMinimumContentsLength(3);
  bottom_->addWidget(size_);
  auto applySize = [this](const QString& t) {
    if (updating_) return;
    bool ok = false;
    const int s = t.toInt(&ok);
    if (!ok || s < 8 || s > 72) return;
    QTextCharFormat c;
    c.setFontPointSize(s);
    mergeFormat(c);
  };
  connect(size_, &QComboBox::textActivated, this, applySize);
  // A size typed into the field is applied when editing finishes, as well as one picked from the
  // list.
  connect(size_->lineEdit(), &QLineEdit::editingFinished, this,
          [this, applySize] { applySize(size_->currentText()); });
  charset_ = new QComboBox(bottom_);
  charset_->setObjectName(QStringLiteral("charset"));
  charset_->setToolTip(tr("Character set"));
  for (const Charset& c : charsets) charset_->addItem(tr(c.name), c.value);
  charset_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  charset_->setMinimumContentsLength(7);
  charset_->view()->setMinimumWidth(charset_->view()->sizeHintForColumn(0) + 24);
  bottom_->addWidget(charset_);
  // The index matches charsets[] because the items were added in array order. The font list is
  // narrowed to the script, and only the charset property is merged into the text.
  connect(charset_, &QComboBox::activated, this, [this](int i) {
    font_->setWritingSystem(charsets[i].system);
    QTextCharFormat c;
    c.setProperty(rtf::CharsetProperty, charsets[i].value);
    mergeFormat(c);
  });
  bottom_->addSeparator();
  QAction* bold =
      add(bottom_, "bold", tr("Bold"), QStringLiteral("bold"), QKeySequence(Qt::CTRL | Qt::Key_B));
  bold->setCheckable(true);
  // Turning bold off sets Normal weight rather than removing the weight.
  connect(bold, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat c;
    c.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(c);
  });
  QAction* italic = add(bottom_, "italic", tr("Italic"), QStringLiteral("italic"),
                        QKeySequence(Qt::CTRL | Qt::Key_I));
  italic->setCheckable(true);
  connect(italic, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat c;
    c.setFontItalic(on);
    mergeFormat(c);
  });
  QAction* underline = add(bottom_, "underline", tr("Underline"), QStringLiteral("underline"),
                           QKeySequence(Qt::CTRL | Qt::Key_U));
  underline->setCheckable(true);
  connect(underline, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat c;
    c.setFontUnderline(on);
    mergeFormat(c);
  });
  bottom_->addSeparator();
  // Each menu lists the sixteen named colours plus Automatic, and each item calls the font or
  // highlight setter with its name; InstantPopup makes a click on the button open the menu.
  auto colourMenu = [this](QAction* a, bool highlight) {
    auto* menu = new QMenu(this);
    QStringList names = colourNames();
    names.append(QStringLiteral("Automatic"));
    for (const QString& n : names) {
      QAction* item = menu->addAction(colourSwatch(namedColour(n)), n);
      connect(item, &QAction::triggered, this,
              [this, n, highlight] { highlight ? setHighlightColour(n) : setFontColour(n); });
    }
    a->setMenu(menu);
    if (auto* b = qobject_cast<QToolButton*>(bottom_->widgetForAction(a)))
      b->setPopupMode(QToolButton::InstantPopup);
  };
  colourMenu(add(bottom_, "fontColour", tr("Font colour"), QStringLiteral("fontColour")), false);
  colourMenu(add(bottom_, "highlight", tr("Highlight colour"), QStringLiteral("highlight")), true);
}

// Every toolbar format change goes through here: nothing changes while read-only, and focus
// returns to the text after a toolbar click.
void RichTextEditor::mergeFormat(const QTextCharFormat& f) {
  if (edit_->isReadOnly()) return;
  QTextCursor c = edit_->textCursor();
  // Without a selection the format is for what is typed next.
  if (c.hasSelection())
    c.mergeCharFormat(f);
  else
    edit_->mergeCurrentCharFormat(f);
  edit_->setFocus();
}

// Removes a property from the selected text, or from the format for typing when nothing is
// selected.
void RichTextEditor::clearCharProperty(int property) {
  if (edit_->isReadOnly()) return;
  QTextCursor c = edit_->textCursor();
  if (!c.hasSelection()) {
    QTextCharFormat f = edit_->currentCharFormat();
    f.clearProperty(property);
    edit_->setCurrentCharFormat(f);
    return;
  }
  // mergeCharFormat cannot take a property away: set each run's own format
  // without it.  The runs are collected first, since setting a format
  // rearranges the fragments being walked.
  const int start = c.selectionStart(), end = c.selectionEnd();
  struct Run {
    int from, to;
    QTextCharFormat format;
  };
  std::vector<Run> runs;
  // Blocks are walked from the one holding the selection start until one starts at or past the
  // end. Each fragment is clipped to the selection, so text outside it keeps its format; a
  // selection 5..12 over a fragment 0..8 gives the run 5..8.
  for (QTextBlock b = edit_->document()->findBlock(start); b.isValid() && b.position() < end;
       b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const int from = std::max(start, fr.position());
      const int to = std::min(end, fr.position() + fr.length());
      if (from >= to) continue;
      QTextCharFormat f = fr.charFormat();
      f.clearProperty(property);
      runs.push_back(Run{from, to, f});
    }
  }
  QTextCursor run(edit_->document());
  // One edit block, so removing a colour is a single undo step.
  run.beginEditBlock();
  for (const Run& r : runs) {
    run.setPosition(r.from);
    run.setPosition(r.to, QTextCursor::KeepAnchor);
    run.setCharFormat(r.format);
  }
  run.endEditBlock();
}

// Automatic, or any name not in the list, removes the foreground set on the text instead of
// setting a colour.
void RichTextEditor::setFontColour(const QString& name) {
  const QColor c = namedColour(name);
  if (!c.isValid()) {
    clearCharProperty(QTextFormat::ForegroundBrush);
    return;
  }
  QTextCharFormat f;
  f.setForeground(c);
  mergeFormat(f);
}

void RichTextEditor::setHighlightColour(const QString& name) {
  const QColor c = namedColour(name);
  if (!c.isValid()) {
    clearCharProperty(QTextFormat::BackgroundBrush);
    return;
  }
  QTextCharFormat f;
  f.setBackground(c);
  mergeFormat(f);
}

// Indexes out of range, including -1, are ignored. The combo is synced first so that a call from
// code shows the style too, and toggleBullets then reads this index when it creates a new list.
void RichTextEditor::setBulletStyle(int index) {
  if (index < 0 || index >= int(std::size(bulletStyles))) return;
  if (bulletStyle_->currentIndex() != index) bulletStyle_->setCurrentIndex(index);
  if (edit_->isReadOnly()) return;
  QTextCursor c = edit_->textCursor();
  // Inside a list, the whole list changes style, not only the selected paragraphs.
  if (QTextList* list = c.currentList()) {
    QTextListFormat lf = list->format();
    lf.setStyle(bulletStyles[index]);
    list->setFormat(lf);
  } else {
    toggleBullets();
  }
  updateToolbar();
}

void RichTextEditor::toggleBullets() {
  if (edit_->isReadOnly()) return;
  QTextCursor c = edit_->textCursor();
  c.beginEditBlock();
  // Only the cursor's own list decides: if the cursor is in one, every selected paragraph leaves
  // its list; otherwise the selection becomes one new list.
  if (c.currentList()) {
    // Out of the list: every selected paragraph goes back to plain.
    const int end = c.selectionEnd();
    for (QTextBlock b = edit_->document()->findBlock(c.selectionStart());
         b.isValid() && b.position() <= end; b = b.next()) {
      if (QTextList* l = b.textList()) {
        l->remove(b);
        QTextCursor bc(b);
        QTextBlockFormat bf = bc.blockFormat();
        bf.setIndent(0);
        bc.setBlockFormat(bf);
      }
    }
  } else {
    QTextListFormat lf;
    // max(0, ...) stands in for a combo index of -1.
    lf.setStyle(bulletStyles[std::max(0, bulletStyle_->currentIndex())]);
    lf.setIndent(1);
    c.createList(lf);
  }
  c.endEditBlock();
  updateToolbar();
}

// Positions are sorted, those not above zero are dropped, and every stop is a left tab; an empty
// list is merged as such onto the paragraphs under the cursor.
void RichTextEditor::setTabStops(const QList<double>& pixels) {
  if (edit_->isReadOnly()) return;
  QList<QTextOption::Tab> tabs;
  QList<double> sorted = pixels;
  std::sort(sorted.begin(), sorted.end());
  for (double p : sorted)
    if (p > 0) tabs.append(QTextOption::Tab(p, QTextOption::LeftTab));
  QTextBlockFormat f;
  f.setTabPositions(tabs);
  edit_->textCursor().mergeBlockFormat(f);
}

// Margins are clamped at zero; the first-line indent may be negative, so the first line hangs to
// the left.
void RichTextEditor::setIndents(double left, double right, double firstLine) {
  if (edit_->isReadOnly()) return;
  QTextBlockFormat f;
  f.setLeftMargin(std::max(0.0, left));
  f.setRightMargin(std::max(0.0, right));
  f.setTextIndent(firstLine);
  edit_->textCursor().mergeBlockFormat(f);
}

void RichTextEditor::editTabStops() {
  QDialog d(this);
  d.setWindowTitle(tr("Tab stops"));
  auto* form = new QFormLayout(&d);
  auto* field = new QLineEdit(&d);
  QStringList now;
  // The current stops are shown in centimetres to two decimals, so 94.49 px shows as 2.50.
  for (const QTextOption::Tab& t : edit_->textCursor().blockFormat().tabPositions())
    now << QString::number(t.position / PixelsPerCm, 'f', 2);
  field->setText(now.join(QLatin1Char(' ')));
  field->setToolTip(
      tr("Positions in centimetres from the left margin, separated by spaces; "
         "empty for the standard tabs."));
  form->addRow(tr("&Tab stops (cm):"), field);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return;
  QList<double> stops;
  // Spaces and semicolons both separate stops, and a comma may stand for the decimal point: "1,5;
  // 3" gives 1.5 and 3 cm, about 56.7 and 113.4 px. Values that do not parse, are not above zero
  // or are above 55 cm are dropped without notice.
  for (const QString& s :
       field->text().split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts)) {
    bool ok = false;
    const double cm = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && cm > 0 && cm <= 55) stops << cm * PixelsPerCm;
  }
  setTabStops(stops);
}

void RichTextEditor::editIndents() {
  const QTextBlockFormat now = edit_->textCursor().blockFormat();
  QDialog d(this);
  d.setWindowTitle(tr("Paragraph indents"));
  auto* form = new QFormLayout(&d);
  // lo is the spin box minimum: 0 for the margins and -50 for the first line. Values come in as
  // pixels and are shown as centimetres.
  auto spin = [&d](double v, double lo) {
    auto* s = new QDoubleSpinBox(&d);
    s->setRange(lo, 50);
    s->setDecimals(2);
    s->setSingleStep(0.25);
    s->setSuffix(QStringLiteral(" cm"));
    s->setValue(v / PixelsPerCm);
    return s;
  };
  QDoubleSpinBox* left = spin(now.leftMargin(), 0);
  QDoubleSpinBox* right = spin(now.rightMargin(), 0);
  QDoubleSpinBox* first = spin(now.textIndent(), -50);
  form->addRow(tr("&Left:"), left);
  form->addRow(tr("&Right:"), right);
  form->addRow(tr("&First line:"), first);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return;
  setIndents(left->value() * PixelsPerCm, right->value() * PixelsPerCm,
             first->value() * PixelsPerCm);
}

void RichTextEditor::showFind(bool replace) {
  // Created on first use and kept, so its fields and options carry over between openings; a
  // read-only editor gets only the Find form.
  if (!find_) find_ = new FindReplaceDialog(this);
  find_->showFor(replace && !edit_->isReadOnly());
}

void RichTextEditor::findNext(const QString& text, bool matchCase, bool wholeWords,
                              bool backwards) {
  if (text.isEmpty()) return;
  QTextDocument::FindFlags flags;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  if (wholeWords) flags |= QTextDocument::FindWholeWords;
  if (backwards) flags |= QTextDocument::FindBackward;
  // The search starts from the current cursor, so a match already selected is passed over: the
  // next one lies after it, or before it when searching backwards.
  QTextCursor found = edit_->document()->find(text, edit_->textCursor(), flags);
  if (found.isNull()) {
    // Wrap round once before giving up.
    QTextCursor from(edit_->document());
    // The wrap-round search starts at the end of the document for backward searches and at the
    // start otherwise.
    if (backwards) from.movePosition(QTextCursor::End);
    found = edit_->document()->find(text, from, flags);
  }
  if (found.isNull()) {
    message("Find", "Cannot find \"" + text.toStdString() + "\".", MessageIcon::Information, {}, 0,
            this);
    return;
  }
  edit_->setTextCursor(found);
}

int RichTextEditor::replaceAll(const QString& text, const QString& with, bool matchCase,
                               bool wholeWords) {
  // Case and whole-word options apply; there is no direction, and the scan always starts at the
  // beginning of the document, wherever the cursor is.
  if (text.isEmpty() || edit_->isReadOnly()) return 0;
  QTextDocument::FindFlags flags;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  if (wholeWords) flags |= QTextDocument::FindWholeWords;
  QTextCursor edit(edit_->document());
  edit.beginEditBlock();  // one undo step
  int count = 0;
  QTextCursor at(edit_->document());
  while (true) {
    // After insertText the cursor sits at the end of the new text, so the next find starts beyond
    // it and the replacement text is never searched again.
    at = edit_->document()->find(text, at, flags);
    if (at.isNull()) break;
    at.insertText(with);  // keeps the format of the replaced text
    ++count;
  }
  edit.endEditBlock();
  // The count is reported even when it is zero.
  message("Replace",
          std::to_string(count) + (count == 1 ? " replacement made." : " replacements made."),
          MessageIcon::Information, {}, 0, this);
  return count;
}

void RichTextEditor::chooseTemplate() {
  if (edit_->isReadOnly()) return;
  // A template check, when one is set, can refuse before the file dialog opens.
  if (templateCheck_ && !templateCheck_()) return;
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Open a template"), QString(),
      tr("Rich text and text files (*.rtf *.txt);;Rich text files (*.rtf);;Text files (*.txt);;"
         "All files (*)"));
  if (path.isEmpty()) return;
  if (!openFile(path))
    message("Template",
            "The file " + QFileInfo(path).fileName().toStdString() + " could not be read.",
            MessageIcon::Exclamation, {}, 0, this);
}

bool RichTextEditor::openFile(const QString& path) {
  if (edit_->isReadOnly()) return false;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  QTextDocument loaded;
  // The loaded document takes the editor's default font, so text the file sets no font for matches
  // the rest of the notes.
  loaded.setDefaultFont(edit_->document()->defaultFont());
  rtf::read(std::string_view(data.constData(), static_cast<size_t>(data.size())), loaded);
  // Through a cursor, so the user can undo it like any edit.
  QTextCursor c(edit_->document());
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  // Resetting the block format keeps the old content's alignment, indents and tabs off the first
  // paragraph.
  c.setBlockFormat(QTextBlockFormat());
  c.insertFragment(QTextDocumentFragment(&loaded));
  c.endEditBlock();
  edit_->moveCursor(QTextCursor::Start);
  return true;
}

// loading_ keeps changed from being sent while the document is rebuilt; the string is kept so that
// rtf() can return it as it came, and the modified flag is cleared to mark the loaded state.
void RichTextEditor::setRtf(const std::string& rtf) {
  loading_ = true;
  original_ = rtf;
  rtf::read(rtf, *edit_->document());
  edit_->document()->setModified(false);
  edit_->moveCursor(QTextCursor::Start);
  loading_ = false;
  updateToolbar();
  updateEnabled();
}

std::string RichTextEditor::rtf() const {
  // An unmodified document gives back the loaded string, not a fresh rewrite of it.
  if (!edit_->document()->isModified()) return original_;
  return rtf::write(*edit_->document());
}

void RichTextEditor::clear() {
  loading_ = true;
  // loading_ stops the cleared contents from sending changed here; it is sent once at the end,
  // after the modified flag is reset.
  edit_->document()->clear();
  edit_->setCurrentCharFormat(QTextCharFormat());
  loading_ = false;
  original_.clear();
  edit_->document()->setModified(false);
  updateToolbar();
  updateEnabled();
  emit changed();
}

void RichTextEditor::setReadOnly(bool readOnly) {
  edit_->setReadOnly(readOnly);
  // Read-only still allows selecting with mouse and keyboard, so copying and finding keep working.
  if (readOnly)
    edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  else
    edit_->setTextInteractionFlags(Qt::TextEditorInteraction);
  updateEnabled();
}

bool RichTextEditor::isReadOnly() const {
  return edit_->isReadOnly();
}

void RichTextEditor::setCapacity(int maxStoredChars) {
  // Negative values become 0, and 0 means no limit.
  capacity_ = std::max(0, maxStoredChars);
}

// Measures the RTF as rtf() gives it, in QString characters: a capacity of 1000 against 1250
// characters returns 250. A modified document is written out to RTF on each call.
int RichTextEditor::overCapacity() const {
  if (capacity_ <= 0) return 0;
  const std::string stored = rtf();
  const qsizetype chars = QString::fromStdString(stored).size();
  return chars > capacity_ ? static_cast<int>(chars - capacity_) : 0;
}

void RichTextEditor::setToolbarVisible(bool visible) {
  toolbars_->setVisible(visible);
}

void RichTextEditor::updateEnabled() {
  const bool ro = edit_->isReadOnly();
  // Reading: only what changes nothing stays.
  for (QAction* a : actions()) {
    const QString n = a->objectName();
    if (n == QLatin1String("find") || n == QLatin1String("copy")) continue;
    a->setEnabled(!ro);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{bulletStyle_, font_, size_, charset_})
    w->setEnabled(!ro);
  action(QStringLiteral("copy"))->setEnabled(edit_->textCursor().hasSelection());
  // When read-only, cut, undo and redo stay disabled from the loop above.
  if (!ro) {
    action(QStringLiteral("cut"))->setEnabled(edit_->textCursor().hasSelection());
    action(QStringLiteral("undo"))->setEnabled(edit_->document()->isUndoAvailable());
    action(QStringLiteral("redo"))->setEnabled(edit_->document()->isRedoAvailable());
  }
}

void RichTextEditor::updateToolbar() {
  // updating_ stays set through every change below, so the font and size handlers do not merge the
  // shown format back into the text.
  updating_ = true;
  const QTextCharFormat f = edit_->currentCharFormat();
  action(QStringLiteral("bold"))->setChecked(f.fontWeight() >= QFont::DemiBold);
  action(QStringLiteral("italic"))->setChecked(f.fontItalic());
  action(QStringLiteral("underline"))->setChecked(f.fontUnderline());
  // A format without its own family or size shows the document's default font.
  const QStringList fams = f.fontFamilies().toStringList();
  font_->setCurrentFont(
      QFont(fams.isEmpty() ? edit_->document()->defaultFont().family() : fams.first()));
  const double pt = f.hasProperty(QTextFormat::FontPointSize)
                        ? f.fontPointSize()
                        : edit_->document()->defaultFont().pointSizeF();
  size_->setEditText(QString::number(pt));
  // A format without a charset shows as Western (0); a value with no entry falls back to the first
  // one.
  const int cs = f.hasProperty(rtf::CharsetProperty) ? f.intProperty(rtf::CharsetProperty) : 0;
  const int ci = charset_->findData(cs);
  charset_->setCurrentIndex(ci < 0 ? 0 : ci);
  const QTextCursor c = edit_->textCursor();
  const Qt::Alignment a = c.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  // Centre, justify and right are tested as bits in turn; anything else, including no alignment
  // set, shows as left.
  const char* name = (a & Qt::AlignHCenter)   ? "alignCentre"
                     : (a & Qt::AlignJustify) ? "alignJustify"
                     : (a & Qt::AlignRight)   ? "alignRight"
                                              : "alignLeft";
  action(QLatin1String(name))->setChecked(true);
  QTextList* list = c.currentList();
  action(QStringLiteral("bullets"))->setChecked(list != nullptr);
  // A list style with no entry in bulletStyles leaves the combo where it was.
  if (list) {
    const auto it =
        std::find(std::begin(bulletStyles), std::end(bulletStyles), list->format().style());
    if (it != std::end(bulletStyles))
      bulletStyle_->setCurrentIndex(int(it - std::begin(bulletStyles)));
  }
  updating_ = false;
  // Enabled states are refreshed after every toolbar update, so they follow each cursor move.
  updateEnabled();
}

}  // namespace vm
