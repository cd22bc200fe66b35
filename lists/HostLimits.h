// The limits a list window sets on its own size (never smaller than its
// design; the shopping list's fixed width) also bound the MDI frame around
// it, which otherwise lets the user drag it smaller and clips the controls.
#pragma once

#include <QMdiSubWindow>

#include "platform/Window.h"

namespace vm {

// Call once the window is shown (its frame exists and has its margins).
inline void keepHostWithinLimits(Window* window) {
  QMdiSubWindow* sub = window->subWindow();
  if (!sub) return;
  const QSize frame = sub->size() - window->size();
  sub->setMinimumSize(window->minimumSize() + frame);
  QSize most = window->maximumSize();
  if (most.width() < QWIDGETSIZE_MAX) most.rwidth() += frame.width();
  if (most.height() < QWIDGETSIZE_MAX) most.rheight() += frame.height();
  sub->setMaximumSize(most);
}

}  // namespace vm
