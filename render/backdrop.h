// The still part of the scene: sky, ridge with its grey trees, ground and front trees.
#pragma once

#include "game/state.h"
#include "render/bitmaps.h"
#include "render/sheets.h"

namespace marvoke {

namespace backdrop {
constexpr int skyBands = 26;
constexpr int skyBandHeight = 15;
constexpr QRgb ridge = 0xff505050;   // (80, 80, 80)
constexpr QRgb ground = 0xff5a8c5a;  // (90, 140, 90)
constexpr QRgb outline = 0xff000000;
constexpr QRgb sky(int band)
{
    return qRgb(10, 10, 50 + 8 * band);
}
}  // namespace backdrop

// Repaints every pixel of b.backbuffer from the state, for a game area of the given width: the ground
// outline the game keeps reaches down to its bottom edge.
void refresha(const GameState& s, Bitmaps& b, const SpriteSheets& sheets, int width);

}  // namespace marvoke
