// The printer the program prints on, chosen with the system's print or
// printer set-up dialog and kept for the rest of the run, and the file
// dialog that names a file to save.
//
// Tests install a PrintScript: while it lives no dialog is shown; the
// captions asked for are recorded, the print dialog is answered from its
// queue (confirmed: the pages go to the script's PDF file, as if that were
// the chosen printer), and save dialogs answer the queued file names.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace vm {

QPrinter& programPrinter();
// Shows the printer set-up dialog for programPrinter() (without waiting; the
// choice is kept when the user confirms it).  `caption` titles the dialog.
void showPrintSetup(QWidget* owner, const char* caption = "Print Setup");

// Whether the system has any printer at all.
bool printersAvailable();

// Shows the system print dialog for programPrinter(), titled `caption`,
// offering pages 1 to `pageCount`, without waiting.  done(true) once the user
// confirms it (the chosen printer becomes the program's printer), done(false)
// when the user cancels.
void choosePrinter(QWidget* owner, const QString& caption, int pageCount,
                   std::function<void(bool confirmed)> done);

// Asks for the name of a file to write (the system's save dialog, which
// asks before replacing a file).  Empty when cancelled.
QString askSaveFileName(QWidget* owner, const QString& title, const QString& filter,
                        const QString& initialName);

class PrintScript {
 public:
  PrintScript();
  ~PrintScript();
  PrintScript(const PrintScript&) = delete;
  PrintScript& operator=(const PrintScript&) = delete;

  bool printers = true;   // what printersAvailable() answers
  QString printerOutput;  // the PDF a confirmed print dialog prints into
  std::deque<bool> printAnswers;   // unanswered: cancelled
  std::deque<QString> saveAnswers;  // unanswered: cancelled
  std::vector<QString> captions;   // every dialog asked for, in order

 private:
  PrintScript* previous_ = nullptr;
};

}  // namespace vm
