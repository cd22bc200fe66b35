// The single-brew sheets, the blank sheets, the notes reports and the label
// reports on a small fixture: whole page lists against reference files, and
// the rules that can break (computed values, which brew is found, notes left
// out without touching the stored brew, long notes printed whole, one page
// for the blank sheets, the age text cleared, label counts and placement).
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/MessageBox.h"
#include "platform/richtext/Rtf.h"
#include "reports/BottleLabelReport.h"
#include "reports/NotesOnlyReport.h"
#include "reports/Rpt_BrewingRecordSheet.h"
#include "reports/Rpt_SingleSelectedBrewOnly.h"
#include "reports/Rpt_TastingScoreSheet.h"
#include "reports/Rpt_TastingScoreSheetNoBrew.h"
#include "tests/platform/TempFolder.h"
#include "tests/reports/BrewFixture.h"
#include "tests/reports/ReferenceFile.h"

namespace vm {
namespace {

using report::ItemKind;

// A brew with every field the sheets print.
BrewRecord fullBrew() {
  BrewRecord r = test::brew(12, "Coopers Real Ale", "Harvest Ale", "4.95", 41, "27.40", "1");
  r.waterVolumeLtr = *Decimal::parse("23");
  r.brewSugarType = "Dextrose";
  r.primerSugarType = "Carbonation drops";
  r.additive1 = "Cascade hops 25g";
  r.additive2 = "Irish moss";
  r.additive5 = "Oak chips";
  r.spareField1 = "20";
  r.spareField2 = "18.5";
  r.spareField4 = "3 months";
  r.appearance = 6;
  r.aroma = 7;
  r.taste = 28;
  // The brief note. The single-brew sheet prints it before the detailed notesBig, and the
  // long-notes test strips it off for that reason.
  r.notes = "{\\rtf1\\ansi Clear and {\\b bright}.\\par}";
  r.notesBig = "{\\rtf1\\ansi Pitched at 22 C.\\par Dry hopped on day 5.\\par}";
  return r;
}

class SingleBrewSheets : public ::testing::Test {
 protected:
  // A copy of the globals is taken before any change and restored in TearDown. This keeps
  // settings, label counts and the age text changed by one test from reaching the next.
  void SetUp() override {
    saved_ = globals();
    test::referenceSettings();
    globals().ageString = "2 months, 1 week";
  }
  void TearDown() override { globals() = saved_; }

  // Writes `brews` and gives them back as stored (with record numbers).
  std::vector<BrewRecord> store(std::vector<BrewRecord> brews) {
    // Read back in record-key order, up to 100 records, so callers get copies with the record
    // numbers the table gave them.
    test::writeBrews(brews);
    BrewTable t;
    EXPECT_EQ(t.open(), Status::Ok);
    std::vector<BrewRecord> out;
    EXPECT_EQ(t.firstPage(View{brew::kKeyRecord, {}}, 100, out), Status::Ok);
    t.close();
    return out;
  }

  test::TempFolder folder;
  MessageScript messages;
  Globals saved_;
};

// A page of -1 collects the text items of every page; any other value collects only that page.
std::vector<std::string> texts(const report::Document& doc, int page = -1) {
  std::vector<std::string> out;
  for (int p = 0; p < doc.pageCount(); ++p) {
    if (page >= 0 && p != page) continue;
    for (const report::PlacedItem& it : doc.page(p))
      if (it.kind == ItemKind::Text) out.push_back(doc.text(it.ref));
  }
  return out;
}

bool has(const report::Document& doc, const std::string& text) {
  const auto all = texts(doc);
  return std::find(all.begin(), all.end(), text) != all.end();
}

// The text at (x, y) on the first page, or "<none>".
std::string at(const report::Document& doc, float x, float y) {
  // Searches only page 0 and matches within 0.05 on both axes, so a value placed at 65.02 still
  // counts as 65.
  for (const report::PlacedItem& it : doc.page(0))
    if (it.kind == ItemKind::Text && std::abs(it.x - x) < 0.05f && std::abs(it.y - y) < 0.05f)
      return doc.text(it.ref);
  return "<none>";
}

// Every rich slice's characters, pages in order.
std::string richText(const report::Document& doc) {
  std::string out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const report::PlacedItem& it : doc.page(p))
      if (it.kind == ItemKind::RichText) {
        // A slice is a character range of a shared document. For example, firstChar 10 and endChar
        // 25 take the 15 characters from position 10.
        const report::RichSlice& s = doc.slice(it.ref);
        QString all = s.document->toPlainText();
        out += all.mid(s.firstChar, s.endChar - s.firstChar).toStdString();
      }
  return out;
}

int count(const report::Document& doc, int page, ItemKind kind) {
  int n = 0;
  // The comparison adds 1 for each item of the kind and 0 otherwise.
  for (const report::PlacedItem& it : doc.page(page)) n += it.kind == kind;
  return n;
}

void compareWithReference(const std::string& name, const std::string& dump) {
  // The reference text lives under REPORT_REFERENCE_DIR. The command is printed when the file is
  // missing, so it can be written from this test's output.
  test::expectMatchesReference(std::string(REPORT_REFERENCE_DIR) + "/" + name + ".txt", dump,
                               "build/bin/reports_tests --gtest_filter=SingleBrewSheets.*");
}

TEST_F(SingleBrewSheets, PagesMatchTheReferenceFiles) {
  // The second brew has no name and no notes. Its temperatures "0" and "warm" both print as empty
  // (see the temperature cases), so the reference files cover the blank forms.
  BrewRecord noName = fullBrew();
  noName.batchNumber = 13;
  noName.brewBatchName = "";
  noName.notes = noName.notesBig = "";
  noName.spareField1 = "0";
  noName.spareField2 = "warm";
  const auto brews = store({fullBrew(), noName});
  const BrewRecord& full = brews[0];
  const BrewRecord& plain = brews[1];

  struct Case {
    const char* name;
    std::function<void()> settings;
    std::function<std::unique_ptr<ReportRun>()> make;
  };
  // Leaves referenceSettings as they are.
  const auto metric = [] {};
  const auto imperialWeight = [] {
    globals().unitsPrompt = 0;
    globals().tempPrompt = 0;
    globals().alcBasedOn = 0;
  };
  // Returns a settings step for n labels. useKit 1 makes the standard label show the kit, and 0
  // makes it show the batch name.
  const auto labels = [](int n, std::uint8_t useKit) {
    return [n, useKit] {
      globals().howManyLabels = static_cast<std::uint16_t>(n);
      globals().labelUseKit = useKit;
      globals().getKitName = "Coopers Real Ale";
      globals().getBatchName = "Harvest Ale";
      globals().getBatchNumber = 12;
      globals().labelHeader = "Black Stump Bitter";
      globals().labelBody = "A Home Brewed Beer";
      globals().commentLine = {"Cascade hops 25g", "Irish moss", "", "", "Oak chips"};
    };
  };
  const Case cases[] = {
      {"Rpt_SingleSelectedBrewOnly", metric,
       [&] { return std::make_unique<SingleSelectedBrewOnly>(full, true); }},
      {"Rpt_SingleSelectedBrewOnly_NoNameImperialWeight", imperialWeight,
       [&] { return std::make_unique<SingleSelectedBrewOnly>(plain, true); }},
      {"Rpt_TastingScoreSheet", metric, [&] { return std::make_unique<TastingScoreSheet>(full); }},
      {"Rpt_TastingScoreSheet_NoName", metric,
       [&] { return std::make_unique<TastingScoreSheet>(plain); }},
      {"Rpt_TastingScoreSheetNoBrew", metric,
       [] { return std::make_unique<TastingScoreSheetNoBrew>(); }},
      {"Rpt_BrewingRecordSheet", metric, [] { return std::make_unique<BrewingRecordSheet>(); }},
      {"Rpt_DetailedNotesONLY", metric,
       [&] { return std::make_unique<NotesOnlyReport>(full, true); }},
      {"Rpt_BriefNotesONLY", metric,
       [&] { return std::make_unique<NotesOnlyReport>(full, false); }},
      {"Rpt_BottleLabStandard_12", labels(12, 1),
       [&] {
         return std::make_unique<BottleLabelReport>(BottleLabelReport::Kind::Standard, full);
       }},
      {"Rpt_BottleLabCreate_12", labels(12, 0),
       [&] {
         return std::make_unique<BottleLabelReport>(BottleLabelReport::Kind::OwnDesign, full);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings and the age text are reset for each case, because the previous case may have
    // changed units or cleared the age.
    test::referenceSettings();
    globals().ageString = "2 months, 1 week";
    c.settings();
    auto run = c.make();
    auto doc = run->runToEnd();
    ASSERT_TRUE(doc.has_value());
    compareWithReference(c.name, doc->dump());
  }
}

TEST_F(SingleBrewSheets, FreeTextTemperaturesPrintTheirLeadingNumberCutToFour) {
  struct Case {
    const char* field;
    int tempPrompt;
    const char* printed;
  };
  // The field plus a space and the unit letter is cut to four characters: "18.5" becomes "18.5 C",
  // cut to "18.5"; "19deg" gives "19de"; "0.5" with Fahrenheit gives "0.5 ". Zero, negative or
  // non-numeric leading values print nothing.
  const Case cases[] = {
      {"20", 1, "20 C"},    {"20", 0, "20 F"}, {"18.5", 1, "18.5"},  {"0", 1, ""},
      {"warm", 1, ""},      {"", 1, ""},       {"  21 ", 1, "  21"}, {"-4", 1, ""},
      {"19deg", 1, "19de"}, {"7", 1, "7 C"},   {"0.5", 0, "0.5 "},   {".", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(SingleSelectedBrewOnly::temperatureText(c.field, c.tempPrompt), c.printed);
  }
}

// Both settings rows are checked on the same stored brew. The labels must change both in the run's
// own strings and where they are placed on the page.
TEST_F(SingleBrewSheets, UnitAndAlcoholLabelsFollowTheSettingsOfTheRun) {
  const auto brews = store({fullBrew()});
  struct Case {
    std::uint8_t units, temp, basis;
    const char *sugar, *water, *tempLetter, *alc, *oTemp;
  };
  const Case cases[] = {
      {1, 1, 1, "kg", "ltr", "C", "%Alc by Volume:", "20 C"},
      {0, 0, 0, "lbs", "gals", "F", "%Alc by Weight:", "20 F"},
  };
  for (const Case& c : cases) {
    globals().unitsPrompt = c.units;
    globals().tempPrompt = c.temp;
    globals().alcBasedOn = c.basis;
    SingleSelectedBrewOnly run(brews[0], true);
    auto doc = run.runToEnd();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(run.sugarString(), c.sugar);
    EXPECT_EQ(run.water(), c.water);
    EXPECT_EQ(run.tempString(), c.tempLetter);
    EXPECT_EQ(run.alcString(), c.alc);
    // Beside both sugar weights and the water, and before the alcohol.
    EXPECT_EQ(at(*doc, 65, 34 + 8), c.sugar);
    EXPECT_EQ(at(*doc, 65, 34 + 19), c.sugar);
    EXPECT_EQ(at(*doc, 65, 34 + 30), c.water);
    EXPECT_EQ(at(*doc, 108, 34 + 82), c.alc);
    EXPECT_EQ(at(*doc, 163, 34 + 104), c.tempLetter);
    // "18.5" already fills four characters, so no unit letter fits in either case.
    EXPECT_EQ(at(*doc, 166, 34 + 59), c.oTemp);
    EXPECT_EQ(at(*doc, 168, 34 + 70), "18.5");
  }
}

TEST_F(SingleBrewSheets, BlankBatchNameHeadsEachSheetWithTheKit) {
  BrewRecord r = fullBrew();
  // A name of only spaces counts as blank, so each sheet is headed with the kit name instead.
  r.brewBatchName = "   ";
  const auto brews = store({r});
  SingleSelectedBrewOnly single(brews[0], true);
  auto doc = single.runToEnd();
  ASSERT_TRUE(doc);
  EXPECT_EQ(at(*doc, 13, 10), "Coopers Real Ale");
  TastingScoreSheet taste(brews[0]);
  doc = taste.runToEnd();
  ASSERT_TRUE(doc);
  EXPECT_EQ(taste.brewDescription(), "Coopers Real Ale");
  EXPECT_EQ(at(*doc, 17, 27), "Coopers Real Ale");
  NotesOnlyReport notes(brews[0], true);
  doc = notes.runToEnd();
  ASSERT_TRUE(doc);
  EXPECT_EQ(at(*doc, 13, 10), "Coopers Real Ale");
}

TEST_F(SingleBrewSheets, NotesQuestionOnlyWhenThereAreNotesAndNoLeavesTheStoredBrewAlone) {
  BrewRecord none = fullBrew(), briefOnly = fullBrew();
  none.batchNumber = 1;
  none.notes = none.notesBig = "";
  briefOnly.batchNumber = 2;
  briefOnly.notesBig = "";
  const auto brews = store({none, briefOnly, fullBrew()});

  struct Case {
    int brew;
    int answer;  // 0: no question expected
    bool notesPrinted;
  };
  // Brew 0 has no notes, so no question is asked. Answering 1 (Yes) prints the notes and 2 (No)
  // leaves them out, whether the brew has only brief notes or both kinds.
  const Case cases[] = {{0, 0, false}, {1, 1, true}, {1, 2, false}, {2, 1, true}, {2, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.brew << "/" << c.answer);
    messages.clear();
    if (c.answer) messages.answer(c.answer);
    // The entry point asks the question. The run is cancelled straight away, since only the
    // question is being checked here.
    ReportRun* run = Rpt_SingleSelectedBrewOnly(brews[c.brew], nullptr);
    ASSERT_NE(run, nullptr);
    if (c.answer == 0) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      const ShownMessage& m = messages.shown()[0];
      EXPECT_EQ(m.title, "Report options...");
      EXPECT_EQ(m.text, "Include the brews notes in the report?");
      EXPECT_EQ(m.icon, MessageIcon::Question);
      EXPECT_EQ(m.buttons, (std::vector<std::string>{"&Yes", "&No"}));
      EXPECT_EQ(m.defaultButton, 1);
    }
    run->cancel();
    // The same choice through the report itself.
    SingleSelectedBrewOnly report(brews[c.brew], c.answer != 2);
    auto doc = report.runToEnd();
    ASSERT_TRUE(doc);
    EXPECT_EQ(!richText(*doc).empty(), c.notesPrinted);
    // The rule under the brief notes is there either way.
    EXPECT_EQ(count(*doc, 0, ItemKind::Line), 5 + 1);
  }
  // After runs answered No, the stored brew still holds both notes, so leaving notes out never
  // wrote to the table.
  BrewTable t;
  ASSERT_EQ(t.open(), Status::Ok);
  BrewRecord stored;
  ASSERT_EQ(t.fetchRecord(FieldValue{std::int64_t{brews[2].recordNumber}}, stored), Status::Ok);
  EXPECT_EQ(stored.notes, fullBrew().notes);
  EXPECT_EQ(stored.notesBig, fullBrew().notesBig);
}

// An 18,000-byte detailed note prints whole, running on over the following
// pages, each headed and footed; the brief notes area and its rule stay
// above it.
TEST_F(SingleBrewSheets, LongNotesPrintWholeOverAsManyPagesAsTheyNeed) {
  std::string plain;
  std::string rtfText = "{\\rtf1\\ansi ";
  // Adds numbered lines until the RTF is within 80 bytes of 18,000. The ASSERT_LE below keeps the
  // total at or under 18,000.
  for (int i = 1; rtfText.size() < 18000 - 80; ++i) {
    const std::string line = "Line " + std::to_string(i) + " of the brewing diary, gravity steady.";
    plain += (plain.empty() ? "" : "\n") + line;
    rtfText += line + "\\par ";
  }
  rtfText += "}";
  ASSERT_LE(rtfText.size(), 18000u);
  BrewRecord r = fullBrew();
  r.notesBig = rtfText;
  const auto brews = store({r});
  // The expected characters come from the RTF converter itself.
  const std::string expected = rtf::plainText(rtfText);

  struct Case {
    const char* name;
    std::function<std::unique_ptr<SingleBrewReport>()> make;
    std::string header;
    float footerY;
  };
  const Case cases[] = {
      {"single brew", [&] { return std::make_unique<SingleSelectedBrewOnly>(brews[0], true); },
       "Harvest Ale", 257 + 2},
      {"detailed notes", [&] { return std::make_unique<NotesOnlyReport>(brews[0], true); },
       "Harvest Ale", 257 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = c.make();
    auto doc = run->runToEnd();
    ASSERT_TRUE(doc);
    ASSERT_GE(doc->pageCount(), 3);
    std::string printed = richText(*doc);
    // The single-brew sheet also prints the brief note first.
    const std::string brief = "Clear and bright.";
    // The single-brew sheet prints the brief note first, so it is cut from the front before
    // comparing.
    if (printed.rfind(brief, 0) == 0) printed.erase(0, brief.size());
    // Line breaks and U+2029 paragraph separators are removed from both sides, so only the
    // characters and their order are compared, not where pages split.
    QString a = QString::fromStdString(printed).remove('\n').remove(QChar(0x2029));
    QString b = QString::fromStdString(expected).remove('\n');
    EXPECT_EQ(a.toStdString(), b.toStdString());
    for (int p = 0; p < doc->pageCount(); ++p) {
      SCOPED_TRACE(p);
      bool footer = false, header = false;
      for (const report::PlacedItem& it : doc->page(p)) {
        // The footer must sit at y 259 and the header at y 10 on every page, and no rich text may
        // end below 257.
        if (it.kind == ItemKind::Text && doc->text(it.ref) == "Vatmark 3 - Version 1.44")
          footer = std::abs(it.y - c.footerY) < 0.05f;
        if (it.kind == ItemKind::Text && doc->text(it.ref) == c.header) header = it.y == 10;
        // Nothing runs into the footer.
        if (it.kind == ItemKind::RichText) {
          EXPECT_LE(it.y + it.h, 257.01f);
        }
      }
      EXPECT_TRUE(footer);
      EXPECT_TRUE(header);
    }
  }
}

TEST_F(SingleBrewSheets, TastingSheetFindsTheBrewByBatchNumberAndBatchZeroIsNoRecord) {
  BrewRecord zero = fullBrew();
  zero.batchNumber = 0;
  zero.brewBatchName = "Unnumbered";
  const auto brews = store({fullBrew(), zero});

  // The tasting sheet looks its brew up by batch number. Batch 12 is found, and 12 is printed on
  // the one page.
  TastingScoreSheet found(brews[0]);
  auto doc = found.runToEnd();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->pageCount(), 1);
  EXPECT_EQ(found.ageString(), "Aged for 2 months, 1 week");
  EXPECT_EQ(at(*doc, 17, 37), "Aged for 2 months, 1 week");
  EXPECT_EQ(at(*doc, 176, 20), "12");

  ReportRun::Outcome outcome = ReportRun::Outcome::Running;
  TastingScoreSheet missing(brews[1]);
  // With batch 0 the tasting sheet finds nothing: it returns no document and reports NoRecords.
  EXPECT_FALSE(missing.runToEnd(&outcome).has_value());
  EXPECT_EQ(outcome, ReportRun::Outcome::NoRecords);

  // The single-brew report finds the same brew by its record number.
  SingleSelectedBrewOnly byRecord(brews[1], true);
  doc = byRecord.runToEnd();
  ASSERT_TRUE(doc);
  EXPECT_EQ(at(*doc, 13, 10), "Unnumbered");
}

// Each blank sheet is one page whether the brew table is absent, empty or full.
TEST_F(SingleBrewSheets, BlankSheetsPrintOnePageWhateverTheTablesHold) {
  struct Case {
    const char* name;
    std::function<void()> tables;
  };
  const Case cases[] = {
      {"no table", [] {}},
      {"empty table", [this] { store({}); }},
      {"brews", [this] { store(test::fixtureBrews()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder inner;
    c.tables();
    TastingScoreSheetNoBrew plain;
    auto doc = plain.runToEnd();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pageCount(), 1);
    EXPECT_TRUE(has(*doc, "Sunday, 30 June 2024"));
    BrewingRecordSheet record;
    doc = record.runToEnd();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pageCount(), 1);
    EXPECT_EQ(count(*doc, 0, ItemKind::Box), 1);
  }
}

TEST_F(SingleBrewSheets, AgeTextIsClearedWhenTheSheetsThatPrintItEnd) {
  const auto brews = store({fullBrew()});
  struct Case {
    const char* name;
    std::function<std::unique_ptr<ReportRun>()> make;
    bool clears;
  };
  const Case cases[] = {
      {"single", [&] { return std::make_unique<SingleSelectedBrewOnly>(brews[0], true); }, true},
      {"tasting", [&] { return std::make_unique<TastingScoreSheet>(brews[0]); }, true},
      {"detailed", [&] { return std::make_unique<NotesOnlyReport>(brews[0], true); }, true},
      {"brief", [&] { return std::make_unique<NotesOnlyReport>(brews[0], false); }, true},
      {"plain tasting", [] { return std::make_unique<TastingScoreSheetNoBrew>(); }, false},
      {"record sheet", [] { return std::make_unique<BrewingRecordSheet>(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    globals().ageString = "3 weeks";
    {
      auto run = c.make();
      auto doc = run->runToEnd();
      ASSERT_TRUE(doc);
      // Printed while the report ran.
      if (c.clears) {
        EXPECT_TRUE(has(*doc, "3 weeks") || has(*doc, "Aged for 3 weeks"));
      }
    }
    // Only sheets that print the age clear it; the two blank sheets leave it as it was.
    EXPECT_EQ(globals().ageString, c.clears ? "" : "3 weeks");
  }
}

// Labels: the band printed as many times as asked, eight to a page, two
// across and four down, 93 x 63 mm each.
TEST_F(SingleBrewSheets, LabelsPrintTheCountEightToAPage) {
  const auto brews = store({fullBrew()});
  struct Case {
    BottleLabelReport::Kind kind;
    int labels;
    std::vector<int> perPage;
  };
  using K = BottleLabelReport::Kind;
  const Case cases[] = {
      {K::Standard, 12, {8, 4}},
      {K::OwnDesign, 12, {8, 4}},
      {K::Standard, 1, {1}},
      {K::Standard, 8, {8}},
      {K::OwnDesign, 9, {8, 1}},
      // Counts above a byte's 255 print in full.
      {K::Standard, 300, std::vector<int>(37, 8)},
      {K::OwnDesign, 500, std::vector<int>(62, 8)},
  };
  for (Case c : cases) {
    // 300 labels make 37 full pages (296) plus 4, and 500 make 62 full pages (496) plus 4. The
    // count is kept in 16 bits, so values above 255 survive.
    if (c.labels == 300) c.perPage.push_back(4);
    if (c.labels == 500) c.perPage.push_back(4);
    SCOPED_TRACE(testing::Message() << int(c.kind) << " x " << c.labels);
    globals().howManyLabels = static_cast<std::uint16_t>(c.labels);
    BottleLabelReport run(c.kind, brews[0]);
    auto doc = run.runToEnd();
    ASSERT_TRUE(doc);
    std::vector<int> perPage;
    for (int p = 0; p < doc->pageCount(); ++p) perPage.push_back(count(*doc, p, ItemKind::Box));
    EXPECT_EQ(perPage, c.perPage);
    EXPECT_EQ(globals().howManyLabels, c.labels);  // left as it was

    // The frames of the first page: rows filled left to right, top down.
    const bool own = c.kind == K::OwnDesign;
    // For frame 3 of the standard label, x is 11 + 1 + 98 = 110 and y is 15 + 1 + 63 = 79. The
    // bottom-right frame ends at 110 + 91 = 201 across and 15 + 1 + 189 + 60 = 265 down, inside
    // both bounds.
    const float left = own ? 13 : 11, top = own ? 9 : 15, step = own ? 96.5f : 98;
    int i = 0;
    for (const report::PlacedItem& it : doc->page(0)) {
      if (it.kind != ItemKind::Box) continue;
      EXPECT_FLOAT_EQ(it.x, left + 1 + (i % 2) * step) << i;
      EXPECT_FLOAT_EQ(it.y, top + 1 + (i / 2) * 63) << i;
      EXPECT_FLOAT_EQ(it.w, 91);
      EXPECT_FLOAT_EQ(it.h, 60);
      EXPECT_LE(it.x + it.w, 210);
      EXPECT_LE(it.y + it.h, own ? 269 : 270);
      ++i;
    }
  }
}

TEST_F(SingleBrewSheets, LabelValuesFollowTheGlobalsAndTheBasis) {
  const auto brews = store({fullBrew()});
  Globals& g = globals();
  g.howManyLabels = 1;
  g.getKitName = "Coopers Real Ale";
  g.getBatchName = "Harvest Ale";
  g.getBatchNumber = 12;
  struct Case {
    BottleLabelReport::Kind kind;
    std::uint8_t basis, useKit;
    const char *alc, *name, *batch;
  };
  using K = BottleLabelReport::Kind;
  // Basis 1 gives "Alc/Vol." and 0 gives "Alc/Wgt.". The standard label names the kit or the batch
  // according to useKit, while the own-design label prints no name and a shorter batch prefix.
  const Case cases[] = {
      {K::Standard, 1, 1, "Alc/Vol.", "Coopers Real Ale", "Brew Batch No. 12"},
      {K::Standard, 0, 0, "Alc/Wgt.", "Harvest Ale", "Brew Batch No. 12"},
      {K::OwnDesign, 0, 1, "Alc/Wgt.", "", "Batch No. 12"},
  };
  for (const Case& c : cases) {
    g.alcBasedOn = c.basis;
    g.labelUseKit = c.useKit;
    BottleLabelReport run(c.kind, brews[0]);
    auto doc = run.runToEnd();
    ASSERT_TRUE(doc);
    EXPECT_EQ(run.alcString(), c.alc);
    EXPECT_TRUE(has(*doc, c.alc));
    EXPECT_EQ(run.batchName(), c.name);
    // The name's position is checked only when a name is printed.
    if (*c.name) {
      EXPECT_EQ(at(*doc, 11 + 2, 15 + 5), c.name);
    }
    EXPECT_EQ(run.printBatch(), c.batch);
    EXPECT_TRUE(has(*doc, c.batch));
    EXPECT_TRUE(has(*doc, "4.95"));
    EXPECT_TRUE(has(*doc, "1.046"));
  }
}

}  // namespace
}  // namespace vm
