/*
 * Exercises the web-link browse window and its add/change form inside a test-owned MDI area, with
 * the shell's open call replaced by a recorder. Each test seeds the link table directly through
 * addLinks, opens the browse through BrowseWebLinks::start and drives its buttons, keys or mouse.
 * It then checks three outcomes: the boxes the fixture's message script recorded, the addresses
 * handed to the shell, and the rows read back from the table. settle follows every action so that
 * queued events, such as forms opening and closing, have taken effect before anything is checked.
 */
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include <functional>

#include "lists/BrowseWebLinks.h"
#include "lists/UpdateWebLinks.h"
#include "platform/Shell.h"
#include "store/Globals.h"
#include "store/IniFile.h"
#include "store/ProgramSettings.h"
#include "tests/platform/browse/BrowseFixture.h"

namespace vm::test {
namespace {

class WebLinksTest : public BrowseFixture {
 protected:
  // The shell handler records each address it is given and returns a fixed value, so no test opens
  // anything. The area is shown and registered as the MDI area so that windows the tests start
  // open inside it.
  void SetUp() override {
    // Nothing in these tests ever reaches a real browser.
    setShellOpenHandler([this](const QString& a) {
      handed.push_back(a.toStdString());
      return 33;
    });
    area.resize(1000, 800);
    area.show();
    setMdiArea(&area);
  }
  // Windows are closed and their events settled while the area is still registered. The area and
  // the shell handler are then cleared, in the reverse of SetUp, before the base fixture's own
  // teardown runs.
  void TearDown() override {
    closeAllWindows();
    settle();
    setMdiArea(nullptr);
    setShellOpenHandler({});
    BrowseFixture::TearDown();
  }
  struct Link {
    std::string description, address;
  };
  // Uses its own opened table object. An ASSERT failure here returns only from this helper, so the
  // calling test goes on with whatever links were inserted.
  void addLinks(const std::vector<Link>& links) {
    WebLinkTable t;
    ASSERT_EQ(t.open(), Status::Ok);
    for (const Link& l : links) {
      WebLinkRecord r;
      r.nameComment = l.description;
      r.webAddress = l.address;
      ASSERT_EQ(t.insert(r), Status::Ok);
    }
  }
  std::vector<std::string> storedAddresses() {
    WebLinkTable t;
    t.open();
    std::vector<std::string> out;
    t.scan(View{weblink::kKeyRecordNumber, {}}, [&](const WebLinkRecord& r) {
      out.push_back(r.webAddress);
      return true;
    });
    return out;
  }
  // start can return null when a browse is already open, so callers assert on the result.
  BrowseWebLinks* open() {
    BrowseWebLinks* b = BrowseWebLinks::start();
    settle();
    return b;
  }
  // Returns null when no update form is open, which tests use to check that a form has closed.
  UpdateWebLinks* form() {
    return qobject_cast<UpdateWebLinks*>(findWindow(UpdateWebLinks::kProcedure));
  }
  // Column 0 holds the description and column 1 the address, as the headings checked below show.
  std::vector<std::string> column(BrowseWebLinks* b, int c) {
    std::vector<std::string> out;
    for (int i = 0; i < b->list()->rowCount(); ++i)
      out.push_back(b->list()->cellText(i, c).toStdString());
    return out;
  }
  std::string highlightedAddress(BrowseWebLinks* b) {
    return b->list()->cellText(b->list()->selectedRow(), 1).toStdString();
  }
  // Key events only reach the table once the area's window is active, so activation is awaited
  // before the focus is set.
  void focusList(BrowseWebLinks* b) {
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    b->list()->table()->setFocus();
  }
  // Viewport coordinates of the row's first cell, used as the target for mouse gestures.
  QRect rowRect(BrowseWebLinks* b, int row) {
    QTableView* t = b->list()->table();
    return t->visualRect(t->model()->index(row, 0));
  }

  // Every window the tests start is a subwindow here, so subWindowList counts open browses.
  QMdiArea area;
  // Addresses the shell handler received, in call order; empty means nothing was opened.
  std::vector<std::string> handed;
};

TEST_F(WebLinksTest, ListedByAddressWhateverTheDescriptionAndFoundByFirstCharacter) {
  addLinks({{"Zymurgy forum", "http://www.a-brew.example"},
            {"Another shop", "http://www.b-brew.example"},
            {"Malt supplier", "www.malt.example"},
            {"", "ftp://ftp.hops.example/pub"}});
  BrowseWebLinks* b = open();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->windowTitle(), "Browse Websites (URL's)");
  EXPECT_EQ(column(b, 1),
            (std::vector<std::string>{"ftp://ftp.hops.example/pub", "http://www.a-brew.example",
                                      "http://www.b-brew.example", "www.malt.example"}));
  EXPECT_EQ(column(b, 0),
            (std::vector<std::string>{"", "Zymurgy forum", "Another shop", "Malt supplier"}));
  ASSERT_EQ(b->list()->columns().size(), 2u);
  EXPECT_EQ(b->list()->columns()[0].heading, "Website description");
  EXPECT_EQ(b->list()->columns()[1].heading, "Website Address (URL)");

  // A typed character finds the first address beginning with it, case
  // ignored.
  focusList(b);
  QTest::keyClick(b->list()->table(), Qt::Key_W, Qt::ShiftModifier);
  EXPECT_EQ(highlightedAddress(b), "www.malt.example");
  // "h" matches the first of the two http addresses, the a-brew one.
  QTest::keyClick(b->list()->table(), Qt::Key_H);
  EXPECT_EQ(highlightedAddress(b), "http://www.a-brew.example");
  EXPECT_TRUE(handed.empty());
}

TEST_F(WebLinksTest, ANewLinkStartsAsHttpWwwAndIsStoredAsItStands) {
  BrowseWebLinks* b = open();
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->list()->isEmpty());
  // Change and Delete stay disabled until the list has a row.
  EXPECT_FALSE(b->changeButton()->isEnabled());
  EXPECT_FALSE(b->deleteButton()->isEnabled());

  b->insertButton()->click();
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->windowTitle(), "Add a Web Link");
  EXPECT_EQ(form()->address()->text(), "http://www.");
  EXPECT_EQ(form()->description()->text(), "");
  EXPECT_EQ(form()->recordNumberText()->text(), "1");
  form()->okButton()->click();
  settle();
  // No "Record Added" question, no check of what was typed.
  EXPECT_FALSE(form());
  EXPECT_TRUE(script.shown().empty());
  EXPECT_EQ(storedAddresses(), (std::vector<std::string>{"http://www."}));
  EXPECT_EQ(column(b, 1), (std::vector<std::string>{"http://www."}));
  EXPECT_TRUE(b->changeButton()->isEnabled());

  // An empty address is accepted as well.
  b->insertButton()->click();
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->recordNumberText()->text(), "2");
  form()->description()->setText("Somewhere, address to follow");
  form()->address()->setText("");
  form()->okButton()->click();
  settle();
  EXPECT_FALSE(form());
  EXPECT_EQ(storedAddresses(), (std::vector<std::string>{"http://www.", ""}));
}

// oneForward moves the highlight from the "hops" row to the "yeast" row. Cancelling a changed form
// asks "Save Record": answer 3 keeps the form open, and answer 1 saves and closes it, so two boxes
// are recorded.
TEST_F(WebLinksTest, ChangeAndDeleteButtonsWorkAndTheFormAsksBeforeLosingAChange) {
  addLinks({{"Hop shop", "http://www.hops.example"}, {"Yeast bank", "http://www.yeast.example"}});
  BrowseWebLinks* b = open();
  b->list()->oneForward();
  b->changeButton()->click();
  settle();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->windowTitle(), "Change a Web Link");
  EXPECT_EQ(form()->description()->text(), "Yeast bank");
  form()->address()->setText("https://yeast.example/bank");
  // Each answer is queued for the next box shown.
  script.answer(3);  // Save Record: Cancel, back to the form
  form()->cancelButton()->click();
  settle();
  ASSERT_TRUE(form());
  script.answer(1);  // Save Record: Yes
  form()->cancelButton()->click();
  settle();
  EXPECT_FALSE(form());
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[0].title, "Save Record");
  EXPECT_EQ(storedAddresses(),
            (std::vector<std::string>{"http://www.hops.example", "https://yeast.example/bank"}));
  // After the save, the highlight follows the changed record.
  EXPECT_EQ(highlightedAddress(b), "https://yeast.example/bank");

  // Clearing the record makes the count below cover only the delete.
  script.clear();
  script.answer(1);  // Confirm Delete: Yes
  b->deleteButton()->click();
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Confirm Delete");
  EXPECT_EQ(storedAddresses(), (std::vector<std::string>{"http://www.hops.example"}));
  EXPECT_TRUE(handed.empty());
}

// The list's own actions ask "Link to..." while it has entries; none of
// them inserts, changes or deletes.
struct ListActionCase {
  // Used as the SCOPED_TRACE label.
  const char* name;
  // Performs the gesture on the table, aimed at the given row rectangle.
  std::function<void(QTableView*, const QRect&)> act;
};

// Each gesture runs twice on the first row. Answer 2 cancels with nothing opened, and answer 1
// hands over the address. The stored count staying at 2 shows the gesture neither inserted nor
// deleted.
TEST_F(WebLinksTest, ListActionsAskLinkToInsteadOfTheirOwnAction) {
  const std::vector<ListActionCase> cases = {
      {"double-click",
       [](QTableView* t, const QRect& r) {
         // The press of a double-click comes first, as from a real mouse.
         QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
         QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
       }},
      {"Insert", [](QTableView* t, const QRect&) { QTest::keyClick(t, Qt::Key_Insert); }},
      {"Delete", [](QTableView* t, const QRect&) { QTest::keyClick(t, Qt::Key_Delete); }},
      {"Ctrl+Enter",
       [](QTableView* t, const QRect&) {
         QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier);
       }},
      {"Shift+Enter",
       [](QTableView* t, const QRect&) { QTest::keyClick(t, Qt::Key_Return, Qt::ShiftModifier); }},
  };
  // The trailing spaces and the space inside the address show that the box trims the description
  // to "Hop shop" and that the shell gets the space as "%20".
  addLinks({{"Hop shop   ", "http://www.hops.example/shop page"},
            {"Yeast bank", "http://www.yeast.example"}});
  BrowseWebLinks* b = open();
  focusList(b);
  for (const ListActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    script.clear();
    handed.clear();
    // Resets the highlight for each case, since an earlier gesture may have moved it.
    b->list()->first();
    script.answer(2);  // Cancel
    c.act(b->list()->table(), rowRect(b, 0));
    settle();
    ASSERT_EQ(script.shown().size(), 1u);
    const ShownMessage& m = script.shown()[0];
    EXPECT_EQ(m.title, "Link to...");
    EXPECT_EQ(m.text, "Hop shop|http://www.hops.example/shop page");
    EXPECT_EQ(m.icon, MessageIcon::Question);
    EXPECT_EQ(m.buttons, (std::vector<std::string>{"C&onnect", "&Cancel"}));
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(form());

    script.answer(1);  // Connect
    c.act(b->list()->table(), rowRect(b, 0));
    settle();
    EXPECT_FALSE(form());
    EXPECT_EQ(handed, (std::vector<std::string>{"http://www.hops.example/shop%20page"}));
    EXPECT_EQ(storedAddresses().size(), 2u);
  }
}

TEST_F(WebLinksTest, GoToSelectedWebsiteOpensOnlyWebAddresses) {
  addLinks({{"Forum", "www.forum.example"},
            {"Not a site", "C:\\Windows\\System32\\calc.exe"},
            {"Mail the club", "mailto:club@example.org"}});
  BrowseWebLinks* b = open();
  // In address order: C:\..., mailto:..., www...
  ASSERT_EQ(highlightedAddress(b), "C:\\Windows\\System32\\calc.exe");
  b->goButton()->click();
  settle();
  EXPECT_TRUE(handed.empty());
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Not a web address");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Exclamation);

  b->list()->oneForward();
  b->goButton()->click();
  // The second and third Go clicks have no settle between them, and both still reach the handler
  // in order.
  b->list()->oneForward();
  b->goButton()->click();
  settle();
  EXPECT_EQ(handed,
            (std::vector<std::string>{"mailto:club@example.org", "http://www.forum.example"}));
}

// Go reacts to getting the focus with nothing to open. Both ways of reaching it, a click on an
// empty list and Backtab from Close onto an entry with an empty address, show "No records..." and
// move the focus to Insert.
TEST_F(WebLinksTest, GoButtonTakingTheFocusWithoutAnAddressSendsTheFocusToInsert) {
  BrowseWebLinks* b = open();
  area.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  // By a click on an empty list: the message, the focus on Insert, nothing
  // opened and no form.
  QTest::mouseClick(b->goButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "No records...");
  EXPECT_EQ(script.shown()[0].text,
            "No web address?||You must firstly select an address from the list.");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
  EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&OK"}));
  EXPECT_EQ(QApplication::focusWidget(), b->insertButton());
  EXPECT_TRUE(handed.empty());
  EXPECT_FALSE(form());
  b->close();
  settle();

  // By the keyboard, on an entry whose address is empty.
  script.clear();
  // Added after the first window closed, so the reopened browse lists this single entry.
  addLinks({{"Address to follow", ""}});
  b = open();
  area.activateWindow();
  b->closeButton()->setFocus();
  QTest::keyClick(b->closeButton(), Qt::Key_Backtab);  // back onto Go
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "No records...");
  EXPECT_EQ(QApplication::focusWidget(), b->insertButton());
  EXPECT_TRUE(handed.empty());
}

// A right double-click on an empty list warns to use Connect, but the Insert key there still opens
// the form without any box.
TEST_F(WebLinksTest, EmptyListKeepsTheUsualKeysAndRefusesARightDoubleClick) {
  BrowseWebLinks* b = open();
  focusList(b);
  QTest::mouseDClick(b->list()->table()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Can not connect from here...");
  EXPECT_EQ(script.shown()[0].text, " Please use the 'Connect' button.| left mouse button or Enter.");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Exclamation);

  // The Insert key adds, as in any list, while there is nothing to link to.
  script.clear();
  focusList(b);
  QTest::keyClick(b->list()->table(), Qt::Key_Insert);
  settle();
  ASSERT_TRUE(form());
  EXPECT_TRUE(script.shown().empty());
  form()->cancelButton()->click();
  settle();
  // Cancelling the untouched form stores nothing.
  EXPECT_TRUE(storedAddresses().empty());
}

// The change saves "Hop shop (sale)". In the next, new form, Ctrl+' in each field brings back the
// values just saved: the changed description and the unchanged address.
TEST_F(WebLinksTest, TipAndHistoryKeyOfTheForm) {
  addLinks({{"Hop shop", "http://www.hops.example"}});
  BrowseWebLinks* b = open();
  b->changeButton()->click();
  settle();
  ASSERT_TRUE(form());
  form()->description()->setText("Hop shop (sale)");
  form()->okButton()->click();
  settle();

  b->insertButton()->click();
  settle();
  ASSERT_TRUE(form());
  // The tip box is recorded at once, before any settle.
  form()->tipButton()->click();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "TIP...");
  EXPECT_EQ(script.shown()[0].text,
            "Copy and Paste the websites address from your browses address bar.||(ie. "
            "hightlight the address then Crtl+C then Crtl+V into the entry field here)");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Information);

  form()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form()));
  for (QLineEdit* e : {form()->description(), form()->address()}) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Apostrophe, Qt::ControlModifier);
  }
  EXPECT_EQ(form()->description()->text(), "Hop shop (sale)");
  EXPECT_EQ(form()->address()->text(), "http://www.hops.example");
  // Answer 2 is queued for any box the cancel raises.
  script.answer(2);
  form()->cancelButton()->click();
  settle();
}

// The "BrowseWebLinks" ini section keeps the design in SRCFOriginal and the current layout in
// SRCF. The first open writes the design into both. Closing after a drag saves only SRCF, and the
// next open restores the dragged width.
TEST_F(WebLinksTest, ColumnWidthsTheUserDraggedComeBackUntilTheDesignEntryDiffers) {
  const std::string designed = BrowseWebLinks::kListFormat;
  auto stored = [](const char* key) { return readIni("BrowseWebLinks", key, "", kBrowseIni); };

  BrowseWebLinks* b = open();
  // First run: both entries hold the design.
  EXPECT_EQ(stored("SRCFOriginal?Browse:1"), designed);
  EXPECT_EQ(stored("SRCF?Browse:1"), designed);
  QHeaderView* header = b->list()->table()->horizontalHeader();
  const int designedWidth = header->sectionSize(0);
  header->resizeSection(0, designedWidth + 80);
  b->closeButton()->click();
  settle();
  const std::string dragged = stored("SRCF?Browse:1");
  EXPECT_NE(dragged, designed);
  EXPECT_EQ(stored("SRCFOriginal?Browse:1"), designed);

  b = open();
  // The restored width is allowed within 3 pixels of the dragged one.
  EXPECT_NEAR(b->list()->table()->horizontalHeader()->sectionSize(0), designedWidth + 80, 3);
  b->closeButton()->click();
  settle();
  EXPECT_EQ(stored("SRCF?Browse:1"), dragged);

  // The design entry edited: the designed widths return and both entries
  // are written again.
  writeIni("BrowseWebLinks", "SRCFOriginal?Browse:1", "200L(2)|M~Other~@s45@", kBrowseIni);
  b = open();
  EXPECT_EQ(b->list()->table()->horizontalHeader()->sectionSize(0), designedWidth);
  EXPECT_EQ(stored("SRCFOriginal?Browse:1"), designed);
  EXPECT_EQ(stored("SRCF?Browse:1"), designed);
}

// While globals().browseOpen is set, start returns null and adds no subwindow. Closing the window
// clears the flag.
TEST_F(WebLinksTest, OneInstanceAndNeverSmallerThanItsDesign) {
  BrowseWebLinks* b = open();
  ASSERT_TRUE(b);
  globals().browseOpen = 1;
  EXPECT_EQ(BrowseWebLinks::start(), nullptr);
  settle();
  EXPECT_EQ(area.subWindowList().size(), 1);

  const QSize frame = b->subWindow()->size() - b->size();
  // A 50x50 request is held at the design minimum of 365x267 units, converted by units().toPixels.
  b->subWindow()->resize(50, 50);
  settle();
  const QSize least = b->units().toPixels(QSize(365, 267));
  EXPECT_GE(b->width(), least.width());
  EXPECT_GE(b->height(), least.height());
  // An unchanged frame difference shows the subwindow grew along with the widget rather than
  // clipping it.
  EXPECT_EQ(b->subWindow()->size() - b->size(), frame);  // nothing clipped
  // The controls follow a larger window.
  b->subWindow()->resize(b->subWindow()->size() + QSize(200, 150));
  settle();
  // Growing the window by 200x150 widens the list and moves the Close button's right edge out with
  // it.
  EXPECT_GT(b->list()->width(), least.width() + 150);
  EXPECT_GT(b->closeButton()->geometry().right(), least.width() + 150);

  b->closeButton()->click();
  settle();
  EXPECT_EQ(globals().browseOpen, 0);
}

}  // namespace
}  // namespace vm::test
