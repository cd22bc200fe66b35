// The Data Backup window driven as a user would, with drive letters bound
// to folders of the test's own folder.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BoxTakesFocus.h"
#include "PrefsFixture.h"
#include "WholeFiles.h"
#include "shell/BackupCopy.h"
#include "shell/Win_BackupData.h"
#include "store/Tables.h"

namespace vm::test {
namespace {

namespace fs = std::filesystem;

// Lists the names in a folder, sorted so a test can compare them with a fixed list; through the
// error_code overload, a folder that is missing gives an empty list and throws nothing.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets its own folder, in which letters E and C lead to subfolders that exist and F
// leads to one that is never made; progress collects every value the window's progress bar takes,
// in order.
class BackupWindowTest : public PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    fs::create_directory(root("stick"));
    mapDrive('E', "stick");
    mapDrive('C', "system");
    fs::create_directory(root("system"));
    // The folder for F is never created, so the tests can see how the window treats a letter whose
    // folder is missing.
    mapDrive('F', "unplugged");  // not there, like a drive without a medium
  }
  fs::path here() const { return fs::path(folder.path().toStdString()); }
  fs::path root(const char* name) const { return here() / name; }
  // Binds a letter by writing one key, named by the letter, into the drives section of the program
  // settings file; its value is the folder's full path under the test folder.
  void mapDrive(char letter, const char* name) {
    writeIni(backup::kDrivesSection, std::string(1, letter), root(name).string(),
             settingsPath(kProgramIni));
  }
  // The connection is made only when the window opened, so a failed open leaves progress empty and
  // the caller's ASSERT_NE reports it.
  Win_BackupData* openBackup() {
    Win_BackupData* w = open<Win_BackupData>("Win_BackupData");
    if (w)
      QObject::connect(w->progressBar(), &QProgressBar::valueChanged, w,
                       [this](int v) { progress.push_back(v); });
    return w;
  }
  // Types `text` into the letter entry and moves on to "  &Start Backup".
  static void typeAndMoveOn(Win_BackupData* w, const QString& text) {
    // The focus is put in the entry and its text cleared, so that the Tab below leaves the entry
    // with exactly text in it; leaving the entry is what these tests expect to set off the letter
    // check.
    w->driveEntry()->setFocus(Qt::TabFocusReason);
    w->driveEntry()->clear();
    // Nothing is typed for an empty text, yet the Tab still goes: the first test expects an empty
    // entry to be refused like a bad letter.
    if (!text.isEmpty()) QTest::keyClicks(w->driveEntry(), text);
    QTest::keyClick(w->driveEntry(), Qt::Key_Tab);
  }
  // Puts one brew, batch 3 with kit Stout, into the brews table so a backup has a real table file
  // to copy; an ASSERT failing here only returns from this helper, not from the test.
  static void brewsFile() {
    BrewTable brews;
    ASSERT_EQ(brews.open(), Status::Ok);
    BrewRecord r;
    r.batchNumber = 3;
    r.brewKit = "Stout";
    ASSERT_EQ(brews.insert(r), Status::Ok);
    brews.close();
  }
  std::vector<int> progress;
};

TEST_F(BackupWindowTest, LettersOtherThanCapitalsAreRefused) {
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Data Backup");
  // Lower case, empty, a digit and a sign each give the same error box, leave the focus in the
  // entry and leave no destination.
  for (const char* text : {"c", "", "1", "e", "-"}) {
    SCOPED_TRACE(text);
    // Cleared on each pass so titles() holds only the box from this pass.
    script.clear();
    typeAndMoveOn(w, text);
    ASSERT_EQ(titles(), std::vector<std::string>{"No Destination Drive!"});
    EXPECT_EQ(script.shown()[0].text, "The Drive Letter must be in the range of [ A - Z ].");
    EXPECT_EQ(script.shown()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(w->driveEntry()->hasFocus());
    EXPECT_EQ(w->destination(), "");
  }
  // The entry takes one character.
  EXPECT_EQ(w->driveEntry()->maxLength(), 1);
}

TEST_F(BackupWindowTest, DriveCWarnsOnceThenIsAccepted) {
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  // The first Tab with C only asks: the focus stays in the entry and no BrewData folder is made
  // yet.
  typeAndMoveOn(w, "C");
  ASSERT_EQ(titles(), std::vector<std::string>{"Are you sure?"});
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
  EXPECT_EQ(script.shown()[0].text, Win_BackupData::kDriveCText);
  EXPECT_TRUE(w->driveEntry()->hasFocus());
  EXPECT_FALSE(fs::exists(root("system") / "BrewData"));

  // The same letter a second time is accepted without a new box (still one shown), the focus moves
  // to Start and the folder is created.
  typeAndMoveOn(w, "C");
  EXPECT_EQ(script.shown().size(), 1u);
  EXPECT_TRUE(w->startButton()->hasFocus());
  EXPECT_EQ(w->destination(), (root("system") / "BrewData").string());
  EXPECT_TRUE(fs::is_directory(root("system") / "BrewData"));
}

TEST_F(BackupWindowTest, DriveButtonThenStartCopiesTheFilesInOrderAndNoCloses) {
  brewsFile();
  writeAll("BRANDS4.TPS", "kits");
  writeAll("SHOPPING.TPS", "shopping");
  writeAll("Vatmark.ini.copy", "not a data file");
  writeAll("brewsexp.csv", "1,2,3");
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);

  // A drive button fills in the letter, moves the focus to Start and makes the destination folder,
  // all without a box.
  QTest::mouseClick(w->driveButton('E'), Qt::LeftButton);
  EXPECT_EQ(w->driveEntry()->text(), "E");
  EXPECT_TRUE(w->startButton()->hasFocus());
  const fs::path dest = root("stick") / "BrewData";
  EXPECT_EQ(w->destination(), dest.string());
  EXPECT_EQ(w->destinationLabel()->text().toStdString(), dest.string());
  EXPECT_TRUE(fs::is_directory(dest));
  EXPECT_TRUE(script.shown().empty());

  // Queued before Start; 2 picks the second button of the closing question, "&No", after which the
  // window is expected to close.
  script.answer(2);  // "&No"
  QTest::keyClick(w->startButton(), Qt::Key_Space);
  // Six steps for a full run; the .ini copy and the .csv in the same folder must not be copied, so
  // only the three .TPS files arrive, in sorted order.
  EXPECT_EQ(progress, (std::vector<int>{5, 25, 40, 60, 85, 100}));
  ASSERT_EQ(titles(), std::vector<std::string>{"Data Backup..."});
  EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
  ASSERT_TRUE(closedWith.has_value());  // closed without the close warning
  EXPECT_EQ(entries(dest),
            (std::vector<std::string>{"BRANDS4.TPS", "BREWSV3.TPS", "SHOPPING.TPS"}));
  EXPECT_EQ(readAll(dest / "BRANDS4.TPS"), "kits");
  EXPECT_EQ(readAll(dest / "SHOPPING.TPS"), "shopping");

  // The brews copy is the table itself.
  TempFolder restored;
  // A relative target, so the copy lands in the current folder, from which BrewTable opens;
  // reading the Stout record back shows the copy is a working table.
  fs::copy_file(dest / "BREWSV3.TPS", "BREWSV3.TPS");
  BrewTable brews;
  ASSERT_EQ(brews.open(), Status::Ok);
  BrewRecord r;
  ASSERT_EQ(brews.first(View{brew::kKeyRecord}, r), Status::Ok);
  EXPECT_EQ(r.brewKit, "Stout");
  brews.close();
}

TEST_F(BackupWindowTest, MissingDriveFailsAtTheFirstExistingFile) {
  writeAll("BRANDS4.TPS", "kits");
  writeAll("W_LINK.TPS", "links");
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  // Clicking F says nothing and makes nothing, since its folder does not exist.
  QTest::mouseClick(w->driveButton('F'), Qt::LeftButton);
  EXPECT_TRUE(script.shown().empty());  // nothing said at first
  EXPECT_FALSE(fs::exists(root("unplugged")));
  QTest::keyClick(w->startButton(), Qt::Key_Space);
  ASSERT_EQ(titles(), std::vector<std::string>{"Error..."});
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Error);
  EXPECT_EQ(script.shown()[0].text, Win_BackupData::kErrorText);
  // The bar gets as far as 25 and is set back to 0 when the first copy fails; the buttons come
  // back and the destination path is kept for another try.
  EXPECT_EQ(progress, (std::vector<int>{5, 25, 0}));
  EXPECT_TRUE(w->startButton()->isEnabled());
  EXPECT_TRUE(w->closeButton()->isEnabled());
  EXPECT_TRUE(w->helpButton()->isEnabled());
  EXPECT_FALSE(fs::exists(root("unplugged")));
  EXPECT_EQ(w->destination(), (root("unplugged") / "BrewData").string());  // kept
}

TEST_F(BackupWindowTest, FailureHalfWayKeepsTheFilesCopiedBeforeIt) {
  brewsFile();
  writeAll("BRANDS4.TPS", "kits");
  writeAll("W_LINK.TPS", "links");
  writeAll("SHOPPING.TPS", "shopping");
  const fs::path dest = root("stick") / "BrewData";
  // A folder under the name W_LINK.TPS makes that file's copy fail, which sets where the failure
  // happens.
  fs::create_directories(dest / "W_LINK.TPS");  // the name is taken by a folder
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->driveButton('E'), Qt::LeftButton);
  QTest::keyClick(w->startButton(), Qt::Key_Space);
  EXPECT_EQ(titles(), std::vector<std::string>{"Error..."});
  // 5, 25 and 40 for the two files before the failure, then 0; the entries show BRANDS4 and
  // BREWSV3 kept, W_LINK.TPS only as the folder, and SHOPPING, which comes later, never copied.
  EXPECT_EQ(progress, (std::vector<int>{5, 25, 40, 0}));
  EXPECT_EQ(entries(dest), (std::vector<std::string>{"BRANDS4.TPS", "BREWSV3.TPS", "W_LINK.TPS"}));
  // A failed run leaves the backed-up flag down, so closing still shows the warning.
  EXPECT_FALSE(w->backedUp());
  // Closing now: nothing counts as backed up.
  script.clear();
  QTest::mouseClick(w->closeButton(), Qt::LeftButton);
  EXPECT_EQ(titles(), std::vector<std::string>{"Close selected!"});
}

TEST_F(BackupWindowTest, EmptyFolderCompletesAtOnceAndBackingUpTwiceReplaces) {
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  const fs::path dest = root("stick") / "BrewData";
  // Nothing to copy: the question comes at once.
  typeAndMoveOn(w, "E");
  // 1 picks "&Yes": the window stays open for another run instead of closing.
  script.answer(1);  // "&Yes": another run
  QTest::keyClick(w->startButton(), Qt::Key_Space);
  EXPECT_EQ(titles(), std::vector<std::string>{"Data Backup..."});
  EXPECT_TRUE(entries(dest).empty());
  // With no files the run still goes through every step; the trailing 0 is the bar reset by
  // "&Yes", which also empties the entry and puts the focus back in it.
  EXPECT_EQ(progress, (std::vector<int>{5, 25, 40, 60, 85, 100, 0}));
  EXPECT_EQ(w->driveEntry()->text(), "");
  EXPECT_TRUE(w->driveEntry()->hasFocus());
  EXPECT_TRUE(w->startButton()->isEnabled());

  // Two passes with different content: the second copy must replace the first, and the folder
  // keeps only the one file.
  for (const char* content : {"first", "second"}) {
    writeAll("SHOPPING.TPS", content);
    script.clear();
    script.answer(1);
    typeAndMoveOn(w, "E");
    QTest::keyClick(w->startButton(), Qt::Key_Space);
    EXPECT_EQ(titles(), std::vector<std::string>{"Data Backup..."});
    EXPECT_EQ(readAll(dest / "SHOPPING.TPS"), content);
    EXPECT_EQ(entries(dest), std::vector<std::string>{"SHOPPING.TPS"});
  }
  // "&Yes" leaves the backed-up flag down, so closing warns.
  script.clear();
  QTest::mouseClick(w->closeButton(), Qt::LeftButton);
  ASSERT_EQ(titles(), std::vector<std::string>{"Close selected!"});
  EXPECT_EQ(script.shown()[0].text, "No data files have been backed up!");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Exclamation);
  // The warning does not stop the close: the window is still closed afterwards.
  EXPECT_TRUE(closedWith.has_value());
}

TEST_F(BackupWindowTest, OneClickOnStartChecksTheLetterFirst) {
  writeAll("BRANDS4.TPS", "kits");
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  // Refused letter: the click that brought the focus does not start.
  w->driveEntry()->setText("e");
  QTest::mouseClick(w->startButton(), Qt::LeftButton);
  EXPECT_EQ(titles(), std::vector<std::string>{"No Destination Drive!"});
  // An empty progress list means no copy was begun after the refusal.
  EXPECT_TRUE(progress.empty());
  // A good letter: one click works the destination out and copies.
  script.clear();
  script.answer(2);
  w->driveEntry()->setText("E");
  QTest::mouseClick(w->startButton(), Qt::LeftButton);
  EXPECT_EQ(titles(), std::vector<std::string>{"Data Backup..."});
  EXPECT_EQ(readAll(root("stick") / "BrewData/BRANDS4.TPS"), "kits");
}

TEST_F(BackupWindowTest, StartByItsAccessKeyChecksTheLetterTypedLast) {
  writeAll("BRANDS4.TPS", "kits");
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  // Access keys only reach an active window, so it is activated first.
  w->activateWindow();
  // The access key works the destination out from the letter, then copies.
  w->driveEntry()->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w->driveEntry(), "E");
  script.answer(1);  // another backup
  QTest::keyClick(w->driveEntry(), Qt::Key_S, Qt::AltModifier);
  // The wait gives the shortcut and the boxes it raises time to be processed.
  QTest::qWait(300);
  ASSERT_EQ(titles(), std::vector<std::string>{"Data Backup..."});
  EXPECT_EQ(readAll(root("stick") / "BrewData/BRANDS4.TPS"), "kits");
  // The destination worked out before must not be used for a letter typed
  // afterwards.
  fs::remove(root("stick") / "BrewData/BRANDS4.TPS");
  script.clear();
  progress.clear();
  // After "&Yes" the focus is back in the entry, so the letter typed next goes there.
  ASSERT_TRUE(w->driveEntry()->hasFocus());
  // Lower case e is refused even though E:'s destination was worked out before; the removed file
  // staying absent proves no copy ran.
  QTest::keyClicks(w->driveEntry(), "e");
  QTest::keyClick(w->driveEntry(), Qt::Key_S, Qt::AltModifier);
  QTest::qWait(300);
  EXPECT_EQ(titles(), std::vector<std::string>{"No Destination Drive!"});
  EXPECT_TRUE(progress.empty());
  EXPECT_FALSE(fs::exists(root("stick") / "BrewData/BRANDS4.TPS"));
}

// The boxes of the destination check take the focus from the window as real
// ones do, and the check then sends the focus back to the letter while the
// window is not active.  Each later visit to Start checks again, and Start
// copies only to where the letter now in the entry leads.
TEST_F(BackupWindowTest, EveryVisitToStartChecksTheLetterAfterAMessage) {
  writeAll("BRANDS4.TPS", "kits");
  fs::create_directory(root("other"));
  mapDrive('D', "other");
  struct Step {
    // Type with letter 0 only presses Tab again, as in the "Tab again" case.
    enum Kind { DriveButton, Type, Click } kind;
    char letter;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> titles;
    // Names the root folder, as passed to root(), that must get the copy.
    const char* copiedTo;  // nullptr: nothing copied anywhere
  };
  const Case cases[] = {
      {"E:, then c refused, then D",
       {{Step::DriveButton, 'E'}, {Step::Type, 'c'}, {Step::Type, 'D'}, {Step::Click, 0}},
       {"No Destination Drive!", "Data Backup..."},
       "other"},
      {"C warned, Tab again accepts it",
       {{Step::Type, 'C'}, {Step::Type, 0}, {Step::Click, 0}},
       {"Are you sure?", "Data Backup..."},
       "system"},
      {"E:, then c refused, then Start pressed",
       {{Step::DriveButton, 'E'}, {Step::Type, 'c'}, {Step::Click, 0}},
       {"No Destination Drive!", "No Destination Drive!"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every root is cleared so a copy made in an earlier case cannot pass for one of this case.
    for (const char* r : {"stick", "other", "system"}) fs::remove_all(root(r) / "BrewData");
    Win_BackupData* w = openBackup();
    ASSERT_NE(w, nullptr);
    // Set after opening, so the boxes shown from now on take the focus from the window.
    test::boxesTakeFocus(script);
    script.clear();
    // One answer per possible box; the third, 2, declines another backup so a run ends by closing.
    script.answer(1).answer(1).answer(2);  // OK, OK, no further backup
    for (const Step& s : c.steps) {
      switch (s.kind) {
        case Step::DriveButton:
          QTest::mouseClick(w->driveButton(s.letter), Qt::LeftButton);
          break;
        case Step::Type:
          // Into the letter (where the focus stands after a refusal), then
          // Tab to Start; 0 only moves on again.
          if (!w->driveEntry()->hasFocus()) {
            // After a refusal the focus may be elsewhere; it is put back as a mouse would and the
            // events are let through before typing.
            w->driveEntry()->setFocus(Qt::MouseFocusReason);
            QTest::qWait(10);
          }
          if (s.letter) {
            // With a maximum length of 1, a key typed into a full entry is dropped, so the old
            // letter is selected to be replaced.
            w->driveEntry()->selectAll();
            QTest::keyClick(w->driveEntry(), s.letter);
          }
          // Tab from whatever holds the focus, which after a refusal may not be the entry.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          break;
        case Step::Click:
          QTest::mouseClick(w->startButton(), Qt::LeftButton);
          break;
      }
      QTest::qWait(20);  // the window is active again after a box
    }
    EXPECT_EQ(titles(), c.titles);
    for (const char* r : {"stick", "other", "system"}) {
      SCOPED_TRACE(r);
      const bool copied = fs::exists(root(r) / "BrewData/BRANDS4.TPS");
      // Exactly the named root holds the copy, and with nullptr none does; in the third case Start
      // refuses c instead of using E:'s folder.
      EXPECT_EQ(copied, c.copiedTo && std::string(c.copiedTo) == r);
    }
    // Closing between cases makes the next openBackup give a fresh window.
    closeAllWindows();
    QTest::qWait(20);
  }
}

TEST_F(BackupWindowTest, CloseRightAwayWarnsAndHelpAndToolTips) {
  Win_BackupData* w = openBackup();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->helpButton(), Qt::LeftButton);
  // One help request, by keyword, with the text shown if the topic is not found.
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].keyword, "Data Backup");
  EXPECT_EQ(help[0].notFoundText, "Not Found");
  EXPECT_EQ(w->helpButton()->toolTip(), "Help topic on backups.");
  EXPECT_EQ(w->driveButton('H')->toolTip(), "Backup to drive H:");
  EXPECT_EQ(w->driveEntry()->toolTip(), "Destination Drive");
  // Closing before any backup shows the warning box.
  w->close();
  EXPECT_EQ(titles(), std::vector<std::string>{"Close selected!"});
}

}  // namespace
}  // namespace vm::test
