/*
 * Shows a Document in a window with a toolbar over a PageView and sends it to a printer or a PDF
 * file. parsePageList turns the user's text into 0-based page numbers that choosePages stores in
 * chosen_, the selection that print and saveAsPdf read. The zoom box's signal is routed back
 * through setZoom, and the page label follows the view through its onPageChanged callback. sent_
 * is reset at the start of each print or save and set only when pages went out.
 */
#include "platform/report/ReportPreview.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <set>

#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/report/PageView.h"
#include "platform/report/ReportPainter.h"

namespace vm::report {

// E.g. "3-4, 1, 3" for 5 pages: "3-4" gives 2, 3; "1" gives 0; the second "3" is already in seen
// and dropped, so the result is {2, 3, 0}, in order of first mention. An empty text returns an
// empty list.
std::optional<std::vector<int>> parsePageList(const QString& text, int pageCount) {
  std::vector<int> pages;
  std::set<int> seen;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return pages;
  for (const QString& part : trimmed.split(',', Qt::SkipEmptyParts)) {
    const QStringList ends = part.split('-');
    // More than one dash, a part that is not a number (so "-3" fails on its empty start), a start
    // below 1, a reversed range or an end past pageCount make the whole text invalid.
    if (ends.size() > 2) return std::nullopt;
    // ok2 starts true so a single number without a dash passes.
    bool ok1 = false, ok2 = true;
    const int from = ends[0].trimmed().toInt(&ok1);
    const int to = ends.size() == 2 ? ends[1].trimmed().toInt(&ok2) : from;
    if (!ok1 || !ok2 || from < 1 || to < from || to > pageCount) return std::nullopt;
    for (int p = from; p <= to; ++p)
      if (seen.insert(p - 1).second) pages.push_back(p - 1);
  }
  return pages;
}

ReportPreview::ReportPreview(Document pages, PreviewOptions options, QWidget* parent)
    : Window("ReportPreview", parent), doc_(std::move(pages)), options_(std::move(options)) {
  setWindowTitle("Report Preview");
  setResizable(true);
  setDesignSize(400, 300);
  setHelp("Printing Reports", "");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QToolBar(this);
  layout->addWidget(bar);
  view_ = new PageView(doc_, this);
  layout->addWidget(view_, 1);
  // Keeps "Page n of m" right when the view itself changes page, e.g. by scrolling.
  view_->onPageChanged = [this] { updatePageLabel(); };

  bar->addAction("&Print...", this, &ReportPreview::print)->setObjectName("print");
  bar->addAction("Pa&ges to Print...", this, &ReportPreview::choosePages)->setObjectName("pages");
  bar->addAction("Save as PDF...", this, &ReportPreview::saveAsPdf)->setObjectName("pdf");
  bar->addSeparator();
  bar->addAction("|<", this, [this] { goToPage(1); })->setToolTip("First page");
  bar->addAction("<", this, [this] { goToPage(currentPage() - 1); })->setToolTip("Previous page");
  pageLabel_ = new QLabel(bar);
  pageLabel_->setMinimumWidth(90);
  pageLabel_->setAlignment(Qt::AlignCenter);
  bar->addWidget(pageLabel_);
  bar->addAction(">", this, [this] { goToPage(currentPage() + 1); })->setToolTip("Next page");
  bar->addAction(">|", this, [this] { goToPage(doc_.pageCount()); })->setToolTip("Last page");
  bar->addSeparator();
  zoomBox_ = new QComboBox(bar);
  for (const char* z : kZoomChoices) zoomBox_->addItem(z);
  bar->addWidget(zoomBox_);
  connect(zoomBox_, &QComboBox::currentTextChanged, this, &ReportPreview::setZoom);
  bar->addSeparator();
  bar->addAction("&Close", this, [this] { finish(0); });

  // Each key gets a shortcut limited to this window and its children, so paging keys work while
  // the view has focus.
  const std::pair<QKeySequence, std::function<void()>> keys[] = {
      {QKeySequence(Qt::Key_PageDown), [this] { goToPage(currentPage() + 1); }},
      {QKeySequence(Qt::Key_PageUp), [this] { goToPage(currentPage() - 1); }},
      {QKeySequence(Qt::Key_Home), [this] { goToPage(1); }},
      {QKeySequence(Qt::Key_End), [this] { goToPage(doc_.pageCount()); }},
  };
  for (const auto& [key, action] : keys) {
    auto* sc = new QShortcut(key, this);
    sc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(sc, &QShortcut::activated, this, action);
  }
  // Called last, once the combo box and the view both exist.
  setZoom(options_.zoom);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::showPreview() {
  startWindow(this);
  if (QMdiSubWindow* sub = subWindow()) sub->showMaximized();
  else showMaximized();
  updatePageLabel();
  view_->setFocus();
}

QString ReportPreview::zoom() const { return zoomBox_->currentText(); }

// When the choice is not the combo's current text, selecting it fires currentTextChanged, which
// re-enters here with matching text and does the work; an unknown text changes nothing.
// Percentages come from the text before '%', e.g. "75% Zoom" gives 0.75.
void ReportPreview::setZoom(const QString& choice) {
  if (zoomBox_->currentText() != choice) {
    const int index = zoomBox_->findText(choice);
    if (index < 0) return;
    zoomBox_->setCurrentIndex(index);  // comes back here through the signal
    return;
  }
  if (choice == "Tile pages") view_->setFitWidth(3);
  else if (choice == "Page Width") view_->setFitWidth(1);
  else view_->setZoom(choice.left(choice.indexOf('%')).toDouble() / 100.0);
  updatePageLabel();
}

int ReportPreview::currentPage() const { return view_->currentPage(); }

void ReportPreview::goToPage(int page) {
  // E.g. 7 in a 5-page report goes to 5 and 0 goes to 1; max(1, …) keeps the range valid for a
  // report with no pages.
  view_->setCurrentPage(std::clamp(page, 1, std::max(1, doc_.pageCount())));
  updatePageLabel();
}

void ReportPreview::updatePageLabel() {
  pageLabel_->setText(QString("Page %1 of %2").arg(currentPage()).arg(doc_.pageCount()));
}

// The dialog opens without blocking and deletes itself when closed. It is prefilled from chosen_
// as 1-based numbers separated by commas. OK with unreadable text shows a message and leaves the
// dialog open with the cursor in the field; valid text replaces chosen_, an empty text meaning all
// pages.
void ReportPreview::choosePages() {
  auto* dialog = new QDialog(this);
  dialog->setObjectName("pagesToPrint");
  dialog->setWindowTitle("Pages to Print");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* form = new QFormLayout(dialog);
  auto* hint = new QLabel(QString("Pages 1 to %1, e.g. 1-3, 5. Empty for all pages.")
                              .arg(doc_.pageCount()),
                          dialog);
  form->addRow(hint);
  auto* edit = new QLineEdit(dialog);
  QStringList current;
  for (int p : chosen_) current << QString::number(p + 1);
  edit->setText(current.join(", "));
  form->addRow("&Pages:", edit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog, edit] {
    auto pages = parsePageList(edit->text(), doc_.pageCount());
    if (!pages) {
      message("Pages to Print",
              QString("Please give pages between 1 and %1, such as 1-3, 5.")
                  .arg(doc_.pageCount())
                  .toStdString(),
              MessageIcon::Exclamation, {}, 0, dialog);
      edit->setFocus();
      return;
    }
    chosen_ = std::move(*pages);
    dialog->accept();
  });
  dialog->open();
}

// Starts from chosen_ (or every page), then keeps only the pages inside the print dialog's 1-based
// range, e.g. chosen {0, 1, 2, 4} with range 2-3 leaves {1, 2}. If nothing is left, nothing is
// printed and sent_ stays 0.
void ReportPreview::printOn(QPrinter& printer) {
  std::vector<int> pages = chosen_;
  if (pages.empty())
    for (int i = 0; i < doc_.pageCount(); ++i) pages.push_back(i);
  // A range chosen in the print dialog narrows the pages further.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    std::erase_if(pages, [&](int p) { return p + 1 < printer.fromPage() || p + 1 > printer.toPage(); });
  }
  if (pages.empty()) return;
  if (!printPages(printer, doc_, pages)) {
    message("Print", "The printer could not be started, so nothing was printed.",
            MessageIcon::Exclamation, {}, 0, this);
    return;
  }
  sent_ = static_cast<int>(pages.size());
}

void ReportPreview::print() {
  // Reset first so a cancelled or failed print reports 0 sheets.
  sent_ = 0;
  if (!printersAvailable()) {
    const int answer = message("No Printer",
                               "There is no printer on this computer, so nothing can be "
                               "printed.|Do you want to save the report as a PDF file instead?",
                               MessageIcon::Exclamation, "&Yes|&No", 1, this);
    // An answer of 1 saves a PDF instead.
    if (answer == 1) saveAsPdf();
    return;
  }
  if (options_.printDirect) {
    printOn(programPrinter());
    return;
  }
  // The QPointer drops the print if this preview was destroyed before the printer choice came
  // back.
  QPointer<ReportPreview> self(this);
  choosePrinter(this, "Choose Printer", doc_.pageCount(), [self](bool confirmed) {
    if (self && confirmed) self->printOn(programPrinter());
  });
}

void ReportPreview::saveAsPdf() {
  sent_ = 0;
  const QString name =
      askSaveFileName(this, "Save as PDF", "PDF files (*.pdf)", options_.pdfName);
  if (name.isEmpty()) return;
  // The PDF takes chosen_ as it is, an empty list meaning every page; no printer range applies
  // here.
  std::vector<int> pages = chosen_;
  if (!savePdf(name, doc_, pages)) {
    message("Save as PDF",
            ("The file " + QFileInfo(name).fileName() + " could not be written.").toStdString(),
            MessageIcon::Exclamation, {}, 0, this);
    return;
  }
  sent_ = pages.empty() ? doc_.pageCount() : static_cast<int>(pages.size());
}

}  // namespace vm::report
