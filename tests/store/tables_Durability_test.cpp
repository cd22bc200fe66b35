// A commit that was acknowledged must survive a power cut.  In rollback-
// journal mode the commit is final when the journal is deleted; unless the
// folder is synced after that, a power cut can bring the journal back and
// roll the commit away.  SQLite's file layer is watched through a thin
// wrapper around the system's: every journal it deletes must be deleted
// with the folder synced.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "store/Tables.h"
#include "tables_TestSupport.h"

namespace vm {
namespace {

struct Deleted {
  std::string name;
  bool syncFolder;
};
std::vector<Deleted> deleted;
sqlite3_vfs* system = nullptr;
sqlite3_vfs watching;

int watchDelete(sqlite3_vfs*, const char* name, int syncDir) {
  deleted.push_back({name, syncDir != 0});
  return system->xDelete(system, name, syncDir);
}

class Durability : public test::TableFolder {
 protected:
  void SetUp() override {
    TableFolder::SetUp();
    system = sqlite3_vfs_find(nullptr);
    ASSERT_NE(system, nullptr);
    watching = *system;  // every other call goes to the system's layer
    watching.zName = "vm-watching";
    watching.xDelete = watchDelete;
    ASSERT_EQ(sqlite3_vfs_register(&watching, 1), SQLITE_OK);
    deleted.clear();
  }
  void TearDown() override {
    sqlite3_vfs_register(system, 1);
    sqlite3_vfs_unregister(&watching);
    TableFolder::TearDown();
  }
};

TEST_F(Durability, EveryCommitDeletesItsJournalWithTheFolderSynced) {
  {
    BrewTable t;
    ASSERT_EQ(t.open(), Status::Ok);
    struct Step {
      const char* what;
      std::function<Status(BrewRecord&)> run;
    };
    BrewRecord r;
    const std::vector<Step> steps = {
        {"prime", [&](BrewRecord& b) { return t.prime(b); }},
        {"update",
         [&](BrewRecord& b) {
           b.brewKit = "Lager";
           return t.update(b);
         }},
        {"insert",
         [&](BrewRecord&) {
           BrewRecord other = test::brew(5);
           return t.insert(other);
         }},
        {"delete", [&](BrewRecord& b) { return t.remove(b); }},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      deleted.clear();
      ASSERT_EQ(s.run(r), Status::Ok);
      int journals = 0;
      for (const Deleted& d : deleted) {
        if (d.name.size() < 8 || d.name.substr(d.name.size() - 8) != "-journal") continue;
        ++journals;
        EXPECT_TRUE(d.syncFolder) << d.name;
      }
      EXPECT_EQ(journals, 1);
    }
  }
  // At rest each table is one complete file, nothing beside it.
  EXPECT_EQ(folderEntries(), (std::vector<std::string>{"BRANDS4.TPS", "BREWSV3.TPS"}));
  EXPECT_EQ(test::rawQuery("BREWSV3.TPS", "SELECT count(*) FROM BREWSV3"), "1");
  EXPECT_EQ(test::rawQuery("BREWSV3.TPS", "PRAGMA journal_mode"), "delete");
}

}  // namespace
}  // namespace vm
