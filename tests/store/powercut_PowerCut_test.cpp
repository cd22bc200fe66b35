// Power cuts in the middle of saving.  The store is driven as the windows
// drive it (prime, update, delete, cancel, many records at once, the
// backup's copy of a table) through a file layer that writes down every
// write, sync, creation, deletion and folder sync.  The power is then cut
// after every entry of that log: the disk keeps only what was synced (and,
// in a second pass, a random part of what was not), the store opens the
// result, and the records must be exactly those of the last acknowledged
// request, or of the one that was under way when the power went, never
// anything half done; every file must pass SQLite's integrity check.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "powercut_RecordingVfs.h"
#include "shell/BackupCopy.h"
#include "tables_TestSupport.h"

namespace vm::test {
namespace {

namespace fs = std::filesystem;

// What a brew holds that this test looks at, by record number.
using State = std::map<std::int32_t, std::string>;

std::string fingerprint(const BrewRecord& r) {
  return std::to_string(r.batchNumber) + "|" + r.brewKit + "|" + r.notes + "|" + r.notesBig;
}

State readState(Table<BrewRecord>& t) {
  State s;
  t.scan(View{brew::kKeyRecord}, [&](const BrewRecord& r) {
    s[r.recordNumber] = fingerprint(r);
    return true;
  });
  return s;
}

std::string integrity(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string out = "<open failed>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK) {
      out.clear();
      while (sqlite3_step(s) == SQLITE_ROW)
        out += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    } else {
      out = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return out;
}

const char* kindName(DiskEvent::Kind k) {
  static const char* names[] = {"create", "write",       "truncate",    "sync",
                                "delete", "folder sync", "acknowledged"};
  return names[k];
}

class PowerCut : public TableFolder {
 protected:
  // A brew whose notes reach into overflow pages, so one record spans
  // several pages of the file and a half-written one would show.
  static BrewRecord brewWithNotes(int batch, std::size_t noteLength, char fill) {
    BrewRecord r = brew(batch, "Kit " + std::to_string(batch));
    r.notes = "Note of " + std::to_string(batch);
    r.notesBig = std::string(noteLength, fill);
    return r;
  }
};

TEST_F(PowerCut, EveryAcknowledgedRecordSurvivesACutAnywhere) {
#ifdef _WIN32
  GTEST_SKIP() << "the recording layer sits on the unix one";
#endif
  const fs::path data = fs::canonical(fs::current_path());
  const fs::path backup = data / "backup";  // folders here are no part of the data
  fs::create_directories(backup);
  RecordingVfs vfs;

  // The tables as they stand before the power troubles: made, a few brews
  // in them, closed, and an older backup copy beside them.
  State expected;
  {
    Table<BrewRecord> brews;
    ASSERT_EQ(brews.open(), Status::Ok);
    for (int b = 1; b <= 4; ++b) {
      BrewRecord r = brewWithNotes(b, 3000, 'a');
      ASSERT_EQ(brews.prime(r), Status::Ok);
      expected[r.recordNumber] = fingerprint(r);
    }
    brews.close();
  }
  ASSERT_EQ(backup::copyIntoFolder(data / "BREWSV3.TPS", backup), backup::CopyResult::Copied);
  const State olderBackup = expected;

  // The requests, each acknowledged when the store says it is done; states[i]
  // is what the table holds after i acknowledgements.
  std::vector<State> states{expected};
  vfs.start({data, backup});
  {
    Table<BrewRecord> brews;
    ASSERT_EQ(brews.open(), Status::Ok);
    auto done = [&] {
      vfs.acknowledge();
      states.push_back(expected);
    };
    std::vector<BrewRecord> kept;
    for (int b = 10; b < 16; ++b) {  // new brews, small and large
      BrewRecord r = brewWithNotes(b, b % 2 ? 9000 : 200, static_cast<char>('a' + b % 26));
      ASSERT_EQ(brews.prime(r), Status::Ok);
      expected[r.recordNumber] = fingerprint(r);
      kept.push_back(r);
      done();
    }
    for (std::size_t i = 0; i < kept.size(); i += 2) {  // edited: notes grow or shrink
      BrewRecord& r = kept[i];
      r.brewKit = "Changed " + std::to_string(i);
      r.notesBig = std::string(r.notesBig.size() > 1000 ? 100 : 12000, 'z');
      ASSERT_EQ(brews.update(r), Status::Ok);
      expected[r.recordNumber] = fingerprint(r);
      done();
    }
    for (std::size_t i = 1; i < kept.size(); i += 2) {  // deleted
      ASSERT_EQ(brews.remove(kept[i]), Status::Ok);
      expected.erase(kept[i].recordNumber);
      done();
    }
    {  // a new brew begun and cancelled
      BrewRecord r = brewWithNotes(30, 500, 'c');
      ASSERT_EQ(brews.prime(r), Status::Ok);
      expected[r.recordNumber] = fingerprint(r);
      done();
      ASSERT_EQ(brews.cancelInsert(r), Status::Ok);
      expected.erase(r.recordNumber);
      done();
    }
    {  // many at once: all of them or none
      std::vector<BrewRecord> many;
      for (int b = 40; b < 70; ++b) many.push_back(brewWithNotes(b, 1500, 'm'));
      ASSERT_EQ(brews.insertAll(many), Status::Ok);
      for (const BrewRecord& r : many) expected[r.recordNumber] = fingerprint(r);
      done();
    }
    // The backup reads the table while it is open here.
    std::string error;
    ASSERT_EQ(backup::copyIntoFolder(data / "BREWSV3.TPS", backup, &error),
              backup::CopyResult::Copied)
        << error;
    done();
    for (int b = 80; b < 83; ++b) {  // and work goes on after it
      BrewRecord r = brewWithNotes(b, 4000, 'q');
      ASSERT_EQ(brews.prime(r), Status::Ok);
      expected[r.recordNumber] = fingerprint(r);
      done();
    }
    ASSERT_EQ(readState(brews), expected);
    brews.close();
  }
  vfs.stop();
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().title;

  const std::vector<DiskEvent>& events = vfs.events();
  std::map<DiskEvent::Kind, int> seen;
  for (const DiskEvent& e : events) ++seen[e.kind];
  // The layer must have seen the saving at work, folder syncs included, or
  // the cuts below prove nothing.
  ASSERT_GT(seen[DiskEvent::Sync], 0);
  ASSERT_GT(seen[DiskEvent::FolderSync], 0);
  ASSERT_EQ(seen[DiskEvent::Ack], static_cast<int>(states.size()) - 1);

  // A cut after event k: the store opens what survived, then every file is
  // checked.  Returns "" or what went wrong.
  // The cuts are many small folders, written and read once: in memory when
  // the system offers a memory file system.
  const fs::path cuts = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : data) /
                        ("vm_cuts_" + data.filename().string());
  int cutNumber = 0;
  auto cutAt = [&](const DiskModel& model, std::size_t k, int acked, std::mt19937* rng) {
    const fs::path root = cuts / std::to_string(cutNumber++);
    model.materialize({{data.string(), root / "data"}, {backup.string(), root / "backup"}}, rng);
    std::ostringstream what;
    what << "cut after event " << k << " (" << (k ? kindName(events[k - 1].kind) : "start") << " "
         << (k ? events[k - 1].name : "") << "), " << acked << " acknowledged, "
         << (rng ? "some unsynced writes kept" : "only synced data") << ": ";
    fs::current_path(root / "data");
    State got;
    Status opened;
    {
      Table<BrewRecord> brews;
      opened = brews.open();
      if (opened == Status::Ok) got = readState(brews);
      brews.close();
    }
    fs::current_path(data);
    std::string failure;
    if (opened != Status::Ok || !messages.shown.empty()) failure = "the table did not open cleanly";
    messages.shown.clear();
    for (const fs::path& folder : {root / "data", root / "backup"})
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".TPS") {
          const std::string r = integrity(entry.path());
          if (r != "ok") failure += entry.path().filename().string() + ": " + r + "; ";
        }
    if (failure.empty() && got != states[acked] &&
        (acked + 1 >= static_cast<int>(states.size()) || got != states[acked + 1]))
      failure = got.size() < states[acked].size() ? "acknowledged records missing"
                                                  : "records not as any acknowledged state";
    if (failure.empty() && fs::exists(root / "backup" / "BREWSV3.TPS")) {
      // The older copy stays whole until the new one replaces it.
      fs::current_path(root / "backup");
      Table<BrewRecord> copy;
      const State inCopy = copy.open() == Status::Ok ? readState(copy) : State{};
      copy.close();
      fs::current_path(data);
      messages.shown.clear();
      if (inCopy != olderBackup && inCopy != states[acked] &&
          (acked + 1 >= static_cast<int>(states.size()) || inCopy != states[acked + 1]))
        failure = "the backup copy is damaged";
    }
    fs::remove_all(root);
    return failure.empty() ? failure : what.str() + failure;
  };

  vfs.skipSyncs(true);
  DiskModel model(vfs.initial());
  std::mt19937 rng(20261212);
  int acked = 0, syncedCuts = 0, randomCuts = 0;
  std::vector<std::string> failures;
  for (std::size_t k = 0; k <= events.size(); ++k) {
    if (k > 0) {
      model.apply(events[k - 1]);
      if (events[k - 1].kind == DiskEvent::Ack) ++acked;
    }
    // Only what was synced: at every point of the log.
    if (std::string f = cutAt(model, k, acked, nullptr); !f.empty()) failures.push_back(f);
    ++syncedCuts;
    // Some of the unsynced writes landed as well, in a few random mixes.
    if (model.unsynced() > 0)
      for (int i = 0; i < 2; ++i) {
        if (std::string f = cutAt(model, k, acked, &rng); !f.empty()) failures.push_back(f);
        ++randomCuts;
      }
  }
  fs::remove_all(cuts);
  std::cout << "power cuts: " << events.size() << " events (" << seen[DiskEvent::Write]
            << " writes, " << seen[DiskEvent::Sync] << " syncs, " << seen[DiskEvent::FolderSync]
            << " folder syncs, " << seen[DiskEvent::Delete] << " deletions), " << syncedCuts
            << " cuts keeping synced data only, " << randomCuts << " keeping some unsynced writes, "
            << failures.size() << " failed\n";
  EXPECT_GE(syncedCuts + randomCuts, 1000) << "the requests no longer give enough cut points";
  for (std::size_t i = 0; i < failures.size() && i < 8; ++i) ADD_FAILURE() << failures[i];
  EXPECT_TRUE(failures.empty()) << failures.size() << " cuts lost or damaged data";
}

}  // namespace
}  // namespace vm::test
