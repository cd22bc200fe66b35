/*
 * Prints a one-page key for one brew. print asks for a printer, then starts a ReportRun that opens
 * the brew table. prepare builds the page layout and the key band, and printNext reads the brew
 * with number recordNumber_ into brew_ and prints the band once. Every value in the header and
 * band is a lambda holding a pointer to brew_, so the layout can be built before any record is
 * read, and each value is taken when the band prints. Rows are laid out top to bottom in
 * thousandths of an inch, under three section headings.
 */
#include "export/Rpt_CSV_BrewFile.h"

#include <QPointer>
#include <QWidget>

#include "base/Picture.h"
#include "export/CsvFormat.h"
#include "platform/Printing.h"

namespace vm {

namespace {

using report::Band;
using report::FontSpec;
using report::Style;

// The layout is drawn in thousandths of an inch.
constexpr float mm(int thou) {
  // The mm conversion uses 25.4 mm per 1000 thou; for example, 500 thou gives 12.7 mm and 1000
  // gives 25.4 mm.
  return static_cast<float>(thou) * 25.4f / 1000.0f;
}

const FontSpec kFont{"Times New Roman", 9};
const FontSpec kBold{"Times New Roman", 9, true};
const FontSpec kHeading{"Times New Roman", 9, true, true};
const FontSpec kArial{"Arial", 8};

constexpr int kLine = 180;         // one field line
// Labels are right-aligned in a box 3125 - 75 - 700 = 2350 thou wide, ending 75 thou short of the
// value column.
constexpr int kLabelLeft = 700;    // labels are right-aligned up to the value column
constexpr int kValueX = 3125;      // the value column
constexpr int kLabelGap = 75;      // between a label and its value
constexpr int kValueWidth = 3800;

}  // namespace

Rpt_CSV_BrewFile::Rpt_CSV_BrewFile(std::int32_t recordNumber)
    : ReportRun(kProcedure), recordNumber_(recordNumber) {}

void Rpt_CSV_BrewFile::print(QWidget* caller, std::int32_t recordNumber, std::function<void()> then) {
  QPointer<QWidget> c(caller);
  choosePrinter(caller, "Choose Printer", 1, [c, recordNumber, then](bool confirmed) {
    // If the printer choice is cancelled, no report runs and then is called at once.
    if (!confirmed) {
      if (then) then();
      return;
    }
    auto* run = new Rpt_CSV_BrewFile(recordNumber);
    // then runs when the report ends, whatever its outcome.
    QObject::connect(run, &ReportRun::ended, [then](ReportRun::Outcome) {
      if (then) then();
    });
    // c reads as null if the caller went away while the printer dialog was open.
    ReportRun::start(run, c);
  });
}

std::string Rpt_CSV_BrewFile::stockText(const BrewRecord& brew) {
  // Sharing csv::stockText means the key shows the same Yes or No as the file, e.g. "1.0" gives
  // Yes and "2" gives No.
  return csv::stockText(brew.stockOnHand);
}

bool Rpt_CSV_BrewFile::openTables() {
  return brews_.open() == Status::Ok;
}

void Rpt_CSV_BrewFile::closeTables() {
  brews_.close();
}

void Rpt_CSV_BrewFile::prepare() {
  // The equality filter on the record number means first() can return only this brew.
  view_ = View{brew::kKeyRecord,
               {Condition{brew::kRecordNumber, FilterOp::Equal, std::int64_t{recordNumber_}}}};
  // The layout and band are built here, before printNext reads the record; their lambdas read
  // brew_ only at print time.
  setPage(pageLayout());
  key_ = keyBand();
}

bool Rpt_CSV_BrewFile::printNext() {
  // done_ makes the second call return false, so the run ends after one band; if the brew is not
  // found, nothing is printed.
  if (done_) return false;
  done_ = true;
  if (brews_.first(view_, brew_) != Status::Ok) return false;
  writer().print(key_);
  return true;
}

report::PreviewOptions Rpt_CSV_BrewFile::previewOptions() const {
  report::PreviewOptions options;
  options.printDirect = true;  // the printer was chosen before the run
  options.pdfName = "CSV key.pdf";
  return options;
}

report::PageLayout Rpt_CSV_BrewFile::pageLayout() const {
  report::PageLayout page;
  page.header = Band(mm(900), kFont);
  const BrewRecord* b = &brew_;
  page.header.value(mm(500), mm(552), mm(6500), [b] { return formatText(b->brewKit, "@s45"); },
                    Style::left().withFont({"Arial", 14, true, false, report::kNavy}));
  // The rule under the title sits at 800 thou, inside the 900-thou header band.
  page.header.line(mm(500), mm(800), mm(7000), 0, 0.3f);
  page.detailTop = mm(1000);
  page.detailLeft = 0;
  page.detailWidth = 210;
  page.detailHeight = mm(9200);
  // The footer starts at 10300 thou, below the detail area, which ends at 1000 + 9200 = 10200.
  page.footerTop = mm(10300);
  page.footer = Band(mm(900), kArial);
  Band& f = page.footer;
  f.text(mm(500), 0, mm(7000),
         "This report allows you to easily identify the Comma Separated Values as found in the "
         "matching CSV file.");
  f.text(mm(500), mm(160), mm(7000),
         "(The report could also be helpful as a field identifier when creating a CSV file for "
         "all brews as the file and report sort order are the same)");
  f.line(mm(500), mm(420), mm(7000), 0);
  f.text(mm(500), mm(460), mm(5200), "Vatmark 3 - Version 1.44",
         Style::left().withFont({"Times New Roman", 8}));
  f.pageNumber(mm(6800), mm(460), mm(700), "@pPage <<<#p",
               Style::right(1).withFont({"Times New Roman", 8}));
  return page;
}

report::Band Rpt_CSV_BrewFile::keyBand() {
  const BrewRecord* b = &brew_;
  Band d(0, kFont);
  int y = 0;
  const float labelW = mm(kValueX - kLabelGap - kLabelLeft);

  // Column headings.
  d.text(mm(500), mm(y), mm(700), "Tab", Style::left().withFont(kBold));
  d.text(mm(kLabelLeft), mm(y), labelW, "Description:", Style::right().withFont(kBold));
  d.text(mm(kValueX), mm(y), mm(1100), "File contents", Style::left().withFont(kBold));
  d.text(mm(kValueX + 1100), mm(y), mm(3300),
         "(copy of the field values as they appear in the CSV file)",
         Style::left().withFont({"Times New Roman", 8, false, true}));
  // After the column headings y is 180 + 40 = 220, and the rule at 190 thou falls between the
  // headings and the first row.
  y += kLine + 40;
  d.line(mm(500), mm(y - 30), mm(7000), 0);

  // A label and its value share one y, and then y moves down by one field line of 180 thou.
  auto row = [&](const char* label, report::TextSource value) {
    d.text(mm(kLabelLeft), mm(y), labelW, label, Style::right());
    d.value(mm(kValueX), mm(y), mm(kValueWidth), std::move(value));
    y += kLine;
  };
  // A heading does not move y, so it shares the line of its section's first row, at the left
  // margin.
  auto section = [&](const char* heading) {
    d.text(mm(500), mm(y), mm(1500), heading, Style::left().withFont(kHeading));
  };
  // Each factory returns a closure that reads its member through b when the band prints, not when
  // the row is laid out.
  auto text = [b](std::string BrewRecord::*field, const char* picture) {
    return [b, field, picture] { return formatText((*b).*field, picture); };
  };
  auto decimal = [b](Decimal BrewRecord::*field, const char* picture) {
    return [b, field, picture] { return formatNumber((*b).*field, picture); };
  };
  auto date = [b](DayNumber BrewRecord::*field) {
    return [b, field] { return formatDate((*b).*field, "@D017B"); };
  };
  // number takes a getter instead of a member pointer and wraps its result in Decimal, so
  // whole-number fields go through formatNumber like the decimals.
  auto number = [b](auto get, const char* picture) {
    return [b, get, picture] { return formatNumber(Decimal(get(*b)), picture); };
  };
  auto score = [b](double BrewRecord::*field) {
    return [b, field] { return formatNumber((*b).*field, "@N02B"); };
  };

  section("Fermentation");
  row("Record number:", [b] {
    return formatNumber(Decimal(b->recordNumber), "@N4B") + " (in Update Brews)";
  });
  row("Batch number:", number([](const BrewRecord& r) { return r.batchNumber; }, "@N4B"));
  row("Brew Kit\\Recipe:", text(&BrewRecord::brewKit, "@s45"));
  row("Brew batch name:", text(&BrewRecord::brewBatchName, "@s25"));
  row("Brew sugar used:", text(&BrewRecord::brewSugarType, "@s25"));
  row("Volume of sugar:", decimal(&BrewRecord::brewSugarKg, "@N5.3"));
  row("Volume of water:", decimal(&BrewRecord::waterVolumeLtr, "@N4.1B"));
  row("Yeast used:", text(&BrewRecord::yeast, "@s35"));
  row("Date Down:", date(&BrewRecord::dateDown));
  row("Original gravity:", number([](const BrewRecord& r) { return r.originalGravity; }, "@N4B"));
  row("Temp. at reading:", text(&BrewRecord::spareField1, "@s25"));
  row("Stock on hand:", [b] { return formatText(stockText(*b), "@s3"); });
  row("Other ingredients 1:", text(&BrewRecord::additive1, "@s35"));
  row("2:", text(&BrewRecord::additive2, "@s35"));
  row(" 3:", text(&BrewRecord::additive3, "@s35"));
  row(" 4:", text(&BrewRecord::additive4, "@s35"));
  row(" 5:", text(&BrewRecord::additive5, "@s35"));
  // An extra 60 thou of space separates the sections.
  y += 60;
  section("Bottle Conditioning");
  row("Priming sugar:", text(&BrewRecord::primerSugarType, "@s25"));
  row("Volume of sugar:", decimal(&BrewRecord::primerSugarKg, "@N5.3B"));
  row("Fermenation temp:", number([](const BrewRecord& r) { return r.brewTemp; }, "@N3B"));
  row("Date Bottled:", date(&BrewRecord::dateBottled));
  row("Min. use by:", date(&BrewRecord::minUse));
  row("Max use by:", date(&BrewRecord::maxUse));
  // "days" is drawn at the current y, before row() advances it, so it lands on the same line as
  // the following period value, 300 thou into the value column.
  d.text(mm(kValueX + 300), mm(y), mm(400), "days");
  row("Fermentation period:", number([](const BrewRecord& r) { return r.brewPeriod; }, "@N2B"));
  d.text(mm(kValueX + 300), mm(y), mm(400), "days");
  row("Conditioning period:", number([](const BrewRecord& r) { return r.brewPeriod2; }, "@N2B"));
  row("Final gravity:", number([](const BrewRecord& r) { return r.finalGravity; }, "@N4B"));
  row("Temp. at reading:", text(&BrewRecord::spareField2, "@s25"));
  row("Alcohol %", decimal(&BrewRecord::estimatedAlc, "@N5.2B"));
  y += 60;
  section("Tasting");
  row("Appearance:", score(&BrewRecord::appearance));
  row("Aroma/Bouquet:", score(&BrewRecord::aroma));
  row("Taste:", score(&BrewRecord::taste));
  row("Overall quality:", number([](const BrewRecord& r) { return r.overall; }, "@N02B"));
  // The cost shares the last line, to the right of the maturity period.
  d.text(mm(5400), mm(y), mm(500), "Cost:", Style::right());
  d.value(mm(5975), mm(y), mm(1000), decimal(&BrewRecord::brewCost, "@N7.2B"));
  row("Best maturity period for this brew:", text(&BrewRecord::spareField4, "@s20"));
  // With 17, 11 and 5 rows, y ends at 220 + 33 × 180 + 2 × 60 = 6280 thou, so the band is 6320
  // thou, about 160.5 mm, which fits the 9200-thou detail area.
  d.height = mm(y + 40);
  return d;
}

}  // namespace vm
