// The CSV viewer: what it shows in each mode, Save as, the close question
// and the globals it hands back.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "export/CsvExportRun.h"
#include "export/ViewCSVFile.h"
#include "platform/TextFileViewer.h"
#include "tests/export/ExportFixture.h"

namespace vm::test {
namespace {

// Two CRLF-terminated lines; each is expected as one row without its line ending.
const QByteArray kFile = "1,0,\"A\"\r\n2,0,\"B\"\r\n";

class ViewCSVFileTest : public ExportFixture {
 protected:
  // Writes the sample under the export file's name before each test, so every viewer opens on
  // known contents.
  void SetUp() override {
    ExportFixture::SetUp();
    QFile f(csv::kExportFileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kFile);
  }
  // Shows the viewer, lets pending events run and returns the window found under its procedure
  // name, or null when none opened; `done` goes to the viewer as its completion callback.
  ViewCSVFile* open(std::function<void()> done = {}) {
    ViewCSVFile::show(nullptr, std::move(done));
    settle();
    return dynamic_cast<ViewCSVFile*>(findWindow(ViewCSVFile::kProcedure));
  }
  // A separate temporary folder for Save as targets, so copies never land on the export file
  // itself.
  QTemporaryDir elsewhere;
};

TEST_F(ViewCSVFileTest, ShowsTheFileLineByLine) {
  ViewCSVFile* v = open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle(), "View/Save the CSV file.");
  ASSERT_EQ(v->list()->rowCount(), 2);
  EXPECT_EQ(v->list()->rowText(0), "1,0,\"A\"");
  EXPECT_EQ(v->list()->rowText(1), "2,0,\"B\"");
  EXPECT_EQ(v->descriptionText()->text(), "");
  EXPECT_EQ(v->saveAsButton()->text(), "Save as");
  EXPECT_EQ(v->searchButton()->text(), "&Search...");
  EXPECT_EQ(v->closeButton()->text(), "&Close");
}

TEST_F(ViewCSVFileTest, SaveAsCopiesTheFileAndSaysWhere) {
  ViewCSVFile* v = open();
  ASSERT_NE(v, nullptr);
  const QString target = QDir(elsewhere.path()).filePath("brews.csv");
  printing.saveAnswers.push_back(target);
  v->saveAsButton()->click();
  ASSERT_EQ(printing.captions, std::vector<QString>{"File to save to"});
  // Outside single-brew mode the save dialog is offered an empty file name.
  EXPECT_EQ(printing.offeredNames, std::vector<QString>{""});
  EXPECT_EQ(fileBytes(target), kFile);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "File saved...");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Information);
  // The confirmation text is the target path in the platform's native separators.
  EXPECT_EQ(QString::fromStdString(script.shown()[0].text), QDir::toNativeSeparators(target));
  EXPECT_TRUE(v->saved());
  // Saving elsewhere must leave the current folder where the fixture put it.
  EXPECT_EQ(QDir::currentPath(), folder.path());
  // Saved: closing asks nothing.
  script.clear();
  v->closeButton()->click();
  settle();
  EXPECT_TRUE(script.shown().empty());
  EXPECT_EQ(findWindow(ViewCSVFile::kProcedure), nullptr);
}

// Copying over a longer existing file must leave exactly the new contents, with nothing of the old
// 100 bytes left over.
TEST_F(ViewCSVFileTest, SavingOverAnExistingFileReplacesIt) {
  ViewCSVFile* v = open();
  const QString target = QDir(elsewhere.path()).filePath("old.csv");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(100, 'z'));
  old.close();
  printing.saveAnswers.push_back(target);
  v->saveAsButton()->click();
  EXPECT_EQ(fileBytes(target), kFile);
  EXPECT_TRUE(v->saved());
}

TEST_F(ViewCSVFileTest, AFailedCopySaysSoAndLeavesTheFlagClear) {
  ViewCSVFile* v = open();
  const QString target = QDir(elsewhere.path()).filePath("taken.csv");
  ASSERT_TRUE(QDir().mkdir(target));  // a folder where the file should go
  printing.saveAnswers.push_back(target);
  v->saveAsButton()->click();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "Error...");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Error);
  EXPECT_EQ(script.shown()[0].text, "Problem saving? " + QDir::toNativeSeparators(target).toStdString());
  EXPECT_FALSE(v->saved());
}

// Yes (1) to the close question keeps the viewer open with focus on Save as and does not call
// done; No (2) on the next Close closes it and calls done.
TEST_F(ViewCSVFileTest, CloseWithoutSavingAsksAndYesStaysOnSaveAs) {
  bool done = false;
  ViewCSVFile* v = open([&] { done = true; });
  v->activateWindow();
  script.answer(1);  // Yes
  v->closeButton()->click();
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "File not saved?");
  EXPECT_EQ(script.shown()[0].text, "Do you want to save this file?");
  EXPECT_EQ(script.shown()[0].icon, MessageIcon::Question);
  EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
  ASSERT_EQ(findWindow(ViewCSVFile::kProcedure), v);
  EXPECT_EQ(QApplication::focusWidget(), v->saveAsButton());
  EXPECT_FALSE(done);
  script.answer(2);  // No
  v->closeButton()->click();
  settle();
  EXPECT_EQ(findWindow(ViewCSVFile::kProcedure), nullptr);
  EXPECT_TRUE(done);
}

TEST_F(ViewCSVFileTest, CancellingTheDialogAfterASaveClearsTheFlag) {
  ViewCSVFile* v = open();
  printing.saveAnswers.push_back(QDir(elsewhere.path()).filePath("a.csv"));
  v->saveAsButton()->click();
  ASSERT_TRUE(v->saved());
  v->saveAsButton()->click();  // no answer queued: cancelled
  // The cancelled dialog clears the flag the first save set, so the next Close asks the question
  // again.
  EXPECT_FALSE(v->saved());
  script.clear();
  script.answer(2);
  v->closeButton()->click();
  settle();
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "File not saved?");
}

TEST_F(ViewCSVFileTest, OneBrewShowsTheKitOffersItAsTheNameAndHidesSearch) {
  // Setting the single-brew global makes the viewer show the file name global as its description
  // and hide Search.
  globals().csvSingleBrew = 5;
  globals().csvFileName = "Coopers Lager 1.7kg / 23L";
  ViewCSVFile* v = open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->descriptionText()->text(), "Coopers Lager 1.7kg / 23L");
  EXPECT_FALSE(v->searchButton()->isVisibleTo(v));
  v->saveAsButton()->click();  // cancelled
  // A slash would name a folder, so it is offered as a dash.
  EXPECT_EQ(printing.offeredNames, std::vector<QString>{"Coopers Lager 1.7kg - 23L"});
  script.answer(2);
  v->closeButton()->click();
  settle();
  // Closing hands the globals back cleared: record number 0 and an empty name.
  EXPECT_EQ(globals().csvSingleBrew, 0);
  EXPECT_EQ(globals().csvFileName, "");
}

// targetName appends ".csv" only when the last path component has no extension: any existing
// extension is kept whatever its case, and a dot in a folder name such as "my.folder" does not
// count.
TEST_F(ViewCSVFileTest, NameRuleAddsCsvOnlyWhereThereIsNoExtension) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  const Case cases[] = {
      {"/tmp/brews", "/tmp/brews.csv"},
      {"/tmp/brews.csv", "/tmp/brews.csv"},
      {"/tmp/brews.CSV", "/tmp/brews.CSV"},
      {"/tmp/brews.txt", "/tmp/brews.txt"},
      {"/tmp/my.folder/brews", "/tmp/my.folder/brews.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewCSVFile::targetName(c.chosen), c.written) << c.chosen;
}

// A bare name chosen in the dialog is both written and reported with ".csv" added.
TEST_F(ViewCSVFileTest, SavingUnderABareNameAddsTheExtension) {
  ViewCSVFile* v = open();
  printing.saveAnswers.push_back(QDir(elsewhere.path()).filePath("brews"));
  v->saveAsButton()->click();
  EXPECT_EQ(fileBytes(QDir(elsewhere.path()).filePath("brews.csv")), kFile);
  EXPECT_EQ(QString::fromStdString(script.shown().at(0).text),
            QDir::toNativeSeparators(QDir(elsewhere.path()).filePath("brews.csv")));
}

// With the export file removed, open finds no window, yet done is still called and both globals
// are cleared.
TEST_F(ViewCSVFileTest, AnUnreadableFileOpensNoWindowButHandsTheGlobalsBack) {
  QFile::remove(csv::kExportFileName);
  globals().csvSingleBrew = 3;
  globals().csvFileName = "Kit";
  bool done = false;
  EXPECT_EQ(open([&] { done = true; }), nullptr);
  EXPECT_TRUE(done);
  EXPECT_EQ(globals().csvSingleBrew, 0);
  EXPECT_EQ(globals().csvFileName, "");
}

TEST_F(ViewCSVFileTest, SearchOpensTheFindDialogFromTheFirstLine) {
  ViewCSVFile* v = open();
  v->searchButton()->click();
  QDialog* d = v->list()->findDialog();
  ASSERT_NE(d, nullptr);
  // Searching for the first row's quoted value shows whether the search starts at row 0 or after
  // it.
  d->findChild<QLineEdit*>("FindWhat")->setText("\"A\"");
  d->findChild<QPushButton*>("Next")->click();
  EXPECT_EQ(v->list()->currentRow(), 0);  // the first line is searched too
  // No message may be shown; if one is, its title and text are printed with the failure.
  EXPECT_TRUE(script.shown().empty()) << script.shown().at(0).title << ": " << script.shown().at(0).text;
}

}  // namespace
}  // namespace vm::test
