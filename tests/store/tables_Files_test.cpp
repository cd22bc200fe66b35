// Files that are not readable tables: each is refused with "File Access
// Error" and a reason, and is never replaced or changed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "store/Tables.h"
#include "tables_TestSupport.h"

namespace vm {
namespace {

using Files = test::TableFolder;

const std::string kPrefix = "File BREWSV3 could not be opened.  Error: ";
const std::string kSuffix = ".  Press OK to end this application";

// A real BREWSV3 file with some brews in it, made and closed again.
void makeTable(int brews) {
  BrewTable t;
  ASSERT_EQ(t.open(), Status::Ok);
  for (int i = 0; i < brews; ++i) {
    BrewRecord r;
    r.notesBig = std::string(3000, 'a' + i % 26);
    ASSERT_EQ(t.prime(r), Status::Ok);
  }
}

std::string errorPart(const Message& m) {
  if (m.text.rfind(kPrefix, 0) != 0 || m.text.size() < kPrefix.size() + kSuffix.size()) return "";
  return m.text.substr(kPrefix.size(), m.text.size() - kPrefix.size() - kSuffix.size());
}

TEST_F(Files, UnreadableFilesAreRefusedAndLeftAsTheyWere) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string reason;  // the %ErrorText shown
  };
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);
  const std::vector<Case> cases = {
      {"garbage", [&] { writeBytes("BREWSV3.TPS", garbage); },
       "the file is not a table file (unknown format)"},
      {"empty", [&] { writeBytes("BREWSV3.TPS", ""); }, "the file is empty"},
      {"text", [&] { writeBytes("BREWSV3.TPS", "Batch,Kit\r\n1,Lager\r\n"); },
       "the file is not a table file (unknown format)"},
      {"truncated",
       [&] {
         makeTable(40);
         std::string b = bytesOf("BREWSV3.TPS");
         writeBytes("BREWSV3.TPS", b.substr(0, b.size() / 2));
       },
       "the file is damaged: it is shorter than the data it holds"},
      {"other database",
       [&] {
         sqlite3* db = nullptr;
         sqlite3_open("BREWSV3.TPS", &db);
         sqlite3_exec(db, "CREATE TABLE accounts(id INTEGER, name TEXT)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
       },
       "the file does not hold the BREWSV3 table"},
      {"kits file under the brews name",
       [&] {
         {
           BrandTable k;
           ASSERT_EQ(k.open(), Status::Ok);
         }
         std::filesystem::remove("BREWSV3.TPS");
         std::filesystem::copy_file("BRANDS4.TPS", "BREWSV3.TPS");
       },
       "the file does not hold the BREWSV3 table"},
      {"folder", [&] { std::filesystem::create_directory("BREWSV3.TPS"); },
       "BREWSV3.TPS is a folder, not a table file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
    c.make();
    messages.shown.clear();
    const bool folder = std::filesystem::is_directory("BREWSV3.TPS");
    const std::string before = folder ? "" : bytesOf("BREWSV3.TPS");
    auto entriesBefore = folderEntries();
    BrewTable t;
    EXPECT_EQ(t.open(), Status::FileError);
    EXPECT_FALSE(t.isOpen());
    EXPECT_EQ(t.errorText(), c.reason);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "File Access Error");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(errorPart(messages.shown[0]), c.reason) << messages.shown[0].text;
    if (!folder) {
      EXPECT_EQ(bytesOf("BREWSV3.TPS"), before);
    }
    EXPECT_EQ(folderEntries(), entriesBefore);  // nothing created beside it
    // A second try fails the same way; the refusal is not cached as success.
    EXPECT_EQ(t.open(), Status::FileError);
  }
}

const std::string kDamaged =
    "the file is damaged inside and was left untouched; restore it from your last backup (see "
    "the help on Backup Data Files)";

// A file whose header and schema are sound but whose last page was
// overwritten: it opens, and the damage shows only when that page is read.
// Whatever meets the damage first, the user is told once, with the fatal
// "File Access Error", every later read and write is refused, and the file
// keeps every byte it had.
TEST_F(Files, DamageInsideIsAFileErrorAndNothingIsWrittenToTheFile) {
  struct Case {
    const char* what;
    std::function<Status(BrewTable&)> first;
  };
  const std::vector<Case> cases = {
      {"a full read",
       [](BrewTable& t) { return t.scan(View{brew::kKeyRecord}, [](auto&) { return true; }); }},
      {"a new brew (prime)",
       [](BrewTable& t) {
         BrewRecord r;
         return t.prime(r);
       }},
      {"an insert",
       [](BrewTable& t) {
         BrewRecord r = test::brew(7);
         return t.insert(r);
       }},
      {"an update",
       [](BrewTable& t) {
         BrewRecord r = test::brew(7);
         r.recordNumber = 1;
         return t.update(r);
       }},
      {"a delete",
       [](BrewTable& t) {
         BrewRecord r;
         r.recordNumber = 2;
         return t.remove(r);
       }},
  };
  makeTable(40);
  std::string sound = bytesOf("BREWSV3.TPS");
  const std::size_t pageSize = 16384;
  ASSERT_GT(sound.size(), 4 * pageSize);
  std::string damaged = sound;
  for (std::size_t i = damaged.size() - pageSize; i < damaged.size(); ++i)
    damaged[i] = static_cast<char>((i * 7919) % 251);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh process-wide state for each case would need a new process; a
    // new folder gives the file a new path, which is what the store keys on.
    const std::filesystem::path sub = dir_ / c.what;
    std::filesystem::create_directory(sub);
    std::filesystem::current_path(sub);
    {
      BrandTable kits;  // a sound kits file beside it
      ASSERT_EQ(kits.open(), Status::Ok);
    }
    writeBytes("BREWSV3.TPS", damaged);
    messages.shown.clear();
    {
      BrewTable t;
      ASSERT_EQ(t.open(), Status::Ok);  // the damage is not where opening looks
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_EQ(c.first(t), Status::FileError);
      EXPECT_TRUE(t.isDamaged());
      EXPECT_EQ(t.errorText(), kDamaged);
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].title, "File Access Error");
      EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
      EXPECT_EQ(errorPart(messages.shown[0]), kDamaged) << messages.shown[0].text;

      // Everything after is refused without another message.
      BrewRecord r = test::brew(9);
      EXPECT_EQ(t.prime(r), Status::FileError);
      EXPECT_EQ(t.insert(r), Status::FileError);
      std::vector<BrewRecord> page;
      EXPECT_EQ(t.firstPage(View{brew::kKeyBrewNumber}, 20, page), Status::FileError);
      std::int64_t n = 0;
      EXPECT_EQ(t.count(n), Status::FileError);
      BrewTable other;  // another window, and opening again
      EXPECT_EQ(other.open(), Status::Ok);
      EXPECT_EQ(other.prime(r), Status::FileError);
      EXPECT_EQ(messages.shown.size(), 1u);
    }
    BrewTable again;  // every owner gone: opening it now is refused
    EXPECT_EQ(again.open(), Status::FileError);
    EXPECT_EQ(again.errorText(), kDamaged);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(bytesOf("BREWSV3.TPS") == damaged) << "the damaged file was written to";
    EXPECT_EQ(folderEntries(sub), (std::vector<std::string>{"BRANDS4.TPS", "BREWSV3.TPS"}));
    std::filesystem::current_path(dir_);
  }
}

// A program killed while it created a table's file leaves the half-made
// file under a temporary name, and perhaps its journal; the next open clears
// them away, and leaves everything else alone, including one so new that it
// may be another program's file in the making.
TEST_F(Files, HalfMadeFilesOfAKilledProgramAreRemovedOnTheNextOpen) {
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  struct Entry {
    std::string name;
    bool old;
    bool stays;
  };
  const std::vector<Entry> entries = {
      {"BREWSV3.TPS.new-1234567890", true, false},
      {"BREWSV3.TPS.new-1234567890-journal", true, false},
      {"BREWSV3.TPS.new-99", true, false},
      {"BRANDS4.TPS.new-42", true, false},  // opened with the brews
      {"BREWSV3.TPS.new-77", false, true},  // just made: maybe in use
      {"W_LINK.TPS.new-5", true, true},     // another table, not opened
      {"BREWSV3.TPS.new", true, true},      // not the temporary form
      {"BREWSV3.TPS.old", true, true},
      {"my notes.txt", true, true},
  };
  for (const Entry& e : entries) {
    writeBytes(e.name, "half a table");
    if (e.old) std::filesystem::last_write_time(e.name, longAgo);
  }
  std::filesystem::create_directory("BREWSV3.TPS.new-dir");  // a folder is not ours to remove
  std::filesystem::last_write_time("BREWSV3.TPS.new-dir", longAgo);
  BrewTable t;
  ASSERT_EQ(t.open(), Status::Ok);
  std::vector<std::string> expected = {"BRANDS4.TPS", "BREWSV3.TPS", "BREWSV3.TPS.new-dir"};
  for (const Entry& e : entries)
    if (e.stays) expected.push_back(e.name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folderEntries(), expected);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Files, BrokenKitsFileAlsoStopsTheBrewsOpening) {
  writeBytes("BRANDS4.TPS", "not a table");
  BrewTable t;
  EXPECT_EQ(t.open(), Status::FileError);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown[0].text,
            "File BRANDS4 could not be opened.  Error: the file is not a table file (unknown "
            "format).  Press OK to end this application");
  EXPECT_EQ(bytesOf("BRANDS4.TPS"), "not a table");
}

TEST_F(Files, ReadOnlyFileIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files anyway";
  makeTable(1);
  ::chmod("BREWSV3.TPS", 0444);
  BrewTable t;
  EXPECT_EQ(t.open(), Status::FileError);
  EXPECT_EQ(t.errorText(), "the file is read-only");
  ::chmod("BREWSV3.TPS", 0000);
  EXPECT_EQ(t.open(), Status::FileError);
  EXPECT_NE(t.errorText().find("cannot be read"), std::string::npos) << t.errorText();
}

}  // namespace
}  // namespace vm
