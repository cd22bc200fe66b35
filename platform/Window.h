// The window base every window of the program is built on, and the ways a
// window is shown.
//
// A window is a `Window` subclass named after its procedure ("BrowseBrews").
// It lays its controls out in dialog units (place(), units()), names its help
// keyword and topic (setHelp(), addHelpButton()), registers the controls
// whose field events it wants (watch()) and overrides onField() for its
// checks.  It is shown in one of two ways:
//
//   startWindow(w)                 "started": an independent MDI child of the
//                                  frame; the caller carries on.
//   openWindow(w, caller, done)    "opened": blocks its caller (the caller is
//                                  disabled; the frame disables only its menu
//                                  bar and toolbar) until it closes;
//                                  done(answer) is called then.  No nested
//                                  event loop: the caller continues in done.
//                                  A dialog of its own, or, for a window that
//                                  says setMdiChild(true) (the update forms),
//                                  a child of the frame beside its caller, so
//                                  the frame's Edit menu reaches it.
//
// Either way the window's position and state are fetched from .\Browse.ini
// under its procedure name before it is first shown and written back when it
// closes.  Positions have one frame of reference: a child of the frame is
// placed in the frame's client area, a dialog relative to the top left
// corner of that client area as well (wherever it was opened from), the
// frame itself on the screen.  A stored place that would leave a window
// outside the screen or the client area is pulled back into view.  One-instance windows are requested through startOnce/openOnce or
// checked with bringToFront(): a second request brings the open window to
// the front (restored when minimised) and ends.
//
// Field events: a watched control's focus, change and accept are delivered
// to onField().  When onField() moves the focus (select(), or any setFocus),
// the rest of that event is cancelled: an action bound with onAccepted()
// does not run, so a pressed OK whose check selects a field does not save.
//
// Focus is delivered every time a control receives the focus, by the mouse,
// Tab, an access key or the program, however often the same control is
// visited; only coming back to the control that had the focus when the
// window was left for another (a message box, another window) is not a new
// visit.  A button's action runs only on a press that its focus check
// confirmed in the same visit: a press without one (a button that takes no
// focus, a press made by the program) runs the check first, and a check
// that sends the focus elsewhere stops the press.
//
// A typed value is confirmed (accept) by Enter, by leaving the control for
// another of the window, or by a button; a message box or another window
// coming up while the user types neither confirms it nor reformats the text
// of a spin box, so typing goes on where it stopped.  Per kind of control:
//   entry          focus; change on each keystroke; accept on Enter or leaving
//                  it after a change
//   spin box       focus; change when an arrow or keystroke gives it another
//                  value; accept as an entry
//   drop-down /    focus; change then accept on a choice from the list; an
//   combination    editable box also as an entry
//   text area      focus; change on each keystroke; accept on leaving it
//   button, check  focus; accept on a press
//   box, radio
// The history key (Ctrl+', key code 734) on a watched control calls
// onHistoryKey(control) instead of typing the quote.
//
// Set the window's font before laying it out: the dialog units come from it.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DialogUnits.h"

class QAbstractButton;
class QFocusEvent;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace vm {

enum class FieldEvent { Focus, Change, Accept };

// Ctrl together with the quote key: key code 734 (the Ctrl flag 0x200 plus
// the virtual key 0xDE).
inline constexpr int kHistoryKeyCode = 734;
bool isHistoryKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey = 0);

// The focus goes to another window, a menu or the menu bar for a while and
// comes back: the control it leaves is not left by the user, and nothing it
// holds is confirmed by it.
bool leavesForAWhile(Qt::FocusReason reason);

class Window : public QWidget {
  Q_OBJECT
 public:
  explicit Window(std::string procedure, QWidget* parent = nullptr);
  ~Window() override;

  const std::string& procedure() const { return procedure_; }

  // --- Layout in dialog units of this window's font.
  DialogUnits units() const { return DialogUnits::of(this); }
  QRect duRect(int x, int y, int w, int h) const;
  // Places a child control at (x, y, w, h) dialog units; -1 = natural size.
  void place(QWidget* control, int x, int y, int w = -1, int h = -1);
  // The designed client size (dialog units) and, optionally, position
  // (relative to the MDI area or the owner window).  Without a position the
  // window opens where the window system puts it (cascaded / centred).
  void setDesignSize(int w, int h);
  void setDesignPosition(int x, int y);
  void setResizable(bool on) { resizable_ = on; }
  bool isResizable() const { return resizable_; }
  // An opened window that lives in the frame like a started one.
  void setMdiChild(bool on) { mdiChild_ = on; }
  bool isMdiChild() const { return mdiChild_; }

  // --- Help: keyword for the help button, topic for F1 and F12.
  void setHelp(std::string keyword, std::string topic, std::string notFoundTitle = "Help topic",
               std::string notFoundText = "Not found");
  // An icon-only button with the tool tip "Help about this window."
  QToolButton* addHelpButton(int x, int y, int w = 14, int h = 14);
  void showHelpKeyword();
  void showHelpTopic();

  // --- Field events.
  void watch(QWidget* control);
  // The rest of an accept: runs after onField(control, Accept) unless that
  // cancelled the event.  Buttons passed here are watched as well.
  void onAccepted(QWidget* control, std::function<void()> action);
  // Moves the focus to `control` and cancels the rest of the current event.
  void select(QWidget* control);
  // Delivers one event as the window system would; false when cancelled.
  bool dispatch(QWidget* control, FieldEvent event);
  // A button of this window pressed by its access key.
  void pressByAccessKey(QAbstractButton* button);

  // --- Closing.  `answer` is what an opened window hands back.
  void setAnswer(int answer) { answer_ = answer; }
  int answer() const { return answer_; }
  // Closes the window (its MDI frame too when it is a child).
  void finish();
  void finish(int answer) {
    answer_ = answer;
    finish();
  }
  bool isClosing() const { return closed_; }

  // The widget that is moved and sized: the MDI frame of a child, or the
  // window itself when it is a dialog.
  QWidget* host() const;
  QMdiSubWindow* subWindow() const;

  // Applies the designed and then the saved placement; called by
  // startWindow/openWindow before the first show.
  void preparePlacement();

 signals:
  void closed(int answer);

 protected:
  virtual void onField(QWidget* control, FieldEvent event);
  virtual void onHistoryKey(QWidget* field);
  // The window has been shown for the first time (its open event).
  virtual void onOpened() {}
  // Last chance to refuse a close (a form asking to save); true = close.
  virtual bool canClose() { return true; }
  // The window is closing for good (after its placement has been saved).
  virtual void onClosing() {}

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* watchedControl(QObject* o) const;
  bool focusArrived(QWidget* control, QFocusEvent* event);
  bool focusLeft(QWidget* control, QObject* watched, QFocusEvent* event);
  // Finishes the leave of a control left only for a while when the focus
  // comes back to another one; false when its check took the focus again.
  bool finishLeaveBefore(QWidget* arriving);
  // Runs a button's focus check when the press did not come through one.
  bool pressConfirmed(QWidget* control);
  void savePlacement();

  std::string procedure_;
  bool resizable_ = false;
  bool mdiChild_ = false;
  QSize designSize_;
  std::optional<QPoint> designPos_;
  std::string helpKeyword_, helpTopic_, notFoundTitle_ = "Help topic", notFoundText_ = "Not found";
  std::vector<QPointer<QWidget>> watched_;
  std::map<QWidget*, std::function<void()>> acceptActions_;
  bool cancelled_ = false;
  int dispatchDepth_ = 0;
  // Controls whose confirmation is under way (a message box of theirs may
  // be waiting for its answer).
  std::vector<QWidget*> accepting_;
  // The control whose visit is under way: its focus event was delivered and
  // not cancelled, and the focus has not been moved to another control since
  // (the window may have lost the focus to a message box meanwhile).
  QPointer<QWidget> visited_;
  // Set while a control loses the focus to another window: what it does
  // then is not a confirmation.
  bool windowLeaving_ = false;
  // A button whose focus check has just refused the focus: the press that
  // brought it there is over with the refusal.
  QPointer<QWidget> refusedPress_;
  // Set while this filter hands a focus event on itself.
  bool forwarding_ = false;
  bool placementPrepared_ = false;
  bool openedSignalled_ = false;
  bool closed_ = false;
  int answer_ = 0;
};

// --- The frame and the windows it hosts.

// A caller that blocks something other than itself while an opened window
// is up (the frame: its menu bar and toolbar).
class BlockableCaller {
 public:
  virtual ~BlockableCaller() = default;
  virtual void setCalleeOpen(bool open) = 0;
};

void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

void startWindow(Window* window);
void openWindow(Window* window, QWidget* caller, std::function<void(int answer)> done = {});

// The open window of that procedure, if any.
Window* findWindow(std::string_view procedure);
// Brings the open window of that procedure to the front (restored when
// minimised); false when none is open.
bool bringToFront(std::string_view procedure);
std::vector<Window*> openWindows();
// Closes every open window, saving each one's placement (frame exit).
void closeAllWindows();

// Starts a one-instance window made by `make` unless one is open already.
template <class W, class... Args>
W* startOnce(std::string_view procedure, Args&&... args) {
  if (bringToFront(procedure)) return nullptr;
  auto* w = new W(std::forward<Args>(args)...);
  startWindow(w);
  return w;
}

// --- Placement of any top-level widget (the frame uses it for "Main").
// Applies the saved placement of `procedure`, pulled into view; false when
// none applies.  `origin` is the point positions are relative to.
bool restorePlacement(QWidget* target, std::string_view procedure, const DialogUnits& units,
                      bool resizable, QPoint origin = {});
void savePlacement(QWidget* target, std::string_view procedure, const DialogUnits& units,
                   bool resizable, QPoint origin = {});

// Where `target` may be: the client area for a child of the frame, else the
// available part of the screen it is on (or of the frame's screen, or the
// primary one, when it is on none).
QRect viewArea(const QWidget* target);
// Moves `target` (and, when resizable, shrinks it) so that it lies wholly
// inside viewArea(); a window larger than a fixed size keeps its top left
// corner in view.
void keepInView(QWidget* target, bool resizable);

}  // namespace vm
