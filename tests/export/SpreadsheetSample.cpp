// Writes brews with awkward contents into a fresh BREWSV3 in the current
// folder, exports them to "Brewsexp.csv" and writes "expected.tsv": for
// every brew its 34 values as a spreadsheet should read them back (texts as
// they are, numbers in plain form), one tab-separated line per brew.
// scripts/check_csv_in_spreadsheet.sh loads the export into LibreOffice
// Calc and compares cell by cell.  Not a test run by ctest: it needs Calc.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Picture.h"
#include "export/CsvExportRun.h"
#include "export/CsvFormat.h"
#include "store/Tables.h"

using namespace vm;

namespace {

Decimal dec(const char* text) {
  return *Decimal::parse(text);
}

std::vector<BrewRecord> sampleBrews() {
  std::vector<BrewRecord> v(6);
  v[0].brewKit = "Coopers \"Real\" Ale, 1.7kg";
  v[0].brewBatchName = "Summer; \"the good one\"";
  v[0].yeast = "Safale S-04";
  v[0].additive1 = "Hops, Cascade, 30g";
  v[0].additive2 = "Gr\xC3\xBCner Hopfen \xE2\x80\x93 M\xC3\xBCnchen";
  v[0].brewSugarKg = dec("1.25");
  v[0].waterVolumeLtr = dec("23");
  v[0].dateDown = dayNumber(2010, 12, 25);
  v[0].dateBottled = dayNumber(2011, 1, 2);
  v[0].minUse = dayNumber(2011, 2, 1);
  v[0].maxUse = dayNumber(2012, 1, 2);
  v[0].originalGravity = 1046;
  v[0].finalGravity = 1008;
  v[0].estimatedAlc = dec("5.04");
  v[0].appearance = 6.9;
  v[0].aroma = 7;
  v[0].taste = 30.5;
  v[0].overall = 43;
  v[0].brewCost = dec("1234.5");
  v[0].stockOnHand = "1";
  v[0].brewPeriod = 255;
  v[1].brewKit = "   ";  // blank
  v[1].stockOnHand = "0";
  v[2].brewKit = "Leading  spaces kept";
  v[2].brewTemp = -5;
  v[2].primerSugarKg = dec("0.05");
  v[2].brewCost = dec("99999.99");
  v[3].brewKit = "'quoted' and =not a formula";
  v[3].spareField4 = "6 weeks, at least";
  v[3].batchNumber = 7;
  v[4].brewKit = "\"";
  v[4].yeast = "a\"\"b";
  v[5].brewKit = std::string(45, 'K');
  return v;
}

std::string plainNumber(const Decimal& d) {
  return d.toString();  // 1234.5, 0.05, 0
}

}  // namespace

int main() {
  setRegionalDates({"dd/MM/yyyy", "d MMMM yyyy"});
  BrewTable table;
  if (table.open() != Status::Ok) return 1;
  std::vector<BrewRecord> brews = sampleBrews();
  if (table.insertAll(brews) != Status::Ok) return 1;
  table.close();

  csv::CsvExportRun run(0);
  if (run.start() != csv::CsvExportRun::Result::Ok) return 1;
  while (run.work(std::chrono::milliseconds(50))) {
  }
  if (!run.finish()) return 1;

  std::ofstream out("expected.tsv", std::ios::binary);
  int line = 0;
  for (const BrewRecord& b : brews) {
    const BrewExportRecord r = csv::exportRecordOf(b, ++line);
    const std::vector<std::string> cells = {
        std::to_string(r.lineNumber), std::to_string(r.batchNumber), r.brewKit, r.brewBatchName,
        r.brewSugarType, plainNumber(r.brewSugarKg), plainNumber(r.waterVolumeLtr), r.yeast,
        r.dateDown, std::to_string(r.originalGravity), r.spareField1, r.stockOnHand, r.additive1,
        r.additive2, r.additive3, r.additive4, r.additive5, r.primerSugarType,
        plainNumber(r.primerSugarKg), std::to_string(r.brewTemp), r.dateBottled, r.minUse,
        r.maxUse, std::to_string(r.brewPeriod), std::to_string(r.brewPeriod2),
        std::to_string(r.finalGravity), r.spareField2, plainNumber(r.estimatedAlc),
        std::to_string(r.appearance), std::to_string(r.aroma), std::to_string(r.taste),
        std::to_string(r.overall), r.spareField4, plainNumber(r.brewCost)};
    for (size_t i = 0; i < cells.size(); ++i) out << (i ? "\t" : "") << cells[i];
    out << "\n";
  }
  std::printf("wrote Brewsexp.csv and expected.tsv (%d brews)\n", line);
  return 0;
}
