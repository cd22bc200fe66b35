/*
 * Lets the user compose a bottle label and see it as it will print. The label's text lives in the
 * globals, not in the window. Buttons and accepted entries write the globals, and redisplay copies
 * them back into the entry fields and into the preview labels on the right. The label count drives
 * the page count shown under the fields. Print takes whatever is typed and runs the bottle label
 * report for the brew the window was opened with; Close clears the label globals.
 */
#include "reports/Win_CreateOwnLabels.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "base/Picture.h"
#include "platform/Resources.h"
#include "reports/BottleLabelReport.h"
#include "reports/Win_CreateStandardLabels.h"
#include "store/Globals.h"

namespace vm {

namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// Only one such window at a time: when one is already open it is brought to the front, no new
// window is made, and the caller gets nullptr.
Win_CreateOwnLabels* Win_CreateOwnLabels::makeOnce(const BrewRecord& selected) {
  if (bringToFront(kProcedure)) return nullptr;
  return new Win_CreateOwnLabels(selected);
}

// Registers each button under its name in buttons_. The constructor uses that map to wire each
// button's action, and button() looks names up in it.
QPushButton* Win_CreateOwnLabels::addButton(const char* name, const char* text, const char* tip,
                                            int x, int y, int w, int h) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(name);
  if (tip) b->setToolTip(tip);
  place(b, x, y, w, h);
  buttons_[name] = b;
  return b;
}

Win_CreateOwnLabels::Win_CreateOwnLabels(const BrewRecord& selected, QWidget* parent)
    : Window(kProcedure, parent), brew_(selected) {
  setWindowTitle("Create your own label...");
  setFont(programFont("MS Sans Serif", 8));
  setDesignSize(352, 184);
  setHelp("Brew Labels", kProcedure);

  auto text = [this](const char* name, const char* t, int x, int y, int w = -1, int h = -1) {
    auto* l = new QLabel(t, this);
    l->setObjectName(name);
    place(l, x, y, w, h);
    return l;
  };
  // Every entry is 129 wide. Its maximum length is 35 for the header and the body, the same 35
  // characters that setHeader and setBody keep, and 45 for the comment lines.
  auto entry = [this](const char* name, int maxLength, int x, int y) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    place(e, x, y, 129, 10);
    watch(e);
    return e;
  };

  // The entry fields on the left.
  addButton("EXAMPLE", "&Example", "Demonstration", 6, 1, 60, 12);
  addButton("RESET", "&Reset (Clear all)", "Clear all fields", 68, 1, 60, 12);
  auto* countPrompt = text("STRING9", "How many labels do you want to print?", 7, 16);
  count_ = new QSpinBox(this);
  count_->setObjectName("GLO:HOWMANYLABELS");
  // At least one label and at most 500, which fits the 16-bit count that countChanged stores.
  count_->setRange(1, 500);
  count_->setSingleStep(1);
  count_->setAlignment(Qt::AlignRight);
  place(count_, 133, 15, 28, 10);
  countPrompt->setBuddy(count_);

  text("GLO:LABELHEADER:PROMPT", "Key your label Header or use >", 6, 30);
  addButton("BAT1BUT", "&Batch", "Use Batch name", 105, 29, 27, 11);
  addButton("KIT1BUT", "Kit/Rc", "Use Kit name", 134, 29, 27, 11);
  addButton("CLEAR1BUT", "Clear", "Clear this field", 10, 40, 21, 10);
  header_ = entry("GLO:LABELHEADER", 35, 35, 40);
  text("GLO:LABELBODY:PROMPT", "Key your label Body or use   >", 6, 55);
  addButton("BAT2BUT", "Batch", "Use Batch name", 105, 54, 27, 11);
  addButton("KIT2BUT", "Kit/Rc", "Use Kit name", 134, 54, 27, 11);
  addButton("CLEAR2BUT", "Clear", "Clear this field", 10, 65, 21, 10);
  body_ = entry("GLO:LABELBODY", 35, 35, 65);
  text("STRING8", "Lines 1-5: (defaults to 'Other Ingredients')", 35, 82);
  addButton("CLEAR3BUT", "Clear", "Clear fields 1-5", 9, 81, 21, 10);
  const char* prompts[] = {"Line &1:", "&2:", "&3:", "&4:", "&5:"};
  for (int i = 0; i < 5; ++i) {
    const int y = 91 + 13 * i;
    const std::string name = "GLO:COMMENTLINE" + std::to_string(i + 1);
    comments_[i] = entry(name.c_str(), 45, 35, y);
    auto* prompt = new QLabel(prompts[i], this);
    prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(prompt, 5, y, 28, 10);
    prompt->setBuddy(comments_[i]);
  }
  text("STRING11", "Any of the above fields can be edited.", 35, 156, 129, 10);

  // Preview labels are kept by name in displays_, which redisplay fills; the ":2" names are the
  // preview copies of the matching globals.
  auto show = [this](const std::string& name, int x, int y, int w, int h, Qt::Alignment align) {
    auto* l = new QLabel(this);
    l->setObjectName(qs(name));
    l->setAlignment(align);
    displays_[name] = l;
    place(l, x, y, w, h);
    return l;
  };
  show("LOC:PAGESTOPRINT", 1, 171, 18, 9, Qt::AlignRight | Qt::AlignVCenter);
  text("STRING13", "Page(s) required for", 21, 171);
  show("GLO:HOWMANYLABELS:2", 84, 171, 14, 9, Qt::AlignRight | Qt::AlignVCenter);
  text("STRING15", "labels.", 99, 171);

  // The label as it will print, on the right.
  auto* box = new QFrame(this);
  box->setObjectName("BOX1");
  box->setFrameShape(QFrame::Box);
  box->setAutoFillBackground(true);
  QPalette pal = box->palette();
  pal.setColor(QPalette::Window, Qt::white);
  box->setPalette(pal);
  place(box, 168, 3, 179, 151);
  QFont headerFont = programFont("Times New Roman", 14, true);
  headerFont.setItalic(true);
  show("GLO:LABELHEADER:2", 169, 11, 178, 17, Qt::AlignCenter)->setFont(headerFont);
  auto line = [this](const char* name, int x, int y, int w) {
    auto* l = new QFrame(this);
    l->setObjectName(name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    place(l, x, y, w, 1);
  };
  line("LINE2", 173, 27, 171);
  show("GLO:LABELBODY:2", 169, 35, 177, 17, Qt::AlignCenter)
      ->setFont(programFont("Times New Roman", 18));
  for (int i = 0; i < 5; ++i)
    show("GLO:COMMENTLINE" + std::to_string(i + 1) + ":2", 170, 62 + 12 * i, 176, 10,
         Qt::AlignCenter);
  line("LINE2:3", 174, 121, 171);
  auto* other = text("STRING3:5", "Other details about this brew appear here.", 171, 130, 173, 10);
  other->setAlignment(Qt::AlignCenter);

  addButton("PRINTBUT", "   &Print", "Print information", 168, 163, 45, 14)
      ->setIcon(resourceIcon("printer.svg"));
  addButton("CANCEL", "Cl&ose", "Close this window", 276, 163, 40, 14);
  help_ = addHelpButton(328, 163, 17, 14);
  help_->setObjectName("HELP");

  Globals& g = globals();
  // The Batch and Kit/Rc buttons copy the name into the global, cut to 35 characters, and Clear
  // passes an empty string. The entry field follows through redisplay.
  auto setHeader = [this](std::string s) {
    globals().labelHeader = s.substr(0, 35);
    redisplay();
  };
  auto setBody = [this](std::string s) {
    globals().labelBody = s.substr(0, 35);
    redisplay();
  };
  onAccepted(buttons_["EXAMPLE"], [this] { example(); });
  onAccepted(buttons_["RESET"], [this] { reset(); });
  onAccepted(buttons_["BAT1BUT"], [setHeader] { setHeader(globals().getBatchName); });
  onAccepted(buttons_["KIT1BUT"], [setHeader] { setHeader(globals().getKitName); });
  onAccepted(buttons_["CLEAR1BUT"], [setHeader] { setHeader({}); });
  onAccepted(buttons_["BAT2BUT"], [setBody] { setBody(globals().getBatchName); });
  onAccepted(buttons_["KIT2BUT"], [setBody] { setBody(globals().getKitName); });
  onAccepted(buttons_["CLEAR2BUT"], [setBody] { setBody({}); });
  onAccepted(buttons_["CLEAR3BUT"], [this] {
    for (auto& line : globals().commentLine) line.clear();
    redisplay();
  });
  onAccepted(buttons_["PRINTBUT"], [this] { print(); });
  onAccepted(buttons_["CANCEL"], [this] { closeLabels(); });
  watch(count_);

  // Opening: the count (8 when none was left); the fields show the globals.
  if (g.howManyLabels == 0) g.howManyLabels = 8;
  count_->setValue(g.howManyLabels);
  pages_ = labelPages(g.howManyLabels);
  redisplay();
}

// Returns nullptr for a name that no button was registered under.
QPushButton* Win_CreateOwnLabels::button(const char* name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

QLabel* Win_CreateOwnLabels::display(const std::string& name) const {
  auto it = displays_.find(name);
  return it == displays_.end() ? nullptr : it->second;
}

void Win_CreateOwnLabels::example() {
  Globals& g = globals();
  g.labelHeader = "Black Stump Bitter";
  g.labelBody = "A Home Brewed Beer";
  g.commentLine = {"These five lines will default to the 'Other",
                   "Brew Ingredients'. Using the fields here you",
                   "can Edit, Change or Clear this information ",
                   "without affecting the ingredients on file.", "Designed for the A4 paper size."};
  redisplay();
}

void Win_CreateOwnLabels::reset() {
  Globals& g = globals();
  g.labelHeader.clear();
  g.labelBody.clear();
  for (auto& line : g.commentLine) line.clear();
  redisplay();
}

void Win_CreateOwnLabels::takeFields() {
  Globals& g = globals();
  g.labelHeader = header_->text().toStdString();
  g.labelBody = body_->text().toStdString();
  for (int i = 0; i < 5; ++i) g.commentLine[i] = comments_[i]->text().toStdString();
}

void Win_CreateOwnLabels::countChanged() {
  globals().howManyLabels = static_cast<std::uint16_t>(count_->value());
  pages_ = labelPages(count_->value());
  redisplay();
}

// The count reacts to every event except gaining focus. The text entries act only when accepted,
// and then all of them are read into the globals at once, not just the one that fired.
void Win_CreateOwnLabels::onField(QWidget* control, FieldEvent event) {
  if (control == count_) {
    if (event != FieldEvent::Focus) countChanged();
  } else if (event == FieldEvent::Accept) {
    takeFields();
    redisplay();
  }
}

// interpretText applies a number still being typed into the spin box. countChanged then stores it
// and its page count, so the report prints the count shown on screen.
void Win_CreateOwnLabels::print() {
  // What is typed but not yet confirmed prints as it stands.
  takeFields();
  count_->interpretText();
  countChanged();
  Rpt_BottleLabCreate(brew_, this);
}

// The label globals are cleared here, on close. Print leaves them as they are, so printing again
// keeps the same text.
void Win_CreateOwnLabels::closeLabels() {
  clearLabelGlobals();
  finish();
}

// Writes an entry only when its text differs from the global, because setting the text moves the
// cursor to the start; entries that already match keep the user's cursor. Each displays_ lookup
// relies on the constructor having made a label under that name.
void Win_CreateOwnLabels::redisplay() {
  const Globals& g = globals();
  auto setIfChanged = [](QLineEdit* e, const std::string& s) {
    if (e->text() == qs(s)) return;
    e->setText(qs(s));
    e->setCursorPosition(0);  // a long line shows its beginning
  };
  setIfChanged(header_, g.labelHeader);
  setIfChanged(body_, g.labelBody);
  for (int i = 0; i < 5; ++i) setIfChanged(comments_[i], g.commentLine[i]);
  displays_["GLO:LABELHEADER:2"]->setText(qs(formatText(g.labelHeader, "@s35")));
  displays_["GLO:LABELBODY:2"]->setText(qs(formatText(g.labelBody, "@s35")));
  for (int i = 0; i < 5; ++i)
    displays_["GLO:COMMENTLINE" + std::to_string(i + 1) + ":2"]->setText(
        qs(formatText(g.commentLine[i], "@s45")));
  // pages_ comes from labelPages, set by the constructor and by countChanged.
  displays_["LOC:PAGESTOPRINT"]->setText(qs(formatNumber(pages_, "@N4.1")));
  displays_["GLO:HOWMANYLABELS:2"]->setText(qs(formatNumber(double(g.howManyLabels), "@n3")));
}

}  // namespace vm
