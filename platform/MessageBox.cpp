// The message service.  A real box is the one place where the program waits
// for the user inside a call (the caller needs the answer to go on); every
// window, by contrast, is shown without a nested loop.
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vm {

namespace {
MessageScript* g_script = nullptr;

QStyle::StandardPixmap iconPixmap(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Question:
      return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Exclamation:
      return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Error:
      return QStyle::SP_MessageBoxCritical;
  }
  return QStyle::SP_MessageBoxInformation;
}

// The close box and Escape answer with the escape button; every button
// closes the box with its own position as the answer.  A button's access
// letter answers with or without Alt, as a message box always has.
class MessageDialog : public QDialog {
 public:
  using QDialog::QDialog;
  int escapeAnswer = 1;
  std::vector<QPushButton*> buttons;

 protected:
  void reject() override { done(escapeAnswer); }
  void keyPressEvent(QKeyEvent* event) override {
    const auto extra =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::AltModifier);
    if (!extra) {
      for (QPushButton* b : buttons) {
        const QKeySequence access = QKeySequence::mnemonic(b->text());
        if (!access.isEmpty() && access[0].key() == event->key()) {
          b->click();
          return;
        }
      }
    }
    QDialog::keyPressEvent(event);
  }
};
}  // namespace

std::vector<std::string> messageButtons(const std::string& buttons) {
  std::vector<std::string> out;
  if (buttons.empty()) return {"&OK"};
  std::string::size_type start = 0;
  while (true) {
    auto bar = buttons.find('|', start);
    out.push_back(
        buttons.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

MessageScript::MessageScript() : previous_(g_script) {
  g_script = this;
}
MessageScript::~MessageScript() {
  g_script = previous_;
}
MessageScript& MessageScript::answer(int button) {
  answers_.push_back(button);
  return *this;
}

int message(const Message& m, QWidget* owner) {
  return message(m.title, m.text, m.icon, m.buttons, m.defaultButton, owner);
}

std::unique_ptr<QDialog> makeMessageBox(const std::string& title, const std::string& text,
                                        MessageIcon icon, const std::string& buttons,
                                        int defaultButton, QWidget* owner) {
  // A box is answered, not resized: its title bar has the close box only.
  auto box = std::make_unique<MessageDialog>(
      owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  box->setWindowTitle(QString::fromStdString(title));
  QStyle* style = box->style();

  auto* iconLabel = new QLabel(box.get());
  const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
  iconLabel->setPixmap(style->standardIcon(iconPixmap(icon), nullptr, box.get()).pixmap(iconSize));
  iconLabel->setAlignment(Qt::AlignTop);

  const QString shown = QString::fromStdString(text).replace('|', '\n');
  auto* textLabel = new QLabel(box.get());
  textLabel->setObjectName("messageText");
  textLabel->setTextFormat(Qt::PlainText);
  textLabel->setText(shown);
  textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->addWidget(iconLabel, 0, Qt::AlignTop);
  top->addSpacing(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, box.get()));
  top->addWidget(textLabel, 1);

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  const std::vector<std::string> texts = messageButtons(buttons);
  const int count = static_cast<int>(texts.size());
  std::vector<QPushButton*> made;
  for (int i = 0; i < count; ++i) {
    auto* b = new QPushButton(QString::fromStdString(texts[static_cast<std::size_t>(i)]), box.get());
    MessageDialog* d = box.get();
    QObject::connect(b, &QPushButton::clicked, d, [d, i] { d->done(i + 1); });
    row->addWidget(b);
    made.push_back(b);
    d->buttons.push_back(b);
  }
  row->addStretch(1);
  box->escapeAnswer = count;
  for (int i = 0; i < count; ++i)
    if (made[static_cast<std::size_t>(i)]->text().remove('&').compare("Cancel",
                                                                       Qt::CaseInsensitive) == 0)
      box->escapeAnswer = i + 1;
  QPushButton* first = made.front();
  if (defaultButton >= 1 && defaultButton <= count) {
    first = made[static_cast<std::size_t>(defaultButton - 1)];
    first->setDefault(true);
  }
  first->setFocus(Qt::OtherFocusReason);

  auto* layout = new QVBoxLayout(box.get());
  layout->addLayout(top);
  layout->addSpacing(style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, box.get()));
  layout->addLayout(row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The lines stand as written; only a line that would not fit on the
  // screen is wrapped, at the widest the screen allows.
  QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
  const QMargins m = layout->contentsMargins();
  // The window system's frame around the box, guessed from a title bar.
  const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
  const int room = screenWidth - m.left() - m.right() - iconSize - top->spacing() * 2 -
                   style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, box.get()) -
                   titleBar;
  const QFontMetrics fm(textLabel->font());
  int widest = 0;
  for (const QString& line : shown.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
  if (widest > room) {
    textLabel->setWordWrap(true);
    textLabel->setFixedWidth(std::max(room, 1));
  }

  // The title is shown whole: its text in a title bar's bold face, with
  // room for the window's icon and its buttons.
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const int titleWidth =
      QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 5 * titleBar;
  auto* titleRoom = new QWidget(box.get());
  titleRoom->setObjectName("titleRoom");
  titleRoom->setFixedSize(std::min(titleWidth, screenWidth) - m.left() - m.right(), 0);
  layout->addWidget(titleRoom);
  return box;
}

int message(const std::string& title, const std::string& text, MessageIcon icon,
            const std::string& buttons, int defaultButton, QWidget* owner) {
  ShownMessage shown{title, text, icon, messageButtons(buttons), defaultButton, 0};
  const int count = static_cast<int>(shown.buttons.size());
  const int fallback = defaultButton >= 1 && defaultButton <= count ? defaultButton : 1;

  if (g_script) {
    int answer = fallback;
    if (!g_script->answers_.empty()) {
      answer = g_script->answers_.front();
      g_script->answers_.pop_front();
    }
    shown.answer = answer;
    g_script->shown_.push_back(shown);
    if (g_script->whileShown_) g_script->whileShown_();
    return answer;
  }
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return fallback;

  // The owner may be deleted while the box waits, and the box with it: it
  // is deleted here only if it is still there, and a box gone unanswered
  // answers as Escape would (never Yes to a question nobody saw out).
  auto* made = static_cast<MessageDialog*>(
      makeMessageBox(title, text, icon, buttons, defaultButton, owner).release());
  const int unanswered = made->escapeAnswer;
  QPointer<QDialog> box(made);
  const int answer = box->exec();
  if (!box) return unanswered;
  delete box.data();
  return answer >= 1 && answer <= count ? answer : fallback;
}

}  // namespace vm
