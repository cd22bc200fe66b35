/*
 * Tests the program-starting helpers: finding and starting Sumpad, turning shell-open codes into
 * message boxes, and choosing a word processor. On non-Windows builds the tests write small
 * executable shell scripts into temporary folders. Each script appends a line to a file in its
 * working folder, so a start is proven by that line appearing and not only by a return value. The
 * program-folder lookup, the shell-open handler and PATH are process-wide, so each is set through
 * a guard object. The guard's destructor puts it back even when an ASSERT returns from the test
 * early. MessageScript collects the message boxes a call shows, so a test can check that none or
 * exactly one appeared.
 */
#include "platform/Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/MessageBox.h"

namespace vm {
namespace {

#ifndef _WIN32
// A stand-in calculator that notes each start in its working folder.
void writeFakeSumpad(const QString& folder) {
  // The script is named Sumpad with no extension, which is the path findSumpad is expected to
  // return in the tests below.
  QFile f(QDir(folder).filePath("Sumpad"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The script appends "started" followed by $#, the argument count, to starts.txt in $PWD. So the
  // file records the working folder the process ran in, and "started0" records that no arguments
  // were passed.
  f.write("#!/bin/sh\necho started$# >> \"$PWD/starts.txt\"\n");
  f.close();
  // Owner read, write and execute; without the execute bit the script could not be started from
  // this path.
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Counts the non-empty lines of starts.txt and returns 0 while the file does not exist yet.
// qWaitFor polls this, so an absent file is the normal state before the process has run, not a
// failure.
int startsIn(const QString& folder) {
  QFile f(QDir(folder).filePath("starts.txt"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  int lines = 0;
  // split('\n') leaves an empty last piece after the final newline, and the isEmpty check skips
  // it.
  for (const QByteArray& line : f.readAll().split('\n'))
    if (!line.isEmpty()) {
      EXPECT_EQ(line, "started0");  // no arguments
      ++lines;
    }
  return lines;
}

// Redirects the program-folder lookup to a chosen folder for the guard's lifetime, then resets it
// with an empty path so later tests see the default lookup.
struct ProgramFolder {
  explicit ProgramFolder(const QString& f) { setProgramFolderForLookup(f); }
  ~ProgramFolder() { setProgramFolderForLookup({}); }
};

TEST(StartSumpad, EveryCallStartsANewProcessInTheCurrentFolder) {
  test::TempFolder cwd;
  QTemporaryDir programDir;
  writeFakeSumpad(programDir.path());
  ProgramFolder beside(programDir.path());
  // A copy beside the program is found there, before any copy in the current folder is considered.
  EXPECT_EQ(findSumpad(), QDir(programDir.path()).filePath("Sumpad"));
  EXPECT_TRUE(StartSumpad());
  EXPECT_TRUE(StartSumpad());
  // Starting is asynchronous, so this waits up to 5000 ms for exactly two lines in the current
  // folder. Two lines prove that each call started its own process in that folder.
  EXPECT_TRUE(QTest::qWaitFor([&] { return startsIn(cwd.path()) == 2; }, 5000));
  // No line appears in the program folder: the process runs in the test's current folder, not in
  // the folder holding the script.
  EXPECT_EQ(startsIn(programDir.path()), 0);
}

TEST(StartSumpad, FoundInTheCurrentFolderWhenNotBesideTheProgram) {
  test::TempFolder cwd;
  QTemporaryDir emptyProgramDir;
  // The program folder exists but holds no Sumpad, so the lookup has to fall back to the current
  // folder.
  ProgramFolder beside(emptyProgramDir.path());
  writeFakeSumpad(cwd.path());
  EXPECT_EQ(findSumpad(), QDir(cwd.path()).filePath("Sumpad"));
  EXPECT_TRUE(StartSumpad());
  EXPECT_TRUE(QTest::qWaitFor([&] { return startsIn(cwd.path()) == 1; }, 5000));
}

TEST(StartSumpad, MissingProgramShowsNothing) {
  test::TempFolder cwd;
  QTemporaryDir emptyProgramDir;
  ProgramFolder beside(emptyProgramDir.path());
  // PATH is saved and narrowed to the empty folder so that no Sumpad elsewhere on the system can
  // be found; it is put back at the end of the test.
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", emptyProgramDir.path().toUtf8());
  MessageScript script;
  EXPECT_FALSE(StartSumpad());
  // A failed start returns false and shows no message box at all.
  EXPECT_TRUE(script.shown().empty());
  qputenv("PATH", path);
}
#endif

// Replaces the shell-open call for the guard's lifetime: it records the string asked for and
// returns the given code. This lets each code path of RunShellProgram be driven without starting
// anything. The destructor clears the handler by passing an empty one.
struct ShellHandler {
  explicit ShellHandler(int code) {
    setShellOpenHandler([this, code](const QString& a) {
      asked = a;
      return code;
    });
  }
  ~ShellHandler() { setShellOpenHandler({}); }
  QString asked;
};

TEST(RunShellProgram, ShowsTheReasonAndTheFileForEachCode) {
  const struct {
    int code;
    const char* reason;
  } cases[] = {
      {0, "Out of memory or file is corrupt when running program"},
      {2, "File not found"},
      {3, "Path not found"},
      {5, "Sharing violation"},
      {6, "Data segment error"},
      {8, "Not enough memory to run program"},
      {10, "Incorrect Windows version"},
      {11, "Invalid program file.  Non Windows or corrupt .exe file"},
      {12, "Not a Windows program"},
      {13, "MS-DOS 4.0 program"},
      {14, "Unknown program type"},
      {15, "Can not run a real mode program"},
      {16, "This program is already running and can only have one instance running"},
      {19, "This is a compressed program file"},
      {20, "One or more run time libraries are missing or corrupt"},
      {21, "This program requires 32bit extension for Windows"},
      {31, "No program associated with this file"},
  };
  // Each code must give exactly one box with an empty title, a single &OK button and text of the
  // form reason|file. For example, code 2 gives "File not found|" followed by the file name that
  // was asked for.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ShellHandler shell(c.code);
    MessageScript script;
    RunShellProgram("WordPad.exe");
    EXPECT_EQ(shell.asked, "WordPad.exe");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "");
    EXPECT_EQ(script.shown()[0].text, std::string(c.reason) + "|WordPad.exe");
    EXPECT_EQ(script.shown()[0].buttons, (std::vector<std::string>{"&OK"}));
  }
}

TEST(RunShellProgram, SuccessAndCodesWithoutTextShowNothing) {
  // Code 1, the other gaps in the table above (4, 7, 9, 17, 18, 22, 30) and the values 32, 33 and
  // 42 all give no box.
  for (int code : {1, 4, 7, 9, 17, 18, 22, 30, 32, 33, 42}) {
    SCOPED_TRACE(code);
    ShellHandler shell(code);
    MessageScript script;
    RunShellProgram("notes.rtf");
    EXPECT_TRUE(script.shown().empty());
  }
}

// Code 31 gives a box from RunShellProgram, yet OpenShellDocument shows nothing for it. The
// address is still passed on unchanged; only its refusal is silent.
TEST(OpenShellDocument, RefusalShowsNothing) {
  ShellHandler shell(31);
  MessageScript script;
  OpenShellDocument("https://example.org/");
  EXPECT_EQ(shell.asked, "https://example.org/");
  EXPECT_TRUE(script.shown().empty());
}

#ifndef _WIN32
// shellOpen maps a missing file to 2 and a missing folder in the path to 3, the same codes as the
// reasons table above. A bare program name found nowhere also gives 2.
TEST(ShellOpen, MissingFilesMapToTheShellCodes) {
  test::TempFolder cwd;
  EXPECT_EQ(shellOpen(cwd.file("absent.txt"), nullptr), 2);
  EXPECT_EQ(shellOpen(cwd.file("no-such-folder/absent.txt"), nullptr), 3);
  EXPECT_EQ(shellOpen("NoSuchProgramAnywhere.exe", nullptr), 2);
}
#endif

}  // namespace
}  // namespace vm

#ifndef _WIN32
namespace vm {
namespace {

// A stand-in program that notes its arguments in its working folder.
void writeNotingProgram(const QString& folder, const QString& name) {
  QFile f(QDir(folder).filePath(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The script writes its own name followed by all its arguments ($*) as one line to started.txt
  // in $PWD. A test can then read back which program started, with what arguments, and in which
  // folder.
  f.write("#!/bin/sh\necho \"" + name.toUtf8() + " $*\" >> \"$PWD/started.txt\"\n");
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString startedIn(const QString& folder) {
  QFile f(QDir(folder).filePath("started.txt"));
  // The text is trimmed so the trailing newline from echo is dropped. An absent file gives an
  // empty string, which the waits treat as not started yet.
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// Replaces PATH for the guard's lifetime and restores the saved value on destruction.
struct SearchPath {
  explicit SearchPath(const QString& path) : saved_(qgetenv("PATH")) {
    qputenv("PATH", path.toUtf8());
  }
  ~SearchPath() { qputenv("PATH", saved_); }
  QByteArray saved_;
};

TEST(StartWordProcessor, TheProgramsLineOfTheSettingsComesFirst) {
  test::TempFolder cwd;
  QTemporaryDir programs;
  writeNotingProgram(programs.path(), "mywriter");
  writeNotingProgram(programs.path(), "lowriter");
  SearchPath path(programs.path());
  // The WordPad key of the [Programs] section in Vatmark.ini, written into the current folder,
  // holds the program path followed by its argument.
  QFile ini(cwd.file("Vatmark.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Programs]\nWordPad=" + QDir(programs.path()).filePath("mywriter").toUtf8() +
            " --new\n");
  ini.close();
  // lowriter is also on PATH, so seeing mywriter start shows that the settings line is tried
  // before the search path.
  EXPECT_TRUE(StartWordProcessor());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !startedIn(cwd.path()).isEmpty(); }, 5000));
  // The recorded line is the program name and then the argument from the settings: "mywriter
  // --new".
  EXPECT_EQ(startedIn(cwd.path()), "mywriter --new");
}

// The expected order: lowriter is chosen over abiword; soffice is chosen over abiword and gets
// --writer added; abiword is used when it is alone. With nothing installed the list is empty and
// StartWordProcessor returns false.
TEST(StartWordProcessor, OtherwiseTheFirstUsualOneOnTheSearchPath) {
  const struct {
    std::vector<const char*> installed;
    QStringList expected;
  } cases[] = {
      {{"abiword", "lowriter"}, {"lowriter"}},
      {{"abiword", "soffice"}, {"soffice", "--writer"}},
      {{"abiword"}, {"abiword"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    test::TempFolder cwd;
    QTemporaryDir programs;
    for (const char* p : c.installed) writeNotingProgram(programs.path(), p);
    // PATH holds only the temporary folder, so programs installed on the machine cannot change
    // which one is found.
    SearchPath path(programs.path());
    EXPECT_EQ(findWordProcessor(), c.expected);
    EXPECT_EQ(StartWordProcessor(), !c.expected.isEmpty());
  }
}

TEST(StartWordProcessor, AProgramThatCannotBeStartedIsAFailure) {
  test::TempFolder cwd;
  QFile ini(cwd.file("Vatmark.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // A program named in the settings that cannot be started makes StartWordProcessor return false.
  ini.write("[Programs]\nWordPad=/no/such/writer\n");
  ini.close();
  EXPECT_FALSE(StartWordProcessor());
}

}  // namespace
}  // namespace vm
#endif
