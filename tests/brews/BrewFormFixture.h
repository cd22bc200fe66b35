// What every brew form test starts from: a fresh working folder with an
// empty BREWSV3, fresh globals (metric, Celsius, by volume), a fixed today
// and regional short date "dd/MM/yyyy", scripted message boxes, and a test
// window in an MDI area that calls the form as the brew browser will.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Picture.h"
#include "brews/FieldSpin.h"
#include "brews/UpdateBrews.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "store/Globals.h"
#include "store/Tables.h"
#include "tests/platform/TempFolder.h"

namespace vm::test {

// 15 June 2026.
inline DayNumber fixedToday() {
  return dayNumber(2026, 6, 15);
}

class BrewFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    globals() = Globals{};
    globals().unitsPrompt = 1;
    globals().tempPrompt = 1;
    globals().alcBasedOn = 1;
    setTodaySource([] { return fixedToday(); });
    setRegionalDates({"dd/MM/yyyy", "d MMMM yyyy"});
    area.resize(1000, 800);
    area.show();
    setMdiArea(&area);
    caller = new Window("TestCaller");
    startWindow(caller);
    settle();
  }
  void TearDown() override {
    closeAllWindows();
    settle();
    setMdiArea(nullptr);
    setTodaySource({});
    for (int i = 0; i < 3; ++i) {
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
  }

  static void settle() {
    for (int i = 0; i < 4; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // Stores a brew as it is and returns it with its numbers.
  BrewRecord addBrew(BrewRecord r) {
    BrewTable t;
    EXPECT_EQ(t.open(), Status::Ok);
    if (r.batchNumber == 0) r.batchNumber = static_cast<std::int16_t>(storedBrews().size() + 1);
    EXPECT_EQ(t.insert(r), Status::Ok);
    return r;
  }
  std::optional<BrewRecord> storedBrew(std::int32_t recordNumber) {
    BrewTable t;
    t.open();
    BrewRecord r;
    if (t.fetchRecord(FieldValue{std::int64_t{recordNumber}}, r) != Status::Ok) return {};
    return r;
  }
  std::vector<BrewRecord> storedBrews() {
    BrewTable t;
    t.open();
    std::vector<BrewRecord> out;
    t.scan(View{brew::kKeyRecord, {}}, [&](const BrewRecord& r) {
      out.push_back(r);
      return true;
    });
    return out;
  }

  // Calls the form as the browser does and waits until it takes input.
  UpdateBrews* open(Request request, const BrewRecord& selected = {}) {
    return run(new UpdateBrews(request, selected));
  }
  UpdateBrews* run(UpdateBrews* f) {
    answer.reset();
    f->run(caller, [this](int a, std::optional<FieldValue>) { answer = a; });
    settle();
    if (!form()) return nullptr;
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    settle();
    return f;
  }
  // Closes the form without saving: "Save Record" is answered No when it
  // is asked.
  void discard(UpdateBrews* f) {
    if (f->isChanged()) script.answer(2);
    f->finish();
    settle();
  }
  static UpdateBrews* form() {
    return qobject_cast<UpdateBrews*>(findWindow(UpdateBrews::kProcedure));
  }

  // Gives a control the focus as a click or Tab would, then lets the
  // events run.
  static void focus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    settle();
  }
  // Types `text` over a field's contents and confirms it by moving on to a
  // field without rules.
  void type(QWidget* w, const QString& text) {
    focus(w);
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    if (auto* s = qobject_cast<FieldSpin*>(w)) e = s->findChild<QLineEdit*>();
    ASSERT_TRUE(e);
    e->selectAll();
    if (text.isEmpty())
      QTest::keyClick(e, Qt::Key_Delete);
    else
      QTest::keyClicks(e, text);
    if (form()->focusWidget() == e || w->isAncestorOf(form()->focusWidget()))
      focus(form()->batchName());
  }
  static QString text(FieldSpin* s) { return s->fieldText(); }
  static QString date(DayNumber d) { return QString::fromStdString(formatDate(d, "@D017B")); }

  // Presses a button with the mouse: it takes the focus (its focus check
  // runs) and is clicked unless that check sent the focus elsewhere.
  static void press(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    settle();
  }
  void pressOk() { press(form()->okButton()); }

  // "title / text" of the messages shown since the last clear.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const auto& m : script.shown()) out.push_back(m.title + " / " + m.text);
    return out;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& m : script.shown()) out.push_back(m.title);
    return out;
  }
  static bool hasFocus(QWidget* w) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
  }

  TempFolder folder;
  MessageScript script;
  QMdiArea area;
  Window* caller = nullptr;
  std::optional<int> answer;
};

// A brew with everything a finished brew has.
inline BrewRecord finishedBrew() {
  BrewRecord r;
  r.brewKit = "Coopers Lager";
  r.brewBatchName = "Summer lager";
  r.brewSugarType = "Dextrose";
  r.brewSugarKg = Decimal(1);
  r.waterVolumeLtr = Decimal(23);
  r.yeast = "Kit yeast";
  r.dateDown = dayNumber(2026, 5, 1);
  r.originalGravity = 1040;
  r.spareField1 = "21";
  r.stockOnHand = "1";
  r.primerSugarType = "Carbonation drops";
  r.primerSugarKg = Decimal::fromUnits(18, 2);
  r.brewTemp = 20;
  r.dateBottled = dayNumber(2026, 5, 8);
  r.finalGravity = 1010;
  r.spareField2 = "20";
  r.brewPeriod = 7;
  r.brewPeriod2 = 14;
  r.minUse = dayNumber(2026, 5, 28);
  r.maxUse = dayNumber(2026, 11, 10);
  r.estimatedAlc = Decimal::fromUnits(450, 2);
  r.appearance = 5;
  r.aroma = 6;
  r.taste = 30;
  r.overall = 41;
  r.brewCost = Decimal::fromUnits(2804, 2);
  r.spareField4 = "3 months";
  r.additive1 = "Hops";
  r.notes = "{\\rtf1\\ansi Brief}";
  r.notesBig = "{\\rtf1\\ansi Detailed}";
  return r;
}

}  // namespace vm::test
