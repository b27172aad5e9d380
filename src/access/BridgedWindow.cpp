#include "access/BridgedWindow.h"

#include <QAccessible>

#include "access/AccessibleInterfaces.h"
#include "access/AccessibleWindow.h"

namespace zumeko {

BridgedWindow::InterfacesInstalled::InterfacesInstalled() { InstallAccessibleInterfaces(); }

BridgedWindow::BridgedWindow(GameState& state) : window_(state), bridge_(window_, window_) {
  // The window's interface was made while the window was being built, by the
  // bridge's factory; were it Qt's own, the factory would have come too late.
  auto* read = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(&window_));
  if (read == nullptr) qFatal("zumeko: the window's accessible interface is not the bridge's");
  read->Attach(bridge_.Status());
}

}  // namespace zumeko
