// Saves pictures of the notes editor for people to look at:
//   xvfb-run -a -s "-screen 0 1280x1024x24" richtext_screenshots [folder]
// writes richtext_editor.png (editing, toolbar shown) and
// richtext_readonly.png (a read-only pane without toolbar) into the folder
// (default /tmp).
#include <QApplication>
#include <QDir>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdio>

#include "platform/richtext/RichTextEditor.h"

namespace {

// The note uses two fonts from its font table, a centred larger heading, bold, italic, a colour
// and a highlight from its colour table, a numbered list, a bulleted list and a tab stop, so each
// picture shows many formats at once.
const char* note =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Liberation Sans;}{\\f1\\fnil Liberation Serif;}}"
    "{\\colortbl;\\red128\\green0\\blue0;\\red255\\green255\\blue0;}\\fs20"
    "\\pard\\qc{\\f1\\fs32\\b Coopers Real Ale}\\par "
    "\\pard Put down with {\\b 1 kg} of brewing sugar, {\\i yeast pitched at 24\\'b0C}. "
    "{\\cf1 Vigorous} start; {\\highlight2 check the airlock} on day 2.\\par "
    "\\pard\\li600\\fi-600{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}Gravity 1.042 on day 1\\par "
    "Gravity 1.010 on day 6\\par "
    "\\pard\\li600\\fi-600{\\*\\pn\\pnlvlblt{\\pntxtb\\u8226?}}Bottled with carbonation drops\\par "
    "\\pard\\tx2880 Tasting:\\tab {\\ul clear, malty}\\par}";

// Shows the widget, then pumps the event loop ten times so layout and painting settle before
// grab() renders it. Prints "wrote" or "FAILED" with the path, and returns whether the PNG was
// saved.
bool save(QWidget& w, const QString& file) {
  w.show();
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  const bool ok = w.grab().save(file);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The first argument, if any, is the output folder; otherwise the pictures go to /tmp.
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  bool ok = true;
  {
    vm::RichTextEditor editor;
    editor.resize(760, 360);
    editor.setRtf(note);
    // find() returns a cursor that selects the first "Vigorous", so the editing picture shows a
    // selection inside coloured text.
    QTextCursor c = editor.textEdit()->document()->find(QStringLiteral("Vigorous"));
    editor.textEdit()->setTextCursor(c);
    // `ok &=` keeps going after a failed save, so both pictures are always attempted.
    ok &= save(editor, QDir(folder).filePath("richtext_editor.png"));
  }
  {
    vm::RichTextEditor pane;
    pane.resize(360, 220);
    pane.setRtf(note);
    pane.setReadOnly(true);
    pane.setToolbarVisible(false);
    ok &= save(pane, QDir(folder).filePath("richtext_readonly.png"));
  }
  // The exit status is 1 if either picture failed to save.
  return ok ? 0 : 1;
}
