// The brew form's controls: the five tabs as designed (in dialog units of
// the form's font), their bindings to the brew record, the way values move
// between the controls and the record, and view mode.  The rules that act
// on the values are in UpdateBrewsRules.cpp.
#include "brews/UpdateBrews.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "base/Picture.h"
#include "brewmath/Dates.h"
#include "brews/CalcControls.h"
#include "brews/FieldSpin.h"
#include "lists/KitPickList.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/browse/FieldText.h"
#include "platform/richtext/RichTextEditor.h"

// The resource initialiser has to be named outside any namespace.
static void initBrewFormResources() {
  Q_INIT_RESOURCE(brews);
}

namespace vm {

namespace {

// The form's design size in dialog units; the put() positions below are relative to it or to a tab
// page.
constexpr int kDesignWidth = 360;
constexpr int kDesignHeight = 214;

// Pictures of the form by their resource names.
QPixmap picture(const char* name, int px) {
  // Registers the brews resources on the first picture asked for, before any resource path is
  // read.
  static const bool done = (initBrewFormResources(), true);
  (void)done;
  // Returns a square pixmap of px pixels rendered from the named resource icon.
  return QIcon(QString(":/brews/") + name).pixmap(px, px);
}

QLineEdit* entry(QWidget* parent, const char* name, const char* tip = nullptr) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  if (tip) e->setToolTip(tip);
  return e;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, const char* tip) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // With auto-default off, Enter on a focused form button does not press it; OK alone is made the
  // default in the constructor.
  b->setAutoDefault(false);
  if (tip) b->setToolTip(tip);
  return b;
}

QToolButton* calendarButton(QWidget* parent, const char* name, const char* tip) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setIcon(QIcon(picture("calendar.svg", 16)));
  // A click gives it the focus, so the rules that run on its focus do.
  b->setFocusPolicy(Qt::StrongFocus);
  if (tip) b->setToolTip(tip);
  return b;
}

QLabel* text(QWidget* parent, const QString& t, QWidget* buddy = nullptr) {
  return calc::makeLabel(parent, t, buddy);
}

// A fixed text that runs over more than one line when it needs to.
QLabel* wrapped(QWidget* parent, const QString& t, QWidget* buddy = nullptr) {
  // Top alignment keeps the first line of a wrapped text level with the entry beside it.
  QLabel* l = calc::makeLabel(parent, t, buddy, Qt::AlignLeft | Qt::AlignTop);
  l->setWordWrap(true);
  return l;
}

// A text the form writes next to an entry: a unit, a hint, a date in words.
QLabel* note(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

QLabel* display(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

QLabel* image(QWidget* parent, const char* name, const char* file) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setPixmap(picture(file, 24));
  l->setScaledContents(true);
  return l;
}

}  // namespace

// Only records the placement. Nothing moves until layoutControls replays the list, so every
// control needs a put() before that runs.
void UpdateBrews::put(QWidget* w, int x, int y, int width, int height) {
  placed_.push_back({w, x, y, width, height});
}

UpdateBrews::UpdateBrews(Request request, const BrewRecord& selected, QWidget* parent)
    : RecordForm(kProcedure, request, selected, parent) {
  // The font is set before anything is placed, since the dialog units come from it.
  setFont(programFont("MS Sans Serif", 8));
  setWindowTitle("Edit Brews");
  setTitles("Add Brew", "Update Brews", "View Only Mode");
  setHelp("Edit Brew", "UpdateHOMEBREW");
  setDesignSize(kDesignWidth, kDesignHeight);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("CURRENTTAB");
  // The pages are added in a fixed order: 0 Fermentation, 1 Bottle Conditioning, 2 Tasting/Cost,
  // then 3 and 4 for the two notes pages in the loop. checkNoteSizes switches to tabs 3 and 4 by
  // these indexes.
  auto* tab1 = new QWidget;
  tab1->setObjectName("TAB:1");
  auto* tab3 = new QWidget;
  tab3->setObjectName("TAB3");
  auto* tab4 = new QWidget;
  tab4->setObjectName("TAB4");
  tabs_->addTab(tab1, "&Fermentation");
  tabs_->addTab(tab3, "&Bottle Conditioning");
  tabs_->addTab(tab4, "&Tasting/Cost");
  buildFermentationTab(tab1);
  buildConditioningTab(tab3);
  buildTastingTab(tab4);
  for (int note = 0; note < 2; ++note) {
    auto* page = new QWidget;
    page->setObjectName(note == 0 ? "TAB5" : "TAB6");
    tabs_->addTab(page, note == 0 ? "&Notes (Brief)" : "Notes (Detailed)");
    buildNotesTab(page, note);
  }
  // The tab sheet leaves 4 units at the sides and 22 at the bottom for the button row at
  // kDesignHeight - 18.
  put(tabs_, 4, 4, kDesignWidth - 8, kDesignHeight - 26);

  const int y = kDesignHeight - 18;
  ok_ = button(this, "OK", "&OK", "Save details");
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  cancel_ = button(this, "CANCEL", "&Cancel", "Cancel without saving");
  // Created at 0,0; its real position comes from the put() below, like the other buttons.
  help_ = addHelpButton(0, 0);
  help_->setObjectName("HELP");
  calculator_ = calc::makeCalculatorButton(this, "CALBUT2");
  viewCalendar_ = calendarButton(this, "CALENDAR:5", "Calendar (for looking up dates only)");
  put(viewCalendar_, 4, y, 16, 14);
  put(calculator_, 22, y, 16, 14);
  put(ok_, kDesignWidth - 130, y, 45, 14);
  put(cancel_, kDesignWidth - 82, y, 45, 14);
  put(help_, kDesignWidth - 18, y, 14, 14);

  setButtons(ok_, cancel_);
  // The buttons and other controls whose events the rules act on.
  for (QWidget* w : std::initializer_list<QWidget*>{
           calculator_, viewCalendar_, help_, calDown_, calBottled_, calMin_, calMax_, prime1_,
           prime2_, calcAlc_, sugarAlc_, alcCalculator_, clearDates_, resetScores_, costButton_,
           haveStock_, noStock_, kit_})
    if (w) watch(w);
  // Each notes page contributes a trash button and a WordPad button.
  for (int note = 0; note < 2; ++note)
    for (QWidget* w : {static_cast<QWidget*>(trash_[note]), static_cast<QWidget*>(wordPad_[note])})
      if (w) watch(w);
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { onTabChanged(); });

  // Sized from the design size, then laid out once from the put list.
  resize(units().toPixels(QSize(kDesignWidth, kDesignHeight)));
  layoutControls();
}

UpdateBrews* UpdateBrews::makeCopy(const BrewRecord& source, QWidget* parent) {
  BrewRecord r = source;
  // New numbers are taken when the insert is primed.
  r.recordNumber = 0;
  r.batchNumber = 0;
  auto* form = new UpdateBrews(Request::Insert, r, parent);
  // Only makeCopy sets this flag.
  form->copy_ = true;
  return form;
}

void UpdateBrews::buildFermentationTab(QWidget* p) {
  batchNumber_ = entry(p, "ALE:BATCHNUMBER", "Brew Batch Number - Key to overwrite");
  batchNumber_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  put(text(p, "Batch No.", batchNumber_), 6, 6, 60, 10);
  put(batchNumber_, 75, 5, 30, 12);

  kit_ = new KitPickList(p);
  kit_->setObjectName("ALE:BREWKIT");
  put(text(p, "Brew &Kit/Recipe:", kit_), 6, 20, 68, 10);
  put(kit_, 75, 19, 145, 12);

  batchName_ = entry(p, "ALE:BREWBATCHNAME", "Your own individual name for this brew.");
  put(text(p, "Bre&w Batch Name:", batchName_), 6, 34, 68, 10);
  put(batchName_, 75, 33, 110, 12);

  sugarType_ = entry(p, "ALE:BREWSUGARTYPE", "Description of sugar type used.");
  put(text(p, "Brewing Sugar &used:", sugarType_), 6, 48, 68, 10);
  put(sugarType_, 75, 47, 110, 12);

  // Range 0 to 100, stepped by 1 per arrow press; the unit beside it is a separate note label.
  sugarKg_ = new FieldSpin(p, "ALE:BREWSUGARKG", FieldSpin::Kind::Number, "@N6.3B", 0, 100, 1);
  sugarKg_->setToolTip("Sugar volume used.");
  sugarUnit_ = note(p, "LOC:SUGAR");
  put(text(p, "Volu&me of Sugar:", sugarKg_), 6, 62, 68, 10);
  put(sugarKg_, 75, 61, 50, 12);
  put(sugarUnit_, 128, 62, 24, 10);

  // Steps of 0.1 within 0..500; FieldSpin rounds each step back onto the 0.1 grid.
  water_ = new FieldSpin(p, "ALE:WATERVOLUMELTR", FieldSpin::Kind::Number, "@N4.1B", 0, 500, 0.1);
  water_->setToolTip("Litres of water used.");
  waterUnit_ = note(p, "LOC:WATER");
  put(text(p, "Volume of W&ater:", water_), 6, 76, 68, 10);
  put(water_, 75, 75, 50, 12);
  put(waterUnit_, 128, 76, 24, 10);

  yeast_ = entry(p, "ALE:YEAST", "Yeast Description & Code");
  put(text(p, "&Yeast used:", yeast_), 6, 90, 68, 10);
  put(yeast_, 75, 89, 130, 12);

  // A date spin ignores the 0..0 range and steps one day per press.
  dateDown_ = new FieldSpin(p, "ALE:DATEDOWN", FieldSpin::Kind::Date, "@D017>B", 0, 0, 1);
  calDown_ = calendarButton(p, "CALENDAR", "Select date from calendar");
  put(text(p, "&Date Down:", dateDown_), 6, 104, 68, 10);
  put(dateDown_, 75, 103, 60, 12);
  put(calDown_, 137, 102, 14, 14);

  // Range 900..1200, so the first press on an empty field sets 900. ogDecimal_ beside it is a
  // read-only display.
  og_ = new FieldSpin(p, "ALE:ORIGINALGRAVITY", FieldSpin::Kind::Number, "@N4B", 900, 1200, 1);
  og_->setToolTip("Hydrometer reading before fermentation.");
  ogDecimal_ = display(p, "LOC:DISPLAYOG");
  put(text(p, "Original &Gravity:", og_), 6, 118, 68, 10);
  put(og_, 75, 117, 40, 12);
  put(ogDecimal_, 118, 117, 30, 12);

  // A Text spin bound to a spare field. Any text can be stored, while its arrows step it as a
  // number within 10..130.
  tempOg_ = new FieldSpin(p, "ALE:SPAREFIELD1", FieldSpin::Kind::Text, "@s25", 10, 130, 1);
  tempOg_->setToolTip("Temperature of brew at hydrometer reading. (optional)");
  tempOgUnit_ = note(p, "LOC:TEMP1CHAR");
  put(text(p, "Temp. at Read&ing:", tempOg_), 6, 132, 68, 10);
  put(tempOg_, 75, 131, 40, 12);
  put(tempOgUnit_, 118, 132, 12, 10);

  auto* stock = new QGroupBox("Stock on hand:", p);
  stock->setObjectName("ALE:STOCKONHAND");
  haveStock_ = new QRadioButton(" Ha&ve Stock", stock);
  haveStock_->setObjectName("ALE:STOCKONHAND:RADIO1");
  noStock_ = new QRadioButton(" &No Stock", stock);
  noStock_->setObjectName("ALE:STOCKONHAND:RADIO2");
  // The group makes the two radios exclusive and is parented to the group box.
  auto* group = new QButtonGroup(stock);
  group->addButton(haveStock_);
  group->addButton(noStock_);
  put(stock, 226, 4, 80, 40);
  // These positions are in the group box's own coordinates, inside its 80 by 40 units.
  put(haveStock_, 6, 12, 70, 10);
  put(noStock_, 6, 25, 70, 10);
  emptyMug_ = image(p, "MTBEER", "empty_mug.svg");
  fullMug_ = image(p, "FULLBEER", "full_mug.svg");
  // Both mugs are put on the same spot, and neither is hidden here.
  put(emptyMug_, 312, 12, 24, 24);
  put(fullMug_, 312, 12, 24, 24);

  put(text(p, "Add any other brew ingredients here."), 210, 50, 134, 10);
  for (int i = 0; i < 5; ++i) {
    // Names run from ALE:ADDITIVE1 to ALE:ADDITIVE5, and only the first entry gets a tool tip.
    const std::string name = "ALE:ADDITIVE" + std::to_string(i + 1);
    additives_[i] = entry(p, name.c_str(), i == 0 ? "Any additional information" : nullptr);
    // The prompts run from "&1:" to "&5:", each an access key to its own additive.
    const QString prompt = QString("&%1:").arg(i + 1);
    put(text(p, prompt, additives_[i]), 210, 63 + 14 * i, 10, 10);
    put(additives_[i], 222, 62 + 14 * i, 122, 12);
  }

  prime1_ =
      button(p, "PRIMETAB1BUT", "Prime Entry Field&s", "Prime Fermentation to default values.");
  put(prime1_, 222, 134, 90, 14);

  // Line edits bind with a picture here; spins go through bindSpin, which uses each spin's own
  // picture when loading and saving.
  bind(batchNumber_, brew::kBatchNumber, "@N4B");
  bind(batchName_, brew::kBrewBatchName, "@s25");
  bind(sugarType_, brew::kBrewSugarType, "@s25");
  bind(yeast_, brew::kYeast, "@s35");
  // Binds kAdditive1 + i, so the five additive field numbers must stay consecutive.
  for (int i = 0; i < 5; ++i) bind(additives_[i], brew::kAdditive1 + i, "@s35");
  bindSpin(sugarKg_, brew::kBrewSugarKg);
  bindSpin(water_, brew::kWaterVolumeLtr);
  bindSpin(dateDown_, brew::kDateDown);
  bindSpin(og_, brew::kOriginalGravity);
  bindSpin(tempOg_, brew::kSpareField1);
  // The kit list takes its picture after it is placed and before any value is loaded.
  kit_->setPicture("@s45");
}

void UpdateBrews::buildConditioningTab(QWidget* p) {
  primerType_ = entry(p, "ALE:PRIMERSUGARTYPE", "Description of sugar type used.");
  put(text(p, "&Priming Sugar:", primerType_), 6, 6, 64, 10);
  put(primerType_, 72, 5, 110, 12);

  primerKg_ = new FieldSpin(p, "ALE:PRIMERSUGARKG", FieldSpin::Kind::Number, "@N6.3B", 0, 100, 1);
  primerKg_->setToolTip("Volume of sugar used.");
  primerUnit_ = note(p, "LOC:SUGAR:2");
  put(text(p, "&Volume of Sugar:", primerKg_), 6, 20, 64, 10);
  put(primerKg_, 72, 19, 50, 12);
  put(primerUnit_, 125, 20, 24, 10);

  brewTemp_ = new FieldSpin(p, "ALE:BREWTEMP", FieldSpin::Kind::Number, "@N3B", 0, 212, 1);
  brewTemp_->setToolTip("Temperature maintained during primary fermentation.");
  brewTempHint_ = note(p, "LOC:TEMP");
  put(text(p, "Fe&rmentation Temp.", brewTemp_), 6, 34, 64, 10);
  put(brewTemp_, 72, 33, 40, 12);
  put(brewTempHint_, 115, 34, 70, 10);

  // The date down is shown again here, read-only and left-aligned.
  dateDownShown_ = display(p, "ALE:DATEDOWN:3");
  dateDownShown_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  put(text(p, "Date Down:"), 6, 48, 64, 10);
  put(dateDownShown_, 72, 47, 60, 12);

  // The dates after bottling, a row each: the date, its calendar and a text
  // after it that the form keeps up to date.
  struct DateRow {
    // References to the form's member pointers, so assigning through a row sets the member itself.
    FieldSpin*& date;
    QToolButton*& calendar;
    QLabel*& after;
    const char* name;
    const char* tip;
    const char* calendarName;
    const char* afterName;
    const char* prompt;
  };
  // Rows start at y 62 and are 14 units apart: bottled at 62, min use at 76, max use at 90.
  const DateRow dateRows[] = {
      {dateBottled_, calBottled_, fermentation_, "ALE:DATEBOTTLED",
       "Will default to date down + 7 days", "CALENDAR:4", "LOC:FERMENTATION", "&Date Bottled:"},
      {minUse_, calMin_, minUseText_, "ALE:MINUSE",
       "Date can be either best maturity or min drinkable.", "CALENDAR:2", "LOC:MINUSESTRG",
       "&Min use by:"},
      {maxUse_, calMax_, maxUseText_, "ALE:MAXUSE", "Drink before this date.", "CALENDAR:3",
       "LOC:MAXUSESTRG", "Max &use by:"},
  };
  int y = 62;
  for (const DateRow& row : dateRows) {
    // These dates use their own picture, not the one on the date-down spin.
    row.date = new FieldSpin(p, row.name, FieldSpin::Kind::Date, "@D017B", 0, 0, 1);
    row.date->setToolTip(row.tip);
    row.calendar = calendarButton(p, row.calendarName, "Select date from calendar");
    row.after = note(p, row.afterName);
    put(text(p, row.prompt, row.date), 6, y, 64, 10);
    put(row.date, 72, y - 1, 60, 12);
    put(row.calendar, 134, y - 2, 14, 14);
    put(row.after, 151, y, 66, 10);
    y += 14;
  }

  period_ = entry(p, "ALE:BREWPERIOD", "Primary fermentation");
  period_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  put(text(p, "Fermentation:", period_), 6, 104, 64, 10);
  put(period_, 72, 103, 20, 12);
  put(text(p, "(Days Primary)"), 95, 104, 60, 10);
  period2_ = entry(p, "ALE:BREWPERIOD2");
  period2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  put(text(p, "Conditioning:"), 6, 118, 64, 10);
  put(period2_, 72, 117, 20, 12);
  // The access key for the conditioning entry sits on the trailing text, not on the prompt before
  // it.
  put(text(p, "(Days Seconda&ry)", period2_), 95, 118, 64, 10);

  clearDates_ = button(p, "CLRDATESBUT", "Clear Dates",
                       "Use to zero Bottled and Min/Max dates for resetting.");
  put(clearDates_, 6, 134, 60, 14);

  // Readings and alcohol, on the right.
  ogShown_ = display(p, "ALE:ORIGINALGRAVITY:2");
  ogShownDecimal_ = display(p, "LOC:DISPLAYOG:2");
  put(text(p, "Original Gravity:"), 222, 6, 54, 10);
  put(ogShown_, 278, 5, 34, 12);
  put(ogShownDecimal_, 314, 5, 30, 12);

  // The same 900..1200 gravity range as the original gravity, stepped by 1.
  fg_ = new FieldSpin(p, "ALE:FINALGRAVITY", FieldSpin::Kind::Number, "@N4B", 900, 1200, 1);
  fg_->setToolTip("Hydrometer reading after fermentation.");
  fgDecimal_ = display(p, "LOC:DISPLAYFG");
  put(text(p, "Final &Gravity:", fg_), 222, 20, 54, 10);
  put(fg_, 278, 19, 34, 12);
  put(fgDecimal_, 314, 19, 30, 12);
  put(text(p, "(Before adding priming sugar etc.)"), 222, 32, 122, 10);

  tempFg_ = new FieldSpin(p, "ALE:SPAREFIELD2", FieldSpin::Kind::Text, "@s25", 10, 130, 1);
  tempFg_->setToolTip("Temperature of brew at hydrometer reading. (optional)");
  tempFgUnit_ = note(p, "LOC:TEMP1CHAR:2");
  put(text(p, "Temp. at &Read&ing:", tempFg_), 222, 45, 54, 10);
  put(tempFg_, 278, 44, 34, 12);
  put(tempFgUnit_, 315, 45, 12, 10);

  // Alcohol is a plain entry bound with a picture, not a spin, so it has no arrows.
  alc_ = entry(p, "ALE:ESTIMATEDALC", "Use default or your own calculation.");
  alc_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  alcBy_ = note(p, "LOC:ALCBY2:2");
  put(text(p, "% Alcohol", alc_), 222, 60, 54, 10);
  put(alc_, 278, 59, 34, 12);
  put(alcBy_, 314, 60, 34, 10);

  calcAlc_ = button(p, "CALBUT", "Calculat&e Alc%", "Alc% based on hydrometer readings.");
  put(calcAlc_, 284, 74, 60, 14);

  put(text(p, "Alternative Alc% calculation methods..."), 222, 94, 124, 10);
  sugarAlc_ = button(p, "ALCSUGARBUT", " A&lc% (Sugar)", "Alc% based on sugar used.");
  alcCalculator_ = button(p, "CALALCWINBUT", "&Alc% Calculator", "Calculate Alcohol %");
  put(sugarAlc_, 222, 106, 60, 14);
  put(alcCalculator_, 284, 106, 60, 14);

  prime2_ =
      button(p, "PRIMETAB2BUT", "Prime Entry Field&s", "Prime Bottle Conditioning default values.");
  put(prime2_, 254, 134, 90, 14);

  bind(primerType_, brew::kPrimerSugarType, "@s25");
  bind(period_, brew::kBrewPeriod, "@N2B");
  bind(period2_, brew::kBrewPeriod2, "@N2B");
  bind(alc_, brew::kEstimatedAlc, "@N5.1B");
  bindSpin(primerKg_, brew::kPrimerSugarKg);
  bindSpin(brewTemp_, brew::kBrewTemp);
  bindSpin(dateBottled_, brew::kDateBottled);
  bindSpin(minUse_, brew::kMinUse);
  bindSpin(maxUse_, brew::kMaxUse);
  bindSpin(fg_, brew::kFinalGravity);
  bindSpin(tempFg_, brew::kSpareField2);
}

void UpdateBrews::buildTastingTab(QWidget* p) {
  put(text(p, "Steps..."), 6, 4, 100, 10);
  put(text(p, "1. Print a 'Tasting Score Sheet' to record results."), 6, 14, 196, 10);
  put(text(p, "To include a brews description print from 'Browse Brews'."), 14, 23, 196, 10);
  put(text(p, "To exclude a brews description print from 'Reports'."), 14, 32, 196, 10);
  put(text(p, "2. Do the tasting and complete the score sheet."), 6, 42, 196, 10);
  put(text(p, "3. Enter the best tasting score here."), 6, 52, 196, 10);

  struct Score {
    const char* name;
    const char* prompt;
    const char* range;
    const char* tip;
    int maximum;
    const char* goodName;
    const char* poorName;
  };
  // Each row holds the object name, prompt, range text, tip, the top of the range, and the names
  // of its good and poor images.
  const Score scores[3] = {
      {"ALE:APPEARANCE:2", "App&earance:", "(1-7)", "Range 1 to 7", 7, "MOUSE1", "BOGIMAGE1"},
      {"ALE:AROMA", "&Aroma/Bouquet:", "(1-8)", "Range 1 to 8", 8, "MOUSE1:2", "BOGIMAGE1:2"},
      {"ALE:TASTE", "Ta&ste:", "(1-35)", "Range 1 to 35", 35, "MOUSE1:3", "BOGIMAGE1:3"},
  };
  for (int i = 0; i < 3; ++i) {
    const Score& s = scores[i];
    // Rows sit at y 64, 78 and 92.
    const int y = 64 + 14 * i;
    // Every score starts at 1, so the first press on an empty score gives 1. The maxima 7, 8 and
    // 35 add up to the 50 the overall score is out of.
    scores_[i] = new FieldSpin(p, s.name, FieldSpin::Kind::Number, "@N02B", 1, s.maximum, 1);
    scores_[i]->setToolTip(s.tip);
    put(text(p, s.prompt, scores_[i]), 14, y + 1, 60, 10);
    put(scores_[i], 76, y, 26, 12);
    put(text(p, s.range), 105, y + 1, 24, 10);
    good_[i] = image(p, s.goodName, "good_score.svg");
    poor_[i] = image(p, s.poorName, "poor_score.svg");
    put(good_[i], 130, y, 12, 12);
    put(poor_[i], 130, y, 12, 12);
  }
  resetScores_ = button(p, "RESETSCORE", "&Reset", "Clear all scores");
  put(resetScores_, 148, 78, 40, 14);

  put(text(p, "and add the best overall tasting result here."), 14, 108, 190, 10);
  // The overall score is a display, and it is not bound to a field here.
  overall_ = display(p, "ALE:OVERALL");
  put(text(p, "Overall Score"), 14, 121, 60, 10);
  put(overall_, 76, 120, 26, 12);
  put(text(p, "/ 50"), 105, 121, 24, 10);

  put(text(p, "Revise at various stages of maturity."), 6, 136, 190, 10);
  put(text(p, "Utilize the 'Notes' section to record multiple tasting results."), 6, 145, 206, 10);
  put(text(p, "ie. Select 'Edit Brew' from the 'Browse Brews' window"), 14, 154, 196, 10);

  maturity_ = entry(p, "ALE:SPAREFIELD4:2", "Optionally record a best maturity period.");
  put(wrapped(p, "Optionally record the best ageing period for this brew:"), 214, 4, 134, 18);
  put(wrapped(p, "Best &maturity period for this Brew/Recipe:", maturity_), 214, 24, 134, 18);
  put(maturity_, 214, 44, 90, 12);

  put(wrapped(p, "The 'Total Cost' of your brew can be stored here."), 214, 68, 134, 18);
  put(wrapped(p, "For a detailed cost breakdown print the cost report."), 214, 88, 134, 18);
  costButton_ = button(p, "COSTBUT", "Calculate Cost   >",
                       "Calculate and return the total cost of this brew");
  put(costButton_, 214, 110, 80, 14);
  cost_ = entry(p, "ALE:BREWCOST", "Record the total cost of this brew");
  cost_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  put(text(p, "Brew Cost:", cost_), 214, 131, 40, 10);
  put(cost_, 256, 130, 50, 12);

  bind(maturity_, brew::kSpareField4, "@s20");
  bind(cost_, brew::kBrewCost, "@N-10.2B");
  // Binds kAppearance, kAppearance + 1 and kAppearance + 2 in the order of the scores array, so
  // those field numbers must stay consecutive and in that order.
  for (int i = 0; i < 3; ++i) bindSpin(scores_[i], brew::kAppearance + i);
}

void UpdateBrews::buildNotesTab(QWidget* p, int note) {
  const bool brief = note == 0;
  auto* editor = new RichTextEditor(p);
  editor->setObjectName(brief ? "ALE:NOTES" : "ALE:NOTESBIG");
  // The capacity is the limit overCapacity later measures against.
  editor->setCapacity(brief ? kNotesCapacity : kNotesBigCapacity);
  // The check receives the note index: 0 for the brief note, 1 for the detailed one.
  editor->setTemplateCheck([this, note] { return templateAllowed(note); });
  (brief ? notes_ : notesBig_) = editor;
  noteLabel_[note] = text(p, brief ? "Max. 1,000 characters" : "Max. 15,000 characters");
  trash_[note] = button(p, brief ? "DELBUT1" : "DELBUT2", "", "Delete all text and/or RTF coding.");
  trash_[note]->setIcon(QIcon(picture("trash.svg", 16)));
  wordPad_[note] = button(p, brief ? "BUTTON39" : "BUTTON40", "WordPa&d", nullptr);
  // Sizes follow the tab page, 16 units narrower and 42 shorter than the form, so 344 by 172 at
  // the design size; the editor gets 340 by 152.
  const int w = kDesignWidth - 16, h = kDesignHeight - 42;
  put(editor, 2, 2, w - 4, h - 20);
  put(noteLabel_[note], 6, h - 14, 100, 10);
  put(trash_[note], w - 80, h - 16, 18, 14);
  put(wordPad_[note], w - 58, h - 16, 50, 14);
  // The editor's inner text edit is watched, not the editor itself.
  watch(editor->textEdit());
}

bool UpdateBrews::checkNoteSizes() {
  // A note is never cut to fit its memo: the user hears which one is too
  // long and by how much, and the form stays open on it.
  const struct {
    RichTextEditor* editor;
    const char* name;
    int tab;
  } notes[] = {{notes_, "Notes (Brief)", 3}, {notesBig_, "Notes (Detailed)", 4}};
  for (const auto& n : notes) {
    const int over = n.editor->overCapacity();
    // Zero or less means the note fits.
    if (over <= 0) continue;
    // Only the first note over capacity is reported. The text uses "character" for an excess of
    // exactly 1 and "characters" otherwise, for example "12 characters".
    message("Notes too long...",
            std::string("The '") + n.name + "' are " + std::to_string(over) +
                (over == 1 ? " character" : " characters") +
                " too long to be saved (formatting codes included).||Please shorten them, "
                "then select 'OK' again.",
            MessageIcon::Exclamation, {}, 0, this);
    tabs_->setCurrentIndex(n.tab);
    // Moves the focus into that editor, so the user lands on the note to shorten.
    select(n.editor->textEdit());
    return false;
  }
  return true;
}

void UpdateBrews::bindSpin(FieldSpin* spin, int field) {
  // Kept in binding order; loadOwnControls and saveControls walk this list.
  spins_.push_back({spin, field});
  watch(spin);
  // The arrows are the field's "change"; typed text is judged when it is
  // confirmed (the spin box's editingFinished, watched as its accept).
  connect(spin, &FieldSpin::stepped, this, [this, spin] {
    // A stepped() while the spin lacks focus is not passed on as a Change.
    if (spin->hasFocus()) dispatch(spin, FieldEvent::Change);
  });
}

void UpdateBrews::layoutControls() {
  // Replays every put() in the order it was made.
  for (const Placed& p : placed_) place(p.widget, p.x, p.y, p.w, p.h);
}

void UpdateBrews::resizeEvent(QResizeEvent* event) {
  RecordForm::resizeEvent(event);
}

void UpdateBrews::paintEvent(QPaintEvent* event) {
  // The form's own background picture, tiled behind the tab sheet.
  QPainter painter(this);
  // Painted before RecordForm paints, so the background lies beneath everything else.
  painter.drawTiledPixmap(rect(), picture("form_background.svg", 64));
  RecordForm::paintEvent(event);
}

bool UpdateBrews::focusNextPrevChild(bool next) {
  // A tab page hidden with the focus inside would hand the focus to the
  // next visible control, the OK button, whose checks would then run.  The
  // tab bar takes it instead, as if its tab had been clicked; the tab sheet
  // then puts it in the page shown.
  QWidget* f = focusWidget();
  if (f && tabs_->isAncestorOf(f) && !f->isVisible()) {
    tabs_->tabBar()->setFocus(Qt::TabFocusReason);
    return true;
  }
  return RecordForm::focusNextPrevChild(next);
}

void UpdateBrews::loadSpin(FieldSpin* spin, const FieldValue& value) {
  if (spin->kind() == FieldSpin::Kind::Date) {
    // A date takes the integer alternative as its day number; any other alternative loads as 0,
    // the blank date.
    const auto* day = std::get_if<std::int64_t>(&value);
    spin->setDate(day ? static_cast<DayNumber>(*day) : 0);
  } else {
    // Other kinds show the value formatted by the spin's own picture.
    spin->setFieldText(QString::fromStdString(formatField(value, spin->picture())));
  }
}

void UpdateBrews::loadOwnControls() {
  const BrewRecord& r = record();
  for (const SpinBinding& b : spins_)
    if (auto v = getField(r, b.field)) loadSpin(b.spin, *v);
  kit_->setValue(QString::fromStdString(r.brewKit));
  notes_->setRtf(r.notes);
  notesBig_->setRtf(r.notesBig);
  haveStock_->setChecked(brewmath::stockFlagInStock(r.stockOnHand));
  // No Stock is checked only for the exact flag "0".
  noStock_->setChecked(r.stockOnHand == "0");
}

void UpdateBrews::saveControls() {
  // The base runs first; in view mode the record keeps only what the base saved.
  RecordForm::saveControls();
  if (view()) return;
  BrewRecord& r = record();
  const TableDef& d = BrewRecord::definition();
  for (const SpinBinding& b : spins_) {
    // A binding whose field number has no definition is skipped.
    const FieldDef* f = fieldByNumber(d.fields, b.field);
    if (!f) continue;
    if (b.spin->kind() == FieldSpin::Kind::Text) {
      // Text spins are stored exactly as typed, without trimming.
      setField(r, b.field, FieldValue{b.spin->fieldText().toStdString()});
    } else if (auto v =
                   parseField(b.spin->fieldText().trimmed().toStdString(), b.spin->picture(), *f)) {
      // Reached only when the trimmed text parses by the spin's picture and field definition;
      // otherwise the field keeps its stored value.
      setField(r, b.field, *v);
    }
  }
  r.brewKit = kit_->value().toStdString();
  r.notes = notes_->rtf();
  r.notesBig = notesBig_->rtf();
  // With neither radio checked, the stored flag is left as it was.
  if (haveStock_->isChecked())
    r.stockOnHand = "1";
  else if (noStock_->isChecked())
    r.stockOnHand = "0";
}

void UpdateBrews::applyViewMode() {
  // Only view mode locks controls; the other modes leave them as built.
  if (!view()) return;
  notes_->setReadOnly(true);
  notesBig_->setReadOnly(true);
  // Everything but Cancel, Help and the tabs themselves is out of reach.
  for (QWidget* w : findChildren<QWidget*>()) {
    // The pages are skipped because they are direct children of the tab sheet; disabling one would
    // also disable the notes editors inside it.
    if (w == cancel_ || w == help_ || w == tabs_ || w->parentWidget() == tabs_) continue;
    // The notes stay readable; their editors decide what reading allows.
    if (notes_->isAncestorOf(w) || notesBig_->isAncestorOf(w)) continue;
    // Only entries, spins, buttons and combo boxes are disabled; labels and displays are left as
    // they are.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
      w->setEnabled(false);
  }
  // The tab bar's own scroll buttons stay usable.
  for (QWidget* w : tabs_->findChildren<QToolButton*>())
    if (w->parentWidget() && qobject_cast<QTabBar*>(w->parentWidget())) w->setEnabled(true);
}

}  // namespace vm
