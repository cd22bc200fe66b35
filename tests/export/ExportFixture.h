// A fresh working folder with brews in it, scripted message boxes and save
// dialogs, and the export's globals put back after each test.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/Window.h"
#include "store/Globals.h"
#include "store/Tables.h"
#include "tests/platform/TempFolder.h"

namespace vm::test {

class ExportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    globals().csvSingleBrew = 0;
    globals().csvFileName.clear();
  }
  void TearDown() override {
    // A viewer still open asks whether to save first: No.
    for (int i = 0; i < 8; ++i) script.answer(2);
    closeAllWindows();
    settle();
    globals().csvSingleBrew = 0;
    globals().csvFileName.clear();
  }

  // Adds brews with these kits (batch numbers 1, 2, ...); returns their
  // record numbers.
  std::vector<std::int32_t> addBrews(const std::vector<std::string>& kits) {
    BrewTable t;
    EXPECT_EQ(t.open(), Status::Ok);
    std::vector<BrewRecord> rows;
    for (const auto& kit : kits) {
      BrewRecord& r = rows.emplace_back();
      r.brewKit = kit;
      r.stockOnHand = "1";
    }
    EXPECT_EQ(t.insertAll(rows), Status::Ok);
    std::vector<std::int32_t> numbers;
    t.scan(View{brew::kKeyRecord}, [&](const BrewRecord& r) {
      numbers.push_back(r.recordNumber);
      return true;
    });
    return numbers;
  }
  std::vector<std::int32_t> addNumberedBrews(int n) {
    std::vector<std::string> kits;
    for (int i = 1; i <= n; ++i) kits.push_back("Kit " + std::to_string(i));
    return addBrews(kits);
  }

  static QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static QList<QByteArray> lines(const QByteArray& bytes) {
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
  }

  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  // Runs the event loop until `done` holds or `ms` pass.
  static bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
      if (t.elapsed() > ms) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }

  TempFolder folder;
  MessageScript script;
  PrintScript printing;
};

}  // namespace vm::test
