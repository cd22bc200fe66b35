// The print preview: the pages of one report in a window opened maximised,
// with zoom choices, paging (buttons, Page Up/Down, Home/End), a choice of
// pages to print, printing through the system print dialog titled "Choose
// Printer" (or straight to the program's printer) and saving as PDF.
// Nothing is printed unless the user confirms it.  When the system has no
// printer at all printing says so and offers a PDF instead.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/Window.h"
#include "platform/report/ReportPage.h"

class QComboBox;
class QLabel;
class QPrinter;

namespace vm::report {

class PageView;

// The zoom choices in the order the preview offers them.
inline constexpr const char* kZoomChoices[] = {"Tile pages", "Page Width", "50% Zoom", "75% Zoom",
                                               "100% Zoom",  "200% Zoom",  "300% Zoom"};

struct PreviewOptions {
  QString zoom = "100% Zoom";
  // Print to the program's current printer without the print dialog.
  bool printDirect = false;
  QString pdfName = "report.pdf";  // offered by "Save as PDF..."
};

// "1-3, 5" -> {0, 1, 2, 4} (0-based, in order, each page once) for a report of
// `pageCount` pages; no value when the text names a page that is not there
// or cannot be read.  An empty text is every page.
std::optional<std::vector<int>> parsePageList(const QString& text, int pageCount);

class ReportPreview : public Window {
  Q_OBJECT
 public:
  ReportPreview(Document pages, PreviewOptions options, QWidget* parent = nullptr);
  ~ReportPreview() override;

  // Shows the preview maximised as an independent window of the frame.
  void showPreview();

  const Document& pages() const { return doc_; }
  QString zoom() const;
  void setZoom(const QString& choice);
  int currentPage() const;  // 1-based
  void goToPage(int page);
  // The pages that Print and Save as PDF take (0-based; empty = all).
  const std::vector<int>& pagesToPrint() const { return chosen_; }
  void setPagesToPrint(std::vector<int> pages) { chosen_ = std::move(pages); }

  // The commands of the toolbar.
  void choosePages();  // "Pa&ges to Print..."
  void print();
  void saveAsPdf();
  // How many sheets the last print or save sent (0 when nothing went out).
  int sheetsSent() const { return sent_; }

 private:
  void updatePageLabel();
  void printOn(QPrinter& printer);

  Document doc_;
  PreviewOptions options_;
  PageView* view_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  std::vector<int> chosen_;
  int sent_ = 0;
};

}  // namespace vm::report
