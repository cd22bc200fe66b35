// Screenshots of the web-links and shopping-list browsers and their forms,
// for a person to look at: run under a real display (xvfb-run) and find the
// pictures in /tmp (weblinks_browser.png, weblinks_form.png,
// shopping_browser.png, shopping_form.png).  Not a test; ctest does not run
// it.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "lists/BrowseShoppingList.h"
#include "lists/BrowseWebLinks.h"
#include "lists/UpdateShoppingList.h"
#include "lists/UpdateWebLinks.h"
#include "platform/Window.h"

namespace {
// A fixed twenty passes of the event loop let posted layout, show and form-opening events run
// before a grab; this does not wait on any condition.
void settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  // The tables are opened by relative name, so working inside a fresh temporary folder gives them
  // empty files that go with the folder when main returns.
  QDir::setCurrent(dir.path());
  {
    vm::WebLinkTable t;
    t.open();
    // Sample links of several kinds (http, https, bare www and mailto), so the browser's column
    // shows each kind.
    const char* links[][2] = {{"Home brew forum", "http://www.homebrew-forum.example"},
                              {"Hop supplier", "https://hops.example/shop"},
                              {"Yeast guide", "www.yeast-guide.example/strains"},
                              {"Club secretary", "mailto:secretary@brewclub.example"}};
    for (const auto& l : links) {
      vm::WebLinkRecord r;
      r.nameComment = l[0];
      r.webAddress = l[1];
      t.insert(r);
    }
    vm::ShoppingTable s;
    s.open();
    // Each row holds item, size, quantity and price as text; the last item has a zero price.
    const char* items[][4] = {{"Crown caps", "pack of 100", "1", "3.49"},
                              {"Coopers Lager kit", "1.7 kg", "2", "11.99"},
                              {"Brewing sugar", "1 kg", "2.5", "1.99"},
                              {"Campden tablets", "50", "1", "0"}};
    for (const auto& i : items) {
      vm::ShoppingRecord r;
      r.item = i[0];
      r.size = i[1];
      r.qty = *vm::Decimal::parse(i[2]);
      r.price = *vm::Decimal::parse(i[3]);
      // The amount is worked out as the form does it: 2.5 × 1.99 = 4.975, rounded half away from
      // zero to 4.98.
      r.amount = vm::UpdateShoppingList::amountOf(r.qty, r.price);
      s.insert(r);
    }
  }
  QMainWindow frame;
  auto* area = new QMdiArea;
  frame.setCentralWidget(area);
  frame.resize(1000, 800);
  frame.show();
  // Browsers open as subwindows of the area set here, so it must be set before any start().
  vm::setMdiArea(area);
  settle();

  vm::BrowseWebLinks* links = vm::BrowseWebLinks::start();
  links->subWindow()->move(10, 10);
  settle();
  // Moves the highlight to the second entry, so the Change form shows that record.
  links->list()->oneForward();
  settle();
  links->subWindow()->grab().save("/tmp/weblinks_browser.png");
  links->changeButton()->click();
  settle();
  // Gives null if the form did not open, and the grab is then skipped.
  if (auto* f = vm::findWindow("UpdateWebLinks")) {
    f->grab().save("/tmp/weblinks_form.png");
    f->close();
  }
  settle();
  links->close();
  settle();

  vm::BrowseShoppingList* shop = vm::BrowseShoppingList::start();
  shop->subWindow()->move(10, 10);
  settle();
  shop->list()->oneForward();
  settle();
  shop->subWindow()->grab().save("/tmp/shopping_browser.png");
  shop->changeButton()->click();
  settle();
  if (auto* f = vm::findWindow("UpdateShoppingList")) {
    f->grab().save("/tmp/shopping_form.png");
    f->close();
  }
  settle();
  // Closes the shopping browser and anything else still open before the application and the
  // temporary folder are destroyed.
  vm::closeAllWindows();
  settle();
  return 0;
}
