#pragma once

#include <QFont>

namespace zumeko {

// The window's fonts. They ship with the program (a free sans serif with the
// metrics the layout was drawn for), so that the banners fit their labels
// whatever fonts a machine has. Sizes are in pixels at 100 % scale.
QFont BannerFont();  // "JIJ WINT" and "IK WIN"
QFont ScoreFont();   // the score labels
QFont ButtonFont();  // "Opnieuw"

}  // namespace zumeko
