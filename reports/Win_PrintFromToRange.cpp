/*
 * Asks for a batch range for the selected-range brew list. The From and To spin boxes start from
 * GLO:PRINTFROM and GLO:PRINTTO and write back to them on every change. Print commits any typed
 * text, checks the pair with rangeError, and on success closes the window with 1 and then starts
 * the report. The report is either a starter set with setReportStarter or Rpt_ByBatchNoSelRange.
 */
#include "reports/Win_PrintFromToRange.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "reports/BrewListReport.h"
#include "store/Globals.h"

namespace vm {

namespace {

// A function-local static, so the starter exists on first use and lasts for the program's run,
// shared by every window of this kind.
std::function<void()>& starter() {
  static std::function<void()> s;
  return s;
}

// A batch number as "@N5B" shows it: blank for 0.
QSpinBox* batchSpin(QWidget* parent, std::int16_t value, const char* tip) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(0, 9999);  // 0 is the blank a fresh window shows
  spin->setSingleStep(1);
  // The special value text is shown at the minimum of 0, so a 0 in the globals appears as a blank
  // field.
  spin->setSpecialValueText(" ");
  spin->setAlignment(Qt::AlignRight);
  spin->setValue(value);
  spin->setToolTip(tip);
  return spin;
}

}  // namespace

void Win_PrintFromToRange::setReportStarter(std::function<void()> s) { starter() = std::move(s); }

Win_PrintFromToRange* Win_PrintFromToRange::makeOnce() {
  if (bringToFront(kProcedure)) return nullptr;
  return new Win_PrintFromToRange;
}

// Checks run in this order and the first failure wins. For example, From 5 and To 3 reports the
// order message, From 0 and To 0 reports "zero", and From 3 and To 3 reports "same".
const char* Win_PrintFromToRange::rangeError(int from, int to) {
  if (to < from) return "Print From must be less than print To.";
  if (from < 1 || to < 1) return "Field can not be zero.";
  if (from == to) return "From/To can not be the same value.";
  return nullptr;
}

Win_PrintFromToRange::Win_PrintFromToRange() : Window(kProcedure) {
  setWindowTitle("Select a Print Range....");
  setFont(programFont("Arial", 8));
  setDesignSize(196, 124);
  setHelp("Printing Reports", "");

  auto text = [this](const char* t, int y) {
    auto* l = new QLabel(t, this);
    place(l, 10, y, 180, 9);
  };
  text("Only the selected batch range will be printed.", 6);
  text("You can also print selected pages only, to do", 15);
  text("so see the FILE option in the Report Preview.", 24);

  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  place(panel, 10, 38, 176, 46);

  const Globals& g = globals();
  auto* fromPrompt = new QLabel("&From Batch No.", this);
  place(fromPrompt, 18, 47, 64, 10);
  from_ = batchSpin(this, g.printFrom, "Lower batch number");
  place(from_, 84, 45, 50, 13);
  fromPrompt->setBuddy(from_);
  place(new QLabel("Lower", this), 140, 47, 40, 10);

  auto* toPrompt = new QLabel("&To Batch No.", this);
  place(toPrompt, 18, 65, 64, 10);
  to_ = batchSpin(this, g.printTo, "Upper batch number");
  place(to_, 84, 63, 50, 13);
  toPrompt->setBuddy(to_);
  place(new QLabel("Upper", this), 140, 65, 40, 10);

  // The values live in the globals, so the next opening shows them again.
  connect(from_, &QSpinBox::valueChanged, this,
          [](int v) { globals().printFrom = static_cast<std::int16_t>(v); });
  connect(to_, &QSpinBox::valueChanged, this,
          [](int v) { globals().printTo = static_cast<std::int16_t>(v); });

  print_ = new QPushButton(resourceIcon("printer.svg"), " &Print", this);
  print_->setToolTip("Print defined range");
  place(print_, 40, 96, 50, 16);
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setToolTip("Abort");
  place(cancel_, 100, 96, 50, 16);
  addHelpButton(170, 98);

  for (QWidget* w : {static_cast<QWidget*>(from_), static_cast<QWidget*>(to_)}) watch(w);
  onAccepted(print_, [this] { printRange(); });
  onAccepted(cancel_, [this] { finish(0); });
}

void Win_PrintFromToRange::printRange() {
  from_->interpretText();
  to_->interpretText();
  // Both values are read after interpretText, so typed digits are included.
  const int from = from_->value(), to = to_->value();
  if (const char* error = rangeError(from, to)) {
    message("Range error...", error, MessageIcon::Error, {}, 0, this);
    // After an error the focus goes back to From, whichever field was at fault.
    select(from_);
    return;
  }
  globals().printFrom = static_cast<std::int16_t>(from);
  globals().printTo = static_cast<std::int16_t>(to);
  // The window closes with 1 before the report starts.
  finish(1);
  if (starter()) starter()();
  else Rpt_ByBatchNoSelRange(nullptr);
}

void Win_PrintFromToRange::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The background picture is scaled to the window's current size on every paint.
  p.drawPixmap(rect(), resourcePicture("background.svg", size()));
}

}  // namespace vm
