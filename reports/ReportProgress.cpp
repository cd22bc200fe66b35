/*
 * Builds the progress window from design units: a status label, a 0–100 bar, a percentage label
 * and Cancel. cancelSent_ lets cancelled be emitted at most once, whether from the button or from
 * closing the frame. close sets the flag before finishing, so ending a run normally emits nothing.
 */
#include "reports/ReportProgress.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace vm {

ReportProgress::ReportProgress(std::string procedure) : Window(std::move(procedure)) {
  setWindowTitle("Progress...");
  setDesignSize(142, 59);
  // F1 and F12 open the help file at its start.
  setHelp("", "");

  status_ = new QLabel(this);
  status_->setAlignment(Qt::AlignCenter);
  place(status_, 0, 3, 141, 10);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  place(bar_, 15, 15, 111, 12);
  percent_ = new QLabel(this);
  percent_->setAlignment(Qt::AlignCenter);
  place(percent_, 0, 30, 141, 10);
  cancel_ = new QPushButton("Cancel", this);
  place(cancel_, 45, 42, 50, 15);
  // A second click after the first does nothing.
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!cancelSent_) {
      cancelSent_ = true;
      emit cancelled();
    }
  });
}

void ReportProgress::setPercent(int percent) {
  bar_->setValue(percent);
  percent_->setText(QString::number(percent) + "%");
}

void ReportProgress::centre() {
  const DialogUnits du = units();
  QSize area;
  if (QMdiArea* a = mdiArea()) area = a->viewport()->size();
  else if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableSize();
  const QSize inUnits = du.toUnits(area);
  // The window's 142 x 59 units are centred in the area and kept at zero or above: an area of 400
  // x 300 units gives (129, 120).
  setDesignPosition(std::max(0, (inUnits.width() - 142) / 2),
                    std::max(0, (inUnits.height() - 59) / 2));
}

void ReportProgress::close() {
  // The flag is set first, so a closeEvent that follows does not emit cancelled.
  cancelSent_ = true;
  finish();
}

void ReportProgress::closeEvent(QCloseEvent* event) {
  // Closing the window by its frame is a Cancel as well.
  if (!cancelSent_) {
    cancelSent_ = true;
    emit cancelled();
  }
  Window::closeEvent(event);
}

}  // namespace vm
