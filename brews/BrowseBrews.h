// BrowseBrews: the program's main working window.  The brews of BREWSV3 in
// one of six orders (tabs), all of them or only those in stock, and beside
// the list the highlighted brew at a glance: dates, gravities, alcohol,
// cost, tasting score, stock, age and both notes.  From here brews are added,
// edited, copied, viewed, highlighted and deleted, and the single-brew
// windows (cost, labels, notes viewers) are opened for the highlighted brew.
//
// One instance: start() brings an open browser to the front.  The window
// keeps its width; its height goes from the designed height to 650 dialog
// units, the list and the notes following it.
#pragma once

#include <QPixmap>

#include <map>
#include <optional>
#include <string>

#include "platform/browse/BrowseWindow.h"
#include "store/Tables.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace vm {

class BrewPageSource;
class RichTextEditor;
class ReportRun;

class BrowseBrews : public BrowseWindow {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "BrowseBrews";
  static constexpr int kDesignWidth = 452;
  static constexpr int kDesignHeight = 262;
  static constexpr int kMaxHeight = 650;

  // Tabs, in order (tab n lists in order n).
  enum Tab { BatchTab, RecordTab, KitTab, DateTab, QualityTab, HlTab };

  // Opens the browser as an MDI child of the frame, or brings the open one
  // to the front; returns the new window, nullptr when one was open.
  static BrowseBrews* start();

  explicit BrowseBrews(QWidget* parent = nullptr);

  // ?BROWSEFILTER: 1 all brews, 2 in stock only; any other value is put
  // back to 1 with the title "Browse - All brews".
  int filterValue() const { return filter_; }
  void setFilterValue(int value);
  int currentTab() const;
  void setCurrentTab(int tab);
  // ?LOC:COUNTBREWS as last counted.
  std::int64_t countedBrews() const { return count_; }
  // The highlighted brew, if any.
  const BrewRecord* selectedBrew() const;
  BrewPageSource* brews() const { return brews_; }

  // ?LOC:DATESTRING of the highlighted brew (empty when none).
  std::string ageText() const;

  QTabWidget* tabs() const { return tabs_; }
  QRadioButton* allBrewsOption() const { return allOption_; }
  QRadioButton* inStockOption() const { return stockOption_; }
  QPushButton* addButton() const { return insert_; }
  QPushButton* editButton() const { return change_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* viewButton() const { return view_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* hlButton() const { return hl_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* csvButton() const { return csv_; }
  QPushButton* closeButton() const { return close_; }
  QPushButton* recordButton() const { return record_; }
  QPushButton* labelsButton() const { return labels_; }
  QPushButton* tasteButton() const { return taste_; }
  QPushButton* costButton() const { return cost_; }
  QPushButton* briefViewButton() const { return briefView_; }
  QPushButton* briefPrintButton() const { return briefPrint_; }
  QPushButton* detailedViewButton() const { return detailedView_; }
  QPushButton* detailedPrintButton() const { return detailedPrint_; }
  QToolButton* helpButton() const { return help_; }
  // A details-pane control by its label ("LOC:BATCHNAME", "ALE:DATEDOWN",
  // "MTBEER" ...); nullptr for an unknown one.
  QLabel* detail(const char* name) const;
  QWidget* briefNotesPane() const { return briefPane_; }
  QWidget* detailedNotesPane() const { return detailedPane_; }
  // The notes as the panes show them, read-only (the text areas of their
  // rich-text editors).
  QTextEdit* briefNotes() const { return briefNotes_; }
  QTextEdit* detailedNotes() const { return detailedNotes_; }

  // The button actions, as the buttons run them.
  void copyBrew();
  void toggleHighlight();
  void openCost();
  void askLabels();
  void viewNotes(bool detailed);
  void printNotes(bool detailed);
  void printBrew();
  void printTastingSheet();
  void printRecordSheet();
  void exportBrew();

 protected:
  UpdateForm* makeForm(Request request) override;
  void onRequestDone(Request request, int answer) override;
  void onTabChanged(int tab) override;
  void onOpened() override;
  void onClosing() override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildDetails();
  void layoutControls();
  // Step 2: the tab's order and filter with the stock filter, the title.
  void applyFilter();
  void updateTitle();
  // ?LOC:COUNTBREWS, counted with the busy cursor.
  void recount();
  // Step 5: the details of the highlighted brew.
  void refreshDetails();
  void showNotes(const std::string& brief, const std::string& detailed);
  // Re-reads the list (keeping the highlight) and counts again.
  void reread();
  // The brew's details handed to the cost calculator and the labels.
  void passBrewDetails(const BrewRecord& r);
  // Re-reads the list when `run` (started for this browser) has ended.
  void afterReport(ReportRun* run);
  std::optional<FieldValue> searchFor(const QString& typed);

  BrewTable table_;
  bool opened_ = false;
  int filter_ = 1;
  std::int64_t count_ = 0;
  BrewPageSource* brews_ = nullptr;
  bool copyInsert_ = false;

  QTabWidget* tabs_ = nullptr;
  QFrame* filterFrame_ = nullptr;
  QRadioButton* allOption_ = nullptr;
  QRadioButton* stockOption_ = nullptr;
  QButtonGroup* filterGroup_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* view_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* hl_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* csv_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* record_ = nullptr;
  QPushButton* labels_ = nullptr;
  QPushButton* taste_ = nullptr;
  QPushButton* cost_ = nullptr;
  QPushButton* briefView_ = nullptr;
  QPushButton* briefPrint_ = nullptr;
  QPushButton* detailedView_ = nullptr;
  QPushButton* detailedPrint_ = nullptr;
  QToolButton* help_ = nullptr;

  QFrame* details_ = nullptr;
  std::map<std::string, QLabel*> detailLabels_;
  std::map<std::string, QLabel*> captions_;
  QLabel* count_label_ = nullptr;
  QLabel* briefCaption_ = nullptr;
  QLabel* detailedCaption_ = nullptr;
  QWidget* briefPane_ = nullptr;
  QWidget* detailedPane_ = nullptr;
  RichTextEditor* briefEditor_ = nullptr;
  RichTextEditor* detailedEditor_ = nullptr;
  QTextEdit* briefNotes_ = nullptr;
  QTextEdit* detailedNotes_ = nullptr;
  std::string shownNotes_[2];
  QPixmap background_;
};

}  // namespace vm
