// UpdateBrews: the form in which one brew of BREWSV3 is added, changed,
// copied or viewed.  The brew browser makes it with a request and the
// selected brew and calls run() (platform/browse/UpdateForm.h); Copy makes
// an insert primed with everything of the selected brew (makeCopy).
//
// Besides plain entry the form fills in defaults, keeps the brew's dates in
// order (Date Down, Date Bottled, Min and Max use by), works out the
// fermentation period and the alcohol, reminds the user to revise the
// alcohol when the gravities change, puts the use-by periods in words,
// totals the tasting score, takes the cost over from the cost calculator and
// edits the two notes as rich text.  The rules themselves live in
// UpdateBrewsRules.cpp; this file's partner UpdateBrews.cpp builds the
// controls and moves values between them and the record.
//
// Values the form holds while it is open: the Date Down and the two
// gravities as they were at opening (each updated when the user has been
// told about a change), so that OK can ask about what changed since.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/browse/UpdateForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace vm {

class FieldSpin;
class KitPickList;
class RichTextEditor;

class UpdateBrews : public RecordForm<BrewRecord> {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "UpdateBrews";
  // The memos' capacities in characters of their stored rich text.
  static constexpr int kNotesCapacity = 1000;
  static constexpr int kNotesBigCapacity = 18000;

  UpdateBrews(Request request, const BrewRecord& selected, QWidget* parent = nullptr);
  // An insert primed with every field and both notes of `source`; only the
  // record and batch numbers are new.
  static UpdateBrews* makeCopy(const BrewRecord& source, QWidget* parent = nullptr);

  // --- Controls, by the names of the form's design.
  QTabWidget* tabs() const { return tabs_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QToolButton* helpButton() const { return help_; }
  QToolButton* calculatorButton() const { return calculator_; }
  QToolButton* viewCalendarButton() const { return viewCalendar_; }

  QLineEdit* batchNumber() const { return batchNumber_; }
  KitPickList* kit() const { return kit_; }
  QLineEdit* batchName() const { return batchName_; }
  QLineEdit* sugarType() const { return sugarType_; }
  FieldSpin* sugarKg() const { return sugarKg_; }
  FieldSpin* water() const { return water_; }
  QLineEdit* yeast() const { return yeast_; }
  FieldSpin* dateDown() const { return dateDown_; }
  QToolButton* dateDownCalendar() const { return calDown_; }
  FieldSpin* originalGravity() const { return og_; }
  QLabel* originalGravityDecimal() const { return ogDecimal_; }
  FieldSpin* temperatureAtOriginal() const { return tempOg_; }
  QRadioButton* haveStock() const { return haveStock_; }
  QRadioButton* noStock() const { return noStock_; }
  QLabel* emptyMug() const { return emptyMug_; }
  QLabel* fullMug() const { return fullMug_; }
  QLineEdit* additive(int i) const { return additives_[static_cast<std::size_t>(i)]; }
  QPushButton* primeFermentation() const { return prime1_; }

  QLineEdit* primerType() const { return primerType_; }
  FieldSpin* primerKg() const { return primerKg_; }
  FieldSpin* brewTemp() const { return brewTemp_; }
  QLabel* dateDownShown() const { return dateDownShown_; }
  FieldSpin* dateBottled() const { return dateBottled_; }
  QToolButton* dateBottledCalendar() const { return calBottled_; }
  QLabel* fermentationText() const { return fermentation_; }
  FieldSpin* minUse() const { return minUse_; }
  QToolButton* minUseCalendar() const { return calMin_; }
  QLabel* minUseText() const { return minUseText_; }
  FieldSpin* maxUse() const { return maxUse_; }
  QToolButton* maxUseCalendar() const { return calMax_; }
  QLabel* maxUseText() const { return maxUseText_; }
  QLineEdit* primaryPeriod() const { return period_; }
  QLineEdit* secondaryPeriod() const { return period2_; }
  QPushButton* clearDatesButton() const { return clearDates_; }
  QLabel* originalGravityShown() const { return ogShown_; }
  FieldSpin* finalGravity() const { return fg_; }
  QLabel* finalGravityDecimal() const { return fgDecimal_; }
  FieldSpin* temperatureAtFinal() const { return tempFg_; }
  QLineEdit* alcohol() const { return alc_; }
  QLabel* alcoholBasisLabel() const { return alcBy_; }
  QPushButton* calculateAlcoholButton() const { return calcAlc_; }
  QPushButton* sugarAlcoholButton() const { return sugarAlc_; }
  QPushButton* alcoholCalculatorButton() const { return alcCalculator_; }
  QPushButton* primeConditioning() const { return prime2_; }

  FieldSpin* appearance() const { return scores_[0]; }
  FieldSpin* aroma() const { return scores_[1]; }
  FieldSpin* taste() const { return scores_[2]; }
  FieldSpin* score(int i) const { return scores_[static_cast<std::size_t>(i)]; }
  QLabel* overall() const { return overall_; }
  // The good-score and poor-score pictures beside score i.
  QLabel* goodScorePicture(int i) const { return good_[static_cast<std::size_t>(i)]; }
  QLabel* poorScorePicture(int i) const { return poor_[static_cast<std::size_t>(i)]; }
  QPushButton* resetScoresButton() const { return resetScores_; }
  QLineEdit* maturity() const { return maturity_; }
  QPushButton* costButton() const { return costButton_; }
  QLineEdit* cost() const { return cost_; }

  RichTextEditor* notes() const { return notes_; }
  RichTextEditor* notesBig() const { return notesBig_; }
  QPushButton* templateButton(int note) const { return template_[static_cast<std::size_t>(note)]; }
  QPushButton* trashButton(int note) const { return trash_[static_cast<std::size_t>(note)]; }
  QPushButton* wordPadButton(int note) const { return wordPad_[static_cast<std::size_t>(note)]; }

  // The Date Down and gravities the form compares against.
  DayNumber savedDateDown() const { return savedDateDown_; }
  int savedOriginalGravity() const { return savedOg_; }
  int savedFinalGravity() const { return savedFg_; }

 protected:
  void loadControls() override;
  void saveControls() override;
  bool checkWindow() override;
  void setDefaults() override;
  void onField(QWidget* control, FieldEvent event) override;
  void onHistoryKey(QWidget* field) override;
  void onClosing() override;
  void onOpened() override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // UpdateBrews.cpp: building and binding.
  void buildFermentationTab(QWidget* page);
  void buildConditioningTab(QWidget* page);
  void buildTastingTab(QWidget* page);
  void buildNotesTab(QWidget* page, int note);
  void layoutControls();
  void applyViewMode();
  void bindSpin(FieldSpin* spin, int field);
  void loadSpin(FieldSpin* spin, const FieldValue& value);
  void loadOwnControls();

  // UpdateBrewsRules.cpp: opening, field events, buttons, OK.
  void applyOpeningRules();
  // Moves the focus to a field, showing its tab first.
  void go(QWidget* control);
  void onTabChanged();
  // Controls -> record, record -> controls (with every derived text).
  void pull();
  void push();
  void refreshTexts();
  void showMugs();
  // Good-score pictures from these thresholds (appearance, aroma, taste).
  void showScorePictures(int appearanceFrom, int aromaFrom, int tasteFrom);
  void computeOverall();
  void computeFermentationPeriod();
  void showBottledState();

  bool checkBatchNumber();
  bool checkSugar(FieldSpin* spin);
  bool checkGravityEntry(FieldSpin* spin);
  bool checkOriginalBelowFinal();
  bool checkFinalAboveOriginal();
  bool dateDownAnyRules();
  bool applyCorrections();
  bool refuseWithoutDateDown();
  void dateBottledAnyRules();
  bool useByFocusRules();
  bool checkScore(FieldSpin* spin);
  bool checkUnreadable(FieldSpin* spin, int field);

  void primeFermentationFields();
  void primeConditioningFields();
  bool alcoholPrechecks();
  void calculateStoredAlcohol();
  void clearDates();
  void resetScores();
  void fillCostDetails();
  void calculateCost();
  void pickDate(FieldSpin* spin, const char* caption);
  void afterCalendar(FieldSpin* spin, DayNumber chosen);
  void openTemplate(int note);
  void trashNote(int note);
  void startWordPad(int note);

  // OK's checks in order; false = stop (the form stays open).
  bool okChecks();
  bool askGravityUpdate(const std::string& text);
  bool checkNoteSizes();

  bool view() const { return request() == Request::View; }
  bool metric() const;
  bool celsius() const;

  bool copy_ = false;
  bool openingDone_ = false;
  bool okChecked_ = false;   // OK's checks passed on this visit to OK
  bool okStopped_ = false;   // a check stopped OK without moving the focus
  DayNumber savedDateDown_ = 0;
  int savedOg_ = 0, savedFg_ = 0;

  struct SpinBinding {
    FieldSpin* spin;
    int field;
  };
  std::vector<SpinBinding> spins_;

  QTabWidget* tabs_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QToolButton* help_ = nullptr;
  QToolButton* calculator_ = nullptr;
  QToolButton* viewCalendar_ = nullptr;

  QLineEdit* batchNumber_ = nullptr;
  KitPickList* kit_ = nullptr;
  QLineEdit* batchName_ = nullptr;
  QLineEdit* sugarType_ = nullptr;
  FieldSpin* sugarKg_ = nullptr;
  QLabel* sugarUnit_ = nullptr;
  FieldSpin* water_ = nullptr;
  QLabel* waterUnit_ = nullptr;
  QLineEdit* yeast_ = nullptr;
  FieldSpin* dateDown_ = nullptr;
  QToolButton* calDown_ = nullptr;
  FieldSpin* og_ = nullptr;
  QLabel* ogDecimal_ = nullptr;
  FieldSpin* tempOg_ = nullptr;
  QLabel* tempOgUnit_ = nullptr;
  QRadioButton* haveStock_ = nullptr;
  QRadioButton* noStock_ = nullptr;
  QLabel* emptyMug_ = nullptr;
  QLabel* fullMug_ = nullptr;
  std::array<QLineEdit*, 5> additives_{};
  QPushButton* prime1_ = nullptr;

  QLineEdit* primerType_ = nullptr;
  FieldSpin* primerKg_ = nullptr;
  QLabel* primerUnit_ = nullptr;
  FieldSpin* brewTemp_ = nullptr;
  QLabel* brewTempHint_ = nullptr;
  QLabel* dateDownShown_ = nullptr;
  FieldSpin* dateBottled_ = nullptr;
  QToolButton* calBottled_ = nullptr;
  QLabel* fermentation_ = nullptr;
  FieldSpin* minUse_ = nullptr;
  QToolButton* calMin_ = nullptr;
  QLabel* minUseText_ = nullptr;
  FieldSpin* maxUse_ = nullptr;
  QToolButton* calMax_ = nullptr;
  QLabel* maxUseText_ = nullptr;
  QLineEdit* period_ = nullptr;
  QLineEdit* period2_ = nullptr;
  QPushButton* clearDates_ = nullptr;
  QLabel* ogShown_ = nullptr;
  QLabel* ogShownDecimal_ = nullptr;
  FieldSpin* fg_ = nullptr;
  QLabel* fgDecimal_ = nullptr;
  FieldSpin* tempFg_ = nullptr;
  QLabel* tempFgUnit_ = nullptr;
  QLineEdit* alc_ = nullptr;
  QLabel* alcBy_ = nullptr;
  QPushButton* calcAlc_ = nullptr;
  QPushButton* sugarAlc_ = nullptr;
  QPushButton* alcCalculator_ = nullptr;
  QPushButton* prime2_ = nullptr;

  std::array<FieldSpin*, 3> scores_{};
  std::array<QLabel*, 3> good_{};
  std::array<QLabel*, 3> poor_{};
  QLabel* overall_ = nullptr;
  QPushButton* resetScores_ = nullptr;
  QLineEdit* maturity_ = nullptr;
  QPushButton* costButton_ = nullptr;
  QLineEdit* cost_ = nullptr;

  RichTextEditor* notes_ = nullptr;
  RichTextEditor* notesBig_ = nullptr;
  std::array<QLabel*, 2> noteLabel_{};
  std::array<QPushButton*, 2> template_{};
  std::array<QPushButton*, 2> trash_{};
  std::array<QPushButton*, 2> wordPad_{};

  // Every widget placed by layoutControls, with its dialog-unit rectangle.
  struct Placed {
    QWidget* widget;
    int x, y, w, h;
  };
  std::vector<Placed> placed_;
  void put(QWidget* w, int x, int y, int width, int height);
};

}  // namespace vm
