#pragma once

namespace zumeko {

// Installs, once, the interfaces through which screen readers read and play
// the game: the window as a frame, the markers as push buttons, the board as
// a table, "Opnieuw", the status and the pieces of news. The 108 disc
// pictures, and the score icons, are not listed: they tell a reader nothing
// the table and the scores do not.
void InstallAccessibleInterfaces();

}  // namespace zumeko
