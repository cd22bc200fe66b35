// make_drive_data: fills the current folder with a small set of brews, kits,
// web links and shopping items for the random drive (scripts/drive/drive.sh)
// to work on.  Usage: make_drive_data [brews]  (200 unless told)
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "base/Date.h"
#include "store/Tables.h"

using namespace vm;

// Exits with 1 when any table fails to open, when a kit fails to insert, or when any brew, link or
// shopping item fails to insert.
int main(int argc, char** argv) {
  // A missing argument gives 200 brews. A non-numeric argument gives 0 from atoi, so no brews are
  // made.
  const int brews = argc > 1 ? std::atoi(argv[1]) : 200;
  static const char* kits[] = {"Coopers Lager", "Muntons Bitter",    "Youngs Cider",
                               "Geordie Mild",  "Woodfordes Wherry", "Festival Pale Ale"};
  static const char* words[] = {"fermented", "clean", "hoppy", "bottled", "cloudy", "clear"};
  // A fixed seed gives the same sequence from std::mt19937 on every run, so the data set can be
  // repeated.
  std::mt19937 rng(2026);
  Table<BrewRecord> brewTable;
  Table<WebLinkRecord> links;
  Table<ShoppingRecord> shopping;
  if (brewTable.open() != Status::Ok || links.open() != Status::Ok ||
      shopping.open() != Status::Ok) {
    std::cerr << "cannot open the tables here\n";
    return 1;
  }
  Table<BrandRecord> brands;
  brands.open();
  for (const char* k : kits) {
    BrandRecord b;
    b.nameOfBrew = k;
    if (brands.insert(b) != Status::Ok) return 1;
  }
  std::vector<BrewRecord> all;
  for (int i = 1; i <= brews; ++i) {
    BrewRecord r;
    r.batchNumber = static_cast<std::int16_t>(i);
    // Each brew takes one of the six kits, chosen by rng() % 6.
    r.brewKit = kits[rng() % std::size(kits)];
    r.waterVolumeLtr = Decimal(23);
    r.yeast = "Kit yeast";
    // Brews go down five days apart in batch order and are bottled ten days after they go down.
    r.dateDown = dayNumber(2020, 1, 1) + i * 5;
    // The original gravity falls in 1035 to 1064 and the final gravity in 1005 to 1014.
    r.originalGravity = static_cast<std::int16_t>(1035 + rng() % 30);
    r.dateBottled = r.dateDown + 10;
    r.finalGravity = static_cast<std::int16_t>(1005 + rng() % 10);
    r.brewBatchName = "Batch " + std::to_string(i);
    // The cost is 1500 to 4499 units at 2 places. If fromUnits counts hundredths, that gives 15.00
    // to 44.99.
    r.brewCost = Decimal::fromUnits(1500 + rng() % 3000, 2);
    // Two residues in three give "0", so about a third of the brews are marked as in stock.
    r.stockOnHand = rng() % 3 ? "0" : "1";
    std::string body;
    while (body.size() < 200) body += std::string(words[rng() % std::size(words)]) + " ";
    r.notes = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
    all.push_back(r);
  }
  if (brewTable.insertAll(all) != Status::Ok) return 1;
  for (int i = 1; i <= 12; ++i) {
    WebLinkRecord w;
    w.webAddress = "https://example.org/brewing/" + std::to_string(i);
    w.nameComment = "Brewing page " + std::to_string(i);
    if (links.insert(w) != Status::Ok) return 1;
    ShoppingRecord s;
    s.item = "Item " + std::to_string(i);
    s.size = "1 kg";
    // For item 1 the quantity is 2 and the price is 199 + 10 = 209 units, so the amount is 2 ×
    // 2.09 = 4.18.
    s.qty = Decimal(i % 3 + 1);
    s.price = Decimal::fromUnits(199 + i * 10, 2);
    s.amount = s.qty * s.price;
    if (shopping.insert(s) != Status::Ok) return 1;
  }
  std::cout << brews << " brews, " << std::size(kits) << " kits, 12 links, 12 shopping items\n";
  return 0;
}
