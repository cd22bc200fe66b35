// A small brew table for the report tests: every order, subset and edge
// case of the brew lists appears in it (ties, blanks, empty key fields,
// stock flags, a negative gravity drop, a long kit name).
#pragma once

#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Picture.h"
#include "store/Globals.h"
#include "store/Tables.h"

namespace vm::test {

inline BrewRecord brew(std::int16_t batch, std::string kit, std::string name, const char* alc,
                       std::int16_t overall, const char* cost, std::string stock) {
  BrewRecord r;
  r.batchNumber = batch;
  r.brewKit = std::move(kit);
  r.brewBatchName = std::move(name);
  r.estimatedAlc = *Decimal::parse(alc);
  r.overall = overall;
  r.brewCost = *Decimal::parse(cost);
  r.stockOnHand = std::move(stock);
  r.yeast = "Kit yeast";
  r.brewSugarKg = *Decimal::parse("1.000");
  r.primerSugarKg = *Decimal::parse("0.15");
  r.dateDown = dayNumber(2024, 3, 1);
  r.dateBottled = dayNumber(2024, 3, 15);
  r.brewPeriod = 14;
  r.brewPeriod2 = 21;
  r.brewTemp = 20;
  r.originalGravity = 1046;
  r.finalGravity = 1008;
  r.minUse = dayNumber(2024, 4, 12);
  r.maxUse = dayNumber(2025, 3, 1);
  return r;
}

inline std::vector<BrewRecord> fixtureBrews() {
  std::vector<BrewRecord> v;
  v.push_back(brew(3, "Coopers Lager", "", "5.00", 38, "25.50", "1"));
  v.push_back(brew(7, "Brewferm Pale", "Summer Pale", "4.50", 42, "0", "0"));
  v.back().dateDown = dayNumber(2024, 5, 10);
  v.back().primerSugarKg = Decimal();
  v.back().brewPeriod2 = 0;
  v.push_back(brew(0, "Wheat Beer", "", "4.2", 0, "12.00", "1"));  // no batch number
  v.back().dateDown = 0;
  v.push_back(brew(5, "", "", "0", 30, "18.75", "1"));  // no name at all
  v.back().originalGravity = 1010;
  v.back().finalGravity = 1015;  // a final gravity above the original
  v.back().minUse = 0;
  v.push_back(brew(9, "coopers lager", "Dark Lager", "7.25", 38, "30", "0"));
  v.back().dateDown = dayNumber(2024, 7, 4);
  v.push_back(brew(6, "Apfelwein", "", "6.8", 45, "9.99", " 1"));
  v.back().dateDown = dayNumber(2023, 12, 24);
  v.push_back(brew(8, "A kit with a very long description that runs on", "", "12.345", 7,
                   "1234.5", "1"));
  v.back().dateBottled = 0;
  v.back().originalGravity = 0;
  v.back().finalGravity = 0;
  return v;
}

// Writes `brews` into BREWSV3 in the current folder.
inline void writeBrews(std::vector<BrewRecord> brews) {
  BrewTable t;
  ASSERT_EQ(t.open(), Status::Ok);
  ASSERT_EQ(t.insertAll(brews), Status::Ok);
  t.close();
}

// The settings and regional formats the reference pages were made under.
inline void referenceSettings() {
  Globals& g = globals();
  g.unitsPrompt = 1;
  g.tempPrompt = 1;
  g.alcBasedOn = 1;
  g.thisDay = dayNumber(2024, 6, 30);
  g.printFrom = 5;
  g.printTo = 8;
  setRegionalDates({"dd/MM/yyyy", "dddd, d MMMM yyyy"});
}

}  // namespace vm::test
