// Pixel operations on 32-bit QImages that neither allocate nor blend: rectangle copies, masked
// sprite draws and wide lines, each clipped at the images' edges.
#pragma once

#include <QImage>
#include <QPoint>

namespace marvoke {

// Copies the w x h rectangle at (sx, sy) of source to (dx, dy) of target. Pixels that fall outside
// either image are neither read nor written.
void copyrect(QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w, int h);

// Copies the fully opaque pixels of picture (ARGB32, alpha 0 or 255) with its top-left corner at
// (x, y); transparent pixels leave the canvas untouched.
void drawopaque(QImage& canvas, int x, int y, const QImage& picture);

// A solid line of the given width with round ends: every pixel whose centre lies within width / 2
// of the segment from `from` to `to` takes the colour.
void drawwideline(QImage& canvas, QPoint from, QPoint to, int width, QRgb colour);

}  // namespace marvoke
