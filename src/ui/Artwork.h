#pragma once

#include <QSize>

class QPainter;

namespace zumeko {

// The pictures of the window, drawn in code so that they are as sharp at
// 200 % as at 100 %. Outside its shapes every picture but the board is
// transparent.
enum class Artwork { Board, RedDisc, GreenDisc, ShadedGreenDisc, RedMarker, GreenMarker };

// Paints `artwork` stretched over a component of `size` logical pixels.
void PaintArtwork(QPainter& painter, Artwork artwork, QSize size);

}  // namespace zumeko
