/*
 * Tests message boxes in two layers. The first is the MessageScript path, where message calls are
 * answered from a queue and recorded instead of shown. The second is the real dialog built by
 * makeMessageBox and laid out at its own size without running. The script tests cover answer
 * order, the answer given once the queue is empty, and nesting. The window tests check that each
 * '|' in the text becomes a line break and nothing else does, that only an over-wide line turns on
 * word wrap, and that the box fits its bold title. They also check that buttons answer by 1-based
 * position, with Escape and access letters included.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace vm {
namespace {

// An empty list gives a single "&OK". '|' splits the list, and order and '&' are kept as written.
TEST(MessageBox, ButtonListsKeepOrderAndAccessKeys) {
  EXPECT_EQ(messageButtons(""), (std::vector<std::string>{"&OK"}));
  EXPECT_EQ(messageButtons("&Yes|&No"), (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(messageButtons("No|YES"), (std::vector<std::string>{"No", "YES"}));
  EXPECT_EQ(messageButtons("&Yes|&No|&Cancel").size(), 3u);
}

// The queue answers 2 and then 1. Once it is empty, a call answers with its default button (3), or
// with 1 when there is no default. A call with no buttons is recorded with "&OK".
TEST(MessageBox, ScriptAnswersInOrderAndRecordsWhatWasShown) {
  MessageScript script;
  script.answer(2).answer(1);
  EXPECT_EQ(message("Save Record", "a|b", MessageIcon::Question, "&Yes|&No|&Cancel", 3), 2);
  EXPECT_EQ(message("T", "x", MessageIcon::Error, "&Yes|&No"), 1);
  // An empty queue answers with the default button, or the first.
  EXPECT_EQ(message("T", "x", MessageIcon::Information, "&Yes|&No|&Cancel", 3), 3);
  EXPECT_EQ(message("T", "x", MessageIcon::Exclamation), 1);
  ASSERT_EQ(script.shown().size(), 4u);
  const ShownMessage& first = script.shown()[0];
  EXPECT_EQ(first.title, "Save Record");
  EXPECT_EQ(first.text, "a|b");
  EXPECT_EQ(first.icon, MessageIcon::Question);
  EXPECT_EQ(first.defaultButton, 3);
  EXPECT_EQ(first.answer, 2);
  EXPECT_EQ(script.shown()[3].buttons, (std::vector<std::string>{"&OK"}));
}

// The inner script takes messages only while it lives; after it goes, the outer one records the
// next.
TEST(MessageBox, ScriptsNestAndUnwind) {
  MessageScript outer;
  {
    MessageScript inner;
    message("inner", "", MessageIcon::Information);
    EXPECT_EQ(inner.shown().size(), 1u);
  }
  message("outer", "", MessageIcon::Information);
  ASSERT_EQ(outer.shown().size(), 1u);
  EXPECT_EQ(outer.shown()[0].title, "outer");
}

// The box as it would be shown, laid out at its own size.
struct LaidOutBox {
  std::unique_ptr<QDialog> box;
  QLabel* text = nullptr;
};
// adjustSize lays the box out at its preferred size without showing it. The label is looked up by
// the object name "messageText" and stays null if none is found.
LaidOutBox layOut(const std::string& title, const std::string& text,
                  const std::string& buttons = {}, int defaultButton = 0) {
  LaidOutBox b{makeMessageBox(title, text, MessageIcon::Information, buttons, defaultButton), {}};
  b.box->adjustSize();
  b.text = b.box->findChild<QLabel*>("messageText");
  return b;
}

// How many rows the label lays its text out in at its width.
int rowsShown(QLabel* label) {
  const QFontMetrics fm(label->font());
  const int height = label->wordWrap() ? label->heightForWidth(label->contentsRect().width())
                                       : label->sizeHint().height();
  return qRound(double(height) / fm.lineSpacing());
}

// "File not found|" gives 2 lines, the second empty. Joining the lines back with '|' must
// reproduce the text exactly, which rules out any other break.
TEST(MessageBoxWindow, LinesBreakWhereTheBarsSayAndNowhereElse) {
  const struct {
    const char* what;
    const char* text;
    int lines;
  } cases[] = {
      {"one short line", "Please enter a number.", 1},
      {"long lines and empty ones",
       "Firstly the costs of the brew ingredients are entered then the total volume of |the "
       "bottled/kegged brew followed by the bottle/glass or other unit size.||TIP: You can use "
       "the 'Copy' button to place the totals on the Clipboard then |later 'Paste' them into the "
       "brews 'Notes'.||The total cost can be saved but to retain a detailed breakdown select "
       "the |'Print' button.||                             Use the 'Reset' button to clear all "
       "fields.",
       10},
      {"question with a blank line",
       "Are you sure you want to make this change ?|If changed all existing volumes will need to "
       "be manually converted and all existing records updated accordingly.||Make the change ?",
       4},
      {"trailing bar", "File not found|", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LaidOutBox b = layOut("Example...", c.text);
    ASSERT_NE(b.text, nullptr);
    const QStringList lines = b.text->text().split('\n');
    EXPECT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.join('|').toStdString(), c.text);
    EXPECT_FALSE(b.text->wordWrap());
    EXPECT_EQ(rowsShown(b.text), c.lines);
    const QFontMetrics fm(b.text->font());
    for (const QString& line : lines)
      EXPECT_LE(fm.horizontalAdvance(line), b.text->contentsRect().width()) << line.toStdString();
  }
}

// Builds a line at least twice the screen's width. The box must switch to word wrap, stay within
// the available width and show at least 3 rows.
TEST(MessageBoxWindow, OnlyALineWiderThanTheScreenIsWrapped) {
  const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
  QString wide;
  while (QFontMetrics(QApplication::font()).horizontalAdvance(wide) < 2 * screen)
    wide += "wide words ";
  LaidOutBox b = layOut("Too wide", "Short first line|" + wide.toStdString());
  ASSERT_NE(b.text, nullptr);
  EXPECT_TRUE(b.text->wordWrap());
  EXPECT_LE(b.box->width(), screen);
  EXPECT_GE(rowsShown(b.text), 3);
}

TEST(MessageBoxWindow, BoxIsWideEnoughForItsTitle) {
  for (const char* title : {"Out of Range...", "Incomplete...", "Entry or Range error...",
                            "Are you sure you want to leave this window without saving it ?"}) {
    SCOPED_TRACE(title);
    LaidOutBox b = layOut(title, "x");
    // The MDI title-bar font in bold, the font a title is measured in.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    EXPECT_GT(b.box->width(), QFontMetrics(bold).horizontalAdvance(title));
  }
}

// Escape gives Cancel's position where there is one: 3, or 1 when Cancel comes first. Otherwise it
// gives the last button: 2 for "No|YES" and 1 for the lone OK.
TEST(MessageBoxWindow, ButtonsAnswerByPositionAndEscapeAsCancel) {
  const struct {
    const char* buttons;
    int defaultButton;
    int pressed;  // 0 = Escape
    int answer;
  } cases[] = {
      {"&Yes|&No|&Cancel", 3, 1, 1}, {"&Yes|&No|&Cancel", 3, 0, 3}, {"No|YES", 0, 2, 2},
      {"No|YES", 0, 0, 2},           {"", 0, 0, 1},                 {"&Cancel|&Retry", 2, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.buttons) + " pressing " + std::to_string(c.pressed));
    LaidOutBox b = layOut("Question", "Go on?", c.buttons, c.defaultButton);
    const QList<QPushButton*> buttons = b.box->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(messageButtons(c.buttons).size()));
    if (c.defaultButton) {
      // defaultButton is 1-based, and 0 means none.
      EXPECT_TRUE(buttons[c.defaultButton - 1]->isDefault());
    }
    if (c.pressed)
      buttons[c.pressed - 1]->click();
    else
      b.box->reject();
    EXPECT_EQ(b.box->result(), c.answer);
  }
}

// An access letter answers alone, with Shift or with Alt. Ctrl, a letter no button has, or buttons
// without '&' leave the box open. For "Save &As", A answers 1.
TEST(MessageBoxWindow, AccessLettersAnswerWithOrWithoutAlt) {
  const struct {
    const char* buttons;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int answer;  // 0 = still open
  } cases[] = {
      {"&Yes|&No|&Cancel", Qt::Key_N, Qt::NoModifier, 2},
      {"&Yes|&No|&Cancel", Qt::Key_Y, Qt::ShiftModifier, 1},
      {"&Yes|&No|&Cancel", Qt::Key_C, Qt::NoModifier, 3},
      {"&Yes|&No|&Cancel", Qt::Key_N, Qt::AltModifier, 2},
      {"&Yes|&No|&Cancel", Qt::Key_X, Qt::NoModifier, 0},
      {"&Yes|&No|&Cancel", Qt::Key_N, Qt::ControlModifier, 0},
      {"No|YES", Qt::Key_N, Qt::NoModifier, 0},  // no access letters
      {"Save &As|&Print", Qt::Key_A, Qt::NoModifier, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.buttons) + " key " + QKeySequence(c.key).toString().toStdString());
    LaidOutBox b = layOut("Question", "Go on?", c.buttons, 1);
    b.box->show();
    // The key goes to the focused widget when there is one, otherwise to the box itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : b.box.get(), c.key,
                    c.modifiers);
    EXPECT_EQ(b.box->isVisible(), c.answer == 0);
    if (c.answer) {
      EXPECT_EQ(b.box->result(), c.answer);
    }
  }
}

}  // namespace
}  // namespace vm
