// Scripted message boxes that behave like real ones towards the window
// under them: while a box is up it has the window system's focus, so the
// window is deactivated and its control hears the focus go (with the
// reason a window switch gives); the window is activated again only after
// the box has answered, a moment later, as a window manager does it.  What
// the program does right after the box (moving the focus, say) therefore
// happens while its window is not active, as it does for a user.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/MessageBox.h"

namespace vm::test {

inline void boxesTakeFocus(MessageScript& script) {
  script.whileShown([] {
    QPointer<QWidget> under = QApplication::activeWindow();
    auto* box = new QWidget(nullptr, Qt::Dialog);
    box->setWindowTitle("box");
    box->resize(120, 60);
    box->show();
    box->activateWindow();
    (void)QTest::qWaitForWindowActive(box, 2000);
    box->hide();
    box->deleteLater();
    if (under) QTimer::singleShot(0, under, [under] { under->activateWindow(); });
  });
}

}  // namespace vm::test
