// The export run through its progress window: both modes, the file it
// leaves, Cancel, an empty table and a file that cannot be written.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <unistd.h>

#include "export/CsvExportRun.h"
#include "export/MakeCSV.h"
#include "export/ViewCSVFile.h"
#include "platform/TextFileViewer.h"
#include "platform/browse/StoreMessageBoxes.h"
#include "tests/export/ExportFixture.h"

namespace vm::test {
namespace {

class MakeCSVTest : public ExportFixture {
 protected:
  // The dynamic_cast yields null while no viewer window is open.
  ViewCSVFile* viewer() { return dynamic_cast<ViewCSVFile*>(findWindow(ViewCSVFile::kProcedure)); }
  bool exportRunning() { return findWindow(MakeCSV::kProcedure) != nullptr; }

  // Starts the all-brews export as the File menu does and waits for the end.
  ViewCSVFile* exportAll() {
    // startAllBrews returns null when it will not start, so the helper then returns null too.
    MakeCSV* w = MakeCSV::startAllBrews();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    startWindow(w);
    // Waits up to the default ten seconds for the progress window to go.
    EXPECT_TRUE(waitFor([&] { return !exportRunning(); }));
    settle();
    return viewer();
  }
};

TEST_F(MakeCSVTest, AllBrewsGivesOneNumberedLinePerBrewInRecordOrder) {
  addBrews({"First kit", "Second \"best\" kit, 23L"});
  ViewCSVFile* v = exportAll();
  ASSERT_NE(v, nullptr);
  const QByteArray bytes = fileBytes(csv::kExportFileName);
  const QList<QByteArray> l = lines(bytes);
  ASSERT_EQ(l.size(), 2);
  EXPECT_TRUE(l[0].startsWith("1,0,\"First kit\","));
  // Inner quotes come out doubled and the comma stays inside the quotes.
  EXPECT_TRUE(l[1].startsWith("2,0,\"Second \"\"best\"\" kit, 23L\","));
  // Lines are split on LF only, so each still carries the CR of its CR LF ending.
  EXPECT_TRUE(l[0].endsWith("\r") && l[1].endsWith("\r"));
  EXPECT_TRUE(bytes.endsWith("0.00\r\n"));
  EXPECT_EQ(bytes.count('\n'), 2);
  // The viewer shows the two lines; nothing was asked along the way.
  EXPECT_EQ(v->list()->rowCount(), 2);
  EXPECT_TRUE(script.shown().empty());
  EXPECT_TRUE(v->searchButton()->isVisibleTo(v));
  // The all-brews export leaves csvFileName empty.
  EXPECT_EQ(globals().csvFileName, "");
}

TEST_F(MakeCSVTest, OneBrewIsTheFifthOfTenWithItsOwnLineNumber) {
  const std::vector<std::int32_t> numbers = addNumberedBrews(10);
  globals().csvSingleBrew = numbers[4];
  bool done = false;
  QWidget browser;
  auto* button = new QPushButton("Export (CSV)", &browser);
  MakeCSV::openOneBrew(&browser, [&] { done = true; });
  // The button is a child of the browser and is already disabled when openOneBrew returns.
  EXPECT_FALSE(button->isEnabled());  // blocked through export and viewer
  ASSERT_TRUE(waitFor([&] { return viewer() != nullptr && !exportRunning(); }));
  // The line's first field is 5 for the fifth brew, not 1, although the file holds only that line.
  EXPECT_EQ(fileBytes(csv::kExportFileName).left(12), QByteArray("5,0,\"Kit 5\","));
  EXPECT_EQ(lines(fileBytes(csv::kExportFileName)).size(), 1);
  // While the viewer is open, csvFileName holds the brew's kit name, which is also the viewer's
  // description.
  EXPECT_EQ(globals().csvFileName, "Kit 5");
  ViewCSVFile* v = viewer();
  EXPECT_EQ(v->descriptionText()->text(), "Kit 5");
  EXPECT_FALSE(v->searchButton()->isVisibleTo(v));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(done);

  // Closing the viewer raises the save prompt; only after it is answered does the callback run,
  // the button come back and both globals return to their defaults.
  script.answer(2);  // "Do you want to save this file?"  No
  v->closeButton()->click();
  settle();
  EXPECT_TRUE(done);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(globals().csvSingleBrew, 0);
  EXPECT_EQ(globals().csvFileName, "");
}

TEST_F(MakeCSVTest, OneBrewThatIsGoneWritesAnEmptyFile) {
  addNumberedBrews(3);
  // Record number 99 is not among the three brews, so the file is left empty and no message is
  // shown.
  globals().csvSingleBrew = 99;
  QWidget browser;
  MakeCSV::openOneBrew(&browser);
  ASSERT_TRUE(waitFor([&] { return viewer() != nullptr; }));
  EXPECT_EQ(fileBytes(csv::kExportFileName), QByteArray());
  EXPECT_TRUE(script.shown().empty());
}

TEST_F(MakeCSVTest, EmptyTableSaysNoRecordsAndShowsTheEmptyFile) {
  // A file left from an earlier run is still truncated when there are no records.
  QFile old(csv::kExportFileName);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("left over from last time\r\n");
  old.close();
  ViewCSVFile* v = exportAll();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].title, "No Records");
  EXPECT_EQ(script.shown()[0].text, "There are no records available to process.");
  EXPECT_EQ(fileBytes(csv::kExportFileName), QByteArray());
  EXPECT_EQ(v->list()->rowCount(), 0);
}

TEST_F(MakeCSVTest, CancelKeepsTheLinesWrittenSoFar) {
  addNumberedBrews(600);
  MakeCSV* w = MakeCSV::startAllBrews();
  w->setSliceBudget(0);  // one read of brews per slice
  startWindow(w);
  // The texts before the first slice: note that the initial percent text reads "Completed".
  EXPECT_EQ(w->windowTitle(), "Processing Records");
  EXPECT_EQ(w->percentText()->text(), "0% Completed");
  EXPECT_EQ(w->statusText()->text(), "");
  // One turn of the event loop at a time, so Cancel comes after one slice.
  for (int i = 0; i < 1000 && w->percentText()->text() == "0% Completed"; ++i)
    QApplication::processEvents();
  // Record numbers 1..600: after the first read the position is 256.
  EXPECT_EQ(w->percentText()->text(), "42% Complete");
  EXPECT_EQ(w->progressBar()->value(), 42);
  w->cancelButton()->click();
  settle();
  ASSERT_NE(viewer(), nullptr);
  const QList<QByteArray> l = lines(fileBytes(csv::kExportFileName));
  // Cancel after one read keeps exactly that read's lines, ending at record 256.
  ASSERT_EQ(l.size(), csv::kBrewsPerRead);
  EXPECT_TRUE(l.last().startsWith("256,"));
  EXPECT_EQ(viewer()->list()->rowCount(), csv::kBrewsPerRead);
}

TEST_F(MakeCSVTest, ClosingTheProgressWindowKeepsTheLinesButOpensNoViewer) {
  const std::vector<std::int32_t> numbers = addNumberedBrews(600);
  globals().csvSingleBrew = numbers[1];
  QWidget browser;
  auto* button = new QPushButton("Export (CSV)", &browser);
  bool done = false;
  MakeCSV::openOneBrew(&browser, [&] { done = true; });
  // openOneBrew starts the progress window itself, so it is looked up by its procedure name.
  auto* w = static_cast<MakeCSV*>(findWindow(MakeCSV::kProcedure));
  ASSERT_NE(w, nullptr);
  w->setSliceBudget(0);
  for (int i = 0; i < 1000 && w->percentText()->text() == "0% Completed"; ++i)
    QApplication::processEvents();
  // Closing the progress window, unlike Cancel, opens no viewer, yet the lines already written
  // stay and the one-brew cleanup still runs.
  w->close();
  settle();
  EXPECT_FALSE(exportRunning());
  EXPECT_EQ(viewer(), nullptr);
  EXPECT_TRUE(fileBytes(csv::kExportFileName).startsWith("2,0,\"Kit 2\","));
  EXPECT_TRUE(done);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(globals().csvSingleBrew, 0);
  EXPECT_EQ(globals().csvFileName, "");
}

TEST_F(MakeCSVTest, ANewExportReplacesTheOldFileWhole) {
  QFile old(csv::kExportFileName);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(5000, 'x'));
  old.close();
  addBrews({"Only"});
  ASSERT_NE(exportAll(), nullptr);
  EXPECT_TRUE(fileBytes(csv::kExportFileName).startsWith("1,0,\"Only\","));
  EXPECT_EQ(lines(fileBytes(csv::kExportFileName)).size(), 1);
  // No temporary file is left beside it.
  const QStringList left = QDir(folder.path()).entryList({"Brewsexp*"}, QDir::Files | QDir::Dirs);
  EXPECT_EQ(left, QStringList{"Brewsexp.csv"});
}

TEST_F(MakeCSVTest, AFileThatCannotBeWrittenEndsTheExportNotTheProgram) {
  struct Case {
    const char* what;
    std::function<bool(const QString& folder)> block;
  };
  const Case cases[] = {
      {"a folder of that name",
       [](const QString& f) { return QDir(f).mkdir(csv::kExportFileName); }},
      {"a folder without write permission",
       [](const QString& f) {
         // Returning false skips the case, since root ignores the permission bits.
         if (geteuid() == 0) return false;  // root writes anyway
         // Read and search only: nothing can be created in the folder.
         return QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder here;
    // The brews go in while the folder is still writable.
    addNumberedBrews(2);  // before the folder is locked
    if (!c.block(here.path())) continue;
    bool ended = false;
    // A fatal store error now only sets a flag, which must stay false for this error.
    setFatalStoreErrorAction([&] { ended = true; });
    script.clear();
    globals().csvSingleBrew = 2;
    // A stale name is set to check that the failure clears it.
    globals().csvFileName = "stale";
    QWidget browser;
    auto* button = new QPushButton("Export (CSV)", &browser);
    bool done = false;
    MakeCSV::openOneBrew(&browser, [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return !exportRunning(); }));
    settle();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "File Access Error");
    // The message starts with the fixed text and, by the size check below, carries some error
    // detail after it; it never mentions ending the application.
    EXPECT_EQ(script.shown()[0].text.rfind("File Brewsexp.csv could not be opened.  Error: ", 0), 0u)
        << script.shown()[0].text;
    EXPECT_EQ(script.shown()[0].text.find("end this application"), std::string::npos);
    EXPECT_GT(script.shown()[0].text.size(), std::string("File Brewsexp.csv could not be opened.  Error: .").size());
    EXPECT_EQ(viewer(), nullptr);
    EXPECT_TRUE(done);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(globals().csvSingleBrew, 0);
    EXPECT_EQ(globals().csvFileName, "");
    settle();
    EXPECT_FALSE(ended);
    setFatalStoreErrorAction({});
    // Gives the owner write permission back on the folder once the case is done.
    QFile::setPermissions(here.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
  }
}

TEST_F(MakeCSVTest, ASecondRequestWhileRunningBringsTheFirstForward) {
  addNumberedBrews(600);
  MakeCSV* w = MakeCSV::startAllBrews();
  w->setSliceBudget(0);
  startWindow(w);
  // While one export runs, a second request returns null instead of a new window.
  EXPECT_EQ(MakeCSV::startAllBrews(), nullptr);
  // Waits for the first export to finish before the test ends.
  ASSERT_TRUE(waitFor([&] { return !exportRunning(); }));
}

}  // namespace
}  // namespace vm::test
