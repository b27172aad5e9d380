#pragma once

#include <QSize>

class QIcon;
class QPainter;

namespace zumeko {

// The pictures of the window, drawn in code so that they are as sharp at
// 200 % as at 100 %. Outside its shapes every picture but the board is
// transparent.
enum class Artwork { Board, RedDisc, GreenDisc, ShadedGreenDisc, RedMarker, GreenMarker, Icon };

// Paints `artwork` stretched over a component of `size` logical pixels.
void PaintArtwork(QPainter& painter, Artwork artwork, QSize size);

// A red and a green disc, at every size a desktop asks for.
QIcon ApplicationIcon();

}  // namespace zumeko
