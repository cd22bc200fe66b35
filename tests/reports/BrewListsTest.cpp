// The ten brew lists on a small fixture: each member's whole page list
// against its reference file, and the values and rules the lists share.
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "reports/BrewListReport.h"
#include "tests/platform/TempFolder.h"
#include "tests/reports/BrewFixture.h"
#include "tests/reports/ReferenceFile.h"

namespace vm {
namespace {

std::optional<report::Document> runList(const std::string& procedure) {
  BrewListReport run(*brewListMember(procedure));
  return run.runToEnd();
}

// The texts of one column of the detail band (items at x on the brews'
// first line), top to bottom across the pages.
std::vector<std::string> column(const report::Document& doc, float x, float lineY) {
  std::vector<std::string> out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const report::PlacedItem& it : doc.page(p))
      if (it.kind == report::ItemKind::Text && it.y >= 30 && it.y < 262 && it.x == x &&
          std::fmod(it.y - 30 - lineY + 1000 * 11, 11.f) < 0.01f)
        out.push_back(doc.text(it.ref));
  return out;
}

bool hasText(const report::Document& doc, const std::string& text) {
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const report::PlacedItem& it : doc.page(p))
      if (it.kind == report::ItemKind::Text && doc.text(it.ref) == text) return true;
  return false;
}

class BrewLists : public ::testing::Test {
 protected:
  void SetUp() override {
    test::referenceSettings();
    test::writeBrews(test::fixtureBrews());
  }
  test::TempFolder folder;
};

// Every member's pages as a whole.  A missing reference fails and says how
// to write it; a changed one shows the first line that differs.
TEST_F(BrewLists, PagesMatchTheReferenceFiles) {
  const std::string dir = REPORT_REFERENCE_DIR;
  for (const BrewListMember* m : brewListMembers()) {
    SCOPED_TRACE(m->procedure);
    auto doc = runList(m->procedure);
    ASSERT_TRUE(doc.has_value());
    test::expectMatchesReference(
        dir + "/" + m->procedure + ".txt", doc->dump(),
        "build/bin/reports_tests --gtest_filter=BrewLists.PagesMatchTheReferenceFiles");
  }
}

TEST_F(BrewLists, EachMemberPrintsItsSubsetInItsKeyOrder) {
  struct Case { const char* procedure; float x; std::vector<std::string> batches; };
  // Batch numbers down the first line; the taste lists print them at 21.
  const Case cases[] = {
      {"Rpt_BrewsByBatchNo", 14, {"9", "8", "7", "6", "5", "3"}},
      {"Rpt_BrewsByRecordNo", 14, {"3", "7", "5", "9", "6", "8"}},  // record 3 has no number
      {"Rpt_BrewsByKitRecipe", 14, {"8", "6", "7", "3", "9"}},  // case ignored, ties as held
      // Equal dates and scores come as the descending key holds them: the
      // later record first.
      {"Rpt_BrewsByDateDown", 14, {"9", "7", "8", "5", "3", "6"}},
      {"Rpt_BrewsByCost", 14, {"6", "5", "3", "9", "8"}},
      {"Rpt_ByTasteScore", 21, {"6", "7", "9", "3", "5", "8"}},
      {"Rpt_ByBatchNoSelRange", 14, {"8", "7", "6", "5"}},
      {"Rpt_ByBatchNumberInStock", 14, {"8", "6", "5", "3"}},
      {"Rpt_ByRecordNumberInStock", 14, {"3", "5", "6", "8"}},
      {"Rpt_ByTasteScoreInstock", 21, {"6", "3", "5", "8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    auto doc = runList(c.procedure);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(column(*doc, c.x, 2), c.batches);
  }
}

TEST_F(BrewLists, ComputedValuesFollowTheirRules) {
  struct Case { const char* og; const char* fg; const char* alc; int basis; std::string drop, text; };
  const Case cases[] = {
      {"1046", "1008", "4.50", 1, "38", "4.5% abv"},  {"1046", "1008", "4.50", 0, "38", "4.5% abw"},
      {"1050", "1000", "5.00", 1, "50", "5% abv"},    {"0", "0", "0", 1, "0", "0% abv"},
      {"1010", "1015", "12.34", 2, "-5", "12.34% abv"},
  };
  for (const Case& c : cases) {
    BrewRecord r;
    r.originalGravity = static_cast<std::int16_t>(std::stoi(c.og));
    r.finalGravity = static_cast<std::int16_t>(std::stoi(c.fg));
    r.estimatedAlc = *Decimal::parse(c.alc);
    EXPECT_EQ(BrewListReport::gravityDrop(r), c.drop);
    EXPECT_EQ(BrewListReport::alcoholText(r, c.basis), c.text);
  }
  BrewRecord r;
  r.estimatedAlc = *Decimal::parse("-12.34");
  EXPECT_EQ(BrewListReport::alcoholText(r, 1), "-12.34% ab");  // kept to 10 characters

  struct Name { const char* name; const char* kit; const char* shown; };
  for (const Name& n : {Name{"Summer Pale", "Pale kit", "Summer Pale"}, Name{"", "Pale kit", "Pale kit"},
                        Name{"   ", "Pale kit", "Pale kit"}, Name{"", "", ""}}) {
    r.brewBatchName = n.name;
    r.brewKit = n.kit;
    EXPECT_EQ(BrewListReport::nameOf(r), n.shown);
  }
}

TEST_F(BrewLists, HeadingsFollowTheSettingsAtRunTime) {
  struct Case { int units, temp, basis; const char* sugar; const char* tempText; const char* alc; };
  const Case cases[] = {{1, 1, 1, "kg Sugar", "C", "5% abv"}, {0, 0, 0, "lbs Sugar", "F", "5% abw"}};
  for (const Case& c : cases) {
    globals().unitsPrompt = static_cast<std::uint8_t>(c.units);
    globals().tempPrompt = static_cast<std::uint8_t>(c.temp);
    globals().alcBasedOn = static_cast<std::uint8_t>(c.basis);
    auto doc = runList("Rpt_BrewsByRecordNo");
    ASSERT_TRUE(doc.has_value());
    EXPECT_TRUE(hasText(*doc, c.sugar));
    EXPECT_TRUE(hasText(*doc, c.tempText));
    EXPECT_TRUE(hasText(*doc, "o"));
    EXPECT_TRUE(hasText(*doc, c.alc));  // the stored 5.00 under the current label
  }
}

TEST_F(BrewLists, NegativeDropPrintsWithAMinus) {
  auto doc = runList("Rpt_BrewsByRecordNo");
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(column(*doc, 159, 6),
            (std::vector<std::string>{"0.038", "0.038", "0.038", "-0.005", "0.038", "0.038",
                                      "0.000"}));
}

TEST_F(BrewLists, AnEmptyTableGivesNoRecordsForEveryMember) {
  test::TempFolder empty;
  for (const BrewListMember* m : brewListMembers()) {
    BrewListReport run(*m);
    ReportRun::Outcome outcome{};
    EXPECT_FALSE(run.runToEnd(&outcome).has_value()) << m->procedure;
    EXPECT_EQ(outcome, ReportRun::Outcome::NoRecords) << m->procedure;
  }
}

TEST_F(BrewLists, LongListsRunOverPagesWithHeadersFootersAndNumbers) {
  std::vector<BrewRecord> many;
  for (int i = 1; i <= 45; ++i) many.push_back(test::brew(static_cast<std::int16_t>(100 + i), "Kit",
                                                          "", "4", 30, "10", "1"));
  test::writeBrews(many);
  auto doc = runList("Rpt_BrewsByBatchNo");
  ASSERT_TRUE(doc.has_value());
  // 21 brews of 11 mm fill the 232 mm detail area; 51 numbered brews make
  // three pages.
  ASSERT_EQ(doc->pageCount(), 3);
  for (int p = 0; p < 3; ++p) {
    int brews = 0;
    bool title = false, number = false;
    for (const report::PlacedItem& it : doc->page(p)) {
      if (it.kind != report::ItemKind::Text) continue;
      const std::string& t = doc->text(it.ref);
      if (t == "Vatmark - By Batch No.") title = true;
      if (t == "Page    " + std::to_string(p + 1)) number = it.y == 265;
      if (it.x == 14 && it.y > 30 && it.y < 262) {
        ++brews;
        EXPECT_LE(it.y + 9, 262) << "page " << p + 1;
      }
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(number);
    EXPECT_EQ(brews, p < 2 ? 21 : 9);
  }
}

}  // namespace
}  // namespace vm
