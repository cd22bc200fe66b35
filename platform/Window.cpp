#include "platform/Window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <QPushButton>
#include <algorithm>
#include <map>

#include "platform/HelpService.h"
#include "platform/ProgramEvents.h"
#include "platform/Resources.h"
#include "store/WindowStore.h"

namespace vm {

namespace {
std::vector<Window*>& registry() {
  static std::vector<Window*> r;
  return r;
}
QPointer<QMdiArea>& theMdiArea() {
  static QPointer<QMdiArea> a;
  return a;
}

// Opened windows can be stacked (a form opened from a browse opened from a
// prompt); a caller is released when its last callee closes.
void blockCaller(QWidget* caller, bool block) {
  if (!caller) return;
  if (auto* b = dynamic_cast<BlockableCaller*>(caller)) {
    b->setCalleeOpen(block);
    return;
  }
  QWidget* target = caller;
  if (auto* w = qobject_cast<Window*>(caller)) target = w->host();
  const int before = target->property("vmCallees").toInt();
  const int count = std::max(0, before + (block ? 1 : -1));
  target->setProperty("vmCallees", count);
  if (!target->isWindow()) {
    // An MDI child: its frame is disabled, the callee lives beside it.
    target->setEnabled(count == 0);
    return;
  }
  // A top-level caller owns its callee, and disabling a widget disables
  // every window it owns; so only the caller's own controls are disabled,
  // and only those that were enabled come back.
  static std::map<QWidget*, std::vector<QPointer<QWidget>>> disabled;
  if (before == 0 && count > 0) {
    auto& list = disabled[target];
    for (QObject* o : target->children()) {
      auto* child = qobject_cast<QWidget*>(o);
      if (!child || child->isWindow() || !child->isEnabled()) continue;
      child->setEnabled(false);
      list.push_back(child);
    }
    QObject::connect(target, &QObject::destroyed, [target] { disabled.erase(target); });
  } else if (before > 0 && count == 0) {
    auto it = disabled.find(target);
    if (it == disabled.end()) return;
    for (const auto& child : it->second)
      if (child) child->setEnabled(true);
    disabled.erase(it);
  }
}

bool isBlockedCaller(const QWidget* w) {
  return w && w->property("vmCallees").toInt() > 0;
}

// The point dialogs are placed from: the top left corner of the frame's
// client area, whichever window opened them, so a dialog opened once from
// the start-up prompt and once from the frame comes back to the same place.
QPoint dialogOrigin() {
  QMdiArea* area = mdiArea();
  return area ? area->viewport()->mapToGlobal(QPoint(0, 0)) : QPoint();
}

// --- Access keys between the frame and its windows.
//
// The frame's menu titles and the controls of the window being worked in
// may share a letter (the menu "&Browse" and the brew form's tab "&Bottle
// Conditioning").  The window system would hand such a key to one after the
// other, the menu first; here the window with the focus wins, as the user
// means the window in front of them.  Only when that window has no control
// with the letter does the key reach the menu.

Window* windowOf(QObject* o) {
  for (QObject* p = o; p; p = p->parent())
    if (auto* w = qobject_cast<Window*>(p)) return w;
  return nullptr;
}

bool hasAccessKey(const QString& text, QChar key) {
  for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size();
       i = text.indexOf('&', i + 2)) {
    if (text[i + 1] == '&') continue;
    return text[i + 1].toLower() == key;
  }
  return false;
}

// How many controls of `w` the user can reach by Alt+key.
int accessKeyCount(Window* w, QChar key) {
  auto reachable = [w](QWidget* c) {
    return c && c->isVisible() && c->isEnabled() && windowOf(c) == w;
  };
  int n = 0;
  for (auto* b : w->findChildren<QAbstractButton*>())
    if (reachable(b) && hasAccessKey(b->text(), key)) ++n;
  for (auto* l : w->findChildren<QLabel*>())
    if (reachable(l) && reachable(l->buddy()) && hasAccessKey(l->text(), key)) ++n;
  for (auto* g : w->findChildren<QGroupBox*>())
    if (reachable(g) && hasAccessKey(g->title(), key)) ++n;
  for (auto* t : w->findChildren<QTabBar*>())
    if (reachable(t))
      for (int i = 0; i < t->count(); ++i)
        if (t->isTabEnabled(i) && t->isTabVisible(i) && hasAccessKey(t->tabText(i), key)) ++n;
  return n;
}

class AccessKeyArbiter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    auto* se = static_cast<QShortcutEvent*>(event);
    if (!se->isAmbiguous()) {
      // A button's access key presses it at once, as on Windows.  Qt shows
      // the button down and presses it 100 ms later, on a timer that also
      // runs inside any message box opened meanwhile: Enter typed straight
      // after the key pressed the focused button first, and the late press
      // then acted behind that button's question (it closed the window the
      // question belonged to).
      auto* button = qobject_cast<QAbstractButton*>(receiver);
      Window* w = button ? windowOf(button) : nullptr;
      if (!w) return false;
      w->pressByAccessKey(button);
      return true;
    }
    if (se->key().count() != 1) return false;
    const QKeyCombination combo = se->key()[0];
    if (combo.keyboardModifiers() != Qt::AltModifier) return false;
    const int k = combo.key();
    if (!((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))) return false;
    QWidget* focus = QApplication::focusWidget();
    Window* front = focus ? windowOf(focus) : nullptr;
    if (!front) return false;
    const QChar key = QChar(k).toLower();
    const int own = accessKeyCount(front, key);
    if (own == 0) return false;
    if (windowOf(receiver) == front) {
      if (own > 1) return false;  // the window's own controls take turns
      // The one control of the window with the letter: pressed as if the
      // key were its alone.
      QShortcutEvent single(se->key(), se->shortcutId(), false);
      QCoreApplication::sendEvent(receiver, &single);
      return true;
    }
    // Someone else's (the menu, a window behind): the key goes round to the
    // next one that has it, until the window in front receives it.
    if (rounds_ >= 16) return true;
    ++rounds_;
    QKeyEvent again(QEvent::KeyPress, k, Qt::AltModifier);
    QCoreApplication::sendEvent(focus, &again);
    --rounds_;
    return true;
  }

 private:
  int rounds_ = 0;
};

void arbitrateAccessKeys() {
  static AccessKeyArbiter* arbiter = nullptr;
  if (arbiter || !qApp) return;
  arbiter = new AccessKeyArbiter(qApp);
  qApp->installEventFilter(arbiter);
}

QMdiSubWindow* hostInFrame(QMdiArea* area, Window* window) {
  arbitrateAccessKeys();
  QMdiSubWindow* sub = area->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(window->windowIcon());
  if (!window->isResizable())
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Placed in the same turn of the event loop as it is shown, so it is
  // never drawn anywhere else first.
  sub->show();
  window->preparePlacement();
  area->setActiveSubWindow(sub);
  // Activation can grow the frame of a child by a pixel or two (its title
  // bar's active style); it still has to fit.
  if (!sub->isMaximized() && !sub->isMinimized()) keepInView(sub, window->isResizable());
  return sub;
}
}  // namespace

bool isHistoryKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey) {
  if (!(modifiers & Qt::ControlModifier)) return false;
  if (nativeVirtualKey == 0xDE) return true;  // VK_OEM_7 where the platform reports it
  return qtKey == Qt::Key_Apostrophe;
}

Window::Window(std::string procedure, QWidget* parent)
    : QWidget(parent), procedure_(std::move(procedure)) {
  initResources();
  installProgramEvents();
  arbitrateAccessKeys();
  setWindowIcon(programIcon());
  registry().push_back(this);
  for (auto key : {Qt::Key_F1, Qt::Key_F12}) {
    auto* sc = new QShortcut(QKeySequence(key), this);
    sc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(sc, &QShortcut::activated, this, &Window::showHelpTopic);
  }
}

Window::~Window() {
  // The controls outlive this part of the window by a moment (QWidget
  // deletes them later) and would still report their last focus change.
  for (const auto& c : watched_) {
    if (!c) continue;
    c->removeEventFilter(this);
    disconnect(c, nullptr, this, nullptr);
    for (auto* child : c->findChildren<QLineEdit*>()) {
      child->removeEventFilter(this);
      disconnect(child, nullptr, this, nullptr);
    }
  }
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

QRect Window::duRect(int x, int y, int w, int h) const {
  return units().toPixels(QRect(x, y, w, h));
}

void Window::place(QWidget* control, int x, int y, int w, int h) {
  placeAt(control, units(), x, y, w, h);
}

void Window::setDesignSize(int w, int h) {
  designSize_ = QSize(w, h);
}
void Window::setDesignPosition(int x, int y) {
  designPos_ = QPoint(x, y);
}

void Window::setHelp(std::string keyword, std::string topic, std::string notFoundTitle,
                     std::string notFoundText) {
  helpKeyword_ = std::move(keyword);
  helpTopic_ = std::move(topic);
  notFoundTitle_ = std::move(notFoundTitle);
  notFoundText_ = std::move(notFoundText);
}

QToolButton* Window::addHelpButton(int x, int y, int w, int h) {
  auto* b = new QToolButton(this);
  b->setObjectName("helpButton");
  b->setIcon(resourceIcon("help.svg"));
  b->setToolTip("Help about this window.");
  b->setFocusPolicy(Qt::TabFocus);
  place(b, x, y, w, h);
  b->setIconSize(b->size() - QSize(4, 4));
  connect(b, &QToolButton::clicked, this, &Window::showHelpKeyword);
  return b;
}

void Window::showHelpKeyword() {
  helpService().showKeyword(this, helpKeyword_, notFoundTitle_, notFoundText_);
}

void Window::showHelpTopic() {
  helpService().showTopic(this, helpTopic_);
}

void Window::watch(QWidget* control) {
  if (!control || std::find(watched_.begin(), watched_.end(), control) != watched_.end()) return;
  watched_.push_back(control);
  control->installEventFilter(this);
  for (auto* child : control->findChildren<QLineEdit*>()) child->installEventFilter(this);

  auto change = [this, control] { dispatch(control, FieldEvent::Change); };
  // A control that loses the focus to another window reports its editing
  // finished; the user has not confirmed anything by it.
  auto accept = [this, control] {
    if (windowLeaving_) {
      // Qt's entry reports an edit finished only once, so the report it
      // gave away here is owed when the control is really left.
      control->setProperty("vmOwed", true);
      return;
    }
    control->setProperty("vmOwed", false);
    dispatch(control, FieldEvent::Accept);
  };
  if (auto* e = qobject_cast<QLineEdit*>(control)) {
    connect(e, &QLineEdit::textEdited, this, change);
    connect(e, &QLineEdit::editingFinished, this, accept);
  } else if (auto* c = qobject_cast<QComboBox*>(control)) {
    connect(c, &QComboBox::activated, this, [this, control] {
      if (dispatch(control, FieldEvent::Change)) dispatch(control, FieldEvent::Accept);
    });
    if (QLineEdit* le = c->lineEdit()) {
      connect(le, &QLineEdit::textEdited, this, change);
      connect(le, &QLineEdit::editingFinished, this, accept);
    }
  } else if (auto* s = qobject_cast<QAbstractSpinBox*>(control)) {
    // Spin arrows and keystrokes that give the box another value.  Values
    // the window sets itself arrive while the control does not have the
    // focus and are not user changes; Enter on an unchanged value reports
    // the same value again and is no change either.
    auto userChange = [this, control](double value) {
      const QVariant last = control->property("vmValue");
      control->setProperty("vmValue", value);
      if (control->hasFocus() && (!last.isValid() || last.toDouble() != value))
        dispatch(control, FieldEvent::Change);
    };
    if (auto* i = qobject_cast<QSpinBox*>(s)) {
      control->setProperty("vmValue", double(i->value()));
      connect(i, &QSpinBox::valueChanged, this, [userChange](int v) { userChange(v); });
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(s)) {
      control->setProperty("vmValue", d->value());
      connect(d, &QDoubleSpinBox::valueChanged, this, userChange);
    }
    connect(s, &QAbstractSpinBox::editingFinished, this, accept);
  } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    connect(b, &QAbstractButton::clicked, this, accept);
  } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
    connect(t, &QTextEdit::textChanged, this, [this, control] {
      if (control->hasFocus()) dispatch(control, FieldEvent::Change);
    });
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
    connect(p, &QPlainTextEdit::textChanged, this, [this, control] {
      if (control->hasFocus()) dispatch(control, FieldEvent::Change);
    });
  }
}

void Window::onAccepted(QWidget* control, std::function<void()> action) {
  acceptActions_[control] = std::move(action);
  watch(control);
}

void Window::select(QWidget* control) {
  cancelled_ = true;
  // The focus goes elsewhere, even when the window has lost it to a message
  // box and the control being left never hears of it: its visit is over.
  if (control && visited_ && visited_ != control && !visited_->isAncestorOf(control))
    visited_ = nullptr;
  if (control) control->setFocus(Qt::OtherFocusReason);
}

void Window::pressByAccessKey(QAbstractButton* button) {
  if (!button->isEnabled()) return;
  QPointer<Window> self(this);
  QPointer<QAbstractButton> b(button);
  if (watchedControl(button) == button && !button->hasFocus() &&
      button->focusPolicy() != Qt::NoFocus) {
    // Pressed as a click would: the focus goes to the button first, so the
    // field being left is confirmed and the button's focus check runs; a
    // check that sends the focus elsewhere stops the press.
    button->setFocus(Qt::ShortcutFocusReason);
    if (!self || !b || visited_ != button) return;
  } else if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) {
    button->setFocus(Qt::ShortcutFocusReason);  // a box or option, as Qt does
    if (!b) return;
  }
  button->click();
}

bool Window::pressConfirmed(QWidget* control) {
  if (visited_ == control) return true;
  if (refusedPress_ == control) return false;
  return dispatch(control, FieldEvent::Focus);
}

bool Window::dispatch(QWidget* control, FieldEvent event) {
  // A window that has closed hears nothing more: the mouse button let go on
  // the button that closed it is no second press.
  if (closed_) return false;
  // A button acts only on what its focus check has just confirmed.
  if (event == FieldEvent::Accept && qobject_cast<QAbstractButton*>(control) &&
      !pressConfirmed(control))
    return false;
  // A control is not confirmed again while its confirmation is under way: a
  // press that reaches it while its message box waits (a timer's, as Qt's
  // own access key presses were) would run the action a second time inside
  // the first, which would then go on in a window the second had closed.
  const bool accepting = event == FieldEvent::Accept;
  if (accepting) {
    if (std::find(accepting_.begin(), accepting_.end(), control) != accepting_.end()) return false;
    accepting_.push_back(control);
  }
  QPointer<Window> self(this);
  const bool outerCancelled = cancelled_;
  cancelled_ = false;
  ++dispatchDepth_;
  QWidget* before = focusWidget();
  onField(control, event);
  if (!self) return false;
  const bool cancelled = cancelled_ || focusWidget() != before;
  --dispatchDepth_;
  cancelled_ = outerCancelled;
  if (!cancelled && accepting) {
    auto it = acceptActions_.find(control);
    if (it != acceptActions_.end() && it->second) it->second();
    if (!self) return false;
  }
  if (accepting) accepting_.erase(std::find(accepting_.begin(), accepting_.end(), control));
  return !cancelled;
}

void Window::onField(QWidget*, FieldEvent) {}
void Window::onHistoryKey(QWidget*) {}

QWidget* Window::watchedControl(QObject* o) const {
  for (const auto& w : watched_) {
    if (!w) continue;
    if (w == o) return w;
    if (o->isWidgetType() && w->isAncestorOf(static_cast<QWidget*>(o))) return w;
  }
  return nullptr;
}

bool leavesForAWhile(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

namespace {

// A spin box rewrites its text from its value whenever the focus comes or
// goes.  When it comes or goes with another window, only its text part
// hears of it (to show or hide the cursor), so what is half typed stays as
// it is, cursor and all.
void tellSpinText(QAbstractSpinBox* spin, QFocusEvent* event, bool& forwarding) {
  if (auto* text = spin->findChild<QLineEdit*>()) {
    QFocusEvent copy(event->type(), event->reason());
    forwarding = true;
    QCoreApplication::sendEvent(text, &copy);
    forwarding = false;
  }
  spin->update();
}
}  // namespace

bool Window::focusArrived(QWidget* control, QFocusEvent* event) {
  auto* spin = qobject_cast<QAbstractSpinBox*>(control);
  const bool windowSwitch = leavesForAWhile(event->reason());
  if (windowSwitch && spin) tellSpinText(spin, event, forwarding_);
  // A control and a part of it may both see the focus arrive; the control
  // gets one focus event.
  if (!control->property("vmInside").toBool()) {
    if (!finishLeaveBefore(control)) return true;
    control->setProperty("vmInside", true);
    // Coming back from another window to the control that had the focus is
    // not a new visit; any other arrival is, however the focus came.
    if (!(windowSwitch && control == visited_)) {
      visited_ = control;
      refusedPress_ = nullptr;
      if (!dispatch(control, FieldEvent::Focus)) {
        if (visited_ == control) visited_ = nullptr;
        if (qobject_cast<QAbstractButton*>(control)) {
          // The mouse button that brought the focus is let go in this same
          // turn of the event loop; a later press is a new one.
          refusedPress_ = control;
          QTimer::singleShot(0, this, [this, control] {
            if (refusedPress_ == control) refusedPress_ = nullptr;
          });
        }
      }
    }
  }
  return windowSwitch && spin;
}

bool Window::finishLeaveBefore(QWidget* arriving) {
  // The control of the visit under way was left for the menu bar, say, and
  // the focus comes back elsewhere (a click on another control): it is
  // confirmed now, as if the focus had gone straight from it.
  QWidget* left = visited_;
  if (!left || left == arriving || left->isAncestorOf(arriving) ||
      left->property("vmInside").toBool() || !left->isVisible())
    return true;
  QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(left, &out);
  QWidget* now = QApplication::focusWidget();
  return now && (now == arriving || arriving->isAncestorOf(now));
}

bool Window::focusLeft(QWidget* control, QObject* watched, QFocusEvent* event) {
  QWidget* now = QApplication::focusWidget();
  // A menu opening over the window takes the keys but leaves the focus where
  // it was: the control is not left, and what it holds is not confirmed.
  // (A check's message box there would also run while the menu bar is
  // half way through opening its menu, which Qt does not survive.)
  const bool stillHere = now && (now == control || control->isAncestorOf(now));
  if (stillHere && !leavesForAWhile(event->reason())) return false;
  control->setProperty("vmInside", false);
  if (leavesForAWhile(event->reason())) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
      tellSpinText(spin, event, forwarding_);
      return true;
    }
    windowLeaving_ = true;
    static_cast<QObject*>(watched)->event(event);
    windowLeaving_ = false;
    return true;
  }
  if (visited_ == control) visited_ = nullptr;
  if (control->property("vmOwed").toBool()) {
    static_cast<QObject*>(watched)->event(event);
    if (control->property("vmOwed").toBool()) {
      control->setProperty("vmOwed", false);
      dispatch(control, FieldEvent::Accept);
    }
    return true;
  }
  // A text area confirms its text when it is left.
  if (qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
    dispatch(control, FieldEvent::Accept);
  return false;
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  if (forwarding_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (QWidget* control = watchedControl(watched)) {
        auto* fe = static_cast<QFocusEvent*>(event);
        const bool handled = event->type() == QEvent::FocusIn ? focusArrived(control, fe)
                                                              : focusLeft(control, watched, fe);
        if (handled) return true;
      }
      break;
    case QEvent::KeyPress:
      if (QWidget* control = watchedControl(watched)) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (isHistoryKey(ke->key(), ke->modifiers(), ke->nativeVirtualKey())) {
          onHistoryKey(control);
          return true;
        }
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void Window::keyPressEvent(QKeyEvent* event) {
  // What a dialog does with the keys its controls leave alone: Enter
  // presses the default button, as if it were clicked (so a check on the
  // button receiving the focus runs first), Escape closes an opened window
  // as its close box would.
  const auto mods = event->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::NoModifier) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      QPushButton* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
      if (!button || !isAncestorOf(button)) {
        button = nullptr;
        for (auto* b : findChildren<QPushButton*>())
          if (b->isDefault() && b->isVisible() && b->isEnabled() && b->window() == window()) {
            button = b;
            break;
          }
      }
      if (button && button->isEnabled()) {
        if (QApplication::focusWidget() != button) button->setFocus(Qt::TabFocusReason);
        // A watched button is pressed only when its focus check let it.
        const bool confirmed = watchedControl(button) == button
                                   ? visited_ == button
                                   : QApplication::focusWidget() == button;
        if (confirmed) button->click();
        return;
      }
    } else if (event->key() == Qt::Key_Escape && !subWindow() && isWindow()) {
      close();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

QMdiSubWindow* Window::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* Window::host() const {
  if (auto* s = subWindow()) return s;
  return const_cast<Window*>(this);
}

void Window::preparePlacement() {
  if (placementPrepared_) return;
  placementPrepared_ = true;
  const DialogUnits u = units();
  if (designSize_.isValid()) {
    resize(u.toPixels(designSize_));
    if (!resizable_) setFixedSize(size());
  }
  QWidget* h = host();
  QPoint origin;
  if (auto* s = subWindow()) {
    s->adjustSize();
    if (!resizable_) s->setFixedSize(s->size());
    if (designPos_) s->move(u.toPixels(*designPos_));
  } else {
    origin = dialogOrigin();
    if (designPos_)
      move(origin + u.toPixels(*designPos_));
    else if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
      move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
  }
  restorePlacement(h, procedure_, u, resizable_, origin);
  keepInView(h, resizable_);
}

void Window::savePlacement() {
  vm::savePlacement(host(), procedure_, units(), resizable_,
                    subWindow() ? QPoint() : dialogOrigin());
}

void Window::finish() {
  if (auto* s = subWindow())
    s->close();
  else
    close();
}

void Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!openedSignalled_) {
    openedSignalled_ = true;
    QTimer::singleShot(0, this, [this] {
      if (!closed_) onOpened();
    });
  }
}

void Window::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  // A window waiting for a window it opened stays until that one closes:
  // closing it would take the open one, and what the user typed there, with
  // it.  (Exit closes the newest windows first, so it is never held up.)
  if (isBlockedCaller(host())) {
    event->ignore();
    return;
  }
  if (!canClose()) {
    event->ignore();
    return;
  }
  closed_ = true;
  if (placementPrepared_) savePlacement();
  onClosing();
  event->accept();
  emit closed(answer_);
  if (auto* s = subWindow()) QMetaObject::invokeMethod(s, "close", Qt::QueuedConnection);
  // Keys already on their way (Enter typed straight after Close) must not
  // reach its buttons while it waits to be deleted: a Delete pressed there
  // would ask its question from a window that is gone before the answer.
  setEnabled(false);
}

// --- Hosting.

void setMdiArea(QMdiArea* area) {
  theMdiArea() = area;
}
QMdiArea* mdiArea() {
  return theMdiArea();
}

void startWindow(Window* window) {
  if (QMdiArea* area = mdiArea()) {
    hostInFrame(area, window);
  } else {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->preparePlacement();
    window->show();
  }
}

void openWindow(Window* window, QWidget* caller, std::function<void(int)> done) {
  QMdiArea* area = window->isMdiChild() ? mdiArea() : nullptr;
  if (!area) {
    QWidget* owner = caller ? caller->window() : (mdiArea() ? mdiArea()->window() : nullptr);
    window->setParent(owner, Qt::Dialog);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  blockCaller(caller, true);
  QPointer<QWidget> c(caller);
  const bool child = area != nullptr;
  QObject::connect(window, &Window::closed, window, [c, done, child](int answer) {
    if (!c) {
      if (done) done(answer);
      return;
    }
    blockCaller(c, false);
    // A child of the frame hands the frame back to the child that called
    // it, which was passed over while it was disabled.
    auto* w = qobject_cast<Window*>(c.data());
    QMdiSubWindow* back = w ? w->subWindow() : nullptr;
    if (child && back && back->mdiArea() && back->isEnabled())
      back->mdiArea()->setActiveSubWindow(back);
    if (done) done(answer);
  });
  if (area) {
    hostInFrame(area, window);
    return;
  }
  window->preparePlacement();
  window->show();
  window->raise();
  window->activateWindow();
}

Window* findWindow(std::string_view procedure) {
  for (Window* w : registry())
    if (!w->isClosing() && w->procedure() == procedure) return w;
  return nullptr;
}

bool bringToFront(std::string_view procedure) {
  Window* w = findWindow(procedure);
  if (!w) return false;
  QWidget* h = w->host();
  if (h->isMinimized()) h->showNormal();
  h->raise();
  if (auto* s = w->subWindow()) {
    if (s->mdiArea()) s->mdiArea()->setActiveSubWindow(s);
  } else {
    w->activateWindow();
  }
  return true;
}

std::vector<Window*> openWindows() {
  std::vector<Window*> out;
  for (Window* w : registry())
    if (!w->isClosing()) out.push_back(w);
  return out;
}

void closeAllWindows() {
  // Newest first, so an opened window closes before the caller it blocks.
  auto open = openWindows();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    QPointer<Window> w(*it);
    if (w && !w->isClosing()) w->finish();
  }
}

// --- Placement.

bool restorePlacement(QWidget* target, std::string_view procedure, const DialogUnits& units,
                      bool resizable, QPoint origin) {
  auto saved = fetchWindow(procedure);
  if (!saved) return false;
  if (saved->x && saved->y) target->move(origin + units.toPixels(QPoint(*saved->x, *saved->y)));
  if (resizable && saved->width && saved->height)
    target->resize(units.toPixels(QSize(*saved->width, *saved->height)));
  // A hand-edited file or a monitor since removed must not leave the window
  // where nobody can reach it; its normal place is pulled in before the
  // saved state applies.
  keepInView(target, resizable);
  if (saved->minimized) {
    if (target->isVisible())
      target->showMinimized();
    else
      target->setWindowState(target->windowState() | Qt::WindowMinimized);
  } else if (saved->maximized) {
    if (target->isVisible())
      target->showMaximized();
    else
      target->setWindowState(target->windowState() | Qt::WindowMaximized);
  }
  return true;
}

void savePlacement(QWidget* target, std::string_view procedure, const DialogUnits& units,
                   bool resizable, QPoint origin) {
  WindowPlacement p;
  p.maximized = target->isMaximized();
  p.minimized = target->isMinimized();
  // Only a normal window writes its position.
  if (!p.maximized && !p.minimized) {
    const QPoint at = units.toUnits(target->pos() - origin);
    p.x = at.x();
    p.y = at.y();
    if (resizable) {
      const QSize s = units.toUnits(target->size());
      p.width = s.width();
      p.height = s.height();
    }
  } else if (resizable && target->isWindow() && target->normalGeometry().isValid()) {
    // A resizable window keeps the size it comes back to from maximised
    // or minimised.
    const QSize s = units.toUnits(target->normalGeometry().size());
    p.width = s.width();
    p.height = s.height();
  }
  updateWindow(procedure, p, resizable);
}

QRect viewArea(const QWidget* target) {
  if (auto* s = qobject_cast<const QMdiSubWindow*>(target))
    if (QMdiArea* area = s->mdiArea()) return QRect(QPoint(0, 0), area->viewport()->size());
  if (!target->isWindow()) return target->parentWidget() ? target->parentWidget()->rect() : QRect();
  QScreen* screen = QGuiApplication::screenAt(target->geometry().center());
  if (!screen && mdiArea()) screen = mdiArea()->window()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void keepInView(QWidget* target, bool resizable) {
  const QRect area = viewArea(target);
  if (area.isEmpty()) return;
  // A window on the screen is larger than its client by the window
  // system's frame; before it was first shown only the title bar can be
  // guessed.
  QSize decoration(0, 0);
  if (target->isWindow()) {
    decoration = target->frameGeometry().size() - target->size();
    if (decoration.isNull() && !target->isVisible()) {
      QStyle* style = target->style();
      const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, target);
      decoration = QSize(
          2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, target) + 2 * border);
    }
  }
  if (resizable) {
    const QSize fits =
        target->size().boundedTo(area.size() - decoration).expandedTo(target->minimumSize());
    if (fits != target->size()) target->resize(fits);
  }
  const QSize outer = target->size() + decoration;
  // The top left corner stays in view even for a window larger than the area.
  auto inside = [](int at, int low, int length, int span) {
    return std::max(low, std::min(at, low + span - length));
  };
  const QPoint to(inside(target->x(), area.left(), outer.width(), area.width()),
                  inside(target->y(), area.top(), outer.height(), area.height()));
  if (to != target->pos()) target->move(to);
}

}  // namespace vm
