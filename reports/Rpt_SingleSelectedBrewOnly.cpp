/*
 * Prints one selected brew on a page. The header carries its name, batch number, age, maturity and
 * cost. The detail bands carry the ingredients, dates, gravities, periods and scores, followed by
 * the brief and detailed notes as rich text. computeOnOpen() fills the unit and label strings from
 * the global settings and the two temperatures from spare fields, and perRecord() empties the
 * notes when they are to be left out. Every value is a lambda that reads brew_ or one of these
 * string members when the band prints, so they must be filled before printing.
 */
#include "reports/Rpt_SingleSelectedBrewOnly.h"

#include <QTextDocument>

#include "base/Picture.h"
#include "platform/MessageBox.h"
#include "platform/richtext/Rtf.h"
#include "store/Globals.h"

namespace vm {

namespace {

using report::Band;
using report::Style;

// Removes trailing spaces only. An empty or all-space string comes back empty, because npos + 1
// wraps to 0.
std::string trimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

SingleSelectedBrewOnly::SingleSelectedBrewOnly(const BrewRecord& selected, bool includeNotes)
    : SingleBrewReport("Rpt_SingleSelectedBrewOnly", Find::ByRecord, selected),
      includeNotes_(includeNotes) {}

SingleSelectedBrewOnly::~SingleSelectedBrewOnly() {
  clearAgeString();
}

// Returns empty unless the field's leading number is positive. Otherwise it returns the trimmed
// field plus its unit, cut to four characters; for example, 68 with tempPrompt 0 gives "68 F".
std::string SingleSelectedBrewOnly::temperatureText(const std::string& field, int tempPrompt) {
  if (leadingNumber(field) <= 0) return {};
  return (trimRight(field) + (tempPrompt == 0 ? " F" : " C")).substr(0, 4);
}

void SingleSelectedBrewOnly::computeOnOpen() {
  const Globals& g = globals();
  batchName2_ = batchOrKit(brew_);
  // A setting of 0 picks lbs, gals and F; any other value picks kg, ltr and C.
  sugarStrg_ = g.unitsPrompt == 0 ? "lbs" : "kg";
  water_ = g.unitsPrompt == 0 ? "gals" : "ltr";
  tempStrg_ = g.tempPrompt == 0 ? "F" : "C";
  // An alcBasedOn of 0 labels the estimate by weight; any other value labels it by volume.
  alcStrg_ = g.alcBasedOn == 0 ? "%Alc by Weight:" : "%Alc by Volume:";
  oTemp_ = temperatureText(brew_.spareField1, g.tempPrompt);
  fTemp_ = temperatureText(brew_.spareField2, g.tempPrompt);
}

void SingleSelectedBrewOnly::perRecord() {
  if (includeNotes_) return;
  // With includeNotes_ false, the notes are cleared on brew_, so the two note bands have nothing
  // to show.
  brew_.notes.clear();
  brew_.notesBig.clear();
}

report::PageLayout SingleSelectedBrewOnly::pageLayout() {
  report::PageLayout page;
  page.header = Band(34, timesFont(14));
  page.detailTop = 34;
  page.detailHeight = 256 - 34;
  page.detailWidth = 210;
  page.footerTop = 257;
  page.footer = Band(35, timesFont(8));

  // These point to the members, so the header reads the record and the name as they stand when
  // each page header prints.
  const BrewRecord* b = &brew_;
  const std::string* name = &batchName2_;
  Band& h = page.header;
  const auto bold12 = Style::left().withFont(timesFont(12, true));
  h.value(
      13, 10, 139, [name] { return formatText(*name, "@s45"); },
      Style::left().withFont(timesFont(16, true, report::kNavy)));
  h.text(151, 10, 28, "Batch No.", Style::right(1));
  h.value(179, 10, 17, [b] { return formatNumber(double(b->batchNumber), "@N4B"); });
  h.text(13, 20, 19, "Aged for:", bold12);
  h.value(
      32, 20, 148, [] { return formatText(globals().ageString, "@s55"); }, bold12);
  h.text(13, 28, 32, "Best matured for:", bold12);
  h.value(
      47, 28, 53, [b] { return formatText(b->spareField4, "@s20"); }, bold12);
  h.text(104, 28, 12, "Cost:", Style::right(1).withFont(timesFont(12, true)));
  h.value(
      117, 28, 16, [b] { return formatNumber(b->brewCost, "@N7.2B"); }, bold12);

  Band& f = page.footer;
  f.line(14, 1, 184, 0);
  f.text(15, 2, 178, kProductLine);
  return page;
}

std::vector<report::Band> SingleSelectedBrewOnly::detailBands() {
  const BrewRecord* b = &brew_;
  const report::FontSpec font = timesFont(14);
  const Style boldLeft = Style::left(1).withFont(timesFont(14, true));
  const Style boldPlain = Style::left().withFont(timesFont(14, true));
  const Style boldRight = Style::right(1).withFont(timesFont(14, true));
  // Each helper returns a lambda that formats one field of brew_, or one string member, when the
  // band prints.
  auto text = [](const std::string* s, const char* picture) {
    return [s, picture] { return formatText(*s, picture); };
  };
  auto date = [b](DayNumber BrewRecord::*field) {
    return [b, field] { return formatDate(b->*field, "@D17B"); };
  };
  auto gravity = [b](std::int16_t BrewRecord::*field) {
    return [b, field] { return formatPattern(b->*field, "@P#.###P"); };
  };
  // field is a callable that takes the record, so any numeric member can be passed as a small
  // lambda and printed as a double.
  auto whole = [b](auto field, const char* picture) {
    return [b, field, picture] { return formatNumber(double(field(*b)), picture); };
  };

  // The record down to the notes.
  Band d(137, font);
  d.line(12, 1, 184, 0);
  d.text(13, 8, 0, "Fermenting Sugar:");
  d.value(
      51, 8, 0, [b] { return formatNumber(b->brewSugarKg, "@N5.3"); }, Style::left(1));
  d.value(65, 8, 9, text(&sugarStrg_, "@s3"));
  d.value(74, 8, 0, [b] { return formatText(b->brewSugarType, "@s25"); });
  d.text(20, 19, 0, "Priming Sugar:");
  d.value(51, 19, 0, [b] { return formatNumber(b->primerSugarKg, "@N5.3B"); });
  d.value(65, 19, 9, text(&sugarStrg_, "@s3"));
  d.value(74, 19, 0, [b] { return formatText(b->primerSugarType, "@s25"); });
  d.text(36, 30, 0, "Water:");
  d.value(51, 30, 12, [b] { return formatNumber(b->waterVolumeLtr, "@N4.1B"); });
  d.value(65, 30, 13, text(&water_, "@s4"));
  d.text(37, 41, 0, "Yeast:");
  d.value(51, 41, 84, [b] { return formatText(b->yeast, "@s35"); });
  d.text(142, 8, 36, "Other ingredients:", Style::left().withFont(timesFont(10, true)));
  const std::string BrewRecord::*additives[] = {&BrewRecord::additive1, &BrewRecord::additive2,
                                                &BrewRecord::additive3, &BrewRecord::additive4,
                                                &BrewRecord::additive5};
  // Five additive lines, 7 apart, at y 14, 21, 28, 35 and 42.
  for (int i = 0; i < 5; ++i) {
    const auto field = additives[i];
    d.value(
        142, 14 + 7 * i, 60, [b, field] { return formatText(b->*field, "@s35"); },
        Style::left().withFont(timesFont(10)));
  }

  d.line(13, 53, 184, 0);
  d.text(20, 59, 32, "Date Down:", Style::right());
  d.value(56, 59, 30, date(&BrewRecord::dateDown), boldLeft);
  d.text(113, 59, 36, "Original Gravity:", Style::right());
  d.value(151, 59, 16, gravity(&BrewRecord::originalGravity), boldLeft);
  // The temperature taken with the reading, followed by a small o as the degree mark.
  d.value(166, 59, 13, text(&oTemp_, "@s4"), boldRight);
  d.text(179, 59, 5, "o", Style::left().withFont(timesFont(10)));
  d.text(20, 70, 32, "Date Bottled:", Style::right());
  d.value(56, 70, 30, date(&BrewRecord::dateBottled), boldLeft);
  d.text(119, 70, 30, "Final Gravity:", Style::right());
  d.value(152, 70, 14, gravity(&BrewRecord::finalGravity), boldLeft);
  d.value(168, 70, 11, text(&fTemp_, "@s4"), boldRight);
  d.text(179, 70, 5, "o", Style::left().withFont(timesFont(10)));
  d.text(17, 82, 35, "Min use by:", Style::right());
  d.value(56, 82, 30, date(&BrewRecord::minUse), boldPlain);
  // The label changes with the alcBasedOn setting, so it is a value rather than fixed text.
  d.value(108, 82, 43, text(&alcStrg_, "@s15"), Style::right(1));
  d.value(
      152, 82, 15, [b] { return formatNumber(b->estimatedAlc, "@N5.2B"); }, boldLeft);
  d.text(16, 93, 36, "Max use by:", Style::right());
  d.value(56, 93, 30, date(&BrewRecord::maxUse), boldPlain);
  d.text(110, 93, 0, "Bottle Conditioning:");
  d.value(152, 93, 0, whole([](const BrewRecord& r) { return r.brewPeriod2; }, "@N2B"), boldPlain);
  d.text(161, 93, 0, "days");
  d.text(8, 104, 44, "Fermentation:", Style::right());
  d.value(56, 104, 8, whole([](const BrewRecord& r) { return r.brewPeriod; }, "@N2B"), boldLeft);
  d.text(65, 104, 0, "days");
  d.text(108, 104, 41, "Fermentation Temp:", Style::right());
  d.value(153, 104, 7, whole([](const BrewRecord& r) { return r.brewTemp; }, "@N2B"), boldPlain);
  d.value(163, 104, 5, text(&tempStrg_, "@s2"));

  d.line(14, 118, 184, 0);
  d.text(18, 122, 0, "Appearance:");
  d.value(44, 122, 0, whole([](const BrewRecord& r) { return r.appearance; }, "@N2B"));
  d.text(70, 122, 0, "Aroma:");
  d.value(86, 122, 0, whole([](const BrewRecord& r) { return r.aroma; }, "@N2B"));
  d.text(115, 122, 0, "Taste:");
  d.value(129, 122, 0, whole([](const BrewRecord& r) { return r.taste; }, "@N2B"));
  d.text(162, 122, 0, "Overall:");
  d.value(179, 122, 6, whole([](const BrewRecord& r) { return r.overall; }, "@N2B"),
          Style::right());
  d.text(186, 122, 0, "/ 50");
  d.line(13, 132, 184, 0);

  // The brief notes with the rule under them, then the detailed notes; each
  // area grows to take its whole note and pushes what follows down, and a
  // long note runs on over the following pages.
  Band brief(148 - 137, font);
  brief.keepTogether = false;
  brief.richText(13, 0, 184, 7, [b, font] { return noteDocument(b->notes, font); });
  // Heights and positions are sheet offsets less the band's start. The brief band spans 137 to 148
  // with its rule at 146, and the detailed band spans 148 to 158.
  brief.line(13, 146 - 137, 184, 0);
  Band detailed(158 - 148, font);
  detailed.keepTogether = false;
  detailed.richText(13, 0, 184, 7, [b, font] { return noteDocument(b->notesBig, font); });
  return {d, brief, detailed};
}

ReportRun* Rpt_SingleSelectedBrewOnly(const BrewRecord& selected, QWidget* caller) {
  // Notes are included by default, so a brew with empty notes prints without asking.
  bool includeNotes = true;
  if (rtf::holdsAnything(selected.notes) || rtf::holdsAnything(selected.notesBig)) {
    const int answer = message("Report options...", "Include the brews notes in the report?",
                               MessageIcon::Question, "&Yes|&No", 1, caller);
    // The second button, &No, leaves the notes out; any other answer keeps them.
    includeNotes = answer != 2;
  }
  return ReportRun::start(new SingleSelectedBrewOnly(selected, includeNotes), caller);
}

}  // namespace vm
