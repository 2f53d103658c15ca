// The six die-face pictures, drawn from their geometry: a white body 119
// pixels square with corners rounded to radius 16, and black pips 19 pixels
// across on a 3 x 3 grid, in a 120-pixel picture.
#pragma once

#include <QImage>

namespace quibo {

inline constexpr int facesize = 120; // pixels at a device pixel ratio of 1

// Face 1..6 at the given device pixel ratio: round(120 x ratio) pixels
// square, each device pixel white or black by where its centre falls.
QImage dieface(int face, qreal ratio = 1.0);

// The same picture, made once per face and ratio and kept for painting.
const QImage &cacheddieface(int face, qreal ratio);

} // namespace quibo
