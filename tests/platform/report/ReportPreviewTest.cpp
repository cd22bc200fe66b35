// The preview: opening zoom, zoom choices, paging keys, the choice of pages,
// and what printing and saving send where (nothing unless confirmed).
#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportWriter.h"
#include "tests/platform/TempFolder.h"

namespace vm::report {
namespace {

// Builds a document of count pages, each holding one detail band that reads "page N" and ending
// with a forced break. The footer carries the page number, and the tests compare PDF page counts
// with count.
Document pagesOf(int count) {
  PageLayout page;
  page.footer = Band(10);
  page.footer.pageNumber(150, 2, 40, "@pPage <<<#p", Style::right(1));
  Writer writer(page);
  Band detail(10);
  for (int i = 0; i < count; ++i) {
    // The band is reused, so its items are cleared first; otherwise page N would also carry the
    // texts of every earlier page.
    detail.items.clear();
    detail.text(10, 0, 50, "page " + std::to_string(i + 1));
    writer.print(detail);
    writer.pageBreak();
  }
  return writer.finish();
}

int pdfPageCount(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // Latin-1 keeps every byte as one character, so binary streams cannot break the scan.
  const QString data = QString::fromLatin1(f.readAll());
  // Counts each "/Type /Page" object; the lookahead skips "/Type /Pages", the node over the page
  // tree. A file that cannot be opened gives -1, which matches no expected count.
  return static_cast<int>(data.count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

TEST(ReportPreview, PageListsAreReadOrRefused) {
  struct Case { const char* text; std::optional<std::vector<int>> pages; };
  // The text is one-based against 5 pages and comes back zero-based, in first-seen order, with
  // repeats dropped and spaces ignored: " 5 , 1-2 ,2" gives 4, 0, 1. Empty text is an empty list,
  // while out-of-range numbers, reversed or double ranges, and letters are refused.
  const Case cases[] = {
      {"", std::vector<int>{}},
      {"2", std::vector<int>{1}},
      {"1-3, 5", std::vector<int>{0, 1, 2, 4}},
      {" 5 , 1-2 ,2", std::vector<int>{4, 0, 1}},
      {"0", std::nullopt},
      {"6", std::nullopt},
      {"3-2", std::nullopt},
      {"1-2-3", std::nullopt},
      {"a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parsePageList(c.text, 5), c.pages);
  }
}

class PreviewTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  MessageScript messages;
  PrintScript printing;

  // Shows the preview and lets pending events run before returning; each test closes what it gets
  // with finish().
  ReportPreview* open(int pages, PreviewOptions options = {}) {
    auto* p = new ReportPreview(pagesOf(pages), options);
    p->showPreview();
    QApplication::processEvents();
    return p;
  }
};

TEST_F(PreviewTest, OpensMaximisedAtTheReportsZoomAndOffersEveryChoice) {
  for (const char* zoom : {"100% Zoom", "Page Width"}) {
    PreviewOptions o;
    o.zoom = zoom;
    ReportPreview* p = open(3, o);
    EXPECT_EQ(p->zoom(), zoom);
    EXPECT_TRUE(p->host()->isMaximized());
    auto* box = p->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    QStringList offered;
    // The items are collected in order, so the comparison checks the order of the choices as well.
    for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
    EXPECT_EQ(offered, (QStringList{"Tile pages", "Page Width", "50% Zoom", "75% Zoom", "100% Zoom",
                                    "200% Zoom", "300% Zoom"}));
    p->finish();
  }
}

TEST_F(PreviewTest, PagingKeysMoveThroughThePages) {
  ReportPreview* p = open(4);
  p->activateWindow();
  p->setFocus();
  struct Step { Qt::Key key; int page; };
  // Pages are one-based; PageDown on the last page stays at 4, and PageUp on the first stays at 1.
  const Step steps[] = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_End, 4},
                        {Qt::Key_PageDown, 4}, {Qt::Key_PageUp, 3},   {Qt::Key_Home, 1},
                        {Qt::Key_PageUp, 1}};
  for (const Step& s : steps) {
    QTest::keyClick(p, s.key);
    EXPECT_EQ(p->currentPage(), s.page) << QKeySequence(s.key).toString().toStdString();
  }
  p->finish();
}

TEST_F(PreviewTest, PrintGoesOutOnlyWhenTheDialogIsConfirmed) {
  printing.printerOutput = folder.file("printed.pdf");
  ReportPreview* p = open(5);

  // The dialog is cancelled: the caption is recorded once, yet no file and no sheets come out.
  printing.printAnswers = {false};
  p->print();
  EXPECT_EQ(printing.captions, std::vector<QString>{"Choose Printer"});
  EXPECT_FALSE(QFile::exists(printing.printerOutput));
  EXPECT_EQ(p->sheetsSent(), 0);

  printing.printAnswers = {true};
  // With two of the five pages chosen, exactly two sheets and two PDF pages come out.
  p->setPagesToPrint({1, 3});
  p->print();
  EXPECT_EQ(p->sheetsSent(), 2);
  EXPECT_EQ(pdfPageCount(printing.printerOutput), 2);
  p->finish();
}

TEST_F(PreviewTest, DirectPrintingSkipsTheDialog) {
  printing.printerOutput = folder.file("direct.pdf");
  PreviewOptions o;
  o.printDirect = true;
  ReportPreview* p = open(2, o);
  // The program printer is pointed at a PDF file so that what the direct print sends can be
  // counted.
  programPrinter().setOutputFormat(QPrinter::PdfFormat);
  programPrinter().setOutputFileName(printing.printerOutput);
  p->print();
  EXPECT_TRUE(printing.captions.empty());
  EXPECT_EQ(pdfPageCount(printing.printerOutput), 2);
  p->finish();
}

TEST_F(PreviewTest, WithoutAPrinterItSaysSoAndOffersAPdf) {
  printing.printers = false;
  ReportPreview* p = open(3);

  messages.answer(2);  // No: nothing anywhere
  p->print();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "No Printer");
  EXPECT_EQ(p->sheetsSent(), 0);
  EXPECT_TRUE(printing.captions.empty());

  // The other answer goes on to the save dialog, which takes the queued name; all three pages are
  // written and counted as sent.
  messages.answer(1);
  printing.saveAnswers = {folder.file("instead.pdf")};
  p->print();
  EXPECT_EQ(p->sheetsSent(), 3);
  EXPECT_EQ(pdfPageCount(folder.file("instead.pdf")), 3);
  p->finish();
}

TEST_F(PreviewTest, SaveAsPdfWritesTheChosenPagesOrNothing) {
  ReportPreview* p = open(4);
  // No save answer is queued, so the dialog is cancelled and nothing is sent.
  p->saveAsPdf();  // cancelled
  EXPECT_EQ(p->sheetsSent(), 0);
  EXPECT_EQ(printing.captions, std::vector<QString>{"Save as PDF"});

  // These names are taken in order by the next three saves; the last one names a folder that does
  // not exist.
  printing.saveAnswers = {folder.file("all.pdf"), folder.file("some.pdf"),
                          folder.file("no/such/folder/x.pdf")};
  p->saveAsPdf();
  EXPECT_EQ(pdfPageCount(folder.file("all.pdf")), 4);
  p->setPagesToPrint({3});
  p->saveAsPdf();
  EXPECT_EQ(pdfPageCount(folder.file("some.pdf")), 1);
  p->saveAsPdf();  // cannot be written: said so, not counted as sent
  // The count reads 0 after the failed write, although the two earlier saves wrote files.
  EXPECT_EQ(p->sheetsSent(), 0);
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown().back().title, "Save as PDF");
  p->finish();
}

}  // namespace
}  // namespace vm::report
