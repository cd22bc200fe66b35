// A fresh working folder per test, scripted message boxes, an MDI area for
// the browser, fixed regional dates and a fixed today, and brews written
// through the store.
#pragma once

#include <QApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Picture.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "store/Globals.h"
#include "store/Tables.h"
#include "tests/platform/TempFolder.h"

namespace vm::test {

// Today in every brew test: 15 June 2024.
inline DayNumber fixedToday() {
  return dayNumber(2024, 6, 15);
}

// A brew as the tests describe it; the rest of the record stays empty.
struct Brew {
  int batch = 0;
  std::string kit;
  DayNumber down = 0;
  std::string stock = "1";
  int overall = 0;
  int hl = 0;
  DayNumber bottled = 0;
  std::string notes, notesBig, batchName;
};

class BrewBrowseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setTodaySource([] { return fixedToday(); });
    setRegionalDates({"dd/MM/yyyy", "d MMMM yyyy"});
    saved_ = globals();
    globals().openAtStockOnly = 1;  // all brews unless a test says otherwise
    globals().unitsPrompt = 1;
    globals().tempPrompt = 1;
    globals().alcBasedOn = 1;
    area.resize(1000, 800);
    area.show();
    setMdiArea(&area);
  }
  void TearDown() override {
    closeAllWindows();
    settle();
    setMdiArea(nullptr);
    for (int i = 0; i < 3; ++i) {
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
    globals() = saved_;
    setTodaySource({});
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  static BrewRecord record(const Brew& b) {
    BrewRecord r;
    r.batchNumber = static_cast<std::int16_t>(b.batch);
    r.brewKit = b.kit;
    r.dateDown = b.down;
    r.stockOnHand = b.stock;
    r.overall = static_cast<std::int16_t>(b.overall);
    r.spareByte1 = static_cast<std::uint8_t>(b.hl);
    r.dateBottled = b.bottled;
    r.notes = b.notes;
    r.notesBig = b.notesBig;
    r.brewBatchName = b.batchName;
    return r;
  }
  // Writes the brews in turn; returns their record numbers.
  std::vector<int> addBrews(const std::vector<Brew>& brews) {
    std::vector<BrewRecord> rs;
    for (const Brew& b : brews) rs.push_back(record(b));
    return addRecords(rs);
  }
  std::vector<int> addRecords(std::vector<BrewRecord> rs) {
    BrewTable t;
    EXPECT_EQ(t.open(), Status::Ok);
    std::vector<int> numbers;
    for (BrewRecord& r : rs) {
      EXPECT_EQ(t.insert(r), Status::Ok) << r.brewKit;
      numbers.push_back(r.recordNumber);
    }
    return numbers;
  }
  BrewRecord stored(int recordNumber) {
    BrewTable t;
    t.open();
    BrewRecord r;
    EXPECT_EQ(t.fetchRecord(FieldValue{std::int64_t{recordNumber}}, r), Status::Ok);
    return r;
  }
  std::int64_t storedCount() {
    BrewTable t;
    t.open();
    std::int64_t n = 0;
    t.count(n);
    return n;
  }

  TempFolder folder;
  MessageScript script;
  QMdiArea area;
  Globals saved_;
};

}  // namespace vm::test
