/*
 * Drives the brew form UpdateBrews through BrewFormFixture with Insert, Change and View requests,
 * checking what the form shows, the messages raised through the scripted message boxes, and what
 * ends up in the stored brew records. Each test opens a form, types, focuses or presses as a user
 * would, and queues answers with script.answer before the step that asks, then reads titles(),
 * shown(), the form or the store. Dates are day numbers counted from fixedToday(), so expected
 * dates are sums such as 7 days to bottling and 20 and 186 to the use-by dates. The last group
 * swaps in a help backend that records each call as a string.
 */
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <QAction>
#include <QFile>
#include <QTextEdit>
#include "brews/Win_CalculateCost.h"
#include "lists/KitPickList.h"
#include "platform/CalendarDialog.h"
#include "platform/HelpService.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/richtext/Rtf.h"
#include "tests/brews/BrewFormFixture.h"

namespace vm::test {
namespace {

using UpdateBrewsTest = BrewFormFixture;

// A form opened for Insert on an empty store: Date Down is fixedToday(), the batch number is 1, no
// stock is chosen, and both prime buttons are offered.
TEST_F(UpdateBrewsTest, NewBrewOpensWithTodayNoStockAndBothPrimeButtons) {
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Add Brew");
  EXPECT_EQ(text(f->dateDown()), date(fixedToday()));
  EXPECT_EQ(f->savedDateDown(), fixedToday());
  EXPECT_EQ(f->batchNumber()->text(), "1");
  EXPECT_TRUE(f->noStock()->isChecked());
  EXPECT_FALSE(f->haveStock()->isChecked());
  // isVisibleTo(parent) tells whether the widget would show once its parent shows, so the check
  // does not depend on which tab is current.
  EXPECT_TRUE(f->emptyMug()->isVisibleTo(f->emptyMug()->parentWidget()));
  EXPECT_FALSE(f->fullMug()->isVisibleTo(f->fullMug()->parentWidget()));
  EXPECT_TRUE(f->primeFermentation()->isVisibleTo(f->primeFermentation()->parentWidget()));
  EXPECT_TRUE(f->primeConditioning()->isVisibleTo(f->primeConditioning()->parentWidget()));
  // Without a Date Bottled the use-by calendars wait.
  EXPECT_FALSE(f->minUseCalendar()->isEnabled());
  EXPECT_FALSE(f->maxUseCalendar()->isEnabled());
  // Five tabs; the notes tabs come last, at indexes 3 and 4.
  ASSERT_EQ(f->tabs()->count(), 5);
  EXPECT_EQ(f->tabs()->tabText(0), "&Fermentation");
  EXPECT_EQ(f->tabs()->tabText(4), "Notes (Detailed)");
}

// Discarding an unchanged form closes it and leaves kRequestCancelled as the answer, for both
// Change and View.
TEST_F(UpdateBrewsTest, TitlesFollowTheRequest) {
  const BrewRecord b = addBrew(finishedBrew());
  const struct {
    Request request;
    const char* title;
  } cases[] = {{Request::Change, "Update Brews"}, {Request::View, "View Only Mode"}};
  for (const auto& c : cases) {
    UpdateBrews* f = open(c.request, b);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), c.title);
    discard(f);
    EXPECT_EQ(answer, kRequestCancelled);
  }
}

// The three settings are written to globals before opening. In the cases shown, 1 gives kg, Ltr, C
// and "by volume", and 0 gives lbs, Gals, F and "by weight"; each label is found by its object
// name.
TEST_F(UpdateBrewsTest, UnitLabelsFollowTheSettings) {
  const struct {
    int units, temp, alc;
    const char *sugar, *water, *letter, *hint, *basis;
  } cases[] = {
      {1, 1, 1, "kg", "Ltr", "C", "C   (most=18-24)", "by volume"},
      {0, 0, 0, "lbs", "Gals", "F", "F   (most=65-75)", "by weight"},
  };
  for (const auto& c : cases) {
    globals().unitsPrompt = static_cast<std::uint8_t>(c.units);
    globals().tempPrompt = static_cast<std::uint8_t>(c.temp);
    globals().alcBasedOn = static_cast<std::uint8_t>(c.alc);
    UpdateBrews* f = open(Request::Insert);
    ASSERT_TRUE(f);
    auto label = [f](const char* name) { return f->findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(label("LOC:SUGAR"), c.sugar);
    EXPECT_EQ(label("LOC:SUGAR:2"), c.sugar);
    EXPECT_EQ(label("LOC:WATER"), c.water);
    EXPECT_EQ(label("LOC:TEMP1CHAR"), c.letter);
    EXPECT_EQ(label("LOC:TEMP1CHAR:2"), c.letter);
    EXPECT_EQ(label("LOC:TEMP"), c.hint);
    EXPECT_EQ(label("LOC:ALCBY2:2"), c.basis);
    discard(f);
  }
}

// finishedBrew() has gravities 1040 and 1010, shown whole and also as thousandths, so 1040 reads
// "1.040".
TEST_F(UpdateBrewsTest, SavedBrewShowsItsValuesDecimalGravitiesAndTexts) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  EXPECT_EQ(text(f->originalGravity()), "1040");
  EXPECT_EQ(f->originalGravityDecimal()->text(), "1.040");
  EXPECT_EQ(f->finalGravityDecimal()->text(), "1.010");
  EXPECT_EQ(f->originalGravityShown()->text(), "1040");
  EXPECT_EQ(text(f->sugarKg()), "1.000");
  EXPECT_EQ(text(f->water()), "23.0");
  EXPECT_EQ(f->alcohol()->text(), "4.5");
  EXPECT_EQ(f->cost()->text(), "28.04");
  // Dates are shown day first, so 01/05/2026 is 1 May 2026, the Date Down of finishedBrew().
  EXPECT_EQ(f->dateDownShown()->text(), "01/05/2026");
  EXPECT_EQ(f->fermentationText()->text(), "Down + 7 days");
  EXPECT_EQ(f->minUseText()->text(), "20 Days");
  EXPECT_EQ(f->maxUseText()->text(), "6 Months");
  EXPECT_EQ(f->overall()->text(), "41");
  EXPECT_TRUE(f->haveStock()->isChecked());
  EXPECT_TRUE(f->fullMug()->isVisibleTo(f->fullMug()->parentWidget()));
  EXPECT_FALSE(f->emptyMug()->isVisibleTo(f->emptyMug()->parentWidget()));
  // Both sets of defaults are in place already.
  EXPECT_FALSE(f->primeFermentation()->isVisibleTo(f->primeFermentation()->parentWidget()));
  EXPECT_FALSE(f->primeConditioning()->isVisibleTo(f->primeConditioning()->parentWidget()));
  // The gravities as loaded are kept apart from the fields; OK compares against them to spot a
  // changed reading.
  EXPECT_EQ(f->savedOriginalGravity(), 1040);
  EXPECT_EQ(f->savedFinalGravity(), 1010);
}

// Each case sets one field on an otherwise blank record. Water, sugar and original gravity hide
// only the fermentation prime button; every other field listed hides only the conditioning one.
TEST_F(UpdateBrewsTest, PrimeButtonsHideWhenAnyOfTheirFieldsIsSet) {
  struct Case {
    const char* what;
    void (*set)(BrewRecord&);
    bool fermentationShown, conditioningShown;
  };
  const Case cases[] = {
      {"water", [](BrewRecord& r) { r.waterVolumeLtr = Decimal(5); }, false, true},
      {"sugar", [](BrewRecord& r) { r.brewSugarKg = Decimal(1); }, false, true},
      {"gravity", [](BrewRecord& r) { r.originalGravity = 1040; }, false, true},
      {"priming sugar", [](BrewRecord& r) { r.primerSugarKg = Decimal(1); }, true, false},
      {"bottled", [](BrewRecord& r) { r.dateBottled = fixedToday(); }, true, false},
      {"min use", [](BrewRecord& r) { r.minUse = fixedToday(); }, true, false},
      {"max use", [](BrewRecord& r) { r.maxUse = fixedToday(); }, true, false},
      {"temperature", [](BrewRecord& r) { r.brewTemp = 20; }, true, false},
      {"period", [](BrewRecord& r) { r.brewPeriod = 7; }, true, false},
      {"final gravity", [](BrewRecord& r) { r.finalGravity = 1010; }, true, false},
  };
  for (const Case& c : cases) {
    // A fresh record with just a kit name, so only the one field in each case can hide a button.
    BrewRecord r;
    r.brewKit = "Kit";
    c.set(r);
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f) << c.what;
    QPushButton* p1 = f->primeFermentation();
    QPushButton* p2 = f->primeConditioning();
    EXPECT_EQ(p1->isVisibleTo(p1->parentWidget()), c.fermentationShown) << c.what;
    EXPECT_EQ(p2->isVisibleTo(p2->parentWidget()), c.conditioningShown) << c.what;
    discard(f);
  }
}

// --- Dates.

TEST_F(UpdateBrewsTest, EnteringDateBottledFillsItAndTheUseByDates) {
  // Focusing an empty Date Bottled fills it with Date Down plus 7, here fixedToday() + 7. That
  // fills Min use by at 20 days later and Max use by at 186 days later (shown as "6 Months"),
  // enables the use-by calendars and disables the conditioning prime button.
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  f->tabs()->setCurrentIndex(1);
  focus(f->dateBottled());
  const DayNumber bottled = fixedToday() + 7;
  EXPECT_EQ(text(f->dateBottled()), date(bottled));
  EXPECT_EQ(text(f->minUse()), date(bottled + 20));
  EXPECT_EQ(text(f->maxUse()), date(bottled + 186));
  EXPECT_EQ(f->minUseText()->text(), "20 Days");
  EXPECT_EQ(f->maxUseText()->text(), "6 Months");
  EXPECT_EQ(f->fermentationText()->text(), "Down + 7 days");
  EXPECT_EQ(f->primaryPeriod()->text(), "7");
  EXPECT_TRUE(f->minUseCalendar()->isEnabled());
  EXPECT_FALSE(f->primeConditioning()->isEnabled());
  EXPECT_TRUE(script.shown().empty());
}

// Typing a Date Down later than Date Bottled (8 May) raises an error, resets it to Date Bottled
// less 7 days, and keeps the focus on it.
TEST_F(UpdateBrewsTest, DateDownTypedAfterDateBottledGoesBackAWeekBeforeIt) {
  BrewRecord r = finishedBrew();
  UpdateBrews* f = open(Request::Change, addBrew(r));
  ASSERT_TRUE(f);
  type(f->dateDown(), "20/05/2026");
  ASSERT_EQ(titles(), std::vector<std::string>{"Date error..."});
  EXPECT_EQ(script.shown()[0].text,
            "Date Down greater than Date Bottled.||Resetting to default. (Bottled less 7 days)");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Error);
  EXPECT_EQ(text(f->dateDown()), date(r.dateBottled - 7));
  EXPECT_TRUE(hasFocus(f->dateDown()));
}

// Clearing Date Down gives Date Bottled less 7 when there is one (8 May gives 1 May); with no Date
// Bottled it gives fixedToday().
TEST_F(UpdateBrewsTest, DateDownClearedTakesBottledLessAWeekOrToday) {
  const struct {
    DayNumber bottled;
    DayNumber expected;
  } cases[] = {{dayNumber(2026, 5, 8), dayNumber(2026, 5, 1)}, {0, fixedToday()}};
  for (const auto& c : cases) {
    BrewRecord r;
    r.brewKit = "Kit";
    r.dateDown = dayNumber(2026, 4, 1);
    r.dateBottled = c.bottled;
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f);
    type(f->dateDown(), "");
    EXPECT_EQ(text(f->dateDown()), date(c.expected));
    discard(f);
  }
}

// With Date Bottled b, Min use by typed a day before b is reset to b + 20 and Max use by is left
// alone. Max use by typed as b itself is reset to b + 186. Max use by typed a day before Min use
// by is also reset to b + 186, but under a title without the trailing dots. The focus stays on the
// corrected field in each case.
TEST_F(UpdateBrewsTest, TypedDatesOutOfOrderAreCorrectedWithTheirMessages) {
  const BrewRecord r = finishedBrew();  // bottled 8 May 2026
  struct Case {
    const char* field;
    QString typed;
    const char* title;
    DayNumber expectedMin, expectedMax;
  };
  const DayNumber b = r.dateBottled;
  const Case cases[] = {
      {"min", date(b - 1), "Minimum Use By...", b + 20, r.maxUse},
      {"max", date(b), "Maximum Use By...", r.minUse, b + 186},
      {"max", date(r.minUse - 1), "Maximum Use By", r.minUse, b + 186},
  };
  for (const Case& c : cases) {
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(1);
    script.clear();
    // Picks the spin by the case's field name.
    FieldSpin* field = std::string(c.field) == "min" ? f->minUse() : f->maxUse();
    type(field, c.typed);
    ASSERT_EQ(titles(), std::vector<std::string>{c.title}) << c.title;
    EXPECT_EQ(text(f->minUse()), date(c.expectedMin)) << c.title;
    EXPECT_EQ(text(f->maxUse()), date(c.expectedMax)) << c.title;
    EXPECT_TRUE(hasFocus(field)) << c.title;
    discard(f);
  }
}

// An Insert with a kit-only record. Clearing Date Down brings back fixedToday() by itself.
// Focusing Max use by without a Date Bottled raises a note and moves the focus to Date Bottled,
// which then fills with today + 7.
TEST_F(UpdateBrewsTest, DateBottledWithoutDateDownIsRefused) {
  BrewRecord r;
  r.brewKit = "Kit";
  UpdateBrews* f = open(Request::Insert, r);
  ASSERT_TRUE(f);
  type(f->dateDown(), "");  // becomes today again on its own
  EXPECT_EQ(text(f->dateDown()), date(fixedToday()));
  // Use-by dates need a Date Bottled first.
  f->tabs()->setCurrentIndex(1);
  focus(f->maxUse());
  ASSERT_EQ(titles(), std::vector<std::string>{"Please note..."});
  EXPECT_EQ(script.shown()[0].text,
            "Can not have Min/Max use by dates |without a Date Bottled entered!");
  // The focus went to Date Bottled, which then took its default.
  EXPECT_TRUE(hasFocus(f->dateBottled()));
  EXPECT_EQ(text(f->dateBottled()), date(fixedToday() + 7));
}

// Clear Dates empties Date Bottled and both use-by dates either way; only the title tells whether
// there was anything to clear. Date Down is kept, and a record without one shows fixedToday().
TEST_F(UpdateBrewsTest, ClearDatesTellsWhenThereIsNothingToClear) {
  const struct {
    bool withDates;
    const char* title;
  } cases[] = {{false, "No Dates to zero..."}, {true, "Done..."}};
  for (const auto& c : cases) {
    BrewRecord r = c.withDates ? finishedBrew() : BrewRecord{};
    r.brewKit = "Kit";
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(1);
    script.clear();
    press(f->clearDatesButton());
    ASSERT_EQ(titles(), std::vector<std::string>{c.title});
    EXPECT_EQ(text(f->dateBottled()), "");
    EXPECT_EQ(text(f->minUse()), "");
    EXPECT_EQ(text(f->maxUse()), "");
    EXPECT_EQ(text(f->dateDown()), date(r.dateDown ? r.dateDown : fixedToday()));
    discard(f);
  }
}

// --- Gravities and alcohol.

TEST_F(UpdateBrewsTest, GravityReadingsOutOfRangeOrWithAPointAreRefused) {
  // A decimal point, values below 900 or above 1200, and text that is not a number all get the
  // same message. The reading goes back to 1040 and the focus stays on it.
  const BrewRecord b = addBrew(finishedBrew());
  for (const char* typed : {"1.035", "899", "1201", "abc"}) {
    UpdateBrews* f = open(Request::Change, b);
    ASSERT_TRUE(f);
    script.clear();
    type(f->originalGravity(), typed);
    ASSERT_EQ(titles(), std::vector<std::string>{"Entry or Range error..."}) << typed;
    EXPECT_EQ(script.shown()[0].text,
              "Please exclude the decimal point.|Example: Enter 1.035 as 1035||Range 900 to 1200");
    EXPECT_EQ(text(f->originalGravity()), "1040") << typed;
    EXPECT_TRUE(hasFocus(f->originalGravity())) << typed;
    discard(f);
  }
}

// An original gravity typed below the final (1010) is set equal to it. After the original is
// raised to 1050, a final of 1060 is likewise pulled down to 1050, with each message naming the
// other reading.
TEST_F(UpdateBrewsTest, GravitiesKeepOriginalAboveFinal) {
  const BrewRecord b = addBrew(finishedBrew());  // 1040 / 1010
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  type(f->originalGravity(), "1005");
  ASSERT_EQ(shown(), std::vector<std::string>{
                         "Out of Range... / The Original Gravity can not be less than the Final."});
  EXPECT_EQ(text(f->originalGravity()), "1010");
  EXPECT_EQ(f->originalGravityDecimal()->text(), "1.010");
  EXPECT_TRUE(hasFocus(f->originalGravity()));

  script.clear();
  type(f->originalGravity(), "1050");
  f->tabs()->setCurrentIndex(1);
  type(f->finalGravity(), "1060");
  ASSERT_EQ(shown(), std::vector<std::string>{
                         "Out of Range... / The Final Gravity can not exceed the Original."});
  EXPECT_EQ(text(f->finalGravity()), "1050");
  EXPECT_EQ(f->finalGravityDecimal()->text(), "1.050");
}

// Focusing the final gravity while there is no original asks Yes/No. Yes (1) moves the focus to
// the original gravity; No (2) leaves it on the final.
TEST_F(UpdateBrewsTest, FinalGravityAsksForTheOriginalFirst) {
  const struct {
    int answer;
    bool focusOnOriginal;
  } cases[] = {{1, true}, {2, false}};
  for (const auto& c : cases) {
    BrewRecord r;
    r.brewKit = "Kit";
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(1);
    script.clear();
    script.answer(c.answer);
    focus(f->finalGravity());
    ASSERT_EQ(titles(), std::vector<std::string>{"Can not proceed"});
    EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(hasFocus(f->originalGravity()), c.focusOnOriginal);
    EXPECT_EQ(hasFocus(f->finalGravity()), !c.focusOnOriginal);
    discard(f);
  }
}

// Calculate refuses when the original is 0, when the final is 0, or when the final is not below
// the original. The message names the missing or equal readings, the alcohol field is left empty,
// and the focus goes to the reading to fix: the original in the first case, the final in the other
// two.
TEST_F(UpdateBrewsTest, CalculateAlcoholRefusesWithoutUsableGravities) {
  const struct {
    int og, fg;
    const char* text;
    bool focusOriginal;
  } cases[] = {
      {0, 1010, "Need Start S.G. (Original Gravity)", true},
      {1040, 0, "Need Final S.G. (Final Gravity)", false},
      {1040, 1040,
       "The Final Gravity must be less than the Original.||Final Gravity:     1040|Original "
       "Gravity: 1040",
       false},
  };
  for (const auto& c : cases) {
    BrewRecord r = finishedBrew();
    r.originalGravity = static_cast<std::int16_t>(c.og);
    r.finalGravity = static_cast<std::int16_t>(c.fg);
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(1);
    script.clear();
    press(f->calculateAlcoholButton());
    ASSERT_FALSE(script.shown().empty()) << c.text;
    EXPECT_EQ(script.shown()[0].title, "Can not calculate!");
    EXPECT_EQ(script.shown()[0].text, c.text);
    EXPECT_EQ(script.shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(f->alcohol()->text(), "") << c.text;
    EXPECT_TRUE(
        hasFocus(c.focusOriginal ? static_cast<QWidget*>(f->originalGravity()) : f->finalGravity()))
        << c.text;
    discard(f);
  }
}

// Answer 1 takes the allowance (4.8 + 0.5 = 5.3); answer 2 leaves 4.8.
TEST_F(UpdateBrewsTest, CalculateAlcoholStoresTheValueWithOrWithoutTheAllowance) {
  // (1046 - 1010) / 7.5 = 4.8; the allowance adds 0.5 by volume.
  const struct {
    int answer;
    const char* alcohol;
  } cases[] = {{1, "5.3"}, {2, "4.8"}};
  for (const auto& c : cases) {
    BrewRecord r = finishedBrew();
    r.originalGravity = 1046;
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(1);
    script.clear();
    script.answer(c.answer);
    press(f->calculateAlcoholButton());
    ASSERT_GE(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(f->alcohol()->text(), c.alcohol);
    // The old 4.5 differs, so the change is reported.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].title, "Done...");
    discard(f);
  }
}

// --- OK.

TEST_F(UpdateBrewsTest, OkNeedsAKitAndADateDown) {
  // OK on a form with no kit is refused with the focus on the kit field. The form stays open, and
  // the store still holds one record with an empty kit.
  BrewRecord r;
  UpdateBrews* f = open(Request::Insert, r);
  ASSERT_TRUE(f);
  pressOk();
  ASSERT_EQ(titles(), std::vector<std::string>{"Required field empty..."});
  EXPECT_EQ(script.shown()[0].text,
            "The brew must have a description!||Please enter a Kit or Recipe description |or "
            "select 'Cancel' to abort.");
  EXPECT_TRUE(hasFocus(f->kit()));
  EXPECT_TRUE(form());
  EXPECT_EQ(storedBrews().size(), 1u);  // the primed record only
  EXPECT_EQ(storedBrews()[0].brewKit, "");
}

// Original 1040→1050 and final 1010→1012. Answering No to the update question keeps the form open
// and writes nothing, and each later OK asks again.
TEST_F(UpdateBrewsTest, BothGravitiesChangedStopsOkEveryTimeUntilAnswered) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  type(f->originalGravity(), "1050");
  f->tabs()->setCurrentIndex(1);
  type(f->finalGravity(), "1012");
  script.clear();
  script.answer(2);
  pressOk();
  ASSERT_EQ(titles(), std::vector<std::string>{"Auto Update?"});
  EXPECT_EQ(script.shown()[0].text,
            "Original Gravity changed from 1040 to 1050|Final Gravity changed from 1010 to "
            "1012|| The Alcohol % will need revising||     Update the Alcohol % now?");
  EXPECT_TRUE(form());
  EXPECT_EQ(storedBrew(b.recordNumber)->originalGravity, 1040);
  // The next OK asks again, even with the focus still on OK.
  script.clear();
  script.answer(2);
  press(f->okButton());
  EXPECT_EQ(titles(), std::vector<std::string>{"Auto Update?"});
  EXPECT_TRUE(form());

  // Yes recomputes, moves to Calculate Alc% and still does not save.
  script.clear();
  // Moving the focus off OK first shows the Yes path does not depend on where the focus is.
  focus(f->batchName());
  script.answer(1).answer(2);  // Auto Update? Yes; allowance No
  pressOk();
  ASSERT_GE(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[0].title, "Auto Update?");
  // (1050 - 1012) / 7.5 = 5.07, shown to one place as 5.1. The saved gravities now equal the
  // fields, so no change is left to report.
  EXPECT_EQ(f->alcohol()->text(), "5.1");  // (1050 - 1012) / 7.5
  EXPECT_TRUE(hasFocus(f->calculateAlcoholButton()));
  EXPECT_EQ(f->savedOriginalGravity(), 1050);
  EXPECT_EQ(f->savedFinalGravity(), 1012);
  // Nothing left to ask: OK saves.
  script.clear();
  pressOk();
  EXPECT_FALSE(form());
  EXPECT_EQ(answer, kRequestCompleted);
  EXPECT_EQ(storedBrew(b.recordNumber)->finalGravity, 1012);
  // Saved with two decimal places: 510 hundredths is 5.10.
  EXPECT_EQ(storedBrew(b.recordNumber)->estimatedAlc, Decimal::fromUnits(510, 2));
}

// With one gravity changed, the question's text ends "revising." with a full stop, and No saves at
// once. The new final gravity is stored while the alcohol keeps its old value.
TEST_F(UpdateBrewsTest, OneGravityChangedAndNoSavesTheOldAlcohol) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  f->tabs()->setCurrentIndex(1);
  type(f->finalGravity(), "1008");
  script.clear();
  script.answer(2);
  pressOk();
  EXPECT_EQ(shown(), std::vector<std::string>{
                         "Auto Update? / Final Gravity changed from 1010 to 1008|| The Alcohol % "
                         "will need revising.||     Update the Alcohol % now?"});
  EXPECT_FALSE(form());
  const auto s = storedBrew(b.recordNumber);
  EXPECT_EQ(s->finalGravity, 1008);
  EXPECT_EQ(s->estimatedAlc, b.estimatedAlc);
}

// One OK meets three rules in turn: the changed original gravity asks about the alcohol, a Date
// Bottled after today gives a note, and a Max use by earlier than Min use by is corrected. The
// last keeps the form open, so nothing is stored.
TEST_F(UpdateBrewsTest, SeveralRulesOnOneOkShowTheirMessagesInOrder) {
  BrewRecord r = finishedBrew();
  // No saved final gravity, so only the original's change is reported.
  r.finalGravity = 0;  // only the original gravity was saved
  const DayNumber bottled = fixedToday() + 10;
  r.dateBottled = bottled;
  r.dateDown = bottled - 7;
  r.minUse = bottled + 5;
  r.maxUse = bottled + 3;  // not later than Min use by
  const BrewRecord b = addBrew(r);
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  type(f->originalGravity(), "1050");
  script.clear();
  script.answer(2);
  pressOk();
  EXPECT_EQ(titles(),
            (std::vector<std::string>{"Auto Update?", "Please note...", "Maximum Use By"}));
  EXPECT_EQ(script.shown()[1].text,
            "The 'Date Bottled' is greater than today? (or system date)||Not a problem but the "
            "brews AGE can not be displayed|until the bottled date is reached.");
  // The correction keeps the form open on the corrected date.
  EXPECT_TRUE(form());
  EXPECT_EQ(text(f->maxUse()), date(bottled + 186));
  EXPECT_TRUE(hasFocus(f->maxUse()));
  EXPECT_EQ(storedBrew(b.recordNumber)->originalGravity, 1040);
}

// Date Down moved from 1 May to 28 April with Date Bottled on 8 May gives a 10-day fermentation
// period. The first OK reports it, updates the period and saved Date Down, and moves the focus to
// Date Bottled without saving; the second OK finds nothing to report and stores the period.
TEST_F(UpdateBrewsTest, ChangedDateDownUpdatesTheFermentationPeriodAtOk) {
  const BrewRecord b = addBrew(finishedBrew());  // down 1 May, bottled 8 May
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  type(f->dateDown(), "28/04/2026");
  script.clear();
  pressOk();
  ASSERT_EQ(titles(), std::vector<std::string>{"Auto update..."});
  EXPECT_EQ(script.shown()[0].text,
            "The Date Down has changed.||The Fermentation period and 'Down + # Days' |will now be "
            "updated to 10 days.");
  EXPECT_TRUE(hasFocus(f->dateBottled()));
  EXPECT_EQ(f->primaryPeriod()->text(), "10");
  EXPECT_EQ(f->savedDateDown(), dayNumber(2026, 4, 28));
  script.clear();
  pressOk();
  EXPECT_TRUE(script.shown().empty());
  EXPECT_FALSE(form());
  EXPECT_EQ(storedBrew(b.recordNumber)->brewPeriod, 10);
}

// --- A brew added, then changed, read back field by field.

TEST_F(UpdateBrewsTest, BrewAddedThenChangedIsStoredFieldByField) {
  // A new brew filled across the first three tabs and then read back from the store. The scores 6,
  // 7 and 28 add up to the overall of 41.
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  f->kit()->setValue("Muntons Bitter");
  type(f->batchName(), "Autumn bitter");
  type(f->sugarType(), "Brewing sugar");
  type(f->sugarKg(), "1.5");
  type(f->water(), "23");
  type(f->yeast(), "Safale S-04");
  type(f->originalGravity(), "1044");
  type(f->temperatureAtOriginal(), "22");
  press(f->haveStock());
  type(f->additive(2), "Dry hops");
  f->tabs()->setCurrentIndex(1);
  type(f->primerType(), "Dextrose");
  type(f->primerKg(), "0.15");
  type(f->brewTemp(), "19");
  // Focusing the empty Date Bottled fills today + 7, Min use by at today + 27 and Max use by at
  // today + 193.
  focus(f->dateBottled());  // today + 7 with its use-by dates
  type(f->secondaryPeriod(), "14");
  type(f->finalGravity(), "1009");
  type(f->temperatureAtFinal(), "20");
  type(f->alcohol(), "4.9");
  f->tabs()->setCurrentIndex(2);
  type(f->appearance(), "6");
  type(f->aroma(), "7");
  type(f->taste(), "28");
  type(f->maturity(), "8 weeks");
  type(f->cost(), "31.50");
  EXPECT_EQ(f->overall()->text(), "41");
  script.clear();
  pressOk();
  // Date Bottled is in the future, so OK shows only the note and then saves.
  EXPECT_EQ(titles(), std::vector<std::string>{"Please note..."});  // bottled after today
  ASSERT_FALSE(form());
  EXPECT_EQ(answer, kRequestCompleted);

  ASSERT_EQ(storedBrews().size(), 1u);
  BrewRecord s = storedBrews()[0];
  EXPECT_EQ(s.recordNumber, 1);
  EXPECT_EQ(s.batchNumber, 1);
  EXPECT_EQ(s.brewKit, "Muntons Bitter");
  EXPECT_EQ(s.brewBatchName, "Autumn bitter");
  EXPECT_EQ(s.brewSugarType, "Brewing sugar");
  EXPECT_EQ(s.brewSugarKg, Decimal::fromUnits(150, 2));
  EXPECT_EQ(s.waterVolumeLtr, Decimal(23));
  EXPECT_EQ(s.yeast, "Safale S-04");
  EXPECT_EQ(s.dateDown, fixedToday());
  EXPECT_EQ(s.originalGravity, 1044);
  // The temperature readings, stock flag and maturity are stored as text in general-purpose
  // fields; additive index 2 is stored in additive3.
  EXPECT_EQ(s.spareField1, "22");
  EXPECT_EQ(s.stockOnHand, "1");
  EXPECT_EQ(s.additive3, "Dry hops");
  EXPECT_EQ(s.primerSugarType, "Dextrose");
  EXPECT_EQ(s.primerSugarKg, Decimal::fromUnits(15, 2));
  EXPECT_EQ(s.brewTemp, 19);
  EXPECT_EQ(s.dateBottled, fixedToday() + 7);
  EXPECT_EQ(s.minUse, fixedToday() + 27);
  EXPECT_EQ(s.maxUse, fixedToday() + 193);
  EXPECT_EQ(s.brewPeriod, 7);
  EXPECT_EQ(s.brewPeriod2, 14);
  EXPECT_EQ(s.finalGravity, 1009);
  EXPECT_EQ(s.spareField2, "20");
  EXPECT_EQ(s.estimatedAlc, Decimal::fromUnits(490, 2));
  EXPECT_EQ(s.appearance, 6);
  EXPECT_EQ(s.aroma, 7);
  EXPECT_EQ(s.taste, 28);
  EXPECT_EQ(s.overall, 41);
  EXPECT_EQ(s.spareField4, "8 weeks");
  EXPECT_EQ(s.brewCost, Decimal::fromUnits(3150, 2));

  // Changed: the same record, the other fields untouched.
  f = open(Request::Change, s);
  ASSERT_TRUE(f);
  type(f->batchName(), "Autumn best bitter");
  press(f->noStock());
  f->tabs()->setCurrentIndex(2);
  type(f->taste(), "30");
  script.clear();
  pressOk();
  ASSERT_FALSE(form());
  ASSERT_EQ(storedBrews().size(), 1u);
  BrewRecord c = storedBrews()[0];
  EXPECT_EQ(c.brewBatchName, "Autumn best bitter");
  EXPECT_EQ(c.stockOnHand, "0");
  EXPECT_EQ(c.taste, 30);
  EXPECT_EQ(c.overall, 43);
  // The changed fields are set back to their first values before the rest are compared with the
  // stored first version.
  c.brewBatchName = s.brewBatchName;
  c.stockOnHand = s.stockOnHand;
  c.taste = s.taste;
  c.overall = s.overall;
  EXPECT_EQ(c.brewKit, s.brewKit);
  EXPECT_EQ(c.minUse, s.minUse);
  EXPECT_EQ(c.estimatedAlc, s.estimatedAlc);
}

// makeCopy opens an Add Brew form on the source's values with the next batch number, 2. After OK,
// every field in the table definition is compared with the source once the two numbers are set
// back to the source's.
TEST_F(UpdateBrewsTest, CopyTakesEveryFieldAndBothNotesWithNewNumbers) {
  const BrewRecord source = addBrew(finishedBrew());
  UpdateBrews* f = run(UpdateBrews::makeCopy(source));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Add Brew");
  EXPECT_EQ(f->batchNumber()->text(), "2");
  pressOk();
  ASSERT_FALSE(form());
  const auto all = storedBrews();
  ASSERT_EQ(all.size(), 2u);
  BrewRecord copy = all[1];
  EXPECT_EQ(copy.recordNumber, 2);
  EXPECT_EQ(copy.batchNumber, 2);
  EXPECT_EQ(copy.notes, source.notes);
  EXPECT_EQ(copy.notesBig, source.notesBig);
  copy.recordNumber = source.recordNumber;
  copy.batchNumber = source.batchNumber;
  const TableDef& d = BrewRecord::definition();
  for (int i = 0; i < static_cast<int>(d.fields.size()); ++i)
    EXPECT_EQ(d.get(&copy, i), d.get(&source, i)) << d.fields[static_cast<std::size_t>(i)].name;
}

// Batch 1 already belongs to the stored brew, so typing it into the new brew is refused on leaving
// the field, with the focus kept there. Batch 2 is free and passes silently.
TEST_F(UpdateBrewsTest, BatchNumberOfAnotherBrewIsRefusedOnLeavingIt) {
  BrewRecord other = finishedBrew();
  other = addBrew(other);  // batch 1
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  type(f->batchNumber(), "1");
  ASSERT_EQ(shown(), std::vector<std::string>{
                         "Duplicates disallowed... / The 'Batch Number' entered is already in "
                         "use.||Please insert a new batch number."});
  EXPECT_TRUE(hasFocus(f->batchNumber()));
  // Its own number is no duplicate.
  script.clear();
  type(f->batchNumber(), "2");
  EXPECT_TRUE(script.shown().empty());
}

// --- Sugar, temperature, scores.

TEST_F(UpdateBrewsTest, SugarAboveItsDisplayIsResetToZero) {
  // For both the brew sugar and the primer, 100 is over the display's 99.999 and empties the field
  // with the focus kept; 99.999 itself passes.
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  for (FieldSpin* s : {f->sugarKg(), f->primerKg()}) {
    f->tabs()->setCurrentIndex(s == f->sugarKg() ? 0 : 1);
    script.clear();
    type(s, "100");
    ASSERT_EQ(shown(), std::vector<std::string>{
                           "Out of Range... / Reached the maximum of 99.999||Reset back to zero."});
    EXPECT_EQ(text(s), "");
    EXPECT_TRUE(hasFocus(s));
    script.clear();
    type(s, "99.999");
    EXPECT_TRUE(script.shown().empty());
  }
}

// With the Celsius setting (1), 150 is held at 100 and 99 is kept. With Fahrenheit (0), 150 is
// kept.
TEST_F(UpdateBrewsTest, CelsiusFermentationTemperatureStopsAtTheBoilingPoint) {
  const struct {
    int tempSetting;
    const char* typed;
    const char* kept;
  } cases[] = {{1, "150", "100"}, {1, "99", "99"}, {0, "150", "150"}};
  for (const auto& c : cases) {
    globals().tempPrompt = static_cast<std::uint8_t>(c.tempSetting);
    UpdateBrews* f = open(Request::Insert);
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(1);
    type(f->brewTemp(), c.typed);
    EXPECT_EQ(text(f->brewTemp()), c.kept) << c.typed;
    discard(f);
  }
}

// Each score switches from the poor picture to the good one at its own threshold: score 0 at 4,
// score 1 at 5, score 2 at 25. The values typed last sum to 4 + 5 + 25 = 34.
TEST_F(UpdateBrewsTest, ScoresAddUpAndPicturesFollowTheirThresholds) {
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  f->tabs()->setCurrentIndex(2);
  const struct {
    int score;
    const char* below;
    const char* from;
  } cases[] = {{0, "3", "4"}, {1, "4", "5"}, {2, "24", "25"}};
  for (const auto& c : cases) {
    type(f->score(c.score), c.below);
    EXPECT_FALSE(f->goodScorePicture(c.score)->isVisibleTo(f->tabs()->widget(2))) << c.score;
    EXPECT_TRUE(f->poorScorePicture(c.score)->isVisibleTo(f->tabs()->widget(2))) << c.score;
    type(f->score(c.score), c.from);
    EXPECT_TRUE(f->goodScorePicture(c.score)->isVisibleTo(f->tabs()->widget(2))) << c.score;
    EXPECT_FALSE(f->poorScorePicture(c.score)->isVisibleTo(f->tabs()->widget(2))) << c.score;
  }
  EXPECT_EQ(f->overall()->text(), "34");
  // A score typed beyond its scale is held at the top of it.
  type(f->appearance(), "9");
  // The appearance scale tops out at 7, shown with two digits, so the overall becomes 7 + 5 + 25 =
  // 37.
  EXPECT_EQ(text(f->appearance()), "07");
  EXPECT_EQ(f->overall()->text(), "37");
  // Coming back to the tab judges the appearance from 5.
  type(f->appearance(), "4");
  f->tabs()->setCurrentIndex(0);
  f->tabs()->setCurrentIndex(2);
  EXPECT_FALSE(f->goodScorePicture(0)->isVisibleTo(f->tabs()->widget(2)));
}

// With every score zero, Reset only informs, with a single button. With scores present it asks
// Zero/Cancel: Cancel (2) keeps the overall at 41, and Zero (1) gives "00".
TEST_F(UpdateBrewsTest, ResetAsksOnlyWhenThereAreScores) {
  {
    UpdateBrews* f = open(Request::Insert);
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(2);
    press(f->resetScoresButton());
    EXPECT_EQ(shown(),
              std::vector<std::string>{"Reset not required... / All scores are already zero."});
    EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
    EXPECT_TRUE(script.shown()[0].buttons.size() == 1u);
    discard(f);
  }
  const struct {
    int answer;
    const char* overall;
  } cases[] = {{2, "41"}, {1, "00"}};
  for (const auto& c : cases) {
    UpdateBrews* f = open(Request::Change, addBrew(finishedBrew()));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(2);
    script.clear();
    script.answer(c.answer);
    press(f->resetScoresButton());
    ASSERT_EQ(titles(), std::vector<std::string>{"Please confirm..."});
    EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&Zero", "&Cancel"}));
    EXPECT_EQ(f->overall()->text(), c.overall);
    discard(f);
  }
}

// --- Buttons that open other windows.

TEST_F(UpdateBrewsTest, CostFromTheCalculatorReplacesOnlyWhenAllowed) {
  // The existing cost 12.50 is kept when the replace question gets No (2) and becomes 20.00 with
  // Yes (1). With no cost stored, 20.00 goes in without asking. The calculator's Print? question
  // always comes first and is answered No.
  const struct {
    long long cost;  // hundredths
    int answer;      // to "Cost changed..."; 0 = not asked
    long long expected;
  } cases[] = {{1250, 2, 1250}, {1250, 1, 2000}, {0, 0, 2000}};
  for (const auto& c : cases) {
    BrewRecord r = finishedBrew();
    r.brewCost = Decimal::fromUnits(c.cost, 2);
    const BrewRecord b = addBrew(r);
    UpdateBrews* f = open(Request::Change, b);
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(2);
    press(f->costButton());
    // The batch number, kit and batch name are handed to the calculator through globals before it
    // opens.
    EXPECT_EQ(globals().getBatchNumber, b.batchNumber);
    EXPECT_EQ(globals().getKitName, "Coopers Lager");
    EXPECT_EQ(globals().getBatchName, "Summer lager");
    auto* calc = qobject_cast<Win_CalculateCost*>(findWindow(Win_CalculateCost::kProcedure));
    ASSERT_TRUE(calc);
    EXPECT_FALSE(f->tabs()->isEnabled());  // the form waits for it
    // The calculator's result is passed back through globals().totalCost, read once the form is
    // active again.
    globals().totalCost = Decimal(20);
    script.clear();
    script.answer(2);  // Print?: No
    if (c.answer) script.answer(c.answer);
    calc->finish();
    settle();
    f->activateWindow();  // as the window system does when the calculator goes
    (void)QTest::qWaitForWindowActive(f);
    settle();
    std::vector<std::string> expected{"Print?"};
    if (c.answer) expected.push_back("Cost changed...");
    EXPECT_EQ(titles(), expected);
    EXPECT_EQ(f->cost()->text(),
              QString::fromStdString(formatNumber(Decimal::fromUnits(c.expected, 2), "@N-10.2B")));
    EXPECT_TRUE(hasFocus(f->cost()));
    discard(f);
    EXPECT_EQ(globals().totalCost, Decimal());  // cleared when the form closes
  }
}

// Closing the calendar without a choice leaves Max use by alone and says nothing. Choosing a day
// before Date Bottled is corrected to Date Bottled + 186. A Date Down chosen after Date Bottled
// gets the calendar's own wording and is reset to Date Bottled less 7.
TEST_F(UpdateBrewsTest, CalendarPutsTheChosenDateInAndEscapeChangesNothing) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  f->tabs()->setCurrentIndex(1);
  press(f->maxUseCalendar());
  CalendarDialog* cal = CalendarDialog::current();
  ASSERT_TRUE(cal);
  EXPECT_EQ(cal->windowTitle(), "Select a Date");
  EXPECT_EQ(cal->selectedDay(), b.maxUse);
  cal->close();  // the close box: nothing chosen
  settle();
  EXPECT_EQ(text(f->maxUse()), date(b.maxUse));
  EXPECT_TRUE(script.shown().empty());

  press(f->maxUseCalendar());
  cal = CalendarDialog::current();
  ASSERT_TRUE(cal);
  cal->choose(b.dateBottled - 1);  // before Date Bottled: corrected
  settle();
  EXPECT_EQ(titles(), std::vector<std::string>{"Maximum Use By..."});
  EXPECT_EQ(text(f->maxUse()), date(b.dateBottled + 186));

  // Date Down chosen after Date Bottled: the calendar's own wording.
  script.clear();
  f->tabs()->setCurrentIndex(0);
  press(f->dateDownCalendar());
  cal = CalendarDialog::current();
  ASSERT_TRUE(cal);
  cal->choose(b.dateBottled + 3);
  settle();
  ASSERT_EQ(titles(), std::vector<std::string>{"Date error..."});
  EXPECT_EQ(script.shown()[0].text,
            "Date Down can not be greater than Date Bottled?||Resetting to default. (Bottled less "
            "7 days)\t\t\t\t\t");
  EXPECT_EQ(text(f->dateDown()), date(b.dateBottled - 7));
}

// The view-only calendar opens on fixedToday(). Choosing a day changes nothing, so finishing the
// form raises no save question.
TEST_F(UpdateBrewsTest, ViewOnlyCalendarChangesNothing) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  press(f->viewCalendarButton());
  CalendarDialog* cal = CalendarDialog::current();
  ASSERT_TRUE(cal);
  EXPECT_EQ(cal->windowTitle(), "View only");
  EXPECT_EQ(cal->selectedDay(), fixedToday());
  cal->choose(fixedToday() + 3);
  settle();
  EXPECT_FALSE(f->isChanged());
  f->finish();
  settle();
  EXPECT_TRUE(script.shown().empty());
}

// --- Prime buttons.

TEST_F(UpdateBrewsTest, PrimeButtonsFillOnlyEmptyFieldsByTheSettings) {
  // Each prime fills only empty fields, in the units and scale of the settings. Metric/Celsius
  // gives sugar 1.000, temperature 21 and primer 0.180; imperial/Fahrenheit gives 2.200, 70 and
  // 0.400. Both give an original gravity of 1035 and a final of 1005. The water typed before the
  // prime is kept, the focus moves to the kit or Date Bottled, and each button disables itself.
  const struct {
    int units, temp;
    const char *sugar, *water, *temperature, *primer, *brewTemp;
  } cases[] = {
      {1, 1, "1.000", "23.0", "21", "0.180", "21"},
      {0, 0, "2.200", "5.1", "70", "0.400", "70"},
  };
  for (const auto& c : cases) {
    globals().unitsPrompt = static_cast<std::uint8_t>(c.units);
    globals().tempPrompt = static_cast<std::uint8_t>(c.temp);
    BrewRecord r;
    r.yeast = "kept";
    UpdateBrews* f = open(Request::Insert, r);
    ASSERT_TRUE(f);
    type(f->water(), "20");  // not empty: kept
    press(f->primeFermentation());
    EXPECT_EQ(text(f->sugarKg()), c.sugar);
    EXPECT_EQ(text(f->water()), "20.0");
    EXPECT_EQ(text(f->originalGravity()), "1035");
    EXPECT_EQ(f->originalGravityDecimal()->text(), "1.035");
    EXPECT_EQ(text(f->temperatureAtOriginal()), c.temperature);
    EXPECT_TRUE(hasFocus(f->kit()));
    EXPECT_FALSE(f->primeFermentation()->isEnabled());

    f->tabs()->setCurrentIndex(1);
    press(f->primeConditioning());
    EXPECT_EQ(text(f->primerKg()), c.primer);
    EXPECT_EQ(text(f->brewTemp()), c.brewTemp);
    EXPECT_EQ(text(f->dateBottled()), date(fixedToday() + 7));
    EXPECT_EQ(f->secondaryPeriod()->text(), "14");
    EXPECT_EQ(text(f->finalGravity()), "1005");
    EXPECT_EQ(text(f->temperatureAtFinal()), c.temperature);
    EXPECT_TRUE(hasFocus(f->dateBottled()));
    EXPECT_FALSE(f->primeConditioning()->isEnabled());
    discard(f);
  }
  // Imperial water is shown by its picture with one place.
}

// Without an original gravity, the conditioning prime leaves the final gravity empty and says why.
TEST_F(UpdateBrewsTest, ConditioningPrimeLeavesTheFinalGravityWithoutAnOriginal) {
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  f->tabs()->setCurrentIndex(1);
  press(f->primeConditioning());
  ASSERT_EQ(titles(), std::vector<std::string>{"Zero Original Gravity"});
  EXPECT_EQ(script.shown()[0].text,
            "As the final gravity can not be greater than |the original this field will not be "
            "primed.");
  EXPECT_EQ(text(f->finalGravity()), "");
}

// --- View mode, Cancel, history.

TEST_F(UpdateBrewsTest, ViewModeChangesNothingAndCancelAsksNothing) {
  // In View mode, OK and every listed control are disabled; Cancel closes without a question and
  // reports cancelled.
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::View, b);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->okButton()->isEnabled());
  EXPECT_TRUE(f->cancelButton()->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{
           f->batchNumber(), f->kit(), f->sugarKg(), f->dateDown(), f->dateDownCalendar(),
           f->originalGravity(), f->haveStock(), f->primeFermentation(), f->dateBottled(),
           f->minUseCalendar(), f->clearDatesButton(), f->calculateAlcoholButton(), f->alcohol(),
           f->primeConditioning(), f->appearance(), f->resetScoresButton(), f->costButton(),
           f->cost(), f->maturity()})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  press(f->cancelButton());
  EXPECT_FALSE(form());
  EXPECT_TRUE(script.shown().empty());
  EXPECT_EQ(answer, kRequestCancelled);
}

// Cancel on an unchanged form closes silently. After a change it asks Save Record: answer 3
// returns to the form, and answer 1 on closing the window saves as OK does.
TEST_F(UpdateBrewsTest, CancelAsksToSaveOnlyAfterAChange) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  press(f->cancelButton());
  EXPECT_FALSE(form());
  EXPECT_TRUE(script.shown().empty());

  f = open(Request::Change, b);
  ASSERT_TRUE(f);
  type(f->yeast(), "Other yeast");
  script.answer(3);  // Cancel: back to the form
  press(f->cancelButton());
  EXPECT_EQ(titles(), std::vector<std::string>{"Save Record"});
  ASSERT_TRUE(form());
  script.clear();
  script.answer(1);  // Yes: saved as OK saves
  f->close();
  settle();
  EXPECT_FALSE(form());
  EXPECT_EQ(storedBrew(b.recordNumber)->yeast, "Other yeast");
}

// Ctrl+' in a field puts back the value last saved from the form. For a spin, the key goes to its
// inner line edit, which holds the focus.
TEST_F(UpdateBrewsTest, HistoryKeyPutsBackTheLastSavedValue) {
  BrewRecord first = finishedBrew();
  first.brewBatchName = "First";
  UpdateBrews* f = open(Request::Change, addBrew(first));
  ASSERT_TRUE(f);
  pressOk();  // saved from the form: the history
  ASSERT_FALSE(form());

  f = open(Request::Insert);
  ASSERT_TRUE(f);
  const auto historyKey = [](QWidget* w) {
    QWidget* target = w;
    if (auto* s = qobject_cast<FieldSpin*>(w)) target = s->findChild<QLineEdit*>();
    target->setFocus();
    settle();
    QTest::keyClick(target, Qt::Key_Apostrophe, Qt::ControlModifier);
    settle();
  };
  historyKey(f->batchName());
  EXPECT_EQ(f->batchName()->text(), "First");
  historyKey(f->originalGravity());
  EXPECT_EQ(text(f->originalGravity()), "1040");
  historyKey(f->dateDown());
  EXPECT_EQ(text(f->dateDown()), date(first.dateDown));
  historyKey(f->kit());
  EXPECT_EQ(f->kit()->value(), "Coopers Lager");
}

}  // namespace
}  // namespace vm::test

namespace vm::test {
namespace {

using UpdateBrewsNotesTest = BrewFormFixture;

// Text typed into either notes editor is stored as rich text, starting with "{\rtf", and its plain
// text reads back as typed.
TEST_F(UpdateBrewsNotesTest, TypedNotesAreStoredAsRichText) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  for (int note = 0; note < 2; ++note) {
    f->tabs()->setCurrentIndex(3 + note);
    RichTextEditor* e = note == 0 ? f->notes() : f->notesBig();
    e->clear();
    e->textEdit()->setFocus();
    settle();
    QTest::keyClicks(e->textEdit(), note == 0 ? "Crisp and clear" : "Tasted at six weeks");
  }
  pressOk();
  ASSERT_FALSE(form());
  const auto s = storedBrew(b.recordNumber);
  EXPECT_EQ(s->notes.rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(rtf::plainText(s->notes), "Crisp and clear");
  EXPECT_EQ(rtf::plainText(s->notesBig), "Tasted at six weeks");
}

// The extension button named qt_toolbar_ext_button is the one Qt shows when a toolbar's actions do
// not fit, so it must stay hidden and every non-separator control must be visible.
TEST_F(UpdateBrewsNotesTest, EveryToolbarControlShowsAtTheFormsSize) {
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  for (int note = 0; note < 2; ++note) {
    f->tabs()->setCurrentIndex(3 + note);
    settle();
    RichTextEditor* e = note == 0 ? f->notes() : f->notesBig();
    const QList<QToolBar*> bars = e->findChildren<QToolBar*>();
    ASSERT_FALSE(bars.isEmpty());
    for (QToolBar* bar : bars) {
      // A toolbar too narrow for its controls puts the last behind a ">>" button.
      const auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
      EXPECT_FALSE(more && more->isVisible()) << "note " << note;
      for (QAction* a : bar->actions()) {
        QWidget* w = bar->widgetForAction(a);
        if (w && !a->isSeparator()) {
          EXPECT_TRUE(w->isVisible()) << "note " << note << ": " << w->objectName().toStdString()
                                      << a->objectName().toStdString();
        }
      }
    }
  }
}

// A note one character over its capacity, or 25 over, is refused and the count is named. The form
// stays on that note's tab with the focus in its editor, the stored notes stay as they were, and
// the editor still holds the full length.
TEST_F(UpdateBrewsNotesTest, ANoteTooLongForItsMemoIsRefusedNotCut) {
  const struct {
    int note;
    int length;
    const char* text;
  } cases[] = {
      {0, UpdateBrews::kNotesCapacity + 1,
       "The 'Notes (Brief)' are 1 character too long to be saved (formatting codes "
       "included).||Please shorten them, then select 'OK' again."},
      {1, UpdateBrews::kNotesBigCapacity + 25,
       "The 'Notes (Detailed)' are 25 characters too long to be saved (formatting codes "
       "included).||Please shorten them, then select 'OK' again."},
  };
  for (const auto& c : cases) {
    const BrewRecord b = addBrew(finishedBrew());
    UpdateBrews* f = open(Request::Change, b);
    ASSERT_TRUE(f);
    RichTextEditor* e = c.note == 0 ? f->notes() : f->notesBig();
    e->setRtf(std::string(static_cast<std::size_t>(c.length), 'x'));
    script.clear();
    pressOk();
    ASSERT_EQ(shown(), std::vector<std::string>{"Notes too long... / " + std::string(c.text)});
    EXPECT_TRUE(form());
    EXPECT_EQ(f->tabs()->currentIndex(), 3 + c.note);
    EXPECT_TRUE(hasFocus(e->textEdit()));
    // Nothing was written, and the note is whole in the form.
    EXPECT_EQ(storedBrew(b.recordNumber)->notes, b.notes);
    EXPECT_EQ(storedBrew(b.recordNumber)->notesBig, b.notesBig);
    EXPECT_EQ(e->rtf().size(), static_cast<std::size_t>(c.length));
    discard(f);
  }
}

// Template is refused both for a note holding only formatting codes and for one holding text, and
// the note is left unchanged.
TEST_F(UpdateBrewsNotesTest, TemplateIsRefusedForANoteHoldingAnything) {
  const char* notes[] = {
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 }",  // formatting codes only
      "{\\rtf1\\ansi Some text}",
  };
  for (const char* n : notes) {
    BrewRecord r = finishedBrew();
    r.notes = n;
    UpdateBrews* f = open(Request::Change, addBrew(r));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(3);
    script.clear();
    f->notes()->action("template")->trigger();
    settle();
    ASSERT_EQ(titles(), std::vector<std::string>{"Text and/or invisible RTF coding exists"}) << n;
    EXPECT_EQ(script.shown()[0].text,
              "- To copy a template the 'Notes' must be 'Blank'.|- To clear the existing notes "
              "completely use the [Trash] button.||  TIP:To add a template to existing text "
              "manually copy and paste it.");
    EXPECT_EQ(f->notes()->rtf(), n);
    discard(f);
  }
}

// Trash on the detailed note asks Delete/Cancel. Only Delete (1) empties it and puts the focus in
// its editor; the brief note is untouched either way.
TEST_F(UpdateBrewsNotesTest, TrashEmptiesTheNoteOnlyWhenConfirmed) {
  const struct {
    int answer;
    bool emptied;
  } cases[] = {{2, false}, {1, true}};
  for (const auto& c : cases) {
    const BrewRecord b = addBrew(finishedBrew());
    UpdateBrews* f = open(Request::Change, b);
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(4);
    script.clear();
    script.answer(c.answer);
    press(f->trashButton(1));
    ASSERT_EQ(titles(), std::vector<std::string>{"Make notes blank?"});
    EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&Delete", "&Cancel"}));
    EXPECT_EQ(f->notesBig()->rtf().empty(), c.emptied);
    EXPECT_EQ(f->notes()->rtf(), b.notes);  // the other note is untouched
    if (c.emptied) {
      EXPECT_TRUE(hasFocus(f->notesBig()->textEdit()));
    }
    discard(f);
  }
}

// A settings file pointing WordPad at a program that does not exist makes the button report that
// it cannot start.
TEST_F(UpdateBrewsNotesTest, WordPadThatCannotBeStartedIsReported) {
  QFile ini(folder.file("Vatmark.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Programs]\nWordPad=/no/such/word/processor\n");
  ini.close();
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  f->tabs()->setCurrentIndex(3);
  press(f->wordPadButton(0));
  EXPECT_EQ(shown(), std::vector<std::string>{
                         "Error opening WordPad / It appears your system is not compatible with "
                         "this option"});
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Exclamation);
}

// Ctrl+' in the brief note editor restores the brief note last saved from the form; the detailed
// note stays empty.
TEST_F(UpdateBrewsNotesTest, HistoryKeyPutsBackTheLastSavedNote) {
  const BrewRecord b = addBrew(finishedBrew());
  UpdateBrews* f = open(Request::Change, b);
  ASSERT_TRUE(f);
  pressOk();
  ASSERT_FALSE(form());
  f = open(Request::Insert);
  ASSERT_TRUE(f);
  f->tabs()->setCurrentIndex(3);
  QTextEdit* t = f->notes()->textEdit();
  t->setFocus();
  settle();
  QTest::keyClick(t, Qt::Key_Apostrophe, Qt::ControlModifier);
  settle();
  EXPECT_EQ(f->notes()->rtf(), b.notes);
  EXPECT_EQ(f->notesBig()->rtf(), "");
}

// In View mode both editors are read-only and their Trash and WordPad buttons are disabled, while
// the text can still be read.
TEST_F(UpdateBrewsNotesTest, ViewModeNotesCanBeReadButNotChanged) {
  UpdateBrews* f = open(Request::View, addBrew(finishedBrew()));
  ASSERT_TRUE(f);
  for (int note = 0; note < 2; ++note) {
    RichTextEditor* e = note == 0 ? f->notes() : f->notesBig();
    EXPECT_TRUE(e->isReadOnly());
    EXPECT_FALSE(f->trashButton(note)->isEnabled());
    EXPECT_FALSE(f->wordPadButton(note)->isEnabled());
  }
  EXPECT_EQ(rtf::plainText(f->notes()->rtf()), "Brief");
}

}  // namespace
}  // namespace vm::test

namespace vm::test {
namespace {

// Help backend that records each call as a string, so a test can compare the sequence of help
// requests.
class RecordingHelp : public HelpBackend {
 public:
  void showContents(QWidget*) override { calls.push_back("contents"); }
  void showKeyword(QWidget*, const std::string& k, const std::string& t,
                   const std::string& x) override {
    calls.push_back("keyword " + k + "/" + t + "/" + x);
  }
  void showTopic(QWidget*, const std::string& topic) override { calls.push_back("topic " + topic); }
  std::vector<std::string> calls;
};

using UpdateBrewsWindowsTest = BrewFormFixture;

// The Help button looks up the keyword "Edit Brew" with its title and not-found texts, and F1
// opens the form's topic. The backend is cleared afterwards so it does not carry into later tests.
TEST_F(UpdateBrewsWindowsTest, HelpButtonLooksUpEditBrewAndF1ShowsTheFormsTopic) {
  auto backend = std::make_unique<RecordingHelp>();
  RecordingHelp* help = backend.get();
  setHelpBackend(std::move(backend));
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  press(f->helpButton());
  QTest::keyClick(f, Qt::Key_F1);
  EXPECT_EQ(help->calls, (std::vector<std::string>{"keyword Edit Brew/Help topic/Not found",
                                                   "topic UpdateHOMEBREW"}));
  setHelpBackend(nullptr);
}

// Each alternative calculator is reached through a member-function pointer to its button. While it
// is open the tabs are disabled; finishing it enables them again and leaves the form unchanged.
TEST_F(UpdateBrewsWindowsTest, AlternativeAlcoholCalculatorsChangeNothingInTheBrew) {
  const struct {
    const char* procedure;
    QPushButton* (UpdateBrews::*button)() const;
  } cases[] = {{"Win_SugarAlc", &UpdateBrews::sugarAlcoholButton},
               {"Win_AlcCalculator", &UpdateBrews::alcoholCalculatorButton}};
  for (const auto& c : cases) {
    UpdateBrews* f = open(Request::Change, addBrew(finishedBrew()));
    ASSERT_TRUE(f);
    f->tabs()->setCurrentIndex(1);
    press((f->*c.button)());
    Window* w = findWindow(c.procedure);
    ASSERT_TRUE(w) << c.procedure;
    EXPECT_FALSE(f->tabs()->isEnabled()) << c.procedure;  // opened over the form
    w->finish();
    settle();
    EXPECT_TRUE(f->tabs()->isEnabled());
    EXPECT_FALSE(f->isChanged()) << c.procedure;
    discard(f);
  }
}

// Moving the host window and closing the form writes a section named after the form into
// Browse.ini.
TEST_F(UpdateBrewsWindowsTest, PositionIsKeptUnderTheFormsName) {
  UpdateBrews* f = open(Request::Insert);
  ASSERT_TRUE(f);
  f->host()->move(40, 30);
  discard(f);
  QFile ini(folder.file("Browse.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("[UpdateBrews]"));
}

}  // namespace
}  // namespace vm::test
