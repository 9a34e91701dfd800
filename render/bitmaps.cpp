// Creation and release of the off-screen bitmaps, in their fixed order.
#include "render/bitmaps.h"

namespace marvoke {

namespace {

QImage blank(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill gives each bitmap a defined content.
    bitmap.fill(Qt::black);
    return bitmap;
}

}  // namespace

Bitmaps::Bitmaps(int width, int height)
{
    for (QImage& patch : shipback) {
        patch = blank(limits::spriteSize, limits::spriteSize);
    }
    backbuffer = blank(width, height);
    for (QImage& patch : colpiback) {
        patch = blank(limits::shotSpriteSize, limits::shotSpriteSize);
    }
}

Bitmaps::~Bitmaps()
{
    // Left to themselves the members would go in reverse order of declaration, colpiback first;
    // assigning null images releases the pixels in the fixed order.
    backbuffer = QImage();
    for (QImage& patch : colpiback) {
        patch = QImage();
    }
    for (QImage& patch : shipback) {
        patch = QImage();
    }
}

}  // namespace marvoke
