// The two label windows: their controls where designed, the name-line rules
// and messages of the standard window, the buttons of the own-design window,
// the count and its pages, Close blanking the label globals, and Print
// running each label report to its preview.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "reports/ReportRun.h"
#include "reports/Rpt_BrewingRecordSheet.h"
#include "reports/Win_CreateOwnLabels.h"
#include "reports/Win_CreateStandardLabels.h"
#include "tests/platform/TempFolder.h"
#include "tests/reports/BrewFixture.h"

namespace vm {
namespace {

// Each test starts from the reference settings and a table holding one brew, with the globals set
// as the brew browser leaves them; TearDown closes every window and puts the globals back as they
// were before SetUp.
class LabelWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept so that TearDown can restore every global a test or window changed, leaving no label
    // count or name for the next test.
    saved_ = globals();
    test::referenceSettings();
    BrewRecord r = test::brew(12, "Coopers Real Ale", "Harvest Ale", "4.95", 41, "27.40", "1");
    test::writeBrews({r});
    BrewTable t;
    ASSERT_EQ(t.open(), Status::Ok);
    std::vector<BrewRecord> rows;
    // The brew is read back through the record key, one row, so the windows get the record as the
    // table holds it rather than the one built above.
    ASSERT_EQ(t.firstPage(View{brew::kKeyRecord, {}}, 1, rows), Status::Ok);
    brew = rows.at(0);
    // As the browser hands the brew over.
    Globals& g = globals();
    g.getKitName = brew.brewKit;
    g.getBatchName = brew.brewBatchName;
    g.getBatchNumber = brew.batchNumber;
    g.commentLine = {"Cascade hops", "", "Irish moss", "", ""};
    // A zero count lets the standard window choose its own default of eight when it opens.
    g.howManyLabels = 0;
  }
  void TearDown() override {
    closeAllWindows();
    // Deletions posted while earlier ones are handled are only run on a later pass, so the loop
    // drains several rounds before the globals are restored.
    for (int i = 0; i < 3; ++i) {
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
    globals() = saved_;
  }

  // A missing display reads as "<no display>", so a wrong control name fails the comparison
  // instead of dereferencing null.
  static std::string shown(QLabel* l) { return l ? l->text().toStdString() : "<no display>"; }

  // Presses Print and waits for the report's preview.
  static report::ReportPreview* printAndWait(QPushButton* print) {
    // The click starts the report; the loop then polls the open windows for up to 5000 ms and
    // returns null if no preview appears, which each caller checks.
    QTest::mouseClick(print, Qt::LeftButton);
    report::ReportPreview* preview = nullptr;
    (void)QTest::qWaitFor(
        [&] {
          for (Window* w : openWindows())
            if ((preview = qobject_cast<report::ReportPreview*>(w))) return true;
          return false;
        },
        5000);
    return preview;
  }

  // Declared first, so it exists before SetUp writes the brew table and outlives every other
  // member.
  test::TempFolder folder;
  // Records each message box the windows show; tests clear it before an action and read shown()
  // after it.
  MessageScript messages;
  // Records printer dialog captions and supplies the answers given to them through printAnswers.
  PrintScript printing;
  BrewRecord brew;
  Globals saved_;
};

TEST_F(LabelWindows, StandardWindowOpensOnTheKitWithEightLabels) {
  Win_CreateStandardLabels w(brew);
  EXPECT_EQ(w.windowTitle(), "Print Standard Labels ");
  // Opening with a zero count sets the global itself to 8, not only the spin box.
  EXPECT_EQ(globals().howManyLabels, 8);
  EXPECT_EQ(w.countSpin()->value(), 8);
  EXPECT_EQ(w.countSpin()->minimum(), 1);
  EXPECT_EQ(w.countSpin()->maximum(), 500);
  // Pages are the count over eight labels per page, shown with one decimal: 8 gives 1.0 and 12
  // gives 1.5.
  EXPECT_EQ(shown(w.display("LOC:PAGESTOPRINT")), "1.0");
  EXPECT_EQ(shown(w.display("GLO:HOWMANYLABELS:2")), "8");
  EXPECT_EQ(w.nameLine(), "Coopers Real Ale");
  EXPECT_EQ(shown(w.display("LOC:BATCHNAME")), "Coopers Real Ale");
  EXPECT_EQ(shown(w.display("LOC:PRINTBATCH")), "Brew Batch No. 12");
  EXPECT_EQ(globals().labelUseKit, 1);
  // The kit name is in use at opening, so only the batch button can change the name line.
  EXPECT_FALSE(w.kitButton()->isEnabled());
  EXPECT_TRUE(w.batchButton()->isEnabled());

  // Designed places are in dialog units; toPixels converts them with the window's own units, so
  // each check holds at any font size.
  const DialogUnits du = w.units();
  struct Place {
    QWidget* control;
    QRect rect;
  };
  for (const Place& p :
       {Place{w.kitButton(), {77, 3, 43, 14}}, Place{w.batchButton(), {123, 3, 43, 14}},
        Place{w.countSpin(), {141, 128, 25, 10}}, Place{w.printButton(), {5, 155, 45, 14}},
        Place{w.closeButton(), {107, 155, 40, 14}}, Place{w.helpButton(), {150, 155, 17, 14}},
        Place{w.display("LOC:BATCHNAME"), {6, 30, 158, 14}},
        Place{w.display("LOC:PRINTBATCH"), {6, 63, 158, 18}}}) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->geometry(), du.toPixels(p.rect));
  }
  // The leading spaces and the ampersand that marks the mnemonic are part of the expected caption.
  EXPECT_EQ(w.printButton()->text(), "  &Print");
  EXPECT_EQ(w.printButton()->toolTip(), "Print information");
  EXPECT_EQ(w.closeButton()->text(), "Cl&ose");
  EXPECT_EQ(w.closeButton()->toolTip(), "Close this window");
  EXPECT_EQ(w.helpButton()->toolTip(), "Help about this window.");

  // A count left behind by an earlier window is kept.
  globals().howManyLabels = 12;
  Win_CreateStandardLabels again(brew);
  EXPECT_EQ(again.countSpin()->value(), 12);
  EXPECT_EQ(shown(again.display("LOC:PAGESTOPRINT")), "1.5");
}

TEST_F(LabelWindows, StandardNameLineButtonsAndTheirMessages) {
  struct Step {
    const char* button;  // "kit" or "batch"
    const char* nameLine;
    int useKit;
    const char* messageTitle;  // "" for none
    const char* messageText;
  };
  struct Case {
    const char* batchName;
    std::vector<Step> steps;
  };
  // The first case walks both buttons, including pressing the one already in use; the second has a
  // name of spaces only, which counts as no batch name, so the batch button falls back to the kit
  // name with a question.
  const Case cases[] = {
      {"Harvest Ale",
       {{"kit", "Coopers Real Ale", 1, "", ""},  // disabled at opening: nothing happens
        {"batch", "Harvest Ale", 0, "", ""},
        {"batch", "Harvest Ale", 0, "In use...", "Already using Batch description."},
        {"kit", "Coopers Real Ale", 1, "", ""},
        {"kit", "Coopers Real Ale", 1, "In use...", "Already using Kit/Recipe description."}}},
      {"  ",
       {{"batch", "Coopers Real Ale", 1, "Brew has no Batch Name?",
         "You can enter a batch name in Update Brews.||Changing to the Kit/Recipe name."},
        {"kit", "Coopers Real Ale", 1, "In use...", "Already using Kit/Recipe description."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batchName);
    globals().getBatchName = c.batchName;
    Win_CreateStandardLabels w(brew);
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.button);
      // Cleared before every press so shown() holds only the messages of this step.
      messages.clear();
      QTest::mouseClick(std::string(s.button) == "kit" ? w.kitButton() : w.batchButton(),
                        Qt::LeftButton);
      EXPECT_EQ(w.nameLine(), s.nameLine);
      EXPECT_EQ(shown(w.display("LOC:BATCHNAME")), s.nameLine);
      EXPECT_EQ(globals().labelUseKit, s.useKit);
      // An empty title marks a step that must show no message at all.
      if (!*s.messageTitle) {
        EXPECT_TRUE(messages.shown().empty());
        continue;
      }
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].title, s.messageTitle);
      EXPECT_EQ(messages.shown()[0].text, s.messageText);
      // The "In use..." notices are informational; the missing-name notice uses the question icon.
      EXPECT_EQ(messages.shown()[0].icon, std::string(s.messageTitle) == "In use..."
                                              ? MessageIcon::Information
                                              : MessageIcon::Question);
    }
    // By the end of every case the kit button can be pressed again, whatever state it was in at
    // opening.
    EXPECT_TRUE(w.kitButton()->isEnabled());
  }
}

TEST_F(LabelWindows, CountChangesRecomputeThePagesAndHoldUpTo500) {
  struct Case {
    int count;
    const char* pages;
  };
  for (bool own : {false, true}) {
    SCOPED_TRACE(own);
    // Both windows are built on the heap and started, since they must run, take focus and end
    // through finish like real windows.
    Window* w = own ? static_cast<Window*>(new Win_CreateOwnLabels(brew))
                    : static_cast<Window*>(new Win_CreateStandardLabels(brew));
    startWindow(w);
    QApplication::processEvents();
    w->activateWindow();
    // Both windows name their count spin box the same, so one lookup serves either.
    QSpinBox* spin = w->findChild<QSpinBox*>("GLO:HOWMANYLABELS");
    auto display = [&](const char* name) {
      return own ? static_cast<Win_CreateOwnLabels*>(w)->display(name)
                 : static_cast<Win_CreateStandardLabels*>(w)->display(name);
    };
    for (const Case& c :
         {Case{12, "1.5"}, Case{1, "0.1"}, Case{7, "0.9"}, Case{256, "32.0"}, Case{500, "62.5"}}) {
      SCOPED_TRACE(c.count);
      // The old value is selected and deleted, the new one typed, and Tab moves focus away; the
      // checks below expect the global and both displays to be updated after that Tab.
      spin->setFocus();
      spin->selectAll();
      QTest::keyClick(spin, Qt::Key_Delete);
      QTest::keyClicks(spin, QString::number(c.count));
      QTest::keyClick(spin, Qt::Key_Tab);
      EXPECT_EQ(globals().howManyLabels, c.count);
      EXPECT_EQ(shown(display("LOC:PAGESTOPRINT")), c.pages);
      EXPECT_EQ(shown(display("GLO:HOWMANYLABELS:2")), std::to_string(c.count));
    }
    // A spin arrow changes it too.
    spin->setFocus();
    // An arrow key changes the value at once with no Tab: 500 becomes 499, which is 62.4 pages.
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(globals().howManyLabels, 499);
    EXPECT_EQ(shown(display("LOC:PAGESTOPRINT")), "62.4");
    w->finish();
    QApplication::processEvents();
  }
}

TEST_F(LabelWindows, CloseBlanksTheLabelGlobalsOtherClosingLeavesThem) {
  // Closing through CANCEL blanks the names, header, body and count; ending the window through
  // finish leaves all of them as set.
  for (bool viaButton : {false, true}) {
    SCOPED_TRACE(viaButton);
    Globals& g = globals();
    g.getKitName = "Kit";
    g.getBatchName = "Batch";
    g.labelHeader = "Header";
    g.labelBody = "Body";
    g.howManyLabels = 20;
    auto* w = new Win_CreateOwnLabels(brew);
    startWindow(w);
    if (viaButton)
      QTest::mouseClick(w->button("CANCEL"), Qt::LeftButton);
    else
      w->finish();
    QApplication::processEvents();
    EXPECT_EQ(g.getKitName, viaButton ? "" : "Kit");
    EXPECT_EQ(g.getBatchName, viaButton ? "" : "Batch");
    EXPECT_EQ(g.labelHeader, viaButton ? "" : "Header");
    EXPECT_EQ(g.labelBody, viaButton ? "" : "Body");
    EXPECT_EQ(g.howManyLabels, viaButton ? 0 : 20);
    EXPECT_EQ(g.commentLine[0], "Cascade hops");  // never blanked
  }
  // The standard window's Close button blanks the same globals; it needs no startWindow because
  // only the click is tested.
  Win_CreateStandardLabels standard(brew);
  globals().labelHeader = "Header";
  QTest::mouseClick(standard.closeButton(), Qt::LeftButton);
  EXPECT_EQ(globals().labelHeader, "");
  EXPECT_EQ(globals().getKitName, "");
  EXPECT_EQ(globals().howManyLabels, 0);
}

TEST_F(LabelWindows, OwnLabelButtonsFillTheFieldsAndThePreview) {
  // A kit name over 35 characters shows that the kit buttons copy only its first 35.
  globals().getKitName = "A kit/recipe description far longer than thirty-five";
  globals().labelHeader = "Left over";
  auto* window = new Win_CreateOwnLabels(brew);
  startWindow(window);
  QApplication::processEvents();
  window->activateWindow();
  Win_CreateOwnLabels& w = *window;
  EXPECT_EQ(w.windowTitle(), "Create your own label...");
  // Opening shows what the globals hold.
  EXPECT_EQ(w.headerEdit()->text(), "Left over");
  EXPECT_EQ(w.commentEdit(0)->text(), "Cascade hops");
  EXPECT_EQ(shown(w.display("GLO:COMMENTLINE3:2")), "Irish moss");

  // Buttons are found by object name; the 1 buttons fill the header, the 2 buttons the body and
  // CLEAR3BUT the five comment lines.
  auto press = [&](const char* b) { QTest::mouseClick(w.button(b), Qt::LeftButton); };
  press("EXAMPLE");
  const std::array<std::string, 5> example = {
      "These five lines will default to the 'Other", "Brew Ingredients'. Using the fields here you",
      "can Edit, Change or Clear this information ", "without affecting the ingredients on file.",
      "Designed for the A4 paper size."};
  // EXAMPLE writes its texts into the globals themselves, so printing uses them without any
  // further edit.
  EXPECT_EQ(globals().labelHeader, "Black Stump Bitter");
  EXPECT_EQ(globals().labelBody, "A Home Brewed Beer");
  EXPECT_EQ(globals().commentLine, example);
  EXPECT_EQ(w.bodyEdit()->text(), "A Home Brewed Beer");
  EXPECT_EQ(shown(w.display("GLO:LABELHEADER:2")), "Black Stump Bitter");
  EXPECT_EQ(shown(w.display("GLO:COMMENTLINE5:2")), "Designed for the A4 paper size.");

  struct Case {
    const char* button;
    std::string header, body;
  };
  // Built after the kit name is set above, so it holds the 35 characters the KIT buttons are
  // expected to copy.
  const std::string kit35 = std::string(globals().getKitName).substr(0, 35);
  // Each press builds on the state the previous one left: starting from the example, the header
  // and body move between batch name, kit name and blank.
  const Case cases[] = {
      {"BAT1BUT", "Harvest Ale", "A Home Brewed Beer"},
      {"KIT2BUT", "Harvest Ale", kit35},
      {"KIT1BUT", kit35, kit35},
      {"BAT2BUT", kit35, "Harvest Ale"},
      {"CLEAR1BUT", "", "Harvest Ale"},
      {"CLEAR2BUT", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    press(c.button);
    EXPECT_EQ(globals().labelHeader, c.header);
    EXPECT_EQ(globals().labelBody, c.body);
    EXPECT_EQ(w.headerEdit()->text().toStdString(), c.header);
    EXPECT_EQ(shown(w.display("GLO:LABELBODY:2")), c.body);
  }
  press("CLEAR3BUT");
  EXPECT_EQ(globals().commentLine, (std::array<std::string, 5>{}));
  // Display names count comment lines from 1 while commentLine counts from 0, so COMMENTLINE1
  // shows commentLine[0].
  EXPECT_EQ(shown(w.display("GLO:COMMENTLINE1:2")), "");

  // A typed line reaches the global and the preview when it is confirmed.
  w.commentEdit(1)->setFocus();
  QTest::keyClicks(w.commentEdit(1), "Brewed with love");
  // The typed text reaches the global and the preview once Tab moves focus out of the field.
  QTest::keyClick(w.commentEdit(1), Qt::Key_Tab);
  EXPECT_EQ(globals().commentLine[1], "Brewed with love");
  EXPECT_EQ(shown(w.display("GLO:COMMENTLINE2:2")), "Brewed with love");

  press("EXAMPLE");
  // RESET after EXAMPLE shows that it blanks header, body and all five comment lines together.
  press("RESET");
  EXPECT_EQ(globals().labelHeader, "");
  EXPECT_EQ(globals().labelBody, "");
  EXPECT_EQ(globals().commentLine, (std::array<std::string, 5>{}));

  const DialogUnits du = w.units();
  struct Place {
    QWidget* control;
    QRect rect;
  };
  for (const Place& p :
       {Place{w.button("EXAMPLE"), {6, 1, 60, 12}}, Place{w.button("RESET"), {68, 1, 60, 12}},
        Place{w.countSpin(), {133, 15, 28, 10}}, Place{w.headerEdit(), {35, 40, 129, 10}},
        Place{w.bodyEdit(), {35, 65, 129, 10}}, Place{w.commentEdit(4), {35, 143, 129, 10}},
        Place{w.button("CLEAR3BUT"), {9, 81, 21, 10}},
        Place{w.display("GLO:LABELHEADER:2"), {169, 11, 178, 17}},
        Place{w.display("GLO:COMMENTLINE5:2"), {170, 110, 176, 10}}}) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->geometry(), du.toPixels(p.rect));
  }
  struct Tip {
    const char* button;
    const char* tip;
  };
  for (const Tip& t : {Tip{"EXAMPLE", "Demonstration"}, Tip{"RESET", "Clear all fields"},
                       Tip{"BAT1BUT", "Use Batch name"}, Tip{"KIT1BUT", "Use Kit name"},
                       Tip{"CLEAR1BUT", "Clear this field"}, Tip{"CLEAR3BUT", "Clear fields 1-5"},
                       Tip{"PRINTBUT", "Print information"}, Tip{"CANCEL", "Close this window"}})
    EXPECT_EQ(w.button(t.button)->toolTip(), t.tip) << t.button;
  // Header and body fields take 35 characters, matching the kit name cut; comment lines take 45.
  EXPECT_EQ(w.headerEdit()->maxLength(), 35);
  EXPECT_EQ(w.commentEdit(0)->maxLength(), 45);
}

TEST_F(LabelWindows, StandardPrintPreviewsAtPageWidthAndAsksForThePrinter) {
  auto* w = new Win_CreateStandardLabels(brew);
  startWindow(w);
  // Twelve labels need a second page at eight per page, which the page count below checks.
  w->countSpin()->setValue(12);
  report::ReportPreview* preview = printAndWait(w->printButton());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->zoom(), "Page Width");
  EXPECT_EQ(preview->pages().pageCount(), 2);
  // The window stays disabled while its preview is open and is enabled again once the preview
  // finishes.
  EXPECT_FALSE(w->isEnabled());  // waits for the preview
  // Answering no to the printer dialog means nothing is sent, while the caption proves the
  // standard window asks.
  printing.printAnswers = {false};
  preview->print();
  EXPECT_EQ(printing.captions, (std::vector<QString>{"Choose Printer"}));
  EXPECT_EQ(preview->sheetsSent(), 0);
  preview->finish();
  QApplication::processEvents();
  EXPECT_TRUE(w->isEnabled());
  EXPECT_FALSE(w->isClosing());  // the window stays open
  EXPECT_EQ(globals().howManyLabels, 12);
}

// The own-design window prints to the current printer with no dialog; the preview is filled from
// the example texts and the brew record's dates, gravities and batch number.
TEST_F(LabelWindows, OwnDesignPrintsTheExampleStraightToTheCurrentPrinter) {
  auto* w = new Win_CreateOwnLabels(brew);
  startWindow(w);
  QTest::mouseClick(w->button("EXAMPLE"), Qt::LeftButton);
  report::ReportPreview* preview = printAndWait(w->button("PRINTBUT"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->zoom(), "Page Width");
  ASSERT_EQ(preview->pages().pageCount(), 1);
  const report::Document& doc = preview->pages();
  std::vector<std::string> texts;
  for (const report::PlacedItem& it : doc.page(0))
    if (it.kind == report::ItemKind::Text) texts.push_back(doc.text(it.ref));
  for (const char* t :
       {"Black Stump Bitter", "A Home Brewed Beer", "Designed for the A4 paper size.", "1/3/2024",
        "15/3/2024", "1.046", "1.008", "Batch No. 12"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;

  const QString pdf = folder.file("printed.pdf");
  // The program printer is sent to a PDF in the temporary folder, so printing leaves a file to
  // check; the output name is cleared afterwards so later tests do not print into it.
  programPrinter().setOutputFormat(QPrinter::PdfFormat);
  programPrinter().setOutputFileName(pdf);
  preview->print();
  EXPECT_TRUE(printing.captions.empty());  // no dialog
  EXPECT_EQ(preview->sheetsSent(), 1);
  EXPECT_TRUE(QFile::exists(pdf));
  programPrinter().setOutputFileName({});
  preview->finish();
  QApplication::processEvents();
  EXPECT_FALSE(w->isClosing());
}

// The frame runs the record sheet on its own behalf: it blocks its commands
// (not the whole frame, which would block the preview too) until the
// preview closes.
class Frame : public QWidget, public BlockableCaller {
 public:
  // Records each open and close notice in order, so the test can see when blocking starts and
  // ends.
  void setCalleeOpen(bool open) override { calls.push_back(open); }
  std::vector<bool> calls;
};

TEST_F(LabelWindows, RecordSheetKeepsTheFrameWaitingUntilItsPreviewCloses) {
  Frame frame;
  // Starting the report tells the frame at once that its callee is open, while the frame itself
  // stays enabled.
  ReportRun* run = Rpt_BrewingRecordSheet(&frame);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(frame.calls, std::vector<bool>{true});
  EXPECT_TRUE(frame.isEnabled());
  report::ReportPreview* preview = nullptr;
  (void)QTest::qWaitFor([&] { return (preview = run->preview()) != nullptr; }, 5000);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->pages().pageCount(), 1);
  // The record sheet opens at 100% Zoom, where both label previews open at Page Width.
  EXPECT_EQ(preview->zoom(), "100% Zoom");
  preview->finish();
  QApplication::processEvents();
  // Finishing the preview sends the closing notice, which ends the frame's wait.
  EXPECT_EQ(frame.calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace vm
