#include "export/ViewCSVFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>

#include "base/Picture.h"
#include "export/CsvExportRun.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/TextFileViewer.h"
#include "store/Globals.h"

namespace vm {

namespace {

void resetExportGlobals() {
  globals().csvFileName.clear();
  globals().csvSingleBrew = 0;
}

// A kit description offered as a file name: characters that a file name
// cannot hold (a "/" in "1.7kg / 23L" would name a folder) become '-'.
QString offeredName(const std::string& kit) {
  QString name = QString::fromStdString(kit).trimmed();
  for (QChar& c : name)
    if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = '-';
  return name;
}

// Copies `source` over `target` through a temporary file beside the target,
// so a failed copy leaves an existing target as it was.
bool copyReplacing(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return false;
  if (QFileInfo(target).isDir()) return false;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (out.write(bytes) != bytes.size()) return false;
  return out.commit();
}

}  // namespace

void ViewCSVFile::show(QWidget* caller, std::function<void()> done) {
  auto* viewer = new ViewCSVFile(std::move(done));
  if (!viewer->load()) {
    auto after = std::move(viewer->done_);
    delete viewer;
    resetExportGlobals();
    if (after) after();
    return;
  }
  if (caller)
    openWindow(viewer, caller);
  else
    startWindow(viewer);
}

ViewCSVFile::ViewCSVFile(std::function<void()> done) : Window(kProcedure), done_(std::move(done)) {
  setWindowTitle(kTitle);
  setFont(programFont("MS Sans Serif", 8));
  setResizable(true);
  setDesignSize(kDesignWidth, kDesignHeight);
  setMinimumSize(units().toPixels(QSize(200, 100)));
  setHelp("CSV viewer", "ViewCSVFile");

  description_ = new QLabel(QString::fromStdString(formatText(globals().csvFileName, "@s45")), this);
  description_->setObjectName("?GLO:CSVFILENAME");
  description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  list_ = new TextFileViewer(this);
  list_->setObjectName("?ASCIIBOX");
  saveAs_ = new QPushButton("Save as", this);
  saveAs_->setObjectName("?SAVEAS");
  search_ = new QPushButton("&Search...", this);
  search_->setObjectName("?SEARCH");
  search_->setVisible(globals().csvSingleBrew <= 0);
  close_ = new QPushButton("&Close", this);
  close_->setObjectName("?CLOSE");
  help_ = addHelpButton(0, 0);
  layoutControls();

  onAccepted(saveAs_, [this] { saveAs(); });
  // The find starts below the highlighted line, or at the first line when
  // none is highlighted.
  onAccepted(search_, [this] { list_->openFind(); });
  onAccepted(close_, [this] { finish(); });
}

ViewCSVFile::~ViewCSVFile() = default;

// The frame sizes a child by its hint: the designed size.
QSize ViewCSVFile::sizeHint() const {
  return units().toPixels(QSize(kDesignWidth, kDesignHeight));
}

bool ViewCSVFile::load() {
  return list_->setFile(QString::fromLatin1(csv::kExportFileName));
}

void ViewCSVFile::layoutControls() {
  const DialogUnits u = units();
  const int w = std::max(200, u.toUnitsX(width()));
  const int h = std::max(80, u.toUnitsY(height()));
  place(description_, 6, 4, w - 12, 10);
  place(list_, 6, 16, w - 12, h - 40);
  const int y = h - 20;
  place(saveAs_, 6, y, 50, 14);
  place(search_, 60, y, 50, 14);
  place(close_, w - 76, y, 50, 14);
  place(help_, w - 20, y, 14, 14);
}

void ViewCSVFile::resizeEvent(QResizeEvent* event) {
  Window::resizeEvent(event);
  layoutControls();
}

QString ViewCSVFile::targetName(const QString& chosen) {
  if (QFileInfo(chosen).fileName().contains('.')) return chosen;
  return chosen + ".csv";
}

void ViewCSVFile::saveAs() {
  const QString folder = QDir::currentPath();
  const QString source = QDir(folder).filePath(QString::fromLatin1(csv::kExportFileName));
  const QString chosen =
      askSaveFileName(this, "File to save to", "CSV files (*.csv)", offeredName(globals().csvFileName));
  if (chosen.isEmpty()) {
    saved_ = false;
  } else {
    // A name without a folder is meant in the folder the program works in.
    const QString target = QDir(folder).absoluteFilePath(targetName(chosen));
    if (copyReplacing(source, target)) {
      saved_ = true;
      message("File saved...", QDir::toNativeSeparators(target).toStdString(),
              MessageIcon::Information, {}, 0, this);
    } else {
      saved_ = false;
      message("Error...", "Problem saving? " + QDir::toNativeSeparators(target).toStdString(),
              MessageIcon::Error, {}, 0, this);
    }
  }
  QDir::setCurrent(folder);  // the dialog may have moved it
  select(close_);
}

bool ViewCSVFile::canClose() {
  if (saved_) return true;
  if (message("File not saved?", "Do you want to save this file?", MessageIcon::Question,
              "&Yes|&No", 1, this) == 1) {
    select(saveAs_);
    return false;
  }
  return true;
}

void ViewCSVFile::onClosing() {
  resetExportGlobals();
  if (auto done = std::move(done_)) done();
}

}  // namespace vm
