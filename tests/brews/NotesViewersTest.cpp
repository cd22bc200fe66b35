// The notes viewers opened from the brew browser: the note rendered from
// its rich text, read-only, the kit below it, size and position, several at
// once.
#include <QLabel>
#include <QTextCursor>

#include <algorithm>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "brews/BrowseBrews.h"
#include "platform/Printing.h"
#include "platform/report/ReportPreview.h"
#include "brews/Win_ViewBriefNotes.h"
#include "brews/Win_ViewDetailedNotes.h"
#include "platform/DialogUnits.h"
#include "store/WindowStore.h"
#include "tests/brews/BrewBrowseFixture.h"

namespace vm::test {
namespace {

// Fixture over the brew browser fixture with two helpers: one opens the browser, and one collects
// the open viewer windows of a chosen type.
class NotesViewersTest : public BrewBrowseFixture {
 protected:
  // Starts the browser and lets pending events run, so its list and buttons are ready before a
  // test clicks them.
  BrowseBrews* open() {
    BrowseBrews* b = BrowseBrews::start();
    settle();
    return b;
  }
  // Filters openWindows() with qobject_cast, keeping only windows of type V or a subclass in the
  // order openWindows() gives them; the result is empty when none are open.
  template <class V>
  std::vector<V*> viewers() {
    std::vector<V*> out;
    for (Window* w : openWindows())
      if (auto* v = qobject_cast<V*>(w)) out.push_back(v);
    return out;
  }
};

TEST_F(NotesViewersTest, EachViewerShowsItsNoteRenderedWithTheKitBelow) {
  // One brew with both notes as rich text: the brief note holds a bold group, and the detailed
  // note has two paragraph marks.
  addBrews({{1, "Coopers Real Ale", 0, "1", 0, 0, 0,
             "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Brief: {\\b bold} words\\par}",
             "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Detailed line one\\par line two\\par}"}});
  BrowseBrews* b = open();
  struct Case {
    QPushButton* button;
    const char* procedure;
    const char* title;
    const char* text;
  };
  // Each case pairs a browser button with the procedure name findWindow looks up, plus the
  // expected title and plain text. The detailed note's two paragraph marks give one newline
  // between the lines and none after the last.
  const Case cases[] = {
      {b->briefViewButton(), Win_ViewBriefNotes::kProcedure, "Brief notes viewer...",
       "Brief: bold words"},
      {b->detailedViewButton(), Win_ViewDetailedNotes::kProcedure, "Detailed notes viewer...",
       "Detailed line one\nline two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    c.button->click();
    settle();
    // Casts to the shared NotesViewer type, so both viewer kinds are checked through the same
    // accessors.
    auto* v = qobject_cast<NotesViewer*>(findWindow(c.procedure));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle().toStdString(), c.title);
    EXPECT_EQ(v->noteArea()->toPlainText().toStdString(), c.text);
    EXPECT_TRUE(v->noteArea()->isReadOnly());
    EXPECT_EQ(v->kitLabel()->text(), "Coopers Real Ale");
    EXPECT_EQ(v->printButton()->text(), "  &Print");
    EXPECT_EQ(v->closeButton()->text(), "Close");
    // The global age text is read after each viewer opens; for this record it holds the no-date
    // wording.
    EXPECT_EQ(globals().ageString, "No Date Bottled yet");
    EXPECT_TRUE(script.shown().empty());
  }
  // The brief note's bold run is shown bold, not as codes.
  auto* brief = viewers<Win_ViewBriefNotes>().front();
  // charFormat() gives the format of the character before the cursor, so a position just after
  // "Brief: b" reads the 'b' that starts the bold run.
  QTextCursor cursor(brief->noteArea()->document());
  cursor.setPosition(QString("Brief: b").size());
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

// The note is exactly 1,000 characters: "{\rtf1 " and "}" take 8, so the words fill the other 992.
TEST_F(NotesViewersTest, TypingChangesNeitherTheNoteNorTheRecord) {
  // A brief note of exactly 1,000 characters is shown whole.
  std::string words;
  while (words.size() < 1000 - 8) words += "hops ";
  // Cuts the overrun of the last "hops " and ends on 'Z', so the comparison also shows that the
  // final character was not cut off.
  words.resize(1000 - 8);
  words.back() = 'Z';
  const std::string note = "{\\rtf1 " + words + "}";
  // Guards the arithmetic above before the record is stored.
  ASSERT_EQ(note.size(), 1000u);
  addBrews({{1, "Ale", 0, "1", 0, 0, 0, note, ""}});
  BrowseBrews* b = open();
  b->briefViewButton()->click();
  settle();
  auto found = viewers<Win_ViewBriefNotes>();
  ASSERT_EQ(found.size(), 1u);
  Win_ViewBriefNotes* v = found.front();
  const QString shown = v->noteArea()->toPlainText();
  EXPECT_EQ(shown.toStdString(), words);

  // Typing, Backspace and Delete all reach the read-only area, and the text must stay as shown.
  v->noteArea()->setFocus();
  QTest::keyClicks(v->noteArea(), "typed over");
  QTest::keyClick(v->noteArea(), Qt::Key_Backspace);
  QTest::keyClick(v->noteArea(), Qt::Key_Delete);
  EXPECT_EQ(v->noteArea()->toPlainText(), shown);
  // Print runs the brief notes report; the viewer waits for its preview
  // and then shows the note as stored again.
  PrintScript printing;
  // Print opens the report preview as another window, so the test polls openWindows() for up to
  // 5000 ms; the poll's result is discarded because the assertion on preview does the check.
  v->printButton()->click();
  report::ReportPreview* preview = nullptr;
  (void)QTest::qWaitFor(
      [&] {
        for (Window* w : openWindows())
          if ((preview = qobject_cast<report::ReportPreview*>(w))) return true;
        return false;
      },
      5000);
  ASSERT_NE(preview, nullptr);
  // The viewer is disabled while its preview is open and enabled again only after the preview
  // finishes.
  EXPECT_FALSE(v->isEnabled());
  preview->finish();
  settle();
  EXPECT_TRUE(v->isEnabled());
  EXPECT_EQ(v->noteArea()->toPlainText(), shown);
  v->closeButton()->click();
  settle();
  EXPECT_TRUE(viewers<Win_ViewBriefNotes>().empty());
  // The stored note still matches the note as it was added, so neither the typing nor the printing
  // wrote to the record.
  EXPECT_EQ(stored(1).notes, note);
}

TEST_F(NotesViewersTest, SeveralViewersAtOnceEachKeepingItsOwnBrew) {
  addBrews({{1, "First", 0, "1", 0, 0, 0, "first brief", "first detailed"},
            {2, "Second", 0, "1", 0, 0, 0, "second brief", ""}});
  BrowseBrews* b = open();
  // Two clicks on the same row open two separate viewers, which is why "second brief" is expected
  // twice.
  b->briefViewButton()->click();  // batch 2, listed first
  b->briefViewButton()->click();
  b->list()->selectRow(1);
  b->briefViewButton()->click();
  b->detailedViewButton()->click();
  settle();
  std::vector<std::string> shown;
  for (auto* v : viewers<Win_ViewBriefNotes>())
    shown.push_back(v->noteArea()->toPlainText().toStdString());
  // Sorted because the order of openWindows() is not part of what is checked.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"first brief", "second brief", "second brief"}));
  ASSERT_EQ(viewers<Win_ViewDetailedNotes>().size(), 1u);
  EXPECT_EQ(viewers<Win_ViewDetailedNotes>().front()->noteArea()->toPlainText(), "first detailed");
  EXPECT_TRUE(b->host()->isEnabled());  // the browser stays usable beside them
}

TEST_F(NotesViewersTest, NeverSmallerThanDesignedAndPlacementKeptUnderItsName) {
  addBrews({{1, "Ale", 0, "1", 0, 0, 0, "brief", "detailed"}});
  BrowseBrews* b = open();
  b->detailedViewButton()->click();
  settle();
  auto* v = viewers<Win_ViewDetailedNotes>().front();
  QMdiSubWindow* s = v->subWindow();
  ASSERT_TRUE(s);
  const DialogUnits u = v->units();
  // The designed size is kept in dialog units and converted to pixels through the viewer's own
  // units.
  const QSize design = u.toPixels(QSize(NotesViewer::kDesignWidth, NotesViewer::kDesignHeight));
  // The frame difference between the sub-window and the viewer, added to each resize, so the
  // request is in terms of the viewer's own size: half the designed size, then the designed size
  // plus 120 by 90.
  const QSize extra = s->size() - v->size();
  s->resize(design / 2 + extra);
  settle();
  // The half-size request is clamped up to the designed size.
  EXPECT_EQ(v->size(), design);
  s->resize(design + QSize(120, 90) + extra);
  settle();
  EXPECT_EQ(v->size(), design + QSize(120, 90));
  // The text area follows the window.
  EXPECT_GT(v->noteArea()->width(), design.width() - u.toPixelsX(8));
  // The sub-window width in dialog units, which must match the width saved under the viewer's
  // procedure name once it closes.
  const int hostWidth = u.toUnitsX(s->width());
  v->closeButton()->click();
  settle();
  auto saved = fetchWindow(Win_ViewDetailedNotes::kProcedure);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->width, hostWidth);
}

}  // namespace
}  // namespace vm::test
