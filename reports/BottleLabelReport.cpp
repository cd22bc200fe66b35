/*
 * Builds the bottle-label report for one selected brew in two kinds, standard and own-design,
 * which share the page shape and the date and gravity block but differ in the big lines and in a
 * few offsets. The value items of a label band hold pointers to brew_ and to the string members
 * and read them each time they are drawn, so what perRecord last stored is what prints. pageLayout
 * sets two labels across, and detailBands returns a single label band that is repeated bandRepeats
 * times.
 */
#include "reports/BottleLabelReport.h"

#include <algorithm>

#include "base/Picture.h"
#include "store/Globals.h"

namespace vm {

namespace {

using report::Band;
using report::Style;

report::FontSpec nameFont() {
  return {"Times New Roman", 14, true, true, report::kBlack};
}

// The items both labels share below the big lines: the dates under their
// captions and the gravities; `own` moves them as the own-design label has
// them.
void addBrewDetails(Band& l, const BrewRecord* b, bool own) {
  // Only the third column moves with `own`, one millimetre further left on the own-design label
  // (caption at 48 instead of 49).
  const float captionX[] = {5, 26, own ? 48.f : 49.f, 72};
  const float dateX[] = {3, 25, own ? 46.f : 47.f, 71};
  const char* captions[] = {"Date Down", "Date Bottled", "Min. use by", "Max. use by"};
  // Pointers to members let one loop print all four dates; index i pairs a caption, its x
  // positions and its field.
  DayNumber BrewRecord::*dates[] = {&BrewRecord::dateDown, &BrewRecord::dateBottled,
                                    &BrewRecord::minUse, &BrewRecord::maxUse};
  for (int i = 0; i < 4; ++i) {
    l.text(captionX[i], 44, 0, captions[i]);
    const auto field = dates[i];
    // The lambda captures the record pointer and the member pointer by value, so `b` must stay
    // valid for as long as the band can be drawn.
    l.value(
        dateX[i], 48, 17, [b, field] { return formatDate(b->*field, "@D17B"); }, Style::centre());
    // items.back() is the value just added, so each height has to be set straight after its value
    // call.
    l.items.back().h = 4;
  }
  l.text(5, 55, 0, "Gravity:");
  l.value(
      own ? 14 : 15, 55, 9, [b] { return formatPattern(b->originalGravity, "@P#.###P"); },
      Style::right(1));
  l.items.back().h = 4;
  l.value(
      own ? 24 : 26, 55, 8, [b] { return formatPattern(b->finalGravity, "@P#.###P"); },
      Style::right(1));
  l.items.back().h = 4;
}

}  // namespace

BottleLabelReport::BottleLabelReport(Kind kind, const BrewRecord& selected)
    : SingleBrewReport(kind == Kind::Standard ? "Rpt_BottleLabStandard" : "Rpt_BottleLabCreate",
                       Find::ByRecord, selected),
      kind_(kind) {}

void BottleLabelReport::perRecord() {
  const Globals& g = globals();
  // An alcBasedOn of 0 selects weight, and any other value selects volume.
  alcStrg_ = g.alcBasedOn == 0 ? "Alc/Wgt." : "Alc/Vol.";
  const std::string number = std::to_string(g.getBatchNumber);
  if (kind_ == Kind::Standard) {
    // Only a labelUseKit of exactly 1 takes the kit name; any other value takes the batch name.
    // The own-design label never reads batchName_, so that branch leaves it unset.
    batchName_ = g.labelUseKit == 1 ? g.getKitName : g.getBatchName;
    // The prefix is 15 characters, so up to five digits fit: batch 123456 gives "Brew Batch No.
    // 12345".
    printBatch_ = ("Brew Batch No. " + number).substr(0, 20);
  } else {
    // The prefix is 10 characters, so five digits fit in 15.
    printBatch_ = ("Batch No. " + number).substr(0, 15);
  }
}

// A howManyLabels of 0 or below still prints one label.
int BottleLabelReport::bandRepeats() const {
  // The windows never hand over fewer than one label.
  return std::max<int>(1, globals().howManyLabels);
}

report::PreviewOptions BottleLabelReport::previewOptions() const {
  report::PreviewOptions o;
  o.zoom = "Page Width";
  // The own-design labels go straight to the program's printer.
  o.printDirect = kind_ == Kind::OwnDesign;
  o.pdfName = "labels.pdf";
  return o;
}

report::PageLayout BottleLabelReport::pageLayout() {
  const bool own = kind_ == Kind::OwnDesign;
  report::PageLayout page;
  // The header's height matches detailTop, so the label area begins right under it.
  page.header = Band(own ? 9 : 15, arialFont(8));
  page.detailLeft = own ? 13 : 11;
  page.detailTop = own ? 9 : 15;
  page.detailWidth = own ? 193 : 195;
  page.detailHeight = own ? 259 : 255;
  page.across = 2;
  page.footerTop = own ? 269 : 270;
  // The footer fills the rest of the 297 mm page: 28 mm for own-design and 27 mm for standard.
  page.footer = Band(297 - page.footerTop, arialFont(8));
  page.footer.text(own ? 13 : 10, 0, 0, kProductLine);
  return page;
}

std::vector<report::Band> BottleLabelReport::detailBands() {
  Band l = kind_ == Kind::Standard ? standardLabel() : ownLabel();
  // The column step: half the label area, so the second label of a row
  // keeps the same distance from the area's right edge as the first keeps
  // from its left.
  l.width = kind_ == Kind::Standard ? 196.f / 2 : 193.f / 2;
  return {l};
}

Band BottleLabelReport::standardLabel() {
  // Pointers rather than copies let the lambdas see the values that perRecord stores later.
  const BrewRecord* b = &brew_;
  const std::string* name = &batchName_;
  const std::string* batch = &printBatch_;
  const std::string* alc = &alcStrg_;
  Band l(kLabelHeight, arialFont(8));
  // The frame is 91 x 60 mm inside the 63 mm band, starting 1 mm in.
  l.box(1, 1, 91, 60);
  l.value(
      2, 5, 89, [name] { return formatText(*name, "@s45"); }, Style::centre().withFont(nameFont()));
  l.items.back().h = 6;
  l.line(5, 13, 82, 0);
  l.value(
      5, 23, 83, [batch] { return formatText(*batch, "@s20"); },
      Style::centre().withFont(timesFont(20)));
  l.items.back().h = 9;
  l.line(5, 42, 82, 0);
  addBrewDetails(l, b, false);
  l.value(
      59, 55, 19, [alc] { return formatText(*alc, "@s10"); }, Style::right(1));
  l.items.back().h = 5;
  l.value(
      77, 55, 9, [b] { return formatNumber(b->estimatedAlc, "@N5.2B"); }, Style::right(1));
  l.items.back().h = 4;
  l.text(86, 55, 0, "% ");
  return l;
}

Band BottleLabelReport::ownLabel() {
  const BrewRecord* b = &brew_;
  const std::string* batch = &printBatch_;
  const std::string* alc = &alcStrg_;
  Band l(kLabelHeight, arialFont(8));
  l.box(1, 1, 91, 60);
  // The header, body and comment lines are read from the globals at draw time, not from fields of
  // the report.
  l.value(
      2, 5, 88, [] { return formatText(globals().labelHeader, "@s35"); },
      Style::centre().withFont(nameFont()));
  l.items.back().h = 6;
  l.line(4, 11, 82, 0);
  l.value(
      2, 13, 88, [] { return formatText(globals().labelBody, "@s35"); },
      Style::centre().withFont(timesFont(18)));
  l.items.back().h = 9;
  // The five lines fall at y 22, 26, 30, 34 and 38, each 5 high, so the last one ends at the rule
  // drawn at 43.
  for (int i = 0; i < 5; ++i) {
    l.value(
        3, 22 + 4 * i, 86, [i] { return formatText(globals().commentLine[i], "@s45"); },
        Style::centre());
    l.items.back().h = 5;
  }
  l.line(5, 43, 82, 0);
  addBrewDetails(l, b, true);
  l.value(
      34, 55, 27, [batch] { return formatText(*batch, "@s15"); }, Style::centre());
  l.items.back().h = 5;
  l.value(
      62, 55, 16, [alc] { return formatText(*alc, "@s10"); }, Style::right(1));
  l.items.back().h = 5;
  l.value(
      77, 55, 9, [b] { return formatNumber(b->estimatedAlc, "@N5.2B"); }, Style::left(1));
  l.items.back().h = 4;
  l.text(86, 55, 0, "% ");
  return l;
}

}  // namespace vm
