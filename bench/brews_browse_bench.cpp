// brews_browse_bench: the brew browser over a generated BREWSV3 of 100,000
// brews, each user action timed as the user meets it (the list read, the
// count taken, the pane filled), beside the same page and count queries sent
// straight to SQLite's C API in the same run.  Also the resident memory the
// open browser adds to the frame.  Run by hand (see README.md); prints one
// line per action: median and worst of the runs, the raw SQLite median and
// the ratio.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/Date.h"
#include "brews/BrewPageSource.h"
#include "brews/BrowseBrews.h"
#include "platform/Window.h"
#include "store/Globals.h"
#include "store/Tables.h"

using namespace vm;

namespace {

constexpr int kBrews = 100000;
// The newest 32,000 brews get batch numbers 1 .. 32000 and the older ones get 0, so batch numbers
// stay within the SHORT range; brew 68001 gets batch 1 and brew 100000 gets batch 32000.
constexpr int kNumbered = 32000;  // batch numbers are SHORT
// Each figure is the median of seven runs, which is element 3 once the seven are sorted.
constexpr int kRuns = 7;

const char* const kKits[] = {"Coopers Lager",      "Coopers Real Ale",   "Muntons Bitter",
                             "Brewferm Tripel",    "Youngs Harvest IPA", "Woodfordes Wherry",
                             "St Peters Ruby Red", "Festival Razorback", "Geordie Export",
                             "Own recipe - Stout", "Tom Caxton Best"};

// Words are appended until the body reaches at least `bytes`, so it can run up to one word and a
// space past the request, then it is wrapped in a minimal RTF document.
std::string notesText(std::mt19937& rng, int bytes) {
  static const char* words[] = {"fermented", "clean", "hoppy", "bottled", "cloudy", "clear"};
  std::string body;
  while (static_cast<int>(body.size()) < bytes) body += std::string(words[rng() % 6]) + ' ';
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

// Every field is drawn from the one generator in a fixed order, so with the fixed seed the table
// is the same on each run; adding, removing or reordering a draw changes every later brew. One
// brew in twenty has no date down, the dates advance about one day per nine brews from 1 Jan 1996,
// about 40% are unrated (overall 0), about 15% are in stock, and about 3% have spareByte1 set,
// which the HL tab filters on.
BrewRecord makeBrew(std::mt19937& rng, int i) {
  BrewRecord r;
  r.recordNumber = i;
  r.batchNumber = i > kBrews - kNumbered ? static_cast<std::int16_t>(i - (kBrews - kNumbered)) : 0;
  r.brewKit = std::string(kKits[rng() % std::size(kKits)]) + " " + std::to_string(rng() % 5 + 1);
  r.dateDown = rng() % 20 ? dayNumber(1996, 1, 1) + i / 9 + static_cast<int>(rng() % 5) : 0;
  r.dateBottled = r.dateDown ? r.dateDown + 7 + static_cast<int>(rng() % 14) : 0;
  r.originalGravity = static_cast<std::int16_t>(1035 + rng() % 30);
  r.finalGravity = static_cast<std::int16_t>(1005 + rng() % 10);
  r.overall = static_cast<std::int16_t>(rng() % 10 < 6 ? 3 + rng() % 47 : 0);
  r.estimatedAlc = Decimal::fromUnits(350 + rng() % 300, 2);
  r.brewCost = Decimal::fromUnits(1500 + rng() % 3000, 2);
  r.stockOnHand = rng() % 100 < 15 ? "1" : "0";
  r.spareByte1 = rng() % 100 < 3 ? 1 : 0;
  r.notes = notesText(rng, 150 + static_cast<int>(rng() % 350));
  r.notesBig = rng() % 4 ? "" : notesText(rng, 500 + static_cast<int>(rng() % 1500));
  return r;
}

// Reads the resident set size in kB from the Linux status file: std::stol skips the spaces after
// "VmRSS:" and stops at " kB". It gives 0 if the line is not found.
long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs several passes of the event loop, so events posted while earlier ones are handled also get
// processed.
void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Processor time of the whole process in milliseconds, all threads included.
double cpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Returns the wall time of f in ms and, when cpu is given, stores the processor time spent in f as
// well.
double ms(const std::function<void()>& f, double* cpu = nullptr) {
  const double c0 = cpuMs();
  const auto t0 = std::chrono::steady_clock::now();
  f();
  if (cpu) *cpu = cpuMs() - c0;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Wall-clock median and worst, and the processor time of the median run
// (the machine is shared, so the wall clock includes waiting for a core).
struct Figure {
  double median, worst, cpu;
};
// prepare runs outside the timing before each run. The pairs are sorted by wall time, so the cpu
// reported belongs to the run with the median wall time, not the median of the processor times.
Figure measure(const std::function<void()>& prepare, const std::function<void()>& action) {
  std::vector<std::pair<double, double>> t;
  for (int i = 0; i < kRuns; ++i) {
    if (prepare) prepare();
    double cpu = 0;
    const double wall = ms(action, &cpu);
    t.emplace_back(wall, cpu);
  }
  std::sort(t.begin(), t.end());
  return {t[t.size() / 2].first, t.back().first, t[t.size() / 2].second};
}

// The same page and count of a tab, straight through the C API.
struct Raw {
  sqlite3* db = nullptr;
  // Each timed run prepares, steps and finalizes both the page query (LIMIT rows) and the count
  // query, so the prepare cost is included. Every column of every row is fetched so that the rows
  // are really read. Returns the median of the kRuns runs.
  double run(const std::string& where, const std::string& order, int rows) {
    const std::string page = "SELECT * FROM \"BREWSV3\" WHERE " + where + " ORDER BY " + order +
                             " LIMIT " + std::to_string(rows);
    const std::string count = "SELECT count(*) FROM \"BREWSV3\" WHERE " + where;
    std::vector<double> t;
    for (int i = 0; i < kRuns; ++i) {
      t.push_back(ms([&] {
        for (const std::string& sql : {page, count}) {
          sqlite3_stmt* s = nullptr;
          sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
          while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c) sqlite3_column_value(s, c);
          sqlite3_finalize(s);
        }
      }));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
  }
};

// A raw time of 0 drops the raw comparison and the ratio. "ok" needs the median, not the worst
// run, to be under the target.
void line(const char* what, Figure f, double raw, double target) {
  std::printf("%-46s %8.2f ms  cpu %7.2f ms  worst %8.2f ms", what, f.median, f.cpu, f.worst);
  if (raw > 0) std::printf("   raw %6.2f ms  x%5.2f", raw, f.median / raw);
  std::printf("   %s (< %.0f ms)\n", f.median < target ? "ok" : "MISSED", target);
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the benchmark run without a display unless the environment picks
  // another platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  namespace fs = std::filesystem;
  const char* base = std::getenv("VM_BENCH_DIR");
  // The folder name carries the process id, so runs at the same time do not share a table.
  const fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) /
                       ("vm_brews_browse_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  {
    // The table is closed at the end of this block, before the browser opens the file. It is
    // filled in chunks of 5000, 20 full chunks for 100,000 brews, and the last brew always flushes
    // what is left.
    BrewTable t;
    if (t.open() != Status::Ok) return 1;
    std::mt19937 rng(1801);
    std::vector<BrewRecord> chunk;
    for (int i = 1; i <= kBrews; ++i) {
      chunk.push_back(makeBrew(rng, i));
      if (chunk.size() == 5000 || i == kBrews) {
        if (t.insertAll(chunk) != Status::Ok) return 1;
        chunk.clear();
      }
    }
  }
  std::printf("BREWSV3 of %d brews in %s\n", kBrews, dir.c_str());

  globals().openAtStockOnly = 1;
  QMainWindow frame;
  auto* area = new QMdiArea;
  frame.setCentralWidget(area);
  frame.resize(1100, 900);
  frame.show();
  setMdiArea(area);
  settle();
  // Baseline taken with the frame shown and no browser, so openKb - frameKb is what the open
  // browser adds.
  const long frameKb = residentKb();

  BrowseBrews* b = nullptr;
  // Before each run after the first, prepare finishes the previous browser and delivers its
  // deferred deletes, so every timed start builds a new browser. The browser from the last run
  // stays open for the rest of the program.
  Figure open = measure(
      [&] {
        if (b) {
          b->finish();
          settle();
          QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
      },
      [&] {
        b = BrowseBrews::start();
        b->repaint();  // the first painted page
        settle();
      });
  const long openKb = residentKb();
  // The browser's page size becomes the LIMIT of the raw queries, so both sides read the same
  // number of rows.
  const int rows = b->list()->pageSize();

  Raw raw;
  // A read-only SQLite connection to the same file, kept apart from the store's own connections.
  sqlite3_open_v2("BREWSV3.TPS", &raw.db, SQLITE_OPEN_READONLY, nullptr);
  struct Tab {
    const char* name;
    std::string where, order;
  };
  // Adding 0 turns the stock text into a number, so "1" compares equal to 1.
  const std::string stock = " AND (\"stockonhand\"+0) = 1";
  // Entries are in the browser's tab order and the index is passed to setCurrentTab. In the Date
  // order the term "overall > 0" sorts unrated brews before rated ones within a day.
  const Tab tabs[] = {
      {"Batch", "\"batchnumber\" <> 0", "\"batchnumber\" DESC"},
      {"Record", "\"recordnumber\" <> 0", "\"recordnumber\""},
      {"Kits/Recipes", "\"brewkit\" <> ''", "\"brewkit\", \"recordnumber\""},
      {"Date", "\"datedown\" <> 0",
       "\"datedown\" DESC, \"overall\" > 0, \"recordnumber\" DESC"},
      {"Quality", "\"overall\" <> 0 AND \"overall\" > 0", "\"overall\" DESC, \"recordnumber\" DESC"},
      {"HL", "\"batchnumber\" <> 0 AND \"sparebyte1\" = 1", "\"batchnumber\" DESC"},
  };
  const double rawOpen = raw.run(tabs[0].where, tabs[0].order, rows);
  std::printf("page of %d rows; frame %ld kB resident, with the browser open %ld kB (+%.1f MB)\n\n",
              rows, frameKb, openKb, (openKb - frameKb) / 1024.0);
  line("open the browser to its first painted page", open, rawOpen, 100);

  for (int stockOnly = 0; stockOnly < 2; ++stockOnly) {
    // Filter value 2 in the in-stock pass and 1 in the other, matching the label.
    b->setFilterValue(stockOnly ? 2 : 1);
    for (int tab = 0; tab < 6; ++tab) {
      const std::string name = std::string("switch to tab ") + tabs[tab].name +
                               (stockOnly ? ", in stock" : ", all");
      // prepare moves to another tab (tab 1 when tab 0 is measured), so each timed run is a real
      // switch.
      const Figure f = measure([&] { b->setCurrentTab(tab == 0 ? 1 : 0); },
                               [&] {
                                 b->setCurrentTab(tab);
                                 b->repaint();
                               });
      line(name.c_str(), f,
           raw.run(tabs[tab].where + (stockOnly ? stock : ""), tabs[tab].order, rows), 100);
    }
  }
  // The browser's own reads for a tab (its first page and its count through
  // the store), beside the same queries on the raw C API.
  for (int stockOnly = 0; stockOnly < 2; ++stockOnly) {
    // A separate store opened once per pass, so these reads go through BrewPageSource rather than
    // the browser.
    BrewTable reader;
    reader.open();
    for (int tab = 0; tab < 6; ++tab) {
      // Keys in tab order. HL uses the batch key with a spareByte1 filter and Quality adds overall
      // > 0, matching the raw WHERE clauses.
      const int keys[] = {brew::kKeyBrewNumber, brew::kKeyRecord,  brew::kByBrewKey,
                          brew::kByDateKey,     brew::kQualityKey, brew::kKeyBrewNumber};
      Filter f;
      if (tab == 4) f.push_back({brew::kOverall, FilterOp::Greater, std::int64_t{0}});
      if (tab == 5) f.push_back({brew::kSpareByte1, FilterOp::Equal, std::int64_t{1}});
      if (stockOnly) f.push_back(inStockFilter());
      BrewPageSource source(reader, View{keys[tab], f});
      const Figure fig = measure({}, [&] {
        source.first(rows);
        std::int64_t n;
        source.count(n);
      });
      const std::string name = std::string("store: page + count, tab ") + tabs[tab].name +
                               (stockOnly ? ", in stock" : ", all");
      line(name.c_str(), fig,
           raw.run(tabs[tab].where + (stockOnly ? stock : ""), tabs[tab].order, rows), 100);
    }
  }

  // Each prepare goes back to all brews, so every timed click switches from all brews to in stock.
  b->setFilterValue(1);
  for (int tab = 0; tab < 6; ++tab) {
    b->setCurrentTab(tab);
    const Figure f = measure([&] { b->setFilterValue(1); },
                             [&] {
                               b->inStockOption()->click();
                               b->repaint();
                             });
    line((std::string("stock option on, tab ") + tabs[tab].name).c_str(), f,
         raw.run(tabs[tab].where + stock, tabs[tab].order, rows), 100);
  }
  b->setFilterValue(1);

  for (int tab = 0; tab < 6; ++tab) {
    b->setCurrentTab(tab);
    // prepare puts the list at the opposite end, so each timed run crosses the whole key. There is
    // no raw counterpart, so raw is 0 here.
    const Figure end = measure([&] { b->list()->first(); }, [&] { b->list()->last(); });
    line((std::string("page to the end, tab ") + tabs[tab].name).c_str(), end, 0, 50);
    const Figure back = measure([&] { b->list()->last(); }, [&] { b->list()->first(); });
    line((std::string("and back to the top, tab ") + tabs[tab].name).c_str(), back, 0, 50);
  }
  // One character per tab, chosen to suit the key: digits for the number and date keys, a letter
  // for the kit names.
  const char* typed[] = {"2", "5", "M", "1", "3", "2"};
  for (int tab = 0; tab < 6; ++tab) {
    b->setCurrentTab(tab);
    const Figure f = measure([&] { b->list()->first(); },
                             [&] { QTest::keyClicks(b->list()->table(), typed[tab]); });
    line((std::string("character search, tab ") + tabs[tab].name).c_str(), f, 0, 50);
  }

  // Re-reading after an edit (what follows a completed change) and after HL,
  // in the middle of the Date order.
  b->setCurrentTab(BrowseBrews::DateTab);
  // At about nine brews a day from 1996, June 2010 is some 5,270 days in, near brew 47,000, which
  // is around the middle of the Date order.
  b->list()->locate(FieldValue{std::int64_t{dayNumber(2010, 6, 1)}});
  // The edit goes through its own BrewTable, so the timed re-read has to pick up a change the
  // browser did not make.
  BrewTable writer;
  writer.open();
  const Figure edit = measure(
      [&] {
        // A new name on every run, so each update really changes the record.
        BrewRecord r = *b->selectedBrew();
        r.brewBatchName = "edited " + std::to_string(rand());
        writer.update(r);
      },
      [&] {
        b->list()->showRecord(FieldValue{std::int64_t{b->selectedBrew()->recordNumber}});
        std::int64_t n;
        b->brews()->count(n);
        b->repaint();
      });
  line("re-read after an edit, Date tab", edit,
       raw.run(tabs[3].where, tabs[3].order, rows), 100);
  const Figure hl = measure({}, [&] {
    b->toggleHighlight();
    b->repaint();
  });
  line("HL and re-read, Date tab", hl, raw.run(tabs[3].where, tabs[3].order, rows), 100);

  // The program leaves the folder before removing it, and VM_BENCH_KEEP keeps the table for
  // inspection.
  sqlite3_close(raw.db);
  closeAllWindows();
  settle();
  fs::current_path(dir.parent_path());
  if (!std::getenv("VM_BENCH_KEEP")) fs::remove_all(dir);
  return 0;
}
