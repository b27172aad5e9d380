#pragma once

namespace zumeko {

// Installs, once, the interfaces through which screen readers read and play
// the game: the window lists only what a player needs (the markers, the board
// as a table, the banners as notifications, the scores, "Opnieuw" and the
// announcement of the computer's move); the 108 disc pictures, the board
// picture and the score icons are not in it.
void InstallAccessibleInterfaces();

}  // namespace zumeko
