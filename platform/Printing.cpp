/*
 * Keeps one high-resolution printer for the whole run and wraps the print, print set-up and
 * save-file dialogs around it. choosePrinter and askSaveFileName first check the current
 * PrintScript; while one lives they record the caption and answer from its queues instead of
 * showing anything. PrintScripts nest: each constructor makes itself current and its destructor
 * restores the one before, so scripts must end in the reverse order of their creation.
 */
#include "platform/Printing.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vm {

namespace {
// The innermost live PrintScript, or null when none is installed; printersAvailable, choosePrinter
// and askSaveFileName look here first.
PrintScript* currentScript = nullptr;
}

PrintScript::PrintScript() : previous_(currentScript) { currentScript = this; }
PrintScript::~PrintScript() { currentScript = previous_; }

QPrinter& programPrinter() {
  // Created on first use and shared by the set-up dialog, the print dialog and printing, so a
  // printer chosen once stays chosen for later prints.
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

void showPrintSetup(QWidget* owner, const char* caption) {
  auto* dialog = new QPrintDialog(&programPrinter(), owner);
  dialog->setWindowTitle(QString::fromUtf8(caption));
  // open() returns at once, and the dialog deletes itself when it closes, so nothing here keeps a
  // pointer to it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

bool printersAvailable() {
  if (currentScript) return currentScript->printers;
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void choosePrinter(QWidget* owner, const QString& caption, int pageCount,
                   std::function<void(bool)> done) {
  if (PrintScript* script = currentScript) {
    script->captions.push_back(caption);
    bool confirmed = false;
    // An empty queue answers as a cancel.
    if (!script->printAnswers.empty()) {
      confirmed = script->printAnswers.front();
      script->printAnswers.pop_front();
    }
    if (confirmed) {
      // Only a confirmed scripted print redirects the shared printer into the script's PDF file; a
      // cancel leaves it as it was.
      programPrinter().setOutputFormat(QPrinter::PdfFormat);
      programPrinter().setOutputFileName(script->printerOutput);
    }
    done(confirmed);
    return;
  }
  QPrinter& printer = programPrinter();
  // Printing to a file is what "Save as PDF..." is for; the dialog chooses
  // among real printers.
  printer.setOutputFileName({});
  // Clears any page range left from an earlier print, so the dialog starts with no range set.
  printer.setFromTo(0, 0);
  auto* dialog = new QPrintDialog(&printer, owner);
  dialog->setWindowTitle(caption);
  // At least 1, so a page count of 0 still offers the valid range 1 to 1.
  dialog->setMinMax(1, std::max(1, pageCount));
  dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The callback moves into the lambda; finished fires when the dialog closes, and only Accepted
  // counts as confirmed.
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [done = std::move(done)](int result) { done(result == QDialog::Accepted); });
  dialog->open();
}

QString askSaveFileName(QWidget* owner, const QString& title, const QString& filter,
                        const QString& initialName) {
  if (PrintScript* script = currentScript) {
    script->captions.push_back(title);
    if (script->saveAnswers.empty()) return {};
    QString name = script->saveAnswers.front();
    script->saveAnswers.pop_front();
    return name;
  }
  return QFileDialog::getSaveFileName(owner, title, initialName, filter);
}

}  // namespace vm
