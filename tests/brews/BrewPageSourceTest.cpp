// The brew browser's page source: the Date order (Date Down newest first,
// then unscored before scored) read page by page must give exactly the
// records a full sort gives, in both directions, with and without the stock
// filter, and its moves must land where the list expects.
#include <algorithm>
#include <tuple>

#include "brews/BrewPageSource.h"
#include "tests/brews/BrewBrowseFixture.h"

namespace vm::test {
namespace {

class BrewPageSourceTest : public BrewBrowseFixture {
 protected:
  // 40 brews over 6 Date Downs (plus brews without one), scored or not,
  // in stock or not, written in an order that mixes the groups.
  void SetUp() override {
    BrewBrowseFixture::SetUp();
    const DayNumber days[] = {dayNumber(2024, 1, 5), dayNumber(2023, 12, 1),
                              dayNumber(2024, 3, 9), dayNumber(2022, 7, 7),
                              dayNumber(2024, 3, 8), 0};
    std::vector<Brew> brews;
    for (int i = 0; i < 40; ++i) {
      Brew b;
      b.batch = i + 1;
      b.kit = "Kit " + std::to_string(i % 7);
      b.down = days[(i * 7) % 6];
      b.overall = (i % 3 == 0) ? 30 + i % 20 : (i % 5 == 0 ? -1 : 0);
      b.stock = (i % 4 == 0) ? "0" : "1";
      brews.push_back(b);
    }
    addBrews(brews);
    ASSERT_EQ(table.open(), Status::Ok);
  }

  // Every brew of the Date order as a full sort gives it: Date Down newest
  // first, unscored before scored, then as the key keeps equal dates
  // (record number, highest first, for this descending key).
  std::vector<int> sorted(bool inStock) {
    std::vector<BrewRecord> all;
    table.scan(View{brew::kKeyRecord, {}}, [&](const BrewRecord& r) {
      if (r.dateDown != 0 && (!inStock || r.stockOnHand == "1")) all.push_back(r);
      return true;
    });
    std::sort(all.begin(), all.end(), [](const BrewRecord& a, const BrewRecord& b) {
      return std::make_tuple(-a.dateDown, a.overall > 0, -a.recordNumber) <
             std::make_tuple(-b.dateDown, b.overall > 0, -b.recordNumber);
    });
    std::vector<int> out;
    for (const auto& r : all) out.push_back(r.recordNumber);
    return out;
  }
  static View dateView(bool inStock) {
    return View{brew::kByDateKey, inStock ? Filter{inStockFilter()} : Filter{}};
  }
  static std::vector<int> numbers(const BrewPageSource& s) {
    std::vector<int> out;
    for (const auto& r : s.rows()) out.push_back(r.recordNumber);
    return out;
  }

  BrewTable table;
};

TEST_F(BrewPageSourceTest, DateOrderPagedEitherWayMatchesTheFullSort) {
  for (bool inStock : {false, true}) {
    for (int n : {1, 3, 7, 50}) {
      SCOPED_TRACE(testing::Message() << "in stock " << inStock << ", page " << n);
      const std::vector<int> expected = sorted(inStock);
      BrewPageSource s(table, dateView(inStock));

      // Forward: the first page, then page after page until nothing more.
      ASSERT_EQ(s.first(n), Status::Ok);
      std::vector<int> forward = numbers(s);
      for (int guard = 0; guard < 100; ++guard) {
        const int last = s.rows().back().recordNumber;
        ASSERT_EQ(s.pageForward(n), Status::Ok);
        auto page = numbers(s);
        if (page.back() == last) break;  // the end: nothing new
        auto at = std::find(page.begin(), page.end(), last);
        forward.insert(forward.end(), at == page.end() ? page.begin() : at + 1, page.end());
      }
      EXPECT_EQ(forward, expected);

      // Backward: from the last page to the top.
      ASSERT_EQ(s.last(n), Status::Ok);
      EXPECT_EQ(s.selected(), s.size() - 1);
      std::vector<int> backward = numbers(s);
      for (int guard = 0; guard < 100; ++guard) {
        const int top = s.rows().front().recordNumber;
        ASSERT_EQ(s.pageBack(n), Status::Ok);
        auto page = numbers(s);
        if (page.front() == top) break;  // the top: nothing new
        auto at = std::find(page.begin(), page.end(), top);
        backward.insert(backward.begin(), page.begin(), at);
      }
      EXPECT_EQ(backward, expected);

      // Row by row down through the whole order.
      ASSERT_EQ(s.first(n), Status::Ok);
      std::vector<int> stepped{s.current()->recordNumber};
      for (std::size_t i = 1; i < expected.size() + 2; ++i) {
        ASSERT_EQ(s.oneForward(n), Status::Ok);
        if (s.current()->recordNumber != stepped.back())
          stepped.push_back(s.current()->recordNumber);
      }
      EXPECT_EQ(stepped, expected);
    }
  }
}

TEST_F(BrewPageSourceTest, LocateShowRecordAndRefreshLandOnTheRightBrew) {
  const std::vector<int> expected = sorted(false);
  BrewPageSource s(table, dateView(false));
  ASSERT_EQ(s.first(5), Status::Ok);

  // A Date Down lands on the first brew of that day (its unscored ones
  // first); a day between two Date Downs on the next older one.
  for (auto [day, want] : std::vector<std::pair<DayNumber, DayNumber>>{
           {dayNumber(2024, 3, 8), dayNumber(2024, 3, 8)},
           {dayNumber(2023, 6, 1), dayNumber(2022, 7, 7)},
           {dayNumber(2030, 1, 1), dayNumber(2024, 3, 9)}}) {
    ASSERT_EQ(s.locate(FieldValue{std::int64_t{day}}, 5), Status::Ok);
    ASSERT_TRUE(s.current());
    EXPECT_EQ(s.current()->dateDown, want);
    const int index = static_cast<int>(
        std::find(expected.begin(), expected.end(), s.current()->recordNumber) - expected.begin());
    ASSERT_LT(index, static_cast<int>(expected.size()));
    EXPECT_TRUE(index == 0 || stored(expected[index - 1]).dateDown != want) << "not the first";
  }

  // showRecord highlights the brew at the asked row with its neighbours.
  const int middle = expected[17];
  ASSERT_EQ(s.showRecord(FieldValue{std::int64_t{middle}}, 2, 5), Status::Ok);
  EXPECT_EQ(numbers(s), std::vector<int>(expected.begin() + 15, expected.begin() + 20));
  EXPECT_EQ(s.current()->recordNumber, middle);

  // A brew without a Date Down is not in the order: the page is re-read.
  BrewRecord undated;
  table.scan(View{brew::kKeyRecord, {}}, [&](const BrewRecord& r) {
    if (r.dateDown == 0) {
      undated = r;
      return false;
    }
    return true;
  });
  ASSERT_NE(undated.recordNumber, 0);
  ASSERT_EQ(s.showRecord(FieldValue{std::int64_t{undated.recordNumber}}, 2, 5), Status::Ok);
  EXPECT_EQ(numbers(s), std::vector<int>(expected.begin() + 15, expected.begin() + 20));

  // A score given to (or taken from) the highlighted brew moves it within
  // its day; refresh reads the page again from the brew it started with.
  BrewRecord r = stored(middle);
  r.overall = r.overall > 0 ? 0 : 45;
  ASSERT_EQ(table.update(r), Status::Ok);
  ASSERT_EQ(s.refresh(5), Status::Ok);
  const std::vector<int> after = sorted(false);
  const auto top = std::find(after.begin(), after.end(), expected[15]);
  ASSERT_LE(top + 5, after.end());
  EXPECT_EQ(numbers(s), std::vector<int>(top, top + 5));
  EXPECT_NE(after, expected);  // the brew did move
}

TEST_F(BrewPageSourceTest, EmptyOrderAndOtherKeysReadAsTheKeySays) {
  BrewPageSource s(table, View{brew::kByDateKey, {{brew::kBatchNumber, FilterOp::Equal,
                                                    std::int64_t{999}}}});
  for (auto move : {&BrewPageSource::first, &BrewPageSource::last, &BrewPageSource::pageForward,
                    &BrewPageSource::pageBack, &BrewPageSource::refresh}) {
    ASSERT_EQ((s.*move)(5), Status::Ok);
    EXPECT_EQ(s.size(), 0);
    EXPECT_EQ(s.selected(), -1);
  }

  // The batch key, highest first, reads as the table's own pages do.
  s.setView(View{brew::kKeyBrewNumber, {}});
  ASSERT_EQ(s.first(4), Status::Ok);
  EXPECT_EQ(s.rows().front().batchNumber, 40);
  ASSERT_EQ(s.last(4), Status::Ok);
  EXPECT_EQ(s.rows().back().batchNumber, 1);
  std::int64_t n = 0;
  ASSERT_EQ(s.count(n), Status::Ok);
  EXPECT_EQ(n, 40);
}

}  // namespace
}  // namespace vm::test
