/*
 * Starts other programs and hands files and web addresses to the desktop. Every request goes
 * through shellOpen, which calls a test's handler when one is set, otherwise ShellExecuteW on
 * Windows or openOnThisDesktop elsewhere, the latter mapping its outcomes onto the same
 * Windows-style codes. RunShellProgram turns a code of 32 or below into a message box through
 * shellReason. findSumpad and findWordProcessor only locate programs; StartSumpad and
 * StartWordProcessor start them detached. The two test overrides live in function-local statics
 * and last until replaced.
 */
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <map>

#include "platform/MessageBox.h"
#include "store/IniFile.h"
#include "store/ProgramSettings.h"

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#endif

namespace vm {

namespace {
// Replaces the application's own folder in findSumpad's search; empty means no replacement.
QString& programFolderOverride() {
  static QString f;
  return f;
}
// Set by setShellOpenHandler; while it is non-empty shellOpen calls it and nothing reaches the
// desktop.
std::function<int(const QString&)>& shellHandler() {
  static std::function<int(const QString&)> h;
  return h;
}

#ifdef _WIN32
const QString kSumpadFile = QStringLiteral("Sumpad.exe");
#else
const QString kSumpadFile = QStringLiteral("Sumpad");
#endif

bool looksLikeAddress(const QString& s) {
  const QUrl url(s);
  return url.isValid() && url.scheme().size() > 1 && !QFileInfo(s).isAbsolute();
}

#ifndef _WIN32
int openOnThisDesktop(const QString& address) {
  if (looksLikeAddress(address)) return QDesktopServices::openUrl(QUrl(address)) ? 33 : 31;
  QString path = address;
  QFileInfo info(path);
  const bool bareName = !address.contains('/') && !address.contains('\\');
  // Only a bare name that is not an existing file is looked up; a name with a slash or backslash
  // is taken as a path as it stands.
  if (!info.exists() && bareName) {
    // A program named without a path is looked for on the search path, as
    // the shell does.
    const QString found = QStandardPaths::findExecutable(address);
    if (found.isEmpty()) return 2;
    info = QFileInfo(found);
  }
  // A missing file gives 2 when its folder exists and 3 when the folder is missing too:
  // "/tmp/none.txt" gives 2, "/nofolder/a.txt" gives 3.
  if (!info.exists()) return QFileInfo(info.absolutePath()).isDir() ? 2 : 3;
  if (!info.isReadable()) return 5;
  // An executable file is started detached in the current folder; any other file, or a folder,
  // goes to the desktop's associated program.
  if (info.isFile() && info.isExecutable())
    return QProcess::startDetached(info.absoluteFilePath(), {}, QDir::currentPath()) ? 33 : 11;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? 33 : 31;
}
#endif
}  // namespace

QString findSumpad() {
  // Lookup order: the override or the application's folder, then the current folder, then the
  // search path.
  const QString beside = programFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath()
                                                           : programFolderOverride();
  for (const QString& folder : {beside, QDir::currentPath()}) {
    const QFileInfo f(QDir(folder).filePath(kSumpadFile));
    if (f.isFile() && f.isExecutable()) return f.absoluteFilePath();
  }
  return QStandardPaths::findExecutable(kSumpadFile);
}

void setProgramFolderForLookup(const QString& folder) {
  programFolderOverride() = folder;
}

bool StartSumpad() {
  const QString program = findSumpad();
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, {}, QDir::currentPath());
}

QStringList findWordProcessor() {
  // An empty value means no program is configured. splitCommand keeps a quoted path with spaces as
  // one item, so the first item is the program and the rest its arguments.
  const std::string chosen = readIni("Programs", "WordPad", "", kProgramIni);
  if (!chosen.empty()) return QProcess::splitCommand(QString::fromStdString(chosen));
#ifdef _WIN32
  return {QStringLiteral("WordPad.exe")};
#else
  const QStringList usual[] = {{"lowriter"},
                               {"libreoffice", "--writer"},
                               {"soffice", "--writer"},
                               {"abiword"},
                               {"calligrawords"}};
  // Only the first word of each command is looked up; the first one found wins.
  for (const QStringList& command : usual)
    if (!QStandardPaths::findExecutable(command.front()).isEmpty()) return command;
  return {};
#endif
}

bool StartWordProcessor() {
  QStringList command = findWordProcessor();
  if (command.isEmpty()) return false;
#ifdef _WIN32
  // The bare default program is handed to shellOpen rather than started directly; success there is
  // a code above 32.
  if (command.size() == 1 && command.front() == QStringLiteral("WordPad.exe"))
    return shellOpen(command.front(), nullptr) > 32;
#endif
  // takeFirst leaves only the arguments in `command`.
  const QString program = command.takeFirst();
  return QProcess::startDetached(program, command, QDir::currentPath());
}

int shellOpen(const QString& address, QWidget* owner) {
  // A test's handler takes precedence on every platform.
  if (shellHandler()) return shellHandler()(address);
#ifdef _WIN32
  // ShellExecuteW takes the native handle of the owner's top-level window, or null when there is
  // no owner.
  HWND hwnd = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
  const auto result = ShellExecuteW(hwnd, nullptr, reinterpret_cast<LPCWSTR>(address.utf16()),
                                    nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecuteW returns its code in the handle's value, so the handle is cast through INT_PTR to
  // recover the number.
  return static_cast<int>(reinterpret_cast<INT_PTR>(result));
#else
  (void)owner;
  return openOnThisDesktop(address);
#endif
}

void setShellOpenHandler(std::function<int(const QString&)> handler) {
  shellHandler() = std::move(handler);
}

void OpenShellDocument(const QString& address, QWidget* owner) {
  shellOpen(address, owner);
}

QString shellReason(int code) {
  // Built once; a code that is not listed yields an empty text.
  static const std::map<int, const char*> reasons = {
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
  auto it = reasons.find(code);
  return it == reasons.end() ? QString() : QString::fromLatin1(it->second);
}

void RunShellProgram(const QString& file, QWidget* owner) {
  const int code = shellOpen(file, owner);
  // Success, and codes with no text, show nothing.
  if (code > 32) return;
  const QString reason = shellReason(code);
  if (reason.isEmpty()) return;
  // "|" starts a new line in a box, so the reason is on the first line and the file on the second;
  // the title is empty and there is the single OK button.
  message("", (reason + "|" + file).toStdString(), MessageIcon::Exclamation, {}, 0, owner);
}

}  // namespace vm
