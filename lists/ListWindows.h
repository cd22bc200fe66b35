// The pieces the reference-list windows (the kits, web links and shopping
// list browsers and their forms) build alike: the window's fixed settings,
// their push buttons, the one-page tab sheet, the tab order, the browsers'
// first showing and painted background.
#pragma once

#include <initializer_list>

class QLabel;
class QPixmap;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vm {

class BrowseWindow;
class Window;

// The list font (the dialog units come from it, whatever the frame uses),
// title, help keyword and topic, and a resizable design size that is also
// the smallest the window may become.
void setUpListWindow(Window* window, const char* title, const char* helpKeyword,
                     const char* helpTopic, int designWidth, int designHeight);

// A push button named for the window's events; no tool tip when `tip` is null.
QPushButton* listButton(QWidget* parent, const char* name, const char* text, const char* tip);

// A tab sheet on `window` with a single page named `pageName` (titled
// `title`); returns the page.
QWidget* addSinglePageTabs(QWidget* window, QTabWidget*& tabs, const char* pageName,
                           const char* title = "");

// A figure shown, not typed: a sunken panel, right-aligned.
QLabel* shownNumber(QWidget* parent, const char* name);

// A form's OK (the default button) and Cancel.
void addOkCancel(QWidget* window, QPushButton*& ok, QPushButton*& cancel);

// Tab order through `controls`, in the order given.
void chainTabOrder(std::initializer_list<QWidget*> controls);

// The window's first showing: a browser whose file could not be opened
// closes (the store has said why) and false comes back; otherwise its frame
// keeps within the window's limits and the list shows from the top with the
// focus.
bool showListFirstTime(BrowseWindow* window, bool opened);

// Paints the program's background over the whole window, drawing the
// picture again only when the window's size has changed.
void paintListBackground(QWidget* window, QPixmap& cache);

}  // namespace vm
