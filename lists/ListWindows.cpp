/*
 * Helpers that the list browsers and their forms call to build shared pieces the same way, leaving
 * each window only its own controls and layout. setUpListWindow is called first, before any
 * control is sized, because every later size in dialog units depends on the font it sets. The
 * other functions create controls, chain the tab order, and handle a browser's first showing and
 * its painted background.
 */
#include "lists/ListWindows.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "lists/HostLimits.h"
#include "platform/DialogUnits.h"
#include "platform/Resources.h"
#include "platform/browse/BrowseWindow.h"

namespace vm {

void setUpListWindow(Window* window, const char* title, const char* helpKeyword,
                     const char* helpTopic, int designWidth, int designHeight) {
  window->setFont(programFont("MS Sans Serif", 8));
  window->setWindowTitle(title);
  window->setHelp(helpKeyword, helpTopic);
  window->setResizable(true);
  window->setDesignSize(designWidth, designHeight);
  // The minimum is the design size converted with the units of the font just set, so it stays in
  // step with what layoutControls places.
  window->setMinimumSize(window->units().toPixels(QSize(designWidth, designHeight)));
}

QPushButton* listButton(QWidget* parent, const char* name, const char* text, const char* tip) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  if (tip) b->setToolTip(tip);
  return b;
}

QWidget* addSinglePageTabs(QWidget* window, QTabWidget*& tabs, const char* pageName,
                           const char* title) {
  tabs = new QTabWidget(window);
  tabs->setObjectName("CURRENTTAB");
  // The page is made without a parent; addTab reparents it into the tab sheet, which then owns it.
  auto* page = new QWidget;
  page->setObjectName(pageName);
  tabs->addTab(page, title);
  return page;
}

QLabel* shownNumber(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

void addOkCancel(QWidget* window, QPushButton*& ok, QPushButton*& cancel) {
  ok = new QPushButton("&OK", window);
  ok->setObjectName("OK");
  ok->setDefault(true);
  cancel = new QPushButton("&Cancel", window);
  cancel->setObjectName("CANCEL");
}

void chainTabOrder(std::initializer_list<QWidget*> controls) {
  // Fewer than two controls leave nothing to chain.
  if (controls.size() < 2) return;
  QWidget* const* it = controls.begin();
  // Each neighbouring pair is linked: for a, b, c this calls setTabOrder(a, b), then
  // setTabOrder(b, c).
  for (QWidget* previous = *it++; it != controls.end(); previous = *it++)
    QWidget::setTabOrder(previous, *it);
}

bool showListFirstTime(BrowseWindow* window, bool opened) {
  if (!opened) {
    window->finish();
    return false;
  }
  // The frame's limits are set here because keepHostWithinLimits needs the shown MDI frame and its
  // margins.
  keepHostWithinLimits(window);
  window->list()->first();
  window->list()->setFocus(Qt::OtherFocusReason);
  return true;
}

void paintListBackground(QWidget* window, QPixmap& cache) {
  // A null pixmap has size 0 by 0, so the first paint always builds the picture; after that it is
  // rebuilt only on a size change.
  if (cache.size() != window->size()) cache = resourcePicture("background.svg", window->size());
  QPainter p(window);
  p.drawPixmap(0, 0, cache);
}

}  // namespace vm
