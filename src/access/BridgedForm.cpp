#include "access/BridgedForm.h"

#include <QAccessible>

#include "access/AccessibleForm.h"
#include "access/AccessibleInterfaces.h"

namespace zumeko {

BridgedForm::InterfacesInstalled::InterfacesInstalled() { InstallAccessibleInterfaces(); }

BridgedForm::BridgedForm(GameState& state) : form_(state), bridge_(form_, form_) {
  // The window's interface was made while the window was being built, by the
  // bridge's factory; were it Qt's own, the factory would have come too late.
  auto* read = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(&form_));
  if (read == nullptr) qFatal("zumeko: the window's accessible interface is not the bridge's");
  read->Attach(bridge_.Status());
}

}  // namespace zumeko
