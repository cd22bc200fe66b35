// Benchmark of the brew export at 100,000 brews: the export through its
// progress window against the sqlite3 shell dumping the same table as CSV,
// how long the window goes without answering, and how long the viewer takes
// to open on the result.  Not a test: it prints its figures (recorded in
// README.md) and is kept out of ctest.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
// The table is generated in a fresh folder under the system's temporary
// folder (or $VM_BENCH_DIR) and removed at the end unless $VM_BENCH_KEEP is
// set.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/Date.h"
#include "export/CsvExportRun.h"
#include "export/MakeCSV.h"
#include "export/ViewCSVFile.h"
#include "platform/MessageBox.h"
#include "platform/TextFileViewer.h"
#include "store/Tables.h"

namespace {

using namespace vm;

constexpr int kBrews = 100000;

std::string notesText(std::mt19937& rng, int bytes) {
  static const char* words[] = {"fermented", "clean", "hoppy", "bottled", "cloudy", "clear",
                                "malty", "bitter", "nice", "head", "sweet", "dry"};
  std::string body;
  while (static_cast<int>(body.size()) < bytes) {
    body += words[rng() % 12];
    body += ' ';
  }
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

// Brews as a long-standing user has them: every text field in use, dates on
// most, notes on every brew.
BrewRecord makeBrew(std::mt19937& rng, int i) {
  static const char* kits[] = {"Coopers Lager 1.7kg", "Muntons Bitter \"Gold\" 3kg",
                               "Own recipe - Stout, 23L", "Youngs Harvest IPA"};
  BrewRecord r;
  r.recordNumber = i;
  // Batch numbers are SHORT and unique: only the newest 32,000 brews have one.
  r.batchNumber = i > kBrews - 32000 ? static_cast<std::int16_t>(i - (kBrews - 32000)) : 0;
  r.brewKit = kits[rng() % 4];
  r.brewBatchName = "Batch " + std::to_string(i);
  r.brewSugarType = "Brewing sugar";
  r.brewSugarKg = Decimal::fromUnits(50 + rng() % 150, 2);
  r.waterVolumeLtr = Decimal(23);
  r.yeast = "Safale S-04";
  r.dateDown = rng() % 20 ? dayNumber(1996, 1, 1) + i / 9 : 0;
  r.originalGravity = static_cast<std::int16_t>(1035 + rng() % 30);
  r.spareField1 = "20C";
  r.stockOnHand = rng() % 100 < 15 ? "1" : "0";
  r.additive1 = "Hop tea bag";
  r.additive2 = rng() % 2 ? "Finings" : "";
  r.primerSugarType = "Priming sugar";
  r.primerSugarKg = Decimal::fromUnits(rng() % 20, 2);
  r.brewTemp = static_cast<std::int16_t>(18 + rng() % 6);
  r.dateBottled = r.dateDown ? r.dateDown + 10 : 0;
  r.minUse = r.dateBottled ? r.dateBottled + 28 : 0;
  r.maxUse = r.dateBottled ? r.dateBottled + 365 : 0;
  r.brewPeriod = static_cast<std::uint8_t>(5 + rng() % 10);
  r.brewPeriod2 = static_cast<std::uint8_t>(7 + rng() % 21);
  r.finalGravity = static_cast<std::int16_t>(1005 + rng() % 10);
  r.spareField2 = "19C";
  r.estimatedAlc = Decimal::fromUnits(350 + rng() % 300, 2);
  r.appearance = 1 + rng() % 7;
  r.aroma = 1 + rng() % 8;
  r.taste = 1 + rng() % 35;
  r.overall = static_cast<std::int16_t>(r.appearance + r.aroma + r.taste);
  r.spareField4 = "6 weeks";
  r.brewCost = Decimal::fromUnits(1500 + rng() % 3000, 2);
  r.notes = notesText(rng, 150 + static_cast<int>(rng() % 350));
  r.notesBig = rng() % 4 ? "" : notesText(rng, 500 + static_cast<int>(rng() % 1500));
  return r;
}

double seconds(const QElapsedTimer& t) {
  return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// CPU seconds (user + system) of this process or of its finished children.
double cpuSeconds(int who = RUSAGE_SELF) {
  rusage u{};
  getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Wall and CPU time of one measured step; the best of several runs is kept.
struct Timing {
  double wall = 1e9, cpu = 1e9;
  void keep(double w, double c) {
    wall = std::min(wall, w);
    cpu = std::min(cpu, c);
  }
};

// The sqlite3 shell writing the whole table as CSV, the best of three.
Timing sqliteDump() {
  Timing best;
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer t;
    t.start();
    const double c = cpuSeconds(RUSAGE_CHILDREN);
    if (std::system("sqlite3 -csv BREWSV3.TPS 'SELECT * FROM BREWSV3' > sqlite_dump.csv") != 0)
      return {};
    best.keep(seconds(t), cpuSeconds(RUSAGE_CHILDREN) - c);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  MessageScript script;  // "Do you want to save this file?" and the like are answered

  const std::filesystem::path old = std::filesystem::current_path();
  const char* base = std::getenv("VM_BENCH_DIR");
  const std::filesystem::path dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
      ("vm_csv_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);

  {
    BrewTable table;
    if (table.open() != Status::Ok) {
      std::printf("the brew table cannot be opened\n");
      return 1;
    }
    std::mt19937 rng(1801);
    std::vector<BrewRecord> chunk;
    for (int i = 1; i <= kBrews; ++i) {
      chunk.push_back(makeBrew(rng, i));
      if (chunk.size() == 5000 || i == kBrews) {
        if (table.insertAll(chunk) != Status::Ok) {
          std::printf("the brews cannot be written: %s\n", table.errorText().c_str());
          return 1;
        }
        chunk.clear();
      }
    }
  }
  std::printf("table: %d brews, %.1f MB\n", kBrews,
              std::filesystem::file_size("BREWSV3.TPS") / 1048576.0);

  const Timing sqlite = sqliteDump();
  std::printf("sqlite3 -csv dump (best of 3): wall %.3f s, cpu %.3f s, %.1f MB\n", sqlite.wall,
              sqlite.cpu, std::filesystem::file_size("sqlite_dump.csv") / 1048576.0);

  // The export without a window, flat out.
  Timing flat;
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer t;
    t.start();
    const double c = cpuSeconds();
    csv::CsvExportRun run(0);
    if (run.start() != csv::CsvExportRun::Result::Ok) return 1;
    while (run.work(std::chrono::milliseconds(50))) {
    }
    if (!run.finish()) return 1;
    flat.keep(seconds(t), cpuSeconds() - c);
  }
  std::printf("export run without its window (best of 3): wall %.3f s, cpu %.3f s\n", flat.wall,
              flat.cpu);

  // The export through its progress window, as the File menu starts it; a
  // 1 ms timer measures the longest time the event loop was kept away.
  Timing windowed;
  double longestGap = 0;
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer gapClock;
    gapClock.start();
    qint64 last = 0, gap = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      const qint64 now = gapClock.nsecsElapsed();
      gap = std::max(gap, now - last);
      last = now;
    });
    QElapsedTimer t;
    t.start();
    const double c = cpuSeconds();
    MakeCSV* w = MakeCSV::startAllBrews();
    startWindow(w);
    probe.start();
    last = gapClock.nsecsElapsed();
    while (findWindow(MakeCSV::kProcedure)) app.processEvents(QEventLoop::AllEvents, 5);
    windowed.keep(seconds(t), cpuSeconds() - c);
    longestGap = std::max(longestGap, static_cast<double>(gap) / 1e6);
    probe.stop();
    // The viewer it ended with: closed without saving.
    script.answer(2);
    if (Window* v = findWindow(ViewCSVFile::kProcedure)) v->finish();
    app.processEvents();
  }
  std::printf("export through the progress window (best of 3): wall %.3f s (%.2f x sqlite3), "
              "cpu %.3f s (%.2f x sqlite3)\n",
              windowed.wall, windowed.wall / sqlite.wall, windowed.cpu, windowed.cpu / sqlite.cpu);
  std::printf("longest time the window did not answer: %.1f ms\n", longestGap);
  std::printf("export file: %.1f MB, %lld lines\n",
              std::filesystem::file_size(csv::kExportFileName) / 1048576.0,
              static_cast<long long>(kBrews));

  // The viewer opening on the result.
  double viewerOpen = 1e9, listOnly = 1e9;
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer t;
    t.start();
    ViewCSVFile::show(nullptr);
    Window* v = findWindow(ViewCSVFile::kProcedure);
    app.processEvents();  // shown and painted once
    viewerOpen = std::min(viewerOpen, seconds(t));
    if (!v || static_cast<ViewCSVFile*>(v)->list()->rowCount() < kBrews) return 1;
    script.answer(2);
    v->finish();
    app.processEvents();
    TextFileViewer list;
    t.restart();
    list.setFile(csv::kExportFileName);
    listOnly = std::min(listOnly, seconds(t));
  }
  std::printf("viewer open on the result, shown (best of 3): %.3f s; the list reading the file: %.3f s\n",
              viewerOpen, listOnly);

  std::filesystem::current_path(old);
  std::error_code ec;
  if (!std::getenv("VM_BENCH_KEEP")) std::filesystem::remove_all(dir, ec);
  const bool ok = windowed.wall <= 1.5 * sqlite.wall && windowed.wall < 2.0 && viewerOpen < 0.5;
  std::printf("%s\n", ok ? "within the targets" : "OUTSIDE THE TARGETS");
  return ok ? 0 : 2;
}
