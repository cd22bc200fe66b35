// ViewCSVFile ("View/Save the CSV file."): shows "Brewsexp.csv" after an
// export, lets the user search it and save a copy where they like.
//
// After a one-brew export (GLO:CSVSINGLEBREW above 0) the brew's kit
// (GLO:CSVFILENAME) shows at the top and is offered as the name to save
// under, and Search is hidden.  Closing without having saved a copy asks
// first; closing puts both globals back (kit cleared, single brew 0).
//
// Save as copies the file to the chosen name, replacing a file there.  A
// name without any extension gets ".csv"; a name with another extension is
// kept as typed.  The message after saving names the file as it was really
// written.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>

#include "platform/Window.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace vm {

class TextFileViewer;

class ViewCSVFile : public Window {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "ViewCSVFile";
  static constexpr const char* kTitle = "View/Save the CSV file.";
  static constexpr int kDesignWidth = 320, kDesignHeight = 200;  // dialog units

  // Opens the viewer at the end of an export: on `caller` (blocking it) in
  // one-brew mode, as a window of its own when `caller` is nullptr.  When
  // the file cannot be read no window opens; the globals are put back and
  // `done` runs at once.  Otherwise `done` runs when the viewer closes.
  static void show(QWidget* caller, std::function<void()> done = {});

  explicit ViewCSVFile(std::function<void()> done = {});
  ~ViewCSVFile() override;

  // Reads the file; false when it cannot be read.
  bool load();

  QLabel* descriptionText() const { return description_; }
  TextFileViewer* list() const { return list_; }
  QPushButton* saveAsButton() const { return saveAs_; }
  QPushButton* searchButton() const { return search_; }
  QPushButton* closeButton() const { return close_; }
  bool saved() const { return saved_; }

  QSize sizeHint() const override;

  // The name a confirmed save is written under.
  static QString targetName(const QString& chosen);

 protected:
  bool canClose() override;
  void onClosing() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void saveAs();
  void layoutControls();

  std::function<void()> done_;
  bool saved_ = false;
  QLabel* description_ = nullptr;
  TextFileViewer* list_ = nullptr;
  QPushButton* saveAs_ = nullptr;
  QPushButton* search_ = nullptr;
  QPushButton* close_ = nullptr;
  QToolButton* help_ = nullptr;
};

}  // namespace vm
