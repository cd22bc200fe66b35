// The notes editor: what its toolbar and keys do to the note, read-only
// viewing, capacity, templates, find and replace.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "DocText.h"
#include "FindReplaceDialog.h"
#include "platform/MessageBox.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/richtext/Rtf.h"

namespace {

using vm::RichTextEditor;
using vm::test::describeBlock;
using vm::test::describeChars;

// Wraps a shown editor loaded with the given note, which by default is two plain paragraphs. The
// default font is set before the note is read, so unformatted text describes as "Liberation Sans
// 10" in every expectation below.
struct Editor {
  RichTextEditor w;
  Editor(const std::string& rtf = "{\\rtf1 Dark ale brewed today\\par Second line}") {
    w.textEdit()->document()->setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    w.setRtf(rtf);
    w.resize(700, 300);
    w.show();
    // Lets the window show and lay out before keys or actions reach it.
    QApplication::processEvents();
  }
  void select(const QString& word) {
    // QTextDocument::find returns the first match; on a miss the ASSERT leaves only this helper,
    // so the test goes on with the cursor unchanged.
    QTextCursor c = w.textEdit()->document()->find(word);
    ASSERT_TRUE(c.hasSelection()) << word.toStdString();
    w.textEdit()->setTextCursor(c);
  }
  // The format of `word` in the note as stored, read back.
  std::string charsOf(const QString& word) const {
    // Reads the stored RTF into a fresh document with the same default font, so the check sees
    // what is saved rather than what the widget shows.
    QTextDocument d;
    d.setDefaultFont(w.textEdit()->document()->defaultFont());
    vm::rtf::read(w.rtf(), d);
    QTextCursor c = d.find(word);
    if (!c.hasSelection()) return "(missing)";
    QTextCursor at(&d);
    // A cursor's charFormat is that of the character before it, so one past the start gives the
    // format of the word's first letter.
    at.setPosition(c.selectionStart() + 1);
    return describeChars(at.charFormat(), d);
  }
  // Makes the same round trip as charsOf, but gives the block that holds the first match.
  std::string blockOf(const QString& word) const {
    QTextDocument d;
    d.setDefaultFont(w.textEdit()->document()->defaultFont());
    vm::rtf::read(w.rtf(), d);
    QTextCursor c = d.find(word);
    return c.hasSelection() ? describeBlock(c.block()) : "(missing)";
  }
  // Actions are looked up by name; a missing one fails the test instead of crashing.
  void trigger(const char* name) {
    QAction* a = w.action(QLatin1String(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
};

// A null chars or block skips that check, so each case checks only what its command touches.
struct ToolCase {
  const char* name;
  std::function<void(Editor&)> use;
  const char* chars;  // of "ale", read back from the stored note
  const char* block;  // of the first paragraph
};

const ToolCase toolCases[] = {
    {"bold", [](Editor& e) { e.trigger("bold"); }, "Liberation Sans 10 bold", nullptr},
    {"italic", [](Editor& e) { e.trigger("italic"); }, "Liberation Sans 10 italic", nullptr},
    {"underline", [](Editor& e) { e.trigger("underline"); }, "Liberation Sans 10 underline",
     nullptr},
    {"bold twice is plain",
     [](Editor& e) {
       e.trigger("bold");
       e.trigger("bold");
     },
     "Liberation Sans 10", nullptr},
    {"font colour", [](Editor& e) { e.w.setFontColour("Maroon"); }, "Liberation Sans 10 fg#800000",
     nullptr},
    {"highlight colour", [](Editor& e) { e.w.setHighlightColour("Yellow"); },
     "Liberation Sans 10 bg#ffff00", nullptr},
    {"automatic takes the colour away",
     [](Editor& e) {
       e.w.setFontColour("Teal");
       e.w.setHighlightColour("Aqua");
       // Automatic takes both colours away, so neither fg nor bg is described.
       e.w.setFontColour("Automatic");
       e.w.setHighlightColour("Automatic");
     },
     "Liberation Sans 10", nullptr},
    {"font colour from its menu",
     [](Editor& e) {
       // The colour menu's entries are matched by their text.
       for (QAction* a : e.w.action("fontColour")->menu()->actions())
         if (a->text() == "Navy") a->trigger();
     },
     "Liberation Sans 10 fg#000080", nullptr},
    {"font size", [](Editor& e) { e.w.sizeBox()->textActivated("72"); }, "Liberation Sans 72",
     nullptr},
    {"font size out of range ignored", [](Editor& e) { e.w.sizeBox()->textActivated("100"); },
     "Liberation Sans 10", nullptr},
    {"font name", [](Editor& e) { e.w.fontBox()->setCurrentFont(QFont("Liberation Serif")); },
     "Liberation Serif 10", nullptr},
    {"character set",
     [](Editor& e) { e.w.charsetBox()->activated(e.w.charsetBox()->findData(204)); },
     "Liberation Sans 10 charset204", nullptr},
    {"centre", [](Editor& e) { e.trigger("alignCentre"); }, nullptr, "[centre]"},
    {"right", [](Editor& e) { e.trigger("alignRight"); }, nullptr, "[right]"},
    {"justify", [](Editor& e) { e.trigger("alignJustify"); }, nullptr, "[justify]"},
    {"back to left",
     [](Editor& e) {
       e.trigger("alignRight");
       e.trigger("alignLeft");
     },
     nullptr, "[left]"},
    {"bullets", [](Editor& e) { e.trigger("bullets"); }, nullptr, "[left list-1/1 #.]"},
    {"bullets off again",
     [](Editor& e) {
       e.trigger("bullets");
       e.trigger("bullets");
     },
     nullptr, "[left]"},
    {"arabic numbers", [](Editor& e) { e.w.setBulletStyle(1); }, nullptr, "[left list-4/1 #1.]"},
    {"lower letters", [](Editor& e) { e.w.setBulletStyle(2); }, nullptr, "[left list-5/1 #a.]"},
    {"upper letters", [](Editor& e) { e.w.setBulletStyle(3); }, nullptr, "[left list-6/1 #A.]"},
    {"lower roman", [](Editor& e) { e.w.setBulletStyle(4); }, nullptr, "[left list-7/1 #i.]"},
    {"upper roman", [](Editor& e) { e.w.setBulletStyle(5); }, nullptr, "[left list-8/1 #I.]"},
    {"style of an existing list",
     [](Editor& e) {
       // Restyling a paragraph that is already in a list changes that list's style and keeps its
       // indent at 1.
       e.trigger("bullets");
       e.w.setBulletStyle(3);
     },
     nullptr, "[left list-6/1 #A.]"},
    {"tab stops",
     [](Editor& e) {
       // Stops given out of order come back sorted, each of type 0.
       e.w.setTabStops({192, 96});
     },
     nullptr, "[left tab96.0:0 tab192.0:0]"},
    {"indents", [](Editor& e) { e.w.setIndents(48, 24, -16); }, nullptr,
     "[left left48.0 right24.0 first-16.0]"},
};

// Each ToolCase runs in a fresh editor with "ale" selected.
class Toolbar : public testing::TestWithParam<ToolCase> {};

TEST_P(Toolbar, FormatsTheStoredNote) {
  Editor e;
  e.select("ale");
  // Holds the RTF from before the command, which is compared at the end to tell whether anything
  // changed.
  const std::string before = e.w.rtf();
  QSignalSpy changed(&e.w, &RichTextEditor::changed);
  GetParam().use(e);
  if (GetParam().chars) {
    EXPECT_EQ(e.charsOf("ale"), GetParam().chars);
    EXPECT_EQ(e.charsOf("Dark"), "Liberation Sans 10");  // only the selection
  }
  if (GetParam().block) {
    EXPECT_EQ(e.blockOf("Dark"), GetParam().block);
    EXPECT_EQ(e.blockOf("Second"), "[left]");  // only the current paragraph
  }
  // The owner hears of every change, and only of changes.
  EXPECT_EQ(changed.count() > 0, e.w.rtf() != before);
  // Whatever the command, the plain text of both paragraphs is untouched.
  EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), "Dark ale brewed today\nSecond line");
}

INSTANTIATE_TEST_SUITE_P(Commands, Toolbar, testing::ValuesIn(toolCases),
                         [](const testing::TestParamInfo<ToolCase>& i) {
                           // Test names may hold only letters, digits and underscores, so every
                           // other character becomes '_'; "bold twice is plain" runs as
                           // bold_twice_is_plain.
                           std::string n;
                           for (const char* p = i.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

// The colour menu ends with Automatic after sixteen named colours, and the size list runs from 8
// to 72.
TEST(RichTextEditor, OffersTheNamedColoursAndBulletStyles) {
  Editor e;
  QStringList menu;
  for (QAction* a : e.w.action("highlight")->menu()->actions()) menu << a->text();
  EXPECT_EQ(menu.join(","),
            "Black,Maroon,Green,Olive,Navy,Purple,Teal,Gray,Silver,Red,Lime,Yellow,Blue,"
            "Fuchsia,Aqua,White,Automatic");
  QStringList styles;
  for (int i = 0; i < e.w.bulletStyleBox()->count(); ++i)
    styles << e.w.bulletStyleBox()->itemText(i);
  EXPECT_EQ(styles.join(","),
            "Bullets,Arabic numbers,Lower letters,Upper letters,Lower Roman numbers,"
            "Upper Roman numbers");
  EXPECT_EQ(e.w.sizeBox()->itemText(0), "8");
  EXPECT_EQ(e.w.sizeBox()->itemText(e.w.sizeBox()->count() - 1), "72");
}

TEST(RichTextEditor, ShortcutKeys) {
  const std::pair<QKeySequence, const char*> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_B), "Liberation Sans 10 bold"},
      {QKeySequence(Qt::CTRL | Qt::Key_I), "Liberation Sans 10 italic"},
      {QKeySequence(Qt::CTRL | Qt::Key_U), "Liberation Sans 10 underline"},
  };
  for (const auto& [key, expected] : keys) {
    // A fresh editor is used for each key, so the formats do not add up.
    Editor e;
    e.w.activateWindow();
    e.w.textEdit()->setFocus();
    e.select("ale");
    QTest::keySequence(e.w.textEdit(), key);
    EXPECT_EQ(e.charsOf("ale"), expected) << key.toString().toStdString();
  }
  // Undo and redo.
  Editor e;
  e.w.textEdit()->setFocus();
  e.select("ale");
  // Typing over the selected "ale" replaces it.
  QTest::keyClicks(e.w.textEdit(), "stout");
  EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), "Dark stout brewed today\nSecond line");
  // One Ctrl+Z takes back the whole typed word along with the replaced selection.
  QTest::keySequence(e.w.textEdit(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), "Dark ale brewed today\nSecond line");
  QTest::keySequence(e.w.textEdit(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), "Dark stout brewed today\nSecond line");
  // Find and replace open their window.
  QTest::keySequence(e.w.textEdit(), QKeySequence(Qt::CTRL | Qt::Key_H));
  auto* dialog = e.w.findChild<vm::FindReplaceDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->replaceField()->isVisible());
  dialog->close();
  e.w.textEdit()->setFocus();
  // Ctrl+F shows the same dialog object again, this time without its replace field.
  QTest::keySequence(e.w.textEdit(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->replaceField()->isVisible());
}

TEST(RichTextEditor, HandsBackTheNoteUntouchedUntilChanged) {
  // Not what our writer would make of them: kept byte for byte all the same.
  const std::string notes[] = {
      "", "Plain text note",
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times;}}\\f0\\fs24 Old note\\par\\par }",
      "{\\rtf1 truncated"};
  for (const std::string& note : notes) {
    Editor e(note);
    EXPECT_EQ(e.w.rtf(), note);
    // The cursor goes to the end so the typed character lands last in the text.
    e.w.textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(e.w.textEdit(), "!");
    EXPECT_NE(e.w.rtf(), note);
    EXPECT_EQ(vm::rtf::plainText(e.w.rtf()).back(), '!');
  }
}

TEST(RichTextEditor, ReadOnlyChangesNothingButCopies) {
  Editor e;
  const std::string before = e.w.rtf();
  // Read-only is set before the spy starts, so only changes tried while read-only are counted.
  e.w.setReadOnly(true);
  QSignalSpy changed(&e.w, &RichTextEditor::changed);
  e.w.textEdit()->setFocus();
  QTest::keyClicks(e.w.textEdit(), "typed");
  QTest::keyClick(e.w.textEdit(), Qt::Key_Delete);
  QTest::keyClick(e.w.textEdit(), Qt::Key_Return);
  QApplication::clipboard()->setText("pasted");
  QTest::keySequence(e.w.textEdit(), QKeySequence::Paste);
  e.select("ale");
  // Each action must be disabled and is then triggered anyway; the checks after show that none of
  // them changed the note.
  for (const char* name : {"bold", "alignCentre", "bullets", "cut", "paste", "undo", "template"}) {
    EXPECT_FALSE(e.w.action(QLatin1String(name))->isEnabled()) << name;
    e.trigger(name);
  }
  e.w.setFontColour("Red");
  e.w.setBulletStyle(1);
  EXPECT_EQ(e.w.replaceAll("ale", "lager", false, false), 0);
  // Opening a file is refused outright while read-only.
  EXPECT_FALSE(e.w.openFile(QStringLiteral(RICHTEXT_FIXTURES "/wordpad_style.rtf")));
  EXPECT_EQ(e.w.rtf(), before);
  EXPECT_EQ(changed.count(), 0);
  // The text can be selected and copied.
  EXPECT_TRUE(e.w.action("copy")->isEnabled());
  // Copy stays enabled and works: the clipboard gets the selected word.
  e.trigger("copy");
  EXPECT_EQ(QApplication::clipboard()->text(), "ale");
  // Shift+End stretches the "ale" selection to the end of its line, so the copy reads "ale brewed
  // today".
  QTest::keyClick(e.w.textEdit(), Qt::Key_End, Qt::ShiftModifier);
  QTest::keySequence(e.w.textEdit(), QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "ale brewed today");
}

TEST(RichTextEditor, PastesWhatTheClipboardHoldsAndNothingWhenItIsEmpty) {
  // An empty clipboard is what the X clipboard gives when nothing has been
  // copied since the copying program ended.
  struct Case {
    // Either format may be missing; pasted is what should follow "Brew".
    const char* what;
    std::optional<QString> text, html;
    QString pasted;
  } cases[] = {
      {"nothing at all", {}, {}, ""},
      {"empty text", "", {}, ""},
      {"plain text", "Hops", {}, "Hops"},
      {"html", {}, "<b>Malt</b>", "Malt"},
  };
  for (const Case& c : cases) {
    for (const char* how : {"keys", "toolbar"}) {
      SCOPED_TRACE(std::string(c.what) + " by " + how);
      // The note is not RTF, so the stored note stays exactly "Brew" when nothing is pasted.
      Editor e("Brew");
      e.w.textEdit()->setFocus();
      e.w.textEdit()->moveCursor(QTextCursor::End);
      // The clipboard takes ownership of the mime data, so it is not deleted here.
      auto* content = new QMimeData;
      if (c.text) content->setText(*c.text);
      if (c.html) content->setHtml(*c.html);
      QApplication::clipboard()->setMimeData(content);
      if (std::string(how) == "keys")
        QTest::keySequence(e.w.textEdit(), QKeySequence::Paste);
      else
        e.trigger("paste");
      EXPECT_EQ(e.w.textEdit()->toPlainText(), "Brew" + c.pasted);
      // An empty clipboard must leave the stored note byte for byte as it was, and any real paste
      // must change it.
      EXPECT_EQ(e.w.rtf() == "Brew", c.pasted.isEmpty());
    }
  }
}

TEST(RichTextEditor, SaysHowFarOverCapacityWithoutCutting) {
  Editor e("");
  e.w.setCapacity(1000);
  EXPECT_EQ(e.w.overCapacity(), 0);
  const QString text(1200, QChar('x'));
  e.w.textEdit()->insertPlainText(text);
  const std::string stored = e.w.rtf();
  EXPECT_GT(stored.size(), 1200u);
  // Capacity is measured in bytes of stored RTF, not in characters: 1200 x's store more than 1200
  // bytes, and the excess over 1000 is reported.
  EXPECT_EQ(e.w.overCapacity(), int(stored.size()) - 1000);
  EXPECT_EQ(vm::rtf::plainText(stored), text.toStdString());  // nothing cut
  // Taking text away brings it back under.
  QTextCursor c(e.w.textEdit()->document());
  c.setPosition(0);
  c.setPosition(300, QTextCursor::KeepAnchor);
  // Removing 300 of the 1200 characters leaves 900, whose stored RTF fits again within 1000 bytes.
  c.removeSelectedText();
  EXPECT_EQ(e.w.overCapacity(), 0);
  e.w.setCapacity(0);  // no limit
  EXPECT_EQ(e.w.overCapacity(), 0);
}

TEST(RichTextEditor, OpensATemplateFileAsOneUndoableStep) {
  vm::test::TempFolder folder;
  struct FileCase {
    const char* name;
    QByteArray content;
    const char* text;
  };
  // The CRLF in the text file becomes one paragraph break, and the RTF's hex escape comes back as
  // the UTF-8 bytes in the expected text.
  const FileCase files[] = {
      {"plan.txt", "Day 1: pitch\r\nDay 7: bottle", "Day 1: pitch\nDay 7: bottle"},
      {"plan.rtf", "{\\rtf1 {\\b Mash} at 66\\'b0\\par Boil}", "Mash at 66\xc2\xb0\nBoil"},
  };
  for (const FileCase& f : files) {
    QFile out(folder.file(f.name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(f.content);
    out.close();
    Editor e("");
    QSignalSpy changed(&e.w, &RichTextEditor::changed);
    ASSERT_TRUE(e.w.openFile(folder.file(f.name)));
    EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), f.text) << f.name;
    EXPECT_GT(changed.count(), 0);
    // One undo takes the whole inserted file back to an empty note.
    e.w.textEdit()->undo();
    EXPECT_EQ(e.w.rtf(), "") << f.name;
  }
  // This editor is kept for the template check at the end.
  Editor e("");
  EXPECT_FALSE(e.w.openFile(folder.file("missing.rtf")));
  EXPECT_EQ(e.w.rtf(), "");
  // Bold carried over from the file.
  {
    // A separate editor reads the plan.rtf written in the loop above.
    Editor b("");
    ASSERT_TRUE(b.w.openFile(folder.file("plan.rtf")));
    EXPECT_EQ(b.charsOf("Mash"), "Liberation Sans 10 bold");
  }
  // The owner may refuse the template before any file is offered.
  int asked = 0;
  // Counts the calls; triggering the template action asks exactly once.
  e.w.setTemplateCheck([&] {
    ++asked;
    return false;
  });
  e.trigger("template");
  EXPECT_EQ(asked, 1);
}

TEST(RichTextEditor, ClearEmptiesTheNoteCompletely) {
  Editor e("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\qc\\b Formatted}");
  QSignalSpy changed(&e.w, &RichTextEditor::changed);
  e.w.clear();
  EXPECT_EQ(e.w.rtf(), "");
  // The note is not just empty text: the stored note is the empty string, which holdsAnything
  // reports as holding nothing.
  EXPECT_FALSE(vm::rtf::holdsAnything(e.w.rtf()));
  EXPECT_EQ(changed.count(), 1);
  // What is typed next has no leftover format.
  QTest::keyClicks(e.w.textEdit(), "new");
  EXPECT_EQ(e.charsOf("new"), "Liberation Sans 10");
  EXPECT_EQ(e.blockOf("new"), "[left]");
}

TEST(RichTextEditor, FindsAndReplaces) {
  vm::MessageScript script;
  Editor e("{\\rtf1 Ale and {\\b ale} and more Ale\\par ALE}");
  // The second argument matches case: with false, the search finds "Ale" at 0, then the next
  // match, "ale" at 8.
  e.w.findNext("ale", false, false);
  EXPECT_EQ(e.w.textEdit()->textCursor().selectionStart(), 0);
  e.w.findNext("ale", false, false);
  EXPECT_EQ(e.w.textEdit()->textCursor().selectionStart(), 8);
  // When matching case, only the lowercase "ale" at 8 qualifies, so the search wraps back to it.
  e.w.findNext("ale", true, false);
  EXPECT_EQ(e.w.textEdit()->textCursor().selectedText(), "ale");
  EXPECT_EQ(e.w.textEdit()->textCursor().selectionStart(), 8);  // wrapped round to the only match
  // A miss shows one message naming the text.
  e.w.findNext("stout", false, false);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "Cannot find \"stout\".");

  // With case ignored, all four spellings are replaced, and the count is also reported in a
  // message.
  EXPECT_EQ(e.w.replaceAll("ale", "lager", false, true), 4);
  EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), "lager and lager and more lager\nlager");
  EXPECT_EQ(e.charsOf("and lager and"), "Liberation Sans 10");
  EXPECT_EQ(script.shown().back().text, "4 replacements made.");
  e.w.textEdit()->undo();  // all of them at once
  EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), "Ale and ale and more Ale\nALE");
  // When matching case, only the two "Ale" are replaced; "ale" and "ALE" stay.
  EXPECT_EQ(e.w.replaceAll("Ale", "Stout", true, false), 2);
  EXPECT_EQ(vm::rtf::plainText(e.w.rtf()), "Stout and ale and more Stout\nALE");
}

TEST(RichTextEditor, ToolbarFollowsTheCursor) {
  // Sizes are RTF half-points, so fs36 shows as 18 and fs20 as 10; pnucrm makes the second
  // paragraph an upper Roman list, and qc centres it.
  Editor e(
      "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Times;}}\\f0\\fs20 plain {\\b\\i\\ul\\f1\\fs36 "
      "fancy}\\par\\qc{\\*\\pn\\pnlvlbody\\pnucrm}\\li600 centred}");
  QTextCursor c = e.w.textEdit()->textCursor();
  // "fancy" spans 6 to 10, so the cursor at 8 takes the format of its bold, italic, underlined
  // run.
  c.setPosition(8);  // inside "fancy"
  e.w.textEdit()->setTextCursor(c);
  EXPECT_TRUE(e.w.action("bold")->isChecked());
  EXPECT_TRUE(e.w.action("italic")->isChecked());
  EXPECT_TRUE(e.w.action("underline")->isChecked());
  EXPECT_EQ(e.w.sizeBox()->currentText(), "18");
  EXPECT_TRUE(e.w.action("alignLeft")->isChecked());
  EXPECT_FALSE(e.w.action("bullets")->isChecked());
  // The first paragraph's 11 characters and its break put "centred" at 12 to 18, so position 18 is
  // within it.
  c.setPosition(18);  // in "centred"
  e.w.textEdit()->setTextCursor(c);
  EXPECT_FALSE(e.w.action("bold")->isChecked());
  EXPECT_EQ(e.w.sizeBox()->currentText(), "10");
  EXPECT_TRUE(e.w.action("alignCentre")->isChecked());
  EXPECT_TRUE(e.w.action("bullets")->isChecked());
  EXPECT_EQ(e.w.bulletStyleBox()->currentText(), "Upper Roman numbers");
}

}  // namespace
