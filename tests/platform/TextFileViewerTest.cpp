// The text-file viewer: rows cut from the file, finding, moving, the
// context menu and the dialogs, printing through the report writer.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <sstream>

#include "platform/MessageBox.h"
#include "platform/TextFileViewer.h"
#include "platform/Window.h"
#include "platform/report/ReportPreview.h"
#include "tests/platform/TempFolder.h"

namespace vm::test {
namespace {

// Feeds raw bytes to a TextFileRows and reads every row back in order, so each case below compares
// the cut rows with a plain list of strings.
QStringList rowsOf(const QByteArray& bytes) {
  TextFileRows rows;
  rows.setBytes(bytes);
  QStringList out;
  for (int i = 0; i < rows.count(); ++i) out.append(rows.row(i));
  return out;
}

TEST(TextFileRows, LinesBecomeRowsOfAtMost255Characters) {
  // One line of 600 ASCII characters, 255 + 255 + 90. Cut at 255 characters it gives three rows,
  // and the next line "z" starts a fourth.
  const QByteArray ascii600 = QByteArray(255, 'a') + QByteArray(255, 'b') + QByteArray(90, 'c');
  const QString e = QString::fromUtf8("\xC3\xA9");  // two bytes, one character
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList rows;
  };
  // CR LF and a lone LF both end a line, but a CR not followed by LF stays inside the row. An
  // empty file gives no rows, while a lone line end gives one empty row. The limit counts
  // characters, not bytes: 300 é (600 bytes) split into 255 and 45, yet 200 of them (400 bytes)
  // fit in one row. Only a byte-order mark at the very start is dropped; one later in the file
  // stays as U+FEFF.
  const Case cases[] = {
      {"CR LF lines", "1,\"A\"\r\n2,\"B\"\r\n", {"1,\"A\"", "2,\"B\""}},
      {"no end on the last line", "a\r\nb", {"a", "b"}},
      {"LF only", "a\nb\n", {"a", "b"}},
      {"empty file", "", {}},
      {"one empty line", "\r\n", {""}},
      {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a lone CR inside stays", "a\rb\r\n", {"a\rb"}},
      {"exactly 255", QByteArray(255, 'x') + "\r\n", {QString(255, 'x')}},
      {"a long line goes on over the next rows", ascii600 + "\r\nz\r\n",
       {QString(255, 'a'), QString(255, 'b'), QString(90, 'c'), "z"}},
      {"characters, not bytes, are counted",
       QString(300, e[0]).toUtf8() + "\r\n", {QString(255, e[0]), QString(45, e[0])}},
      {"200 two-byte characters fit one row", QString(200, e[0]).toUtf8(), {QString(200, e[0])}},
      {"a byte-order mark is dropped only at the start of the file",
       "\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF" "b\r\n", {"a", QString(QChar(0xFEFF)) + "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rowsOf(c.bytes), c.rows);
  }
}

// Each test starts with a five-line file loaded into a viewer inside a shown 400 by 300 window.
// MessageScript collects any message boxes the viewer shows.
class TextFileViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile f(folder.file("lines.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Rows 0 and 3 start with "alpha" and row 1 with a capitalised "Beta"; the find and print
    // tests depend on this layout.
    f.write("alpha one\r\nBeta two\r\ngamma three\r\nalpha four\r\ndelta five\r\n");
    f.close();
    window.resize(400, 300);
    viewer = new TextFileViewer(&window);
    viewer->resize(400, 300);
    window.show();
    ASSERT_TRUE(viewer->setFile(folder.file("lines.txt")));
  }
  // Closes every window the test opened, such as dialogs and the report preview. It then runs the
  // event loop three times, each time delivering deferred deletes, so objects queued with
  // deleteLater are gone before the next test starts.
  void TearDown() override {
    closeAllWindows();
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  // Looks up a child by object name, returning nullptr for a null parent instead of dereferencing
  // it.
  template <class W>
  static W* child(QWidget* parent, const char* name) {
    return parent ? parent->findChild<W*>(name) : nullptr;
  }

  TempFolder folder;
  MessageScript script;
  QWidget window;
  // window is the viewer's Qt parent and deletes it, so the fixture never deletes the viewer
  // itself.
  TextFileViewer* viewer = nullptr;
};

TEST_F(TextFileViewerTest, AFileThatCannotBeReadIsRefused) {
  QString error;
  EXPECT_FALSE(viewer->setFile(folder.file("missing.txt"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A file that cannot be read is refused: the error text is filled and the viewer holds no rows.
  EXPECT_EQ(viewer->rowCount(), 0);
}

TEST_F(TextFileViewerTest, TheListScrollsAsFarAsTheWidestRow) {
  QFile f(folder.file("wide.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const QByteArray wide(200, 'W');
  f.write("short\r\n" + wide + "\r\nshort again\r\n");
  f.close();
  ASSERT_TRUE(viewer->setFile(folder.file("wide.txt")));
  QApplication::processEvents();
  // This is the pixel width of the 200-character row in the viewer's font. The horizontal scroll
  // range plus the visible width must reach at least that far.
  const int needed = QFontMetrics(viewer->font()).horizontalAdvance(QString(wide));
  EXPECT_GE(viewer->horizontalScrollBar()->maximum() + viewer->viewport()->width(), needed);
}

TEST_F(TextFileViewerTest, FindGoesFromTheHighlightedRowInEitherDirection) {
  struct Step {
    const char* what;
    bool matchCase, down;
    int found;  // row highlighted after the step, -1 = not found (row unchanged)
  };
  // Starting with no row highlighted, a downward "alpha" finds row 0, then row 3, then nothing.
  // Upward from row 3, a case-matched "beta" misses "Beta", while an unmatched one finds row 1.
  // "five" above row 1 fails, and "FIVE" downward without case finds row 4.
  const Step steps[] = {
      {"alpha", false, true, 0},   // nothing highlighted: from the first row
      {"alpha", false, true, 3},   // then the next one
      {"alpha", false, true, -1},  // no more below
      {"beta", true, false, -1},   // case matters when asked
      {"beta", false, false, 1},   // upward from row 3
      {"five", false, false, -1},  // above row 1 there is none
      {"FIVE", false, true, 4},
  };
  // current holds the expected highlighted row. A failed find leaves it unchanged, so each step
  // starts from wherever the last success left the highlight.
  int current = -1;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const bool found = viewer->find(s.what, s.matchCase, s.down);
    EXPECT_EQ(found, s.found >= 0);
    if (found) current = s.found;
    EXPECT_EQ(viewer->currentRow(), current);
  }
}

TEST_F(TextFileViewerTest, MovesAndGoToLine) {
  viewer->moveBottom();
  EXPECT_EQ(viewer->currentRow(), 4);
  viewer->moveTop();
  EXPECT_EQ(viewer->currentRow(), 0);
  viewer->movePageDown();
  EXPECT_EQ(viewer->currentRow(), 4);  // the page holds every row
  viewer->movePageUp();
  EXPECT_EQ(viewer->currentRow(), 0);
  viewer->goToLine(3);
  EXPECT_EQ(viewer->currentRow(), 2);
  viewer->goToLine(99);
  EXPECT_EQ(viewer->currentRow(), 4);
  viewer->goToLine(0);
  EXPECT_EQ(viewer->currentRow(), 0);
}

// Submenu entries are listed after their parent, indented by two spaces, and separators as "-", so
// the whole menu tree compares as one list.
TEST_F(TextFileViewerTest, ContextMenuCaptions) {
  QStringList captions;
  for (QAction* a : viewer->contextMenu()->actions()) {
    captions.append(a->isSeparator() ? "-" : a->text());
    if (QMenu* sub = a->menu())
      for (QAction* s : sub->actions()) captions.append("  " + s->text());
  }
  EXPECT_EQ(captions, (QStringList{"&Find", "&Print", "-", "&Move", "  &Top", "  Page &Up",
                                   "  Page &Down", "  Bottom", "-", "&Goto"}));
  // Each entry does its work.
  QMenu* move = viewer->contextMenu()->actions().at(3)->menu();
  // Separators count as actions. So top-level index 3 is &Move, whose index 3 is Bottom and index
  // 0 is &Top; index 0 of the top level is &Find and index 5 is &Goto.
  move->actions().at(3)->trigger();
  EXPECT_EQ(viewer->currentRow(), 4);
  move->actions().at(0)->trigger();
  EXPECT_EQ(viewer->currentRow(), 0);
  viewer->contextMenu()->actions().at(0)->trigger();
  EXPECT_NE(viewer->findDialog(), nullptr);
  viewer->contextMenu()->actions().at(5)->trigger();
  EXPECT_NE(viewer->gotoDialog(), nullptr);
}

TEST_F(TextFileViewerTest, FindDialog) {
  viewer->openFind();
  QDialog* d = viewer->findDialog();
  ASSERT_NE(d, nullptr);
  // Labels and buttons are gathered into one list, so each caption only has to appear somewhere in
  // the dialog.
  QStringList texts;
  for (auto* l : d->findChildren<QLabel*>()) texts.append(l->text());
  for (auto* b : d->findChildren<QAbstractButton*>()) texts.append(b->text());
  for (const char* caption : {"Find What:", "Match &Case", "&Up", "&Down", "&Next", "&Cancel"})
    EXPECT_TRUE(texts.contains(caption)) << caption;

  // The dialog opens without Match Case and searching down, so "ALPHA" matches "alpha one" and
  // then "alpha four" without any message.
  child<QLineEdit>(d, "FindWhat")->setText("ALPHA");
  child<QPushButton>(d, "Next")->click();
  EXPECT_EQ(viewer->currentRow(), 0);
  child<QPushButton>(d, "Next")->click();
  EXPECT_EQ(viewer->currentRow(), 3);
  EXPECT_TRUE(script.shown().empty());
  child<QCheckBox>(d, "MatchCase")->setChecked(true);
  child<QRadioButton>(d, "Up")->setChecked(true);
  child<QPushButton>(d, "Next")->click();  // "ALPHA" in capitals is nowhere
  EXPECT_EQ(viewer->currentRow(), 3);
  // A failed search shows exactly one box quoting the searched text, and the highlight stays on
  // row 3.
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "\"ALPHA\" was not found.");
  // Cancel closes the dialog. Once the event loop has run, findDialog returns nullptr, so the
  // viewer no longer points at the closed dialog.
  child<QPushButton>(d, "Cancel")->click();
  QApplication::processEvents();
  EXPECT_EQ(viewer->findDialog(), nullptr);
}

TEST_F(TextFileViewerTest, GotoDialog) {
  viewer->openGoto();
  QDialog* d = viewer->gotoDialog();
  ASSERT_NE(d, nullptr);
  QStringList texts;
  for (auto* l : d->findChildren<QLabel*>()) texts.append(l->text());
  for (auto* b : d->findChildren<QAbstractButton*>()) texts.append(b->text());
  for (const char* caption : {"&Line No:", "&Go", "&Cancel"})
    EXPECT_TRUE(texts.contains(caption)) << caption;
  auto* line = child<QSpinBox>(d, "LineNo");
  EXPECT_EQ(line->maximum(), 5);
  line->setValue(4);
  child<QPushButton>(d, "Go")->click();
  EXPECT_EQ(viewer->currentRow(), 3);
}

TEST_F(TextFileViewerTest, PrintOptionsPrintTheChosenRowsInThePreview) {
  viewer->openPrintOptions();
  QDialog* d = viewer->printDialog();
  ASSERT_NE(d, nullptr);
  QStringList texts;
  for (auto* l : d->findChildren<QLabel*>()) texts.append(l->text());
  for (auto* b : d->findChildren<QAbstractButton*>()) texts.append(b->text());
  for (auto* g : d->findChildren<QGroupBox*>()) texts.append(g->title());
  for (const char* caption : {"&Range to Print", "&All", "&Selection", "&Line Range", "&First:",
                              "&Last:", "Pre&view Before Printing?", "&Print", "Print &Setup...",
                              "&Cancel"})
    EXPECT_TRUE(texts.contains(caption)) << caption;
  EXPECT_FALSE(child<QRadioButton>(d, "Selection")->isEnabled());  // nothing highlighted

  child<QRadioButton>(d, "LineRange")->setChecked(true);
  child<QSpinBox>(d, "First")->setValue(2);
  child<QSpinBox>(d, "Last")->setValue(3);
  child<QPushButton>(d, "Print")->click();
  QApplication::processEvents();
  // The preview is a separate window found by its name. Its pages' dump is a text form in which
  // each printed item appears between double quotes.
  auto* preview = dynamic_cast<report::ReportPreview*>(findWindow("ReportPreview"));
  ASSERT_NE(preview, nullptr);
  const std::string dump = preview->pages().dump();
  EXPECT_EQ(dump.find("alpha one"), std::string::npos);
  EXPECT_NE(dump.find("\"Beta two\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"gamma three\""), std::string::npos);
  EXPECT_EQ(dump.find("alpha four"), std::string::npos);
  // The dump also carries the page number text for page 1.
  EXPECT_NE(dump.find("Page    1"), std::string::npos) << dump;
}

TEST_F(TextFileViewerTest, PrintingTheSelectionAndWrappingALongRow) {
  QFile f(folder.file("long.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QByteArray words;
  // Thirty comma-ended words come to 200 characters (ten of 6 and twenty of 7). That is far wider
  // than a printed line but under 255, so the viewer keeps it as a single row.
  for (int i = 0; i < 30; ++i) words += "word" + QByteArray::number(i) + ",";
  f.write("first\r\n" + words + "\r\nlast\r\n");
  f.close();
  ASSERT_TRUE(viewer->setFile(folder.file("long.txt")));
  // Highlighting row 1 enables the Selection choice, which prints only that row.
  viewer->setCurrentRow(1);
  viewer->openPrintOptions();
  QDialog* d = viewer->printDialog();
  ASSERT_TRUE(child<QRadioButton>(d, "Selection")->isEnabled());
  child<QRadioButton>(d, "Selection")->setChecked(true);
  child<QPushButton>(d, "Print")->click();
  QApplication::processEvents();
  auto* preview = dynamic_cast<report::ReportPreview*>(findWindow("ReportPreview"));
  ASSERT_NE(preview, nullptr);
  const std::string dump = preview->pages().dump();
  EXPECT_EQ(dump.find("first"), std::string::npos);
  EXPECT_EQ(dump.find("last"), std::string::npos);
  // Too wide for the page: the row goes on over more printed lines, and
  // every part of it is there.
  int items = 0;
  std::string joined;
  std::istringstream lines(dump);
  // Each item is taken from the first to the last quote on its line, and items starting with
  // "Page" are skipped. Joining the rest in order must rebuild the word line exactly, with no
  // character lost or repeated where the row was broken.
  for (std::string line; std::getline(lines, line);) {
    const size_t open = line.find('"');
    if (open == std::string::npos || line.find("\"Page", open) == open) continue;
    joined += line.substr(open + 1, line.rfind('"') - open - 1);
    ++items;
  }
  // More than one item proves that the row was spread over several printed lines.
  EXPECT_GT(items, 1);
  EXPECT_EQ(joined, words.toStdString());
}

}  // namespace
}  // namespace vm::test
