/*
 * Builds and runs the brew browser: a tabbed list of brews on the left, and on the right a
 * read-only pane of the selected brew's details and notes. Its buttons open edit forms, reports,
 * labels, costing, note viewers and CSV export. The tab picks the list's key and, together with
 * the stock radio buttons, its filter; applyFilter turns both into a View that the BrewPageSource
 * behind the list reads. Every move of the list's selection calls refreshDetails, which fills the
 * pane from the highlighted record. Windows and reports started from here call reread when they
 * end, so what they write reaches the list, count and title.
 */
#include "brews/BrowseBrews.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <limits>

#include "base/Picture.h"
#include "brewmath/Alcohol.h"
#include "brewmath/Dates.h"
#include "brewmath/Units.h"
#include "brews/BrewPageSource.h"
#include "brews/UpdateBrews.h"
#include "brews/Win_CalculateCost.h"
#include "brews/Win_ViewBriefNotes.h"
#include "brews/Win_ViewDetailedNotes.h"
#include "export/MakeCSV.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/richtext/Rtf.h"
#include "reports/NotesOnlyReport.h"
#include "reports/Rpt_BrewingRecordSheet.h"
#include "reports/Rpt_SingleSelectedBrewOnly.h"
#include "reports/Rpt_TastingScoreSheet.h"
#include "reports/Win_CreateOwnLabels.h"
#include "reports/Win_CreateStandardLabels.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "store/Globals.h"

namespace vm {

namespace {

// The list's columns: "No." (heading centred), "Brew Kit", "Down".
constexpr const char* kListFormat =
    "18R(2)|M*~No.~C(0)@N4B@122L(2)|M*~Brew Kit~@s45@41L(2)|M*~Down~@D017B@";

// One tab: its caption with mnemonic, the object name of its page, its tooltip, and the key its
// list is sorted by.
struct TabDesign {
  const char* text;
  const char* label;
  const char* tip;
  int key;
};
// applyFilter indexes this array by the tab widget's current index, so its order is the order of
// the pages. The HL tab shares the Batch key; it and the Quality tab differ only by the filter
// applyFilter adds.
constexpr TabDesign kTabs[] = {
    {"&Batch", "TAB:2", "Sort by...", brew::kKeyBrewNumber},
    {"&Record", "DATETAB2", "Sort by...", brew::kKeyRecord},
    {"&Kits/Recipes", "BREWTAB3", "Sort by...", brew::kByBrewKey},
    {"Da&te", "BESTTAB4", "Sort by...", brew::kByDateKey},
    {"&Quality", "TAB5", "Displays brews with a tasting score only", brew::kQualityKey},
    {"  &HL", "HL_TAB", "Highlighted Brews Only", brew::kKeyBrewNumber},
};

// Background of the number column for brews whose spareByte1 is 1, the HL mark.
const QColor kHighlightedCell(254, 254, 190);
// Text colour of the other columns for brews whose stock is 0 or blank.
const QColor kNoStockText(128, 128, 128);

// Removes trailing spaces only; stock flags and names are compared and shown without them.
std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Compares byte by byte, ignoring ASCII case; the cast to unsigned char keeps tolower defined for
// bytes above 127. An empty prefix matches any text.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// The largest number not above v whose decimal text begins with digit d.
std::optional<std::int64_t> highestStartingWith(std::int64_t v, int d) {
  std::int64_t power = 1;
  while (power <= v / 10) power *= 10;  // 10^(digits of v - 1)
  // Tries the widest range first. For v = 347 and d = 5, 500 to 599 is above v, so 50 to 59 gives
  // 59; for d = 3, 300 to 399 gives 347 itself. With v below d, as with v = 3 and d = 5, no number
  // qualifies.
  for (; power >= 1; power /= 10) {
    const std::int64_t lo = d * power, hi = (d + 1) * power - 1;
    if (lo <= v) return std::min(hi, v);
  }
  return std::nullopt;
}

// The smallest number not below v (v >= 1) whose text begins with digit d.
std::optional<std::int64_t> lowestStartingWith(std::int64_t v, int d) {
  std::int64_t power = 1;
  while (power <= v / 10) power *= 10;
  // Widens the range until it reaches v. For v = 347 and d = 2, 200 to 299 ends below v, so the
  // answer is 2000; for d = 3 it is 347 itself. The search gives up once the power of ten passes
  // the largest 32-bit integer.
  for (; power <= std::numeric_limits<std::int32_t>::max(); power *= 10) {
    const std::int64_t lo = d * power, hi = (d + 1) * power - 1;
    if (hi >= v) return std::max(lo, v);
  }
  return std::nullopt;
}

// The number a numeric key sorts by. Every other key, the HL tab's batch key among them, gives the
// batch number.
std::int64_t keyNumber(const BrewRecord& r, int key) {
  switch (key) {
    case brew::kKeyRecord:
      return r.recordNumber;
    case brew::kQualityKey:
      return r.overall;
    default:
      return r.batchNumber;
  }
}

// Compares the first character of the decimal text, so a negative number never matches.
bool numberStartsWith(std::int64_t n, int d) {
  const std::string text = std::to_string(n);
  return !text.empty() && text[0] == static_cast<char>('0' + d);
}

}  // namespace

BrowseBrews* BrowseBrews::start() {
  return startOnce<BrowseBrews>(kProcedure);
}

BrowseBrews::BrowseBrews(QWidget* parent) : BrowseWindow(kProcedure, parent) {
  // The dialog units below, and the list's column widths, come from this
  // font, whatever the frame uses: laid out in one and shown in another,
  // the columns would no longer fit the list.
  setFont(programFont("MS Sans Serif", 8));
  setWindowTitle("Browse Brews");
  setHelp("Browse Brews", "BrowseHOMEBREW");
  setResizable(true);
  setDesignSize(kDesignWidth, kDesignHeight);
  const DialogUnits u = units();
  // Only the height can change: the width is held at the design width, and the height can grow up
  // to kMaxHeight dialog units.
  setMinimumSize(u.toPixels(QSize(kDesignWidth, kDesignHeight)));
  setMaximumSize(u.toPixelsX(kDesignWidth), u.toPixelsY(kMaxHeight));

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("CURRENTTAB");
  // Each tab gets an empty page with a layout. No page has a list of its own: the one list widget
  // is moved into whichever page is current.
  for (const TabDesign& t : kTabs) {
    auto* page = new QWidget;
    page->setObjectName(t.label);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(u.toPixelsX(2), u.toPixelsY(2), u.toPixelsX(2), u.toPixelsY(2));
    const int index = tabs_->addTab(page, t.text);
    tabs_->setTabToolTip(index, t.tip);
  }
  // Six tabs share the list's width: with the style's own padding the last
  // ones would hide behind scroll arrows.
  tabs_->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 5px; }");
  // The list starts on the first page; the currentChanged handler moves it on each tab change.
  list()->setParent(tabs_->widget(0));
  tabs_->widget(0)->layout()->addWidget(list());
  list()->setToolTip("Browsing Records");

  // ?BROWSEFILTER
  filterFrame_ = new QFrame(this);
  filterFrame_->setObjectName("BROWSEFILTER");
  filterFrame_->setFrameShape(QFrame::StyledPanel);
  filterFrame_->setFrameShadow(QFrame::Sunken);
  allOption_ = new QRadioButton(" &List all brews", this);
  allOption_->setObjectName("BROWSEFILTER:Radio1");
  allOption_->setToolTip("List all records");
  stockOption_ = new QRadioButton(" &In stock only", this);
  stockOption_->setObjectName("BROWSEFILTER:Radio2");
  stockOption_->setToolTip("List in stock records only");
  // Button ids 1 and 2 are the values filter_ holds: 1 lists all brews, 2 only those in stock.
  filterGroup_ = new QButtonGroup(this);
  filterGroup_->addButton(allOption_, 1);
  filterGroup_->addButton(stockOption_, 2);

  auto button = [this](const char* name, const char* text, const char* tip) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
  };
  insert_ = button("INSERT:2", "&Add Brew", "Insert a new brew record.");
  change_ = button("CHANGE:2", "&Edit Brew", "Edit the selected brew.");
  delete_ = button("DELETE:2", "&Delete",
                   "REMOVE the selected brew?\nWarning:The record will not be able to be recovered.");
  view_ = button("VIEW", "View Record", "View selected brews details in 'view only' mode.");
  copy_ = button("COPY", "", "Copy selected brew as a template for a new brew record.");
  copy_->setIcon(QIcon(QStringLiteral(":/brews/copy.svg")));
  hl_ = button("HLBUT", "HL", "Highlight (tag) the selected brew in the list.");
  print_ = button("PRINTBUT", "Print", "Print all the selected brews details.");
  print_->setIcon(printerIcon());
  csv_ = button("CSVBUT", "Export (CSV)",
                "Export the selected brews details to a CSV \nfile for import into another program.");
  csv_->setStatusTip("Export selected brew to CSV file");
  close_ = button("CLOSE", "Cl&ose", "Close this Window.");

  record_ = button("BREWERSRPTBUT", "Record", "Print a brewers record sheet.");
  record_->setIcon(printerIcon());
  labels_ = button("LABELBUT", " Labels", "Print labels");
  taste_ = button("TASTEBUT", " Taste", "Print a tasting sheet for selected brew");
  taste_->setIcon(printerIcon());
  cost_ = button("COSTBUT", "  Cost", "Calculate cost of the selected brew.");
  const QIcon viewIcon(QStringLiteral(":/brews/view_notes.svg"));
  briefView_ =
      button("NOTES1BUT:2", " Notes", "View brief notes in a resizable viewing window.");
  briefView_->setIcon(viewIcon);
  briefPrint_ =
      button("NOTES2BUT:2", " Notes", "Print the brief notes only for the selected brew.");
  briefPrint_->setIcon(printerIcon());
  detailedView_ =
      button("NOTES1BUT", " Notes", "View detailed notes in a resizable viewing window.");
  detailedView_->setIcon(viewIcon);
  detailedPrint_ =
      button("NOTES2BUT", " Notes", "Print the detailed notes only for the selected brew.");
  detailedPrint_->setIcon(printerIcon());
  help_ = addHelpButton(0, 0);
  help_->setObjectName("HELP");

  buildDetails();

  QWidget* order[] = {tabs_,    list(),  allOption_, stockOption_, insert_, change_,
                      delete_,  view_,   copy_,      hl_,          print_,  csv_,
                      close_,   record_, labels_,    taste_,       cost_,   briefView_,
                      briefPrint_, detailedView_, detailedPrint_, help_};
  // Chains each widget to the next, so Tab walks them in this order; the notes panes are not in
  // it.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // Whether the table opened decides whether anything is read: applyFilter and reread leave the
  // list alone without it, and onOpened closes the window.
  opened_ = table_.open() == Status::Ok;
  // The source starts on the Batch key with no filter until applyFilter replaces its view. brews_
  // keeps a plain pointer to it, because the list takes ownership.
  auto source = std::make_unique<BrewPageSource>(table_, View{brew::kKeyBrewNumber, {}});
  brews_ = source.get();
  list()->setSource(std::move(source));
  list()->setFormat(kListFormat, {brew::kBatchNumber, brew::kBrewKit, brew::kDateDown});
  // Column 0 shows the HL mark as a background. The other columns colour their text by stock, and
  // a stock value other than 1, 0 or blank keeps the list's default style.
  list()->setCellStyle([this](int row, int column) {
    CellStyle s;
    const BrewRecord& r = brews_->row(row);
    if (column == 0) {
      if (r.spareByte1 == 1) s.background = kHighlightedCell;
    } else {
      const std::string stock = trimRight(r.stockOnHand);
      if (stock == "1")
        s.text = QColor(Qt::black);
      else if (stock == "0" || stock.empty())
        s.text = kNoStockText;
    }
    return s;
  });
  // A typed character goes to searchFor, which gives the key value to jump to, or nothing.
  list()->setLocator([this](const QString& typed) { return searchFor(typed); });
  bindUpdateButtons(insert_, change_, delete_, view_);
  // Every move of the list's selection refills the details pane.
  connect(list(), &BrowseList::moved, this, [this] { refreshDetails(); });

  // index is negative only when the widget has no current tab. The single list is re-parented into
  // the new page's layout before the new view is applied.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index < 0) return;
    auto* layout = tabs_->widget(index)->layout();
    layout->addWidget(list());
    list()->show();
    onTabChanged(index);
    list()->setFocus(Qt::TabFocusReason);
  });
  connect(filterGroup_, &QButtonGroup::idClicked, this, [this](int id) { setFilterValue(id); });

  onAccepted(copy_, [this] { copyBrew(); });
  onAccepted(hl_, [this] { toggleHighlight(); });
  onAccepted(print_, [this] { printBrew(); });
  onAccepted(record_, [this] { printRecordSheet(); });
  onAccepted(taste_, [this] { printTastingSheet(); });
  onAccepted(csv_, [this] { exportBrew(); });
  onAccepted(cost_, [this] { openCost(); });
  onAccepted(labels_, [this] { askLabels(); });
  onAccepted(briefView_, [this] { viewNotes(false); });
  onAccepted(detailedView_, [this] { viewNotes(true); });
  onAccepted(briefPrint_, [this] { printNotes(false); });
  onAccepted(detailedPrint_, [this] { printNotes(true); });
  connect(close_, &QPushButton::clicked, this, [this] { finish(); });

  // Step 1: the list opens as the settings say, on the first tab.
  const auto basis = brewmath::alcoholBasisFromSetting(globals().alcBasedOn);
  // The alcohol caption follows the basis the settings name.
  detail("LOC:ALCPROMPT")->setText(QString::fromStdString(brewmath::alcoholBrowseLabel(basis)));
  filter_ = globals().openAtStockOnly != 0 ? 1 : 2;
  resize(u.toPixels(QSize(kDesignWidth, kDesignHeight)));
  layoutControls();
  // Without an open table the list stays empty; the pane is still refreshed, so it shows blanks.
  if (opened_) applyFilter();
  refreshDetails();
}

// Looks up a value label by the name given in buildDetails; an unknown name gives nullptr. The
// callers here use the result without checking, so names must match exactly.
QLabel* BrowseBrews::detail(const char* name) const {
  auto it = detailLabels_.find(name);
  return it == detailLabels_.end() ? nullptr : it->second;
}

// Creates the right-hand pane: a frame with the value labels and captions above it, each kept in a
// map by name, so layoutControls and refreshDetails can reach them.
void BrowseBrews::buildDetails() {
  details_ = new QFrame(this);
  details_->setObjectName("DETAILS");
  details_->setFrameShape(QFrame::StyledPanel);
  details_->setFrameShadow(QFrame::Sunken);
  // Filled with a nearly opaque warm colour over the painted window background.
  details_->setAutoFillBackground(true);
  QPalette pal = details_->palette();
  pal.setColor(QPalette::Window, QColor(250, 248, 240, 235));
  details_->setPalette(pal);

  // Registers each label under its object name, which is also its key in detailLabels_.
  auto value = [this](const char* name, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setAlignment(align);
    detailLabels_[name] = l;
    return l;
  };
  // Captions are looked up by their own short keys, kept apart from the value names.
  auto caption = [this](const char* key, const char* text) {
    auto* l = new QLabel(text, this);
    captions_[key] = l;
    return l;
  };
  QLabel* name = value("LOC:BATCHNAME");
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  caption("tasting", "Tasting:");
  value("ALE:OVERALL:2", Qt::AlignRight | Qt::AlignVCenter);
  caption("of50", "/50");
  caption("down", "Down:");
  value("ALE:DATEDOWN");
  caption("bottled", "Bottled:");
  value("ALE:DATEBOTTLED");
  caption("minuse", "Min. use by:");
  value("ALE:MINUSE");
  caption("maxuse", "Max:");
  value("ALE:MAXUSE");
  caption("fermentation", "Fermentation:");
  value("ALE:BREWPERIOD", Qt::AlignRight | Qt::AlignVCenter);
  caption("primary", "Primary");
  value("ALE:BREWPERIOD2", Qt::AlignRight | Qt::AlignVCenter);
  caption("secondary", "Secondary");
  caption("aged", "Aged for:");
  value("LOC:DATESTRING");
  caption("maturity", "Best Maturity:");
  value("ALE:SPAREFIELD4");
  caption("sugar", "Sugar:");
  value("ALE:BREWSUGARKG", Qt::AlignRight | Qt::AlignVCenter);
  value("LOC:SUGARVOLSTRING");
  caption("og", "Org. Gravity:");
  value("ALE:ORIGINALGRAVITY", Qt::AlignRight | Qt::AlignVCenter);
  // A reading's temperature stands against its scale letter, as "20 C".
  value("ALE:SPAREFIELD1", Qt::AlignRight | Qt::AlignVCenter);
  value("LOC:TEMPSTRG");
  caption("fg", "Final Gravity:");
  value("ALE:FINALGRAVITY", Qt::AlignRight | Qt::AlignVCenter);
  value("ALE:SPAREFIELD2", Qt::AlignRight | Qt::AlignVCenter);
  value("LOC:TEMPSTRG:2");
  value("LOC:ALCPROMPT");
  value("ALE:ESTIMATEDALC", Qt::AlignRight | Qt::AlignVCenter);
  caption("cost", "Cost:");
  value("ALE:BREWCOST", Qt::AlignRight | Qt::AlignVCenter);
  caption("stock", "Stock:");
  // The two stock pictures share one spot. Both start hidden, and refreshDetails shows one at a
  // time.
  QLabel* empty = value("MTBEER");
  QLabel* full = value("FULLBEER");
  // The pictures are drawn at the 14 by 14 dialog units that layoutControls gives them.
  const QSize mug = units().toPixels(QSize(14, 14));
  empty->setPixmap(QIcon(QStringLiteral(":/brews/empty_mug.svg")).pixmap(mug));
  full->setPixmap(QIcon(QStringLiteral(":/brews/full_mug.svg")).pixmap(mug));
  empty->hide();
  full->hide();
  value("LOC:COUNTBREWS", Qt::AlignRight | Qt::AlignVCenter);

  briefCaption_ = caption("brief", "Brief notes");
  detailedCaption_ = caption("detailed", "Detailed notes");
  briefPane_ = new QWidget(this);
  briefPane_->setObjectName("ALE:NOTES");
  new QVBoxLayout(briefPane_);
  briefPane_->layout()->setContentsMargins(0, 0, 0, 0);
  detailedPane_ = new QWidget(this);
  detailedPane_->setObjectName("ALE:NOTESBIG");
  new QVBoxLayout(detailedPane_);
  detailedPane_->layout()->setContentsMargins(0, 0, 0, 0);
  // The notes are read here, never edited: the text can be selected and
  // copied but not changed.
  // They are shown through the same rich-text component the brew form
  // edits them with, its toolbar hidden.
  for (RichTextEditor** pane : {&briefEditor_, &detailedEditor_}) {
    auto* e = new RichTextEditor;
    e->setReadOnly(true);
    e->setToolbarVisible(false);
    // Click focus only, so the Tab key passes over the notes.
    e->textEdit()->setFocusPolicy(Qt::ClickFocus);
    *pane = e;
  }
  briefNotes_ = briefEditor_->textEdit();
  detailedNotes_ = detailedEditor_->textEdit();
  briefNotes_->setObjectName("briefNotes");
  detailedNotes_->setObjectName("detailedNotes");
  briefPane_->layout()->addWidget(briefEditor_);
  detailedPane_->layout()->addWidget(detailedEditor_);

  // The labels are children of the window rather than of the frame, so they are raised to draw
  // over it.
  for (auto& [key, l] : detailLabels_) l->raise();
  for (auto& [key, l] : captions_) l->raise();
}

// Places every control in dialog units from the current height h, clamped between the design and
// maximum heights. Bottom controls are placed relative to h, so they follow the bottom edge as the
// window grows, while the details rows stay fixed.
void BrowseBrews::layoutControls() {
  const DialogUnits u = units();
  const int h = std::clamp(u.toUnitsY(height()), kDesignHeight, kMaxHeight);

  // Left: the list, the filter and the buttons below it.
  place(tabs_, 4, 4, 214, h - 64);
  const int fy = h - 58;
  place(filterFrame_, 4, fy, 214, 14);
  place(allOption_, 10, fy + 2, 80, 10);
  place(stockOption_, 100, fy + 2, 80, 10);
  const int r1 = h - 40, r2 = h - 21;
  place(insert_, 4, r1, 46, 15);
  place(change_, 52, r1, 46, 15);
  place(delete_, 100, r1, 38, 15);
  place(view_, 140, r1, 46, 15);
  place(copy_, 188, r1, 15, 15);
  place(hl_, 205, r1, 15, 15);
  place(print_, 4, r2, 46, 15);
  place(csv_, 52, r2, 56, 15);
  place(close_, 174, r2, 46, 15);

  // Right: the details pane.
  const int x = 224, w = 178;
  place(details_, x, 4, w, h - 8);
  auto cap = [&](const char* key, int cx, int cy, int cw) { place(captions_[key], cx, cy, cw, 9); };
  auto val = [&](const char* key, int cx, int cy, int cw) { place(detail(key), cx, cy, cw, 9); };
  // Captions start at lx; their values start at vx, 48 units to the right.
  const int lx = x + 4, vx = x + 52;
  val("LOC:BATCHNAME", lx, 7, w - 8);
  cap("tasting", lx, 19, 46);
  val("ALE:OVERALL:2", vx, 19, 12);
  cap("of50", vx + 13, 19, 14);
  cap("down", lx, 29, 46);
  val("ALE:DATEDOWN", vx, 29, 42);
  cap("bottled", vx + 44, 29, 30);
  val("ALE:DATEBOTTLED", vx + 76, 29, 46);
  cap("minuse", lx, 39, 46);
  val("ALE:MINUSE", vx, 39, 42);
  cap("maxuse", vx + 44, 39, 30);
  val("ALE:MAXUSE", vx + 76, 39, 46);
  cap("fermentation", lx, 49, 46);
  val("ALE:BREWPERIOD", vx, 49, 10);
  cap("primary", vx + 12, 49, 28);
  val("ALE:BREWPERIOD2", vx + 40, 49, 10);
  cap("secondary", vx + 52, 49, 36);
  cap("aged", lx, 59, 46);
  val("LOC:DATESTRING", vx, 59, w - 56);
  cap("maturity", lx, 69, 46);
  val("ALE:SPAREFIELD4", vx, 69, w - 56);
  cap("sugar", lx, 79, 46);
  val("ALE:BREWSUGARKG", vx, 79, 24);
  val("LOC:SUGARVOLSTRING", vx + 26, 79, 16);
  cap("og", lx, 89, 46);
  val("ALE:ORIGINALGRAVITY", vx, 89, 20);
  val("ALE:SPAREFIELD1", vx + 24, 89, 60);
  val("LOC:TEMPSTRG", vx + 86, 89, 8);
  cap("fg", lx, 99, 46);
  val("ALE:FINALGRAVITY", vx, 99, 20);
  val("ALE:SPAREFIELD2", vx + 24, 99, 60);
  val("LOC:TEMPSTRG:2", vx + 86, 99, 8);
  val("LOC:ALCPROMPT", lx, 109, 56);
  val("ALE:ESTIMATEDALC", vx + 4, 109, 20);
  cap("cost", vx + 44, 109, 20);
  val("ALE:BREWCOST", vx + 64, 109, 30);
  cap("stock", lx, 122, 46);
  // Both mugs take the same spot; only one is shown at a time.
  place(detail("MTBEER"), vx, 119, 14, 14);
  place(detail("FULLBEER"), vx, 119, 14, 14);
  val("LOC:COUNTBREWS", x + w - 40, 122, 34);

  // The notes share what the height leaves: the brief pane keeps its size,
  // the detailed one grows with the window.
  place(briefCaption_, lx, 134, 60, 9);
  place(briefPane_, lx, 143, w - 8, 40);
  place(detailedCaption_, lx, 186, 60, 9);
  // The detailed pane runs down to 8 units above the bottom, so it takes all the extra height.
  place(detailedPane_, lx, 195, w - 8, h - 8 - 195);

  // The column of buttons beside the pane.
  const int bx = x + w + 4, bw = kDesignWidth - bx - 4;
  // bx starts 4 units past the pane, at 406, and bw takes the rest of the design width less a
  // 4-unit margin.
  place(record_, bx, 4, bw, 15);
  place(labels_, bx, 21, bw, 15);
  place(taste_, bx, 38, bw, 15);
  place(cost_, bx, 55, bw, 15);
  place(briefView_, bx, 143, bw, 15);
  place(briefPrint_, bx, 160, bw, 15);
  place(detailedView_, bx, 195, bw, 15);
  place(detailedPrint_, bx, 212, bw, 15);
  // The 14-unit help button is centred in the column and kept near the bottom.
  place(help_, bx + (bw - 14) / 2, h - 20, 14, 14);
}

// Positions depend on the height, so every resize lays the window out again.
void BrowseBrews::resizeEvent(QResizeEvent* event) {
  BrowseWindow::resizeEvent(event);
  layoutControls();
}

void BrowseBrews::paintEvent(QPaintEvent*) {
  // The background picture is rendered again only when the window's size changes; between paints
  // it is kept in background_.
  if (background_.size() != size()) background_ = resourcePicture("background.svg", size());
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

int BrowseBrews::currentTab() const {
  return tabs_->currentIndex();
}

void BrowseBrews::setCurrentTab(int tab) {
  tabs_->setCurrentIndex(tab);
}

// Stores the radio id clicked and rebuilds the view.
void BrowseBrews::setFilterValue(int value) {
  filter_ = value;
  applyFilter();
}

// A tab change alters both key and filter, so the whole view is rebuilt.
void BrowseBrews::onTabChanged(int) {
  applyFilter();
}

// Builds the view for the current tab: its key from kTabs, and a filter holding the tab's
// condition, if any, plus the stock condition when filter_ is 2.
void BrowseBrews::applyFilter() {
  // A current index of -1, when no tab is current, is clamped to the first tab.
  const int tab = std::clamp(currentTab(), 0, static_cast<int>(std::size(kTabs)) - 1);
  Filter f;
  if (tab == QualityTab) f.push_back({brew::kOverall, FilterOp::Greater, std::int64_t{0}});
  if (tab == HlTab) f.push_back({brew::kSpareByte1, FilterOp::Equal, std::int64_t{1}});
  // A filter_ that is neither radio id falls back to listing all brews, and the title set below
  // says so.
  const bool known = filter_ == 1 || filter_ == 2;
  if (!known) filter_ = 1;
  if (filter_ == 2) f.push_back(inStockFilter());
  (filter_ == 2 ? stockOption_ : allOption_)->setChecked(true);
  if (opened_) {
    list()->setView(View{kTabs[tab].key, std::move(f)});
    recount();
  }
  updateTitle();
  // Replaces the title updateTitle just set, only when filter_ had to be reset.
  if (!known) setWindowTitle("Browse - All brews");
  // An empty Quality or HL list says so in the title instead.
  if ((tab == QualityTab || tab == HlTab) && list()->isEmpty())
    setWindowTitle("No brew records found...");
}

void BrowseBrews::updateTitle() {
  const int tab = currentTab();
  const bool stock = filter_ == 2;
  const char* title = nullptr;
  if (tab == QualityTab)
    title = stock ? "Only brews with a tasting score that are in stock."
                  : "Only brews with a tasting score";
  else if (tab == HlTab)
    title = stock ? "Only highlighted brews that are in stock." : "Only highlighted brews";
  else
    title = stock ? "Only brews in stock" : "All brew records";
  setWindowTitle(title);
}

// Counts the records the current view selects, showing a wait cursor while the store counts. A
// failed count shows 0, and the count is kept in count_ as well as shown.
void BrowseBrews::recount() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::int64_t n = 0;
  if (brews_->count(n) != Status::Ok) n = 0;
  QApplication::restoreOverrideCursor();
  count_ = n;
  // A count of ten thousand brews or more is still written out whole.
  detail("LOC:COUNTBREWS")->setText(QString::fromStdString(formatNumber(double(n), "@N7B")));
}

// Brings the browser up to date after another window or a report may have written to the table:
// the page is re-read in place, then the count and title follow.
void BrowseBrews::reread() {
  if (!opened_) return;
  list()->refresh();
  recount();
  updateTitle();
  const int tab = currentTab();
  if ((tab == QualityTab || tab == HlTab) && list()->isEmpty())
    setWindowTitle("No brew records found...");
}

const BrewRecord* BrowseBrews::selectedBrew() const {
  return brews_ ? brews_->current() : nullptr;
}

// Age of the selected brew as CalcBrewAge words it, as at today. A stock flag of 1 after trimming
// counts as in stock; no selection gives an empty string.
std::string BrowseBrews::ageText() const {
  const BrewRecord* r = selectedBrew();
  if (!r) return {};
  return brewmath::CalcBrewAge(r->dateBottled, trimRight(r->stockOnHand) == "1", today());
}

// Fills the pane from the selected brew. The unit labels follow the settings, so they are set
// whether or not a brew is selected.
void BrowseBrews::refreshDetails() {
  const BrewRecord* r = selectedBrew();
  auto set = [this](const char* name, const std::string& text) {
    detail(name)->setText(QString::fromStdString(text));
  };
  const auto units = brewmath::unitSystemFromSetting(globals().unitsPrompt);
  const auto scale = brewmath::temperatureScaleFromSetting(globals().tempPrompt);
  set("LOC:SUGARVOLSTRING", brewmath::sugarUnitLabel(units));
  set("LOC:TEMPSTRG", brewmath::temperatureLetter(scale));
  set("LOC:TEMPSTRG:2", brewmath::temperatureLetter(scale));
  // Copy needs a brew to copy, so it is enabled only while the list holds rows.
  copy_->setEnabled(!list()->isEmpty());
  // No selection blanks every value, hides both mugs and clears both notes.
  if (!r) {
    for (const char* name :
         {"LOC:BATCHNAME", "ALE:OVERALL:2", "ALE:DATEDOWN", "ALE:DATEBOTTLED", "ALE:MINUSE",
          "ALE:MAXUSE", "ALE:BREWPERIOD", "ALE:BREWPERIOD2", "LOC:DATESTRING", "ALE:SPAREFIELD4",
          "ALE:BREWSUGARKG", "ALE:ORIGINALGRAVITY", "ALE:SPAREFIELD1", "ALE:FINALGRAVITY",
          "ALE:SPAREFIELD2", "ALE:ESTIMATEDALC", "ALE:BREWCOST"})
      set(name, "");
    detail("MTBEER")->hide();
    detail("FULLBEER")->hide();
    showNotes("", "");
    return;
  }
  showNotes(r->notes, r->notesBig);
  // A brew without a batch name shows its kit name instead.
  const std::string batchName = trimRight(r->brewBatchName);
  set("LOC:BATCHNAME", batchName.empty() ? trimRight(r->brewKit) : batchName);
  set("ALE:OVERALL:2", formatNumber(double(r->overall), "@N02B"));
  set("ALE:DATEDOWN", formatDate(r->dateDown, "@D017B"));
  set("ALE:DATEBOTTLED", formatDate(r->dateBottled, "@D017B"));
  set("ALE:MINUSE", formatDate(r->minUse, "@D017B"));
  set("ALE:MAXUSE", formatDate(r->maxUse, "@D017B"));
  set("ALE:BREWPERIOD", formatNumber(double(r->brewPeriod), "@N2B"));
  set("ALE:BREWPERIOD2", formatNumber(double(r->brewPeriod2), "@N2B"));
  set("LOC:DATESTRING", ageText());
  set("ALE:SPAREFIELD4", trimRight(r->spareField4));
  set("ALE:BREWSUGARKG", formatNumber(r->brewSugarKg, "@N5.3B"));
  set("ALE:ORIGINALGRAVITY", formatNumber(double(r->originalGravity), "@N4B"));
  set("ALE:SPAREFIELD1", trimRight(r->spareField1));
  set("ALE:FINALGRAVITY", formatNumber(double(r->finalGravity), "@N4B"));
  set("ALE:SPAREFIELD2", trimRight(r->spareField2));
  set("ALE:ESTIMATEDALC", formatNumber(r->estimatedAlc, "@N4.1B"));
  set("ALE:BREWCOST", formatNumber(r->brewCost, "@N6.2B"));
  const std::string stock = trimRight(r->stockOnHand);
  // Stock "1" shows the full mug, "0" the empty one; another value keeps
  // what was shown, as neither rule names it.
  if (stock == "1") {
    detail("FULLBEER")->show();
    detail("MTBEER")->hide();
  } else if (stock == "0") {
    detail("FULLBEER")->hide();
    detail("MTBEER")->show();
  }
}

void BrowseBrews::showNotes(const std::string& brief, const std::string& detailed) {
  // A note is read again only when it is not the one shown already, so
  // moving through brews with long notes stays quick.
  RichTextEditor* panes[] = {briefEditor_, detailedEditor_};
  const std::string* notes[] = {&brief, &detailed};
  for (int i = 0; i < 2; ++i) {
    QTextEdit* text = panes[i]->textEdit();
    // Skipped when the text is unchanged, unless the new text is empty while the pane still shows
    // something, so an empty note always leaves the pane empty.
    if (shownNotes_[i] == *notes[i] && !(notes[i]->empty() && !text->document()->isEmpty()))
      continue;
    shownNotes_[i] = *notes[i];
    panes[i]->setRtf(*notes[i]);
    // Each newly loaded note opens at its top.
    text->moveCursor(QTextCursor::Start);
  }
}

// Works out where the list should jump for one typed character; the value returned is located in
// the current view, and nothing means no jump. Longer text, or a table that did not open, gives
// nothing.
std::optional<FieldValue> BrowseBrews::searchFor(const QString& typed) {
  if (typed.size() != 1 || !opened_) return std::nullopt;
  const View& view = brews_->view();
  const std::string text = typed.toStdString();
  std::vector<BrewRecord> page;
  switch (view.key) {
    case brew::kByBrewKey: {
      // The key compares without case, so the first kit at or after the
      // character is the first that begins with it, if any does.
      if (table_.pageFrom(view, FieldValue{text}, 1, page) != Status::Ok || page.empty())
        return std::nullopt;
      // The character itself is returned, so the list is located at the first kit at or after it.
      if (!startsWithNoCase(page.front().brewKit, text)) return std::nullopt;
      return FieldValue{text};
    }
    case brew::kByDateKey: {
      // Date Down as the list shows it.  Days are tried newest first; a
      // read jumps over the days no brew was put down on.
      auto matches = [&](DayNumber d) { return startsWithNoCase(formatDate(d, "@D017"), text); };
      // Starts above every day, so the first read gives the brew with the newest Date Down. These
      // reads go through the table in the key's own order, not the Date tab's grouped order.
      DayNumber day = std::numeric_limits<DayNumber>::max();
      while (day > 0) {
        if (table_.pageFrom(view, FieldValue{std::int64_t{day}}, 1, page) != Status::Ok ||
            page.empty())
          return std::nullopt;
        day = page.front().dateDown;
        if (matches(day)) return FieldValue{std::int64_t{day}};
        // When the brew's day does not match, up to 400 earlier days are tested by their text
        // alone, without a read. The next read starts from the day the scan stopped at and finds
        // the nearest brew on or before it.
        DayNumber next = day - 1;
        for (int steps = 0; steps < 400 && next > 0 && !matches(next); ++steps) --next;
        day = next;
      }
      return std::nullopt;
    }
    default: {
      // Batch number, record number, overall score: the first number in the
      // key's order whose digits begin with the one typed.  Candidates are
      // worked out from the digit, so only a few reads are needed.
      const QChar c = typed[0];
      // Only 1 to 9 can start a number's text here; 0 and non-digits give nothing.
      if (!c.isDigit() || c.digitValue() == 0) return std::nullopt;
      const int d = c.digitValue();
      const bool descending = view.key != brew::kKeyRecord;
      // Descending keys start from the top of the list, so no candidate is
      // ever wider than the field.
      std::int64_t from = 1;
      // Descending keys start from the number of the list's top record, ascending ones from 1.
      if (descending) {
        if (table_.firstPage(view, 1, page) != Status::Ok || page.empty()) return std::nullopt;
        from = keyNumber(page.front(), view.key);
      }
      // Each round takes the closest number starting with d, reads the first record at or past it
      // in the key, and stops if that record's number starts with d; otherwise the next round
      // starts from the number found. Each round moves strictly past the number found before, so
      // the loop ends. Example, descending from 347 with d = 5: candidate 59 finds batch 42, then
      // candidate 5 finds 3, and no number at or below 3 starts with 5.
      for (;;) {
        auto candidate = descending ? highestStartingWith(from, d) : lowestStartingWith(from, d);
        if (!candidate) return std::nullopt;
        if (table_.pageFrom(view, FieldValue{*candidate}, 1, page) != Status::Ok || page.empty())
          return std::nullopt;
        const std::int64_t found = keyNumber(page.front(), view.key);
        if (numberStartsWith(found, d)) return FieldValue{found};
        // A number at or below 0 cannot begin with d, so a descending search ends there.
        if (found <= 0 && descending) return std::nullopt;
        from = found;
      }
    }
  }
}

// Makes the form for an insert, change or view request. The copy flag is read and cleared at once,
// so only this request's form is a copy of the selected brew.
UpdateForm* BrowseBrews::makeForm(Request request) {
  const bool copying = copyInsert_;
  copyInsert_ = false;
  const BrewRecord* selected = selectedBrew();
  // Every request except a plain insert needs a selected brew.
  if (request != Request::Insert && !selected) return nullptr;
  if (copying) return selected ? UpdateBrews::makeCopy(*selected) : nullptr;
  // A change stores the brew's age text in globals().ageString before its form is made.
  if (request == Request::Change) globals().ageString = ageText();
  return new UpdateBrews(request, request == Request::Insert ? BrewRecord{} : *selected);
}

// After a form closes, the count, title and pane are brought up to date.
void BrowseBrews::onRequestDone(Request, int) {
  recount();
  updateTitle();
  const int tab = currentTab();
  if ((tab == QualityTab || tab == HlTab) && list()->isEmpty())
    setWindowTitle("No brew records found...");
  refreshDetails();
}

void BrowseBrews::copyBrew() {
  if (isBusy() || !selectedBrew()) return;
  const int answer = message(
      "Copy Brew...",
      "All the selected Brews details will be copied to a new brew record.||Useful if most of the "
      "information is going to be the same for the new brew |but obviously some details such as "
      "dates etc. will need to be revised.",
      MessageIcon::Information, "C&opy|&Cancel", 0, this);
  // Only the first button, Copy, goes on. The flag is set just for the insert request, so makeForm
  // builds a copy for this insert only.
  if (answer != 1) return;
  copyInsert_ = true;
  request(Request::Insert);
  copyInsert_ = false;
}

void BrowseBrews::toggleHighlight() {
  const BrewRecord* selected = selectedBrew();
  if (!selected || !opened_) return;
  // Read the brew again, so a change written meanwhile by another window is
  // kept; only the mark is flipped.
  BrewRecord r;
  const FieldValue number{std::int64_t{selected->recordNumber}};
  if (table_.fetchRecord(number, r) != Status::Ok) {
    // When the brew cannot be read again, the list is re-read instead of anything being written.
    reread();
    return;
  }
  // Any mark other than 1 becomes 1, and 1 becomes 0.
  r.spareByte1 = r.spareByte1 == 1 ? 0 : 1;
  if (table_.update(r) != Status::Ok) return;  // the store has told the user
  // The page is rebuilt around the brew; on the HL tab an unmarked brew has left the view, and the
  // page is simply refreshed.
  list()->showRecord(number);
  recount();
  updateTitle();
  if (currentTab() == HlTab && list()->isEmpty()) setWindowTitle("No brew records found...");
  refreshDetails();
}

// Copies the kit name, batch name and batch number into the shared globals for the windows opened
// next.
void BrowseBrews::passBrewDetails(const BrewRecord& r) {
  Globals& g = globals();
  g.getKitName = r.brewKit;
  g.getBatchName = r.brewBatchName;
  g.getBatchNumber = r.batchNumber;
}

// The cost window opens even with no brew selected, in which case no details are passed. makeOnce
// may give no window, and then nothing opens.
void BrowseBrews::openCost() {
  const BrewRecord* r = selectedBrew();
  if (r) passBrewDetails(*r);
  Win_CalculateCost* w = Win_CalculateCost::makeOnce();
  if (!w) return;
  // The callback runs after the cost window closes, by which time the browser may be gone; the
  // QPointer then turns the reread into nothing.
  QPointer<BrowseBrews> self(this);
  openWindow(w, this, [self](int) {
    if (self) self->reread();
  });
}

void BrowseBrews::askLabels() {
  // The selected brew's details and its five additive lines, trimmed, go into globals before the
  // question is asked, so they are set even when the user cancels.
  if (const BrewRecord* r = selectedBrew()) {
    passBrewDetails(*r);
    const std::string* additives[] = {&r->additive1, &r->additive2, &r->additive3, &r->additive4,
                                      &r->additive5};
    for (int i = 0; i < 5; ++i) globals().commentLine[i] = trimRight(*additives[i]);
  }
  const BrewRecord* r = selectedBrew();
  const int answer = message("Select type...", "Which label type would you like?",
                             MessageIcon::Question, "Cre&ate|&Standard|&Cancel", 2, this);
  // Create opens the own-labels window, and Standard opens the standard one; Cancel, or no
  // selection, stops here.
  if (!r || (answer != 1 && answer != 2)) return;
  Window* w = answer == 1 ? static_cast<Window*>(Win_CreateOwnLabels::makeOnce(*r))
                          : static_cast<Window*>(Win_CreateStandardLabels::makeOnce(*r));
  if (!w) return;
  QPointer<BrowseBrews> self(this);
  openWindow(w, this, [self](int) {
    if (self) self->reread();
  });
}

void BrowseBrews::afterReport(ReportRun* run) {
  // A null run means no report started, so nothing waits.
  if (!run) return;
  // The browser waits for the report's preview and reads its list again
  // when the report has ended.
  QPointer<BrowseBrews> self(this);
  connect(run, &ReportRun::ended, this, [self] {
    if (self) self->reread();
  });
}

void BrowseBrews::printBrew() {
  // The age text goes into globals().ageString before the report is made.
  globals().ageString = ageText();
  if (const BrewRecord* r = selectedBrew()) afterReport(Rpt_SingleSelectedBrewOnly(*r, this));
}

void BrowseBrews::printTastingSheet() {
  globals().ageString = ageText();
  if (const BrewRecord* r = selectedBrew()) afterReport(Rpt_TastingScoreSheet(*r, this));
}

// The record sheet needs no selected brew.
void BrowseBrews::printRecordSheet() { afterReport(Rpt_BrewingRecordSheet(this)); }

void BrowseBrews::exportBrew() {
  const BrewRecord* r = selectedBrew();
  if (!r) return;
  // The list is re-read once the export reports back, with the same QPointer guard as the other
  // windows.
  QPointer<BrowseBrews> self(this);
  exportBrewToCsv(this, *r, [self] {
    if (self) self->reread();
  });
}

void BrowseBrews::viewNotes(bool detailed) {
  globals().ageString = ageText();
  const BrewRecord* r = selectedBrew();
  const std::string note = r ? (detailed ? r->notesBig : r->notes) : std::string();
  // A note that holds nothing as RTF gets a message instead of a viewer.
  if (!r || !rtf::holdsAnything(note)) {
    message("Please note...",
            detailed ? "The selected brew has no detailed notes to view."
                     : "The selected brew has no brief notes to view.",
            MessageIcon::Information, {}, 0, this);
    return;
  }
  // Each viewer is a window of its own beside the browser, so the notes of
  // several brews can be read side by side; it holds its own copy of the
  // brew's record number and reads the note from the table.
  Window* viewer = detailed ? static_cast<Window*>(new Win_ViewDetailedNotes(*r))
                            : static_cast<Window*>(new Win_ViewBriefNotes(*r));
  QPointer<BrowseBrews> self(this);
  connect(viewer, &Window::closed, this, [self](int) {
    if (self) self->reread();
  });
  startWindow(viewer);
}

void BrowseBrews::printNotes(bool detailed) {
  globals().ageString = ageText();
  const BrewRecord* r = selectedBrew();
  const std::string note = r ? (detailed ? r->notesBig : r->notes) : std::string();
  // Same check as viewNotes; the message points to the Print button for a full report.
  if (!r || !rtf::holdsAnything(note)) {
    message("Please note...",
            detailed ? "The selected brew has no detailed notes to print.||This option is for "
                       "printing the detailed notes only.|To print all a brews details select the "
                       "[Print] button."
                     : "The selected brew has no brief notes to print.||This option is for "
                       "printing the brief notes only.|To print all a brews details select the "
                       "[Print] button.",
            MessageIcon::Information, {}, 0, this);
    return;
  }
  afterReport(detailed ? Rpt_DetailedNotesONLY(*r, this) : Rpt_BriefNotesONLY(*r, this));
}

// Runs once the window is shown; a table that failed to open closes it at once.
void BrowseBrews::onOpened() {
  // The store has said why the file could not be opened.
  if (!opened_) return finish();
  if (auto* s = subWindow()) {
    // The frame around the window keeps the same limits as the window.
    const QSize extra = s->size() - size();
    s->setMinimumSize(minimumSize() + extra);
    s->setMaximumSize(maximumSize() + extra);
  }
  // Focus starts on the list, so the keys move through brews straight away.
  list()->setFocus(Qt::OtherFocusReason);
}

void BrowseBrews::onClosing() {
  BrowseWindow::onClosing();
}

}  // namespace vm
