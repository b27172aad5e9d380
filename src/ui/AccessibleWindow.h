#pragma once

class QObject;

namespace zumeko {

// Installs, once, the interfaces through which screen readers read and play
// the game: the window lists only what a player needs (the markers, the board
// as a table, the banners as notifications, the scores, "Opnieuw" and the
// announcement of the computer's move); the 108 disc pictures, the board
// picture and the score icons are not in it.
void InstallAccessibleInterfaces();

// Qt makes an object's interface when it is first asked for and keeps it, and
// it asks already while the window is being built, when texts and names are
// set, before the window knows which component each widget is. Called once
// the window is built, this drops those interfaces, so that a reader gets the
// window's own.
void ForgetEarlyInterfaces(QObject& window);

}  // namespace zumeko
