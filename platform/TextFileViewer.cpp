/*
 * A list view that shows a text file's rows through a model which asks TextFileRows for a row's
 * text only when that row is drawn, with a context menu for find, go-to-line, moving by pages and
 * printing. The find, go-to and print dialogs are window-modal, shown without waiting and deleted
 * when closed; each is remembered in find_, goto_ or print_, and while that member is set a second
 * request raises the dialog instead of making another. find() keeps its last text, case and
 * direction so the find dialog opens with them. Printing cuts each chosen row to the page width
 * through the report writer, then either previews the pages or sends them to the program's
 * printer.
 */
#include "platform/TextFileViewer.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportWriter.h"

namespace vm {

// --- The list's model: rows turned into text only when they are shown.

class TextFileViewer::Model : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // Changed only inside reset(), so attached views throw away their old indexes before the rows
  // change.
  TextFileRows rows;

  // A flat list: only the invisible root has children.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows.count();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return rows.row(index.row());
    // Every row is as wide as the widest one, so the list scrolls far
    // enough for any row (the list measures only one row, for speed).
    if (role == Qt::SizeHintRole && view) {
      // Width is the widest row's advance plus a tenth plus 8: 500 pixels of text gives 558. With
      // no rows widestRow() is -1, row() returns empty and the width is 8.
      const QFontMetrics fm(view->font());
      const int w = fm.horizontalAdvance(rows.row(rows.widestRow())) * 11 / 10 + 8;
      return QSize(w, fm.height() + 2);
    }
    return {};
  }
  // Set by the viewer's constructor; while it is null no size hint is given.
  const QWidget* view = nullptr;
  // Runs the change between beginResetModel and endResetModel, so views drop their indexes and
  // selection first and read the rows again afterwards.
  void reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }
};

TextFileViewer::TextFileViewer(QWidget* parent) : QListView(parent), model_(new Model(this)) {
  model_->view = this;
  setModel(model_);
  setUniformItemSizes(true);  // every row as tall as the first: no row is measured
  // Shift and Ctrl extend the selection over several rows; the print dialog's Selection range
  // reads it.
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideNone);
  buildMenu();
}

TextFileViewer::~TextFileViewer() = default;

bool TextFileViewer::setFile(const QString& path, QString* error) {
  bool ok = false;
  // A failed load leaves the model with no rows, since TextFileRows clears itself on failure.
  model_->reset([&] { ok = model_->rows.load(path, error); });
  if (ok && rowCount() > 0) scrollToTop();
  return ok;
}

int TextFileViewer::rowCount() const {
  return model_->rows.count();
}

QString TextFileViewer::rowText(int row) const {
  return model_->rows.row(row);
}

int TextFileViewer::currentRow() const {
  // The list makes its first row current when it takes the focus, without
  // highlighting it; only a highlighted row counts.
  const QModelIndex i = currentIndex();
  return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
}

void TextFileViewer::setCurrentRow(int row) {
  if (rowCount() == 0) return;
  // Out-of-range rows are clamped: with 100 rows, 250 becomes 99 and -5 becomes 0. ClearAndSelect
  // leaves that row as the only selected one, so currentRow() reports it.
  row = std::clamp(row, 0, rowCount() - 1);
  const QModelIndex i = model_->index(row);
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  scrollTo(i, QAbstractItemView::EnsureVisible);
}

bool TextFileViewer::find(const QString& what, bool matchCase, bool down) {
  // Kept even when the search is empty or fails, so the dialog reopens with what was last asked.
  lastFind_ = what;
  lastMatchCase_ = matchCase;
  lastDown_ = down;
  if (what.isEmpty() || rowCount() == 0) return false;
  const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int current = currentRow();
  // The search starts beside the highlighted row: from row 10 down it tries 11 onward, up it tries
  // 9 back to 0. With none highlighted it starts at row 0 either way, and it never wraps around.
  int row = current < 0 ? 0 : (down ? current + 1 : current - 1);
  for (; row >= 0 && row < rowCount(); row += down ? 1 : -1) {
    // Each row is tested on its own, so text that a long line's row break splits is not matched.
    if (rowText(row).contains(what, cs)) {
      setCurrentRow(row);
      return true;
    }
  }
  return false;
}

void TextFileViewer::goToLine(int line) {
  // Numbers count rows from 1; a long line spread over several rows takes several numbers.
  setCurrentRow(line - 1);
}

int TextFileViewer::rowsPerPage() const {
  // All rows are as tall as row 0, so a 400-pixel viewport with 20-pixel rows gives 20; never less
  // than 1.
  const int h = sizeHintForRow(0);
  return std::max(1, h > 0 ? viewport()->height() / h : 1);
}

void TextFileViewer::moveTop() {
  setCurrentRow(0);
}

void TextFileViewer::movePageUp() {
  // With no highlighted row, paging starts from row 0: from row 5 with 20 rows a page, 5 - 20 =
  // -15 clamps to 0.
  setCurrentRow(std::max(0, currentRow()) - rowsPerPage());
}

void TextFileViewer::movePageDown() {
  setCurrentRow(std::max(0, currentRow()) + rowsPerPage());
}

void TextFileViewer::moveBottom() {
  setCurrentRow(rowCount() - 1);
}

// --- Context menu.

void TextFileViewer::buildMenu() {
  menu_ = new QMenu(this);
  QAction* find = menu_->addAction("&Find");
  find->setObjectName("Find");
  connect(find, &QAction::triggered, this, &TextFileViewer::openFind);
  QAction* print = menu_->addAction("&Print");
  print->setObjectName("Print");
  connect(print, &QAction::triggered, this, &TextFileViewer::openPrintOptions);
  menu_->addSeparator();
  QMenu* move = menu_->addMenu("&Move");
  move->setObjectName("Move");
  // Each caption is paired with the member function its action calls.
  const std::pair<const char*, void (TextFileViewer::*)()> moves[] = {
      {"&Top", &TextFileViewer::moveTop},
      {"Page &Up", &TextFileViewer::movePageUp},
      {"Page &Down", &TextFileViewer::movePageDown},
      {"Bottom", &TextFileViewer::moveBottom},
  };
  for (const auto& [caption, slot] : moves) {
    QAction* a = move->addAction(caption);
    connect(a, &QAction::triggered, this, slot);
  }
  menu_->addSeparator();
  QAction* go = menu_->addAction("&Goto");
  go->setObjectName("Goto");
  connect(go, &QAction::triggered, this, &TextFileViewer::openGoto);
}

void TextFileViewer::contextMenuEvent(QContextMenuEvent* event) {
  const QModelIndex i = indexAt(viewport()->mapFromGlobal(event->globalPos()));
  // Right-clicking an unselected row makes it the current, selected row; right-clicking inside an
  // existing selection keeps it, so Print can still offer Selection.
  if (i.isValid() && !selectionModel()->isSelected(i)) setCurrentIndex(i);
  menu_->popup(event->globalPos());
}

// --- Dialogs.  Each is shown without waiting and closes itself.

namespace {

QDialog* makeDialog(QWidget* owner, const QString& title) {
  // Parented to the viewer's top-level window and window-modal, so it blocks only that window.
  auto* d = new QDialog(owner->window());
  d->setWindowTitle(title);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setWindowModality(Qt::WindowModal);
  return d;
}

QPushButton* button(QDialog* d, const QString& caption) {
  auto* b = new QPushButton(caption, d);
  // The object name is the caption without '&', '.' and outer spaces: "Print &Setup..." becomes
  // "Print Setup".
  b->setObjectName(QString(caption).remove('&').remove('.').trimmed());
  return b;
}

}  // namespace

void TextFileViewer::openFind() {
  if (find_) {
    find_->raise();
    return;
  }
  QDialog* d = makeDialog(this, "Find");
  find_ = d;
  auto* what = new QLineEdit(lastFind_, d);
  what->setObjectName("FindWhat");
  auto* label = new QLabel("Find What:", d);
  label->setBuddy(what);
  auto* matchCase = new QCheckBox("Match &Case", d);
  matchCase->setObjectName("MatchCase");
  matchCase->setChecked(lastMatchCase_);
  auto* direction = new QGroupBox("Direction", d);
  auto* up = new QRadioButton("&Up", direction);
  up->setObjectName("Up");
  auto* down = new QRadioButton("&Down", direction);
  down->setObjectName("Down");
  (lastDown_ ? down : up)->setChecked(true);
  auto* dl = new QHBoxLayout(direction);
  dl->addWidget(up);
  dl->addWidget(down);
  QPushButton* next = button(d, "&Next");
  next->setDefault(true);
  QPushButton* cancel = button(d, "&Cancel");

  auto* grid = new QGridLayout(d);
  grid->addWidget(label, 0, 0);
  grid->addWidget(what, 0, 1, 1, 2);
  grid->addWidget(next, 0, 3);
  grid->addWidget(matchCase, 1, 0, 1, 2);
  grid->addWidget(direction, 1, 2);
  grid->addWidget(cancel, 1, 3);

  // The dialog stays open after a match, so pressing Next again searches on from the newly
  // highlighted row; a miss shows a box owned by the find dialog.
  connect(next, &QPushButton::clicked, this, [this, what, matchCase, down] {
    const QString text = what->text();
    if (!find(text, matchCase->isChecked(), down->isChecked()))
      message("Find", "\"" + text.toStdString() + "\" was not found.", MessageIcon::Information,
              {}, 0, find_);
  });
  connect(cancel, &QPushButton::clicked, d, &QDialog::close);
  d->show();
  what->setFocus();
  what->selectAll();
}

void TextFileViewer::openGoto() {
  if (goto_) {
    goto_->raise();
    return;
  }
  QDialog* d = makeDialog(this, "Goto");
  goto_ = d;
  auto* line = new QSpinBox(d);
  line->setObjectName("LineNo");
  // An empty file still gives the valid range 1 to 1; the start value is the highlighted row's
  // number, or 1 when none is highlighted.
  line->setRange(1, std::max(1, rowCount()));
  line->setValue(std::max(1, currentRow() + 1));
  auto* label = new QLabel("&Line No:", d);
  label->setBuddy(line);
  QPushButton* go = button(d, "&Go");
  go->setDefault(true);
  QPushButton* cancel = button(d, "&Cancel");
  auto* grid = new QGridLayout(d);
  grid->addWidget(label, 0, 0);
  grid->addWidget(line, 0, 1);
  grid->addWidget(go, 1, 0);
  grid->addWidget(cancel, 1, 1);
  connect(go, &QPushButton::clicked, this, [this, d, line] {
    goToLine(line->value());
    d->close();
  });
  connect(cancel, &QPushButton::clicked, d, &QDialog::close);
  d->show();
  line->setFocus();
  line->selectAll();
}

void TextFileViewer::openPrintOptions() {
  if (print_) {
    print_->raise();
    return;
  }
  QDialog* d = makeDialog(this, "Print");
  print_ = d;
  auto* range = new QGroupBox("&Range to Print", d);
  auto* all = new QRadioButton("&All", range);
  all->setObjectName("All");
  auto* selection = new QRadioButton("&Selection", range);
  selection->setObjectName("Selection");
  auto* lines = new QRadioButton("&Line Range", range);
  lines->setObjectName("LineRange");
  auto* first = new QSpinBox(range);
  first->setObjectName("First");
  auto* last = new QSpinBox(range);
  last->setObjectName("Last");
  const int n = std::max(1, rowCount());
  first->setRange(1, n);
  last->setRange(1, n);
  first->setValue(1);
  last->setValue(n);
  auto* firstLabel = new QLabel("&First:", range);
  firstLabel->setBuddy(first);
  auto* lastLabel = new QLabel("&Last:", range);
  lastLabel->setBuddy(last);
  all->setChecked(true);
  // Enabled only if rows were selected when the dialog opened.
  selection->setEnabled(!selectionModel()->selectedIndexes().isEmpty());
  auto* rl = new QGridLayout(range);
  rl->addWidget(all, 0, 0, 1, 4);
  rl->addWidget(selection, 1, 0, 1, 4);
  rl->addWidget(lines, 2, 0, 1, 4);
  rl->addWidget(firstLabel, 3, 0);
  rl->addWidget(first, 3, 1);
  rl->addWidget(lastLabel, 3, 2);
  rl->addWidget(last, 3, 3);
  // Only Line Range makes the First and Last boxes and their labels usable; run once for the
  // opening state, then on every toggle.
  auto rangeChosen = [lines, first, last, firstLabel, lastLabel] {
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(last),
                       static_cast<QWidget*>(firstLabel), static_cast<QWidget*>(lastLabel)})
      w->setEnabled(lines->isChecked());
  };
  rangeChosen();
  connect(lines, &QRadioButton::toggled, d, rangeChosen);

  auto* preview = new QCheckBox("Pre&view Before Printing?", d);
  preview->setObjectName("Preview");
  preview->setChecked(true);
  QPushButton* printButton = button(d, "&Print");
  printButton->setDefault(true);
  QPushButton* setup = button(d, "Print &Setup...");
  QPushButton* cancel = button(d, "&Cancel");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(printButton);
  buttons->addWidget(setup);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* grid = new QGridLayout(d);
  grid->addWidget(range, 0, 0);
  grid->addLayout(buttons, 0, 1, 2, 1);
  grid->addWidget(preview, 1, 0);

  // The set-up dialog belongs to the print dialog.
  connect(setup, &QPushButton::clicked, d, [d] { showPrintSetup(d, "Print Setup"); });
  connect(cancel, &QPushButton::clicked, d, &QDialog::close);
  connect(printButton, &QPushButton::clicked, this,
          [this, d, selection, lines, first, last, preview] {
            // "All" prints rows 0 to rowCount() - 1.
            int from = 0, to = rowCount() - 1;
            if (selection->isChecked()) {
              const QModelIndexList chosen = selectionModel()->selectedIndexes();
              // The span runs from the lowest selected row to the highest: selecting rows 3 and 10
              // prints 3 to 10, the rows between included.
              from = rowCount();
              to = -1;
              for (const QModelIndex& i : chosen) {
                from = std::min(from, i.row());
                to = std::max(to, i.row());
              }
            } else if (lines->isChecked()) {
              // Reversed bounds are accepted: First 40 and Last 10 print rows 9 to 39.
              from = std::min(first->value(), last->value()) - 1;
              to = std::max(first->value(), last->value()) - 1;
            }
            const bool inPreview = preview->isChecked();
            // The values are read before close(), because the dialog and its widgets are deleted
            // once it closes.
            d->close();
            printRows(from, to, inPreview);
          });
  d->show();
}

// --- Printing.

namespace {

// Cuts `text` into pieces no wider than `width` mm in `font`.
QStringList fitted(const QString& text, const report::FontSpec& font, float width) {
  QStringList out;
  QString rest = text;
  // While the rest is too wide, a binary search finds the longest prefix that fits. lo starts at
  // 1, so a single character wider than `width` still makes a piece and the loop always advances.
  // If 120 of 300 characters fit, the first piece has 120 and the loop goes on with the other 180.
  while (report::textWidth(font, rest.toStdString()) > width && rest.size() > 1) {
    qsizetype lo = 1, hi = rest.size();  // lo fits, hi does not
    while (hi - lo > 1) {
      const qsizetype mid = (lo + hi) / 2;
      if (report::textWidth(font, rest.left(mid).toStdString()) <= width)
        lo = mid;
      else
        hi = mid;
    }
    out.append(rest.left(lo));
    rest = rest.mid(lo);
  }
  out.append(rest);
  return out;
}

}  // namespace

bool TextFileViewer::printRows(int first, int last, bool preview) {
  first = std::max(first, 0);
  // With no rows, last becomes -1 and the call returns false without printing.
  last = std::min(last, rowCount() - 1);
  if (first > last) return false;

  const report::FontSpec font{"Arial", 8};
  report::PageLayout page;
  // Measured in millimetres, as fitted() measures, so the 180-wide detail area matches the width
  // each row is cut to below.
  page.detailLeft = 15;
  page.detailTop = 15;
  page.detailWidth = 180;
  page.detailHeight = 255;
  page.footerTop = 278;
  page.footer = report::Band(6, font);
  page.footer.pageNumber(15, 0, 180, "@pPage <<<#p", report::Style::centre());

  const float lineHeight = report::lineHeight(font);
  report::Band line(lineHeight, font);
  QString piece;
  // Both bands read `piece` by reference when printed, so it must be set before each
  // writer.print().
  line.value(0, 0, 180, [&piece] { return piece.toStdString(); });
  report::Band more(lineHeight, font);  // a long row going on: indented
  more.value(6, 0, 174, [&piece] { return piece.toStdString(); });

  report::Writer writer(page);
  for (int r = first; r <= last; ++r) {
    const QStringList pieces = fitted(rowText(r), font, 180);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      piece = pieces.at(i);
      // The first piece of a row prints at the margin and each later piece in the indented band.
      writer.print(i == 0 ? line : more);
    }
  }
  report::Document pages = writer.finish();
  if (preview) {
    (new report::ReportPreview(std::move(pages), {}))->showPreview();
    return true;
  }
  // On failure the box is owned by the viewer and the call returns false.
  if (!report::printPages(programPrinter(), pages, {})) {
    message("Print", "The printer could not be started.", MessageIcon::Exclamation, {}, 0, this);
    return false;
  }
  return true;
}

}  // namespace vm
