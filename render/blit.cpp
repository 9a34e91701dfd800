// Clipped pixel copies, masked sprite draws and wide lines straight on the scanlines of 32-bit images.
#include "render/blit.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace marvoke {

namespace {

// The part [lo, hi) of the offsets 0..length-1 that lands inside both of two rows of pixels.
struct Span {
    int lo;
    int hi;
};

Span clipspan(int length, int sourceStart, int sourceSize, int targetStart, int targetSize)
{
    // An offset i counts when i, sourceStart + i and targetStart + i all lie in their ranges. A
    // 32-pixel row drawn at -5 on a 640-pixel target gives lo 5 and hi min(32, 32, 645) = 32. With
    // no overlap lo >= hi, which callers must treat as empty.
    const int lo = std::max({0, -sourceStart, -targetStart});
    const int hi = std::min({length, sourceSize - sourceStart, targetSize - targetStart});
    return Span{lo, hi};
}

// The scanlines of an image, looked up once per call: every bits() call checks for sharing.
template <typename Byte, typename Pixel>
struct Scanlines {
    Byte* base;
    // In bytes, not pixels, which is why the row address is worked out on the byte pointer before
    // the cast.
    qsizetype stride;
    Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(base + static_cast<qsizetype>(y) * stride); }
};

Scanlines<uchar, QRgb> scanlines(QImage& image)
{
    // bits() detaches an image that shares its pixels, so writes through these rows do not reach
    // another copy.
    return {image.bits(), image.bytesPerLine()};
}

Scanlines<const uchar, const QRgb> scanlines(const QImage& image)
{
    // constBits() never detaches, so reading a shared picture does not copy it.
    return {image.constBits(), image.bytesPerLine()};
}

}  // namespace

void copyrect(QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w, int h)
{
    assert(target.depth() == 32 && source.depth() == 32);
    const Span cols = clipspan(w, sx, source.width(), dx, target.width());
    const Span rows = clipspan(h, sy, source.height(), dy, target.height());
    // Must come before the byte count: a negative width turned into std::size_t would become an
    // enormous copy.
    if (cols.lo >= cols.hi || rows.lo >= rows.hi) {
        return;
    }
    const auto bytes = static_cast<std::size_t>(cols.hi - cols.lo) * sizeof(QRgb);
    const auto to = scanlines(target);
    const auto from = scanlines(source);
    for (int j = rows.lo; j < rows.hi; ++j) {
        // memmove, unlike memcpy, allows the two stretches of a row to overlap, as they can when
        // source and target are the same image.
        std::memmove(to[dy + j] + (dx + cols.lo), from[sy + j] + (sx + cols.lo), bytes);
    }
}

void drawopaque(QImage& canvas, int x, int y, const QImage& picture)
{
    assert(canvas.depth() == 32 && picture.format() == QImage::Format_ARGB32);
    const Span cols = clipspan(picture.width(), 0, picture.width(), x, canvas.width());
    const Span rows = clipspan(picture.height(), 0, picture.height(), y, canvas.height());
    // Empty rows need no test of their own, because the loop below then does not run.
    if (cols.lo >= cols.hi) {
        return;
    }
    const auto to = scanlines(canvas);
    const auto from = scanlines(picture);
    for (int j = rows.lo; j < rows.hi; ++j) {
        const QRgb* source = from[j];
        QRgb* target = to[y + j];
        for (int i = cols.lo; i < cols.hi; ++i) {
            // Pixels are copied whole or skipped, with no blending; any alpha below 255 counts as
            // transparent.
            if (qAlpha(source[i]) == 255) {
                target[x + i] = source[i];
            }
        }
    }
}

void drawwideline(QImage& canvas, QPoint from, QPoint to, int width, QRgb colour)
{
    assert(canvas.depth() == 32);
    const double radius = width / 2.0;
    // The division rounds down, so the extra one keeps the search box outside the radius: width 5
    // has radius 2.5 and reach 3.
    const int reach = width / 2 + 1;
    // Clipping the box to the canvas keeps each write below in bounds. A line wholly outside
    // leaves an empty range and draws nothing.
    const int left = std::max(std::min(from.x(), to.x()) - reach, 0);
    const int right = std::min(std::max(from.x(), to.x()) + reach, canvas.width() - 1);
    const int top = std::max(std::min(from.y(), to.y()) - reach, 0);
    const int bottom = std::min(std::max(from.y(), to.y()) + reach, canvas.height() - 1);

    const double ux = to.x() - from.x();
    const double uy = to.y() - from.y();
    const double length2 = ux * ux + uy * uy;
    const QRgb opaque = colour | 0xff000000u;
    const auto lines = scanlines(canvas);
    for (int py = top; py <= bottom; ++py) {
        QRgb* line = lines[py];
        for (int px = left; px <= right; ++px) {
            const double rx = px - from.x();
            const double ry = py - from.y();
            // Nearest point of the segment: the projection onto it, held to its two ends.
            const double t = length2 > 0 ? std::clamp((rx * ux + ry * uy) / length2, 0.0, 1.0) : 0.0;
            const double ex = rx - t * ux;
            const double ey = ry - t * uy;
            // Comparing squares saves a root. A horizontal line of width 3 has 2.25 on the right:
            // rows at distance 1 are painted, rows at distance 2 are not, so it is three rows
            // thick.
            if (ex * ex + ey * ey <= radius * radius) {
                line[px] = opaque;
            }
        }
    }
}

}  // namespace marvoke
