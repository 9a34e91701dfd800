// The 23 off-screen bitmaps: the frame being drawn and the saved backdrop under each sprite.
#pragma once

#include <QImage>

#include "game/fixed_array.h"
#include "game/state.h"

namespace marvoke {

// Lives from the window's first showing to its hiding. Constructing it creates the bitmaps in the
// order shipback[1], shipback[2], backbuffer, colpiback[1..20]; destroying it frees them in the
// order backbuffer, colpiback[1..20], shipback[1..2]. Not copyable: a second reference to the
// pixels would make the next write copy the whole picture.
class Bitmaps {
public:
    Bitmaps(int width, int height);
    ~Bitmaps();
    Bitmaps(const Bitmaps&) = delete;
    Bitmaps& operator=(const Bitmaps&) = delete;

    QImage backbuffer;                                           // the game area, Format_RGB32
    FixedArray<QImage, 1, 2> shipback;                           // 32 x 32, under ships[s]
    FixedArray<QImage, 1, limits::shotsPerList> colpiback;       // 10 x 10, under the d-th shot
};

}  // namespace marvoke
