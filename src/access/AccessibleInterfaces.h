#pragma once

#include "model/Component.h"

namespace zumeko {

// Installs, once, the interfaces through which screen readers read and play
// the game: the window as a frame with a push button for each column, the
// board as a table, the scores, "Opnieuw", the status, and the pieces of news
// where they are notifications (NewsRoute.h).
// The 108 disc pictures, the score icons and the 18 markers themselves are
// not listed: they tell a reader nothing the table, the scores and the
// column buttons do not. Qt makes a widget's interface as
// soon as a text is set on it, and keeps it, so this comes before the
// window's first widget is made (BridgedWindow).
void InstallAccessibleInterfaces();

// Whether a reader meets components of this kind: the window lists them.
bool IsListed(Component::Kind kind);

}  // namespace zumeko
