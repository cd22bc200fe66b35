// Small tables for the reports of the side lists: kits and recipes, web
// links and shopping items, each with the edge cases those reports meet
// (blank keys, case, order by address, priced and unpriced items).  The
// including file brings ASSERT_EQ (GoogleTest, or its own stand-in).
#pragma once

#include <string>
#include <vector>

#include "base/Decimal.h"
#include "store/Tables.h"

namespace vm::test {

// Kits with these descriptions, in this record order.
inline void writeKits(const std::vector<std::string>& names) {
  std::vector<BrandRecord> rows;
  for (const std::string& n : names) rows.push_back(BrandRecord{0, n});
  BrandTable t;
  ASSERT_EQ(t.open(), Status::Ok);
  ASSERT_EQ(t.insertAll(rows), Status::Ok);
  t.close();
}

inline std::vector<std::string> fixtureKits() {
  return {"Muntons Bitter 3kg", "coopers lager", "", "Coopers Ale", "   ", "apfelwein",
          "A kit with a description that takes all 45 ch"};
}

struct Link {
  std::string address, name;
};

inline void writeLinks(const std::vector<Link>& links) {
  std::vector<WebLinkRecord> rows;
  for (const Link& l : links) rows.push_back(WebLinkRecord{0, l.address, l.name});
  WebLinkTable t;
  ASSERT_EQ(t.open(), Status::Ok);
  ASSERT_EQ(t.insertAll(rows), Status::Ok);
  t.close();
}

// Named so that the order of the names is not the order of the addresses.
inline std::vector<Link> fixtureLinks() {
  return {{"www.zymurgy.example", "Alpha brewing club"},
          {"http://Beer.example/wiki", "Zeta wiki"},
          {"", "A link without an address"},
          {"ftp://archive.example/recipes", "Middle archive"},
          {"beer.example/forum", "Forum"},
          {"https://hops.example/a/very/long/address/that/fills/all/the/eighty/characters/xy",
           ""}};
}

struct Item {
  const char* item;
  const char* size;
  const char* qty;
  const char* price;
  const char* amount;
};

inline void writeItems(const std::vector<Item>& items) {
  std::vector<ShoppingRecord> rows;
  for (const Item& i : items) {
    ShoppingRecord r;
    r.item = i.item;
    r.size = i.size;
    r.qty = *Decimal::parse(i.qty);
    r.price = *Decimal::parse(i.price);
    r.amount = *Decimal::parse(i.amount);
    rows.push_back(r);
  }
  ShoppingTable t;
  ASSERT_EQ(t.open(), Status::Ok);
  ASSERT_EQ(t.insertAll(rows), Status::Ok);
  t.close();
}

// Amounts 2.50, 0 and 1.25: a total of 3.75 with one item not priced.
inline std::vector<Item> mixedItems() {
  return {{"Carbonation drops", "250 g", "2", "1.25", "2.50"},
          {"Crown caps", "100", "1", "0", "0"},
          {"Steriliser", "500 g", "0.5", "2.50", "1.25"}};
}

inline std::vector<Item> pricedItems() {
  return {{"Brewing sugar", "1 kg", "3", "1.99", "5.97"},
          {"Coopers Lager kit", "1.7 kg", "1", "12.49", "12.49"},
          {"Hops", "", "0.25", "0.10", "0.03"}};
}

}  // namespace vm::test
