/*
 * Shows a standard bottle label before it is printed. The user chooses the name line (the
 * kit/recipe or the batch name) and the number of labels, and the label is printed with
 * Rpt_BottleLabStandard. The constructor reads the label globals that the browser filled in,
 * defaults the count to 8, starts with the kit name and draws the preview. useKit and useBatch
 * swap the name line and set GLO:LABELUSEKIT. countChanged writes the count back to its global and
 * works out the number of pages. Every change ends in redisplay, which copies batchName_,
 * printBatch_, pages_ and the count global into the preview labels.
 */
#include "reports/Win_CreateStandardLabels.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "base/Picture.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "reports/BottleLabelReport.h"
#include "store/Globals.h"

namespace vm {

namespace {

// An all-blank string has no non-space character, so find_last_not_of gives npos, npos + 1 wraps
// to 0, and the whole string is erased.
std::string trimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Compares two strings with trailing blanks ignored, so "Batch 1" and "Batch 1   " count as the
// same description.
bool sameText(const std::string& a, const std::string& b) {
  return trimRight(a) == trimRight(b);
}

}  // namespace

// Eight labels fit on a page. For example, 20 labels give 20 / 8 = 2.50 and 8 labels give 1.00.
Decimal labelPages(int count) {
  return (Decimal(count) / Decimal(8)).stored(2);
}

// Leaves the comment-line globals alone and sets the count to 0, so the next opening falls back to
// 8.
void clearLabelGlobals() {
  Globals& g = globals();
  g.getBatchName.clear();
  g.getKitName.clear();
  g.labelHeader.clear();
  g.labelBody.clear();
  g.howManyLabels = 0;
}

// When a window of this procedure is already open, it is brought to the front and no second window
// is made.
Win_CreateStandardLabels* Win_CreateStandardLabels::makeOnce(const BrewRecord& selected) {
  if (bringToFront(kProcedure)) return nullptr;
  return new Win_CreateStandardLabels(selected);
}

// Field positions are in the design units of setDesignSize (172 by 174), passed to place.
Win_CreateStandardLabels::Win_CreateStandardLabels(const BrewRecord& selected, QWidget* parent)
    : Window(kProcedure, parent), brew_(selected) {
  setWindowTitle("Print Standard Labels ");
  setFont(programFont("Arial", 8));
  setDesignSize(172, 174);
  setHelp("Brew Labels", kProcedure);

  // text makes a fixed caption. show makes a named display, records it in displays_ so that
  // display() and redisplay can find it, and gives it an alignment.
  auto text = [this](const char* t, int x, int y, int w = -1, int h = -1) {
    auto* l = new QLabel(t, this);
    place(l, x, y, w, h);
    return l;
  };
  auto show = [this](const char* name, int x, int y, int w, int h, Qt::Alignment align) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setAlignment(align);
    displays_[name] = l;
    place(l, x, y, w, h);
    return l;
  };
  text("Description to use  >", 5, 5)->setObjectName("STRING10");
  kit_ = new QPushButton("Kit/Recipe", this);
  kit_->setObjectName("KITBUT");
  place(kit_, 77, 3, 43, 14);
  batch_ = new QPushButton("Batch", this);
  batch_->setObjectName("BATCHBUT");
  place(batch_, 123, 3, 43, 14);

  // The label as it will print, on a white card.
  auto* panel = new QFrame(this);
  panel->setObjectName("PANEL1");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  panel->setPalette(pal);
  place(panel, 5, 20, 161, 100);
  QFont name = programFont("Times New Roman", 14, true);
  name.setItalic(true);
  show("LOC:BATCHNAME", 6, 30, 158, 14, Qt::AlignCenter)->setFont(name);
  for (auto [label, y] : {std::pair{"LINE1", 48}, std::pair{"LINE1:2", 94}}) {
    auto* line = new QFrame(this);
    line->setObjectName(label);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    place(line, 8, y, 154, 1);
  }
  // The batch line of the preview, filled in from printBatch_ by refreshPrintBatch.
  show("LOC:PRINTBATCH", 6, 63, 158, 18, Qt::AlignCenter)
      ->setFont(programFont("Times New Roman", 20));
  auto* other = text("Other details about this brew will appear here.", 6, 103, 158, 10);
  other->setObjectName("STRING6");
  other->setAlignment(Qt::AlignCenter);

  auto* prompt = text("How many &Labels do you wish to print?", 7, 128);
  prompt->setObjectName("PROMPT1");
  count_ = new QSpinBox(this);
  count_->setObjectName("GLO:HOWMANYLABELS");
  // A label count is between 1 and 500, so the cast to std::uint16_t in countChanged always fits.
  count_->setRange(1, 500);
  count_->setSingleStep(1);
  count_->setAlignment(Qt::AlignRight);
  place(count_, 141, 128, 25, 10);
  // The buddy lets the &L mnemonic of the prompt move the focus to the spin box.
  prompt->setBuddy(count_);
  show("LOC:PAGESTOPRINT", 7, 137, 17, 9, Qt::AlignRight | Qt::AlignVCenter);
  text("Page(s) required for", 25, 137)->setObjectName("STRING8");
  show("GLO:HOWMANYLABELS:2", 92, 137, 14, 9, Qt::AlignRight | Qt::AlignVCenter);
  text("labels.", 108, 137)->setObjectName("STRING9");

  print_ = new QPushButton(resourceIcon("printer.svg"), "  &Print", this);
  print_->setObjectName("PRINTBUT");
  print_->setToolTip("Print information");
  place(print_, 5, 155, 45, 14);
  close_ = new QPushButton("Cl&ose", this);
  close_->setObjectName("CLOSE");
  close_->setToolTip("Close this window");
  place(close_, 107, 155, 40, 14);
  help_ = addHelpButton(150, 155, 17, 14);
  help_->setObjectName("HELP");

  // watch makes edits of the count reach onField, which keeps the global and the page count up to
  // date.
  watch(count_);
  onAccepted(kit_, [this] { useKit(); });
  onAccepted(batch_, [this] { useBatch(); });
  onAccepted(print_, [this] { print(); });
  onAccepted(close_, [this] { closeLabels(); });

  // Step 1 of opening: the count (8 when none was left), the kit/recipe as
  // the name line.
  Globals& g = globals();
  // A count of 0 means Close ran last time or nothing was set. The first opening therefore shows 8
  // labels, which is one page.
  if (g.howManyLabels == 0) g.howManyLabels = 8;
  count_->setValue(g.howManyLabels);
  pages_ = labelPages(g.howManyLabels);
  batchName_ = g.getKitName;
  g.labelUseKit = 1;
  refreshPrintBatch();
  // The kit name is already in use, so its button stays disabled until useBatch enables it.
  kit_->setEnabled(false);
  redisplay();
}

// Returns nullptr for a name that was not made by the show lambda in the constructor.
QLabel* Win_CreateStandardLabels::display(const char* name) const {
  auto it = displays_.find(name);
  return it == displays_.end() ? nullptr : it->second;
}

void Win_CreateStandardLabels::refreshPrintBatch() {
  // The prefix has 15 characters and the result is cut to 20. For example, batch 123 gives "Brew
  // Batch No. 123" (18 characters), which fits whole.
  printBatch_ = ("Brew Batch No. " + std::to_string(globals().getBatchNumber)).substr(0, 20);
}

void Win_CreateStandardLabels::useKit() {
  Globals& g = globals();
  // Only a name that differs once trailing blanks are ignored counts as a change. Otherwise the
  // user is told the kit description is already in use.
  if (sameText(batchName_, g.getKitName)) {
    message("In use...", "Already using Kit/Recipe description.", MessageIcon::Information, {}, 0,
            this);
  } else {
    batchName_ = g.getKitName;
    g.labelUseKit = 1;
    refreshPrintBatch();
  }
  redisplay();
}

void Win_CreateStandardLabels::useBatch() {
  Globals& g = globals();
  kit_->setEnabled(true);
  // A blank batch name falls back to the kit name, and the user is pointed to Update Brews.
  if (trimRight(g.getBatchName).empty()) {
    message("Brew has no Batch Name?",
            "You can enter a batch name in Update Brews.||Changing to the Kit/Recipe name.",
            MessageIcon::Question, {}, 0, this);
    batchName_ = g.getKitName;
  } else if (sameText(batchName_, g.getBatchName)) {
    message("In use...", "Already using Batch description.", MessageIcon::Information, {}, 0, this);
  } else {
    batchName_ = g.getBatchName;
    g.labelUseKit = 0;
    refreshPrintBatch();
  }
  redisplay();
}

void Win_CreateStandardLabels::countChanged() {
  // The spin box range of 1 to 500 keeps this cast lossless.
  globals().howManyLabels = static_cast<std::uint16_t>(count_->value());
  pages_ = labelPages(count_->value());
  redisplay();
}

void Win_CreateStandardLabels::onField(QWidget* control, FieldEvent event) {
  // Any event other than a focus change on the count, such as typing or stepping, is taken as a
  // new value.
  if (control == count_ && event != FieldEvent::Focus) countChanged();
}

void Win_CreateStandardLabels::print() {
  // interpretText commits digits that have been typed but not yet parsed. The global and the page
  // count then match what the box shows before the report runs.
  count_->interpretText();
  countChanged();
  Rpt_BottleLabStandard(brew_, this);
}

void Win_CreateStandardLabels::closeLabels() {
  // Blanks the label globals before the window goes, so the next opening starts with a count of 8.
  clearLabelGlobals();
  finish();
}

void Win_CreateStandardLabels::redisplay() {
  // Every key used here is made in the constructor, so operator[] finds an existing display each
  // time.
  displays_["LOC:BATCHNAME"]->setText(QString::fromStdString(formatText(batchName_, "@s45")));
  displays_["LOC:PRINTBATCH"]->setText(QString::fromStdString(formatText(printBatch_, "@s20")));
  displays_["LOC:PAGESTOPRINT"]->setText(QString::fromStdString(formatNumber(pages_, "@n4.1")));
  displays_["GLO:HOWMANYLABELS:2"]->setText(
      QString::fromStdString(formatNumber(double(globals().howManyLabels), "@n3")));
}

}  // namespace vm
