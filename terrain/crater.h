// A blast: V-shaped crater, front trees knocked down, energy taken from ships in reach.
#pragma once

#include "game/game.h"

namespace marvoke {

namespace crater {
// The deepest a blast digs: far below any picture, and far enough from the int range that shot rows in
// hundredths of a pixel and falling speeds stay representable however long one hole is dug.
constexpr int deepestGround = -1'000'000;
}  // namespace crater

// Centre column c (5..792 from a shot), radius r in pixels.
void explode(Game& g, int c, int r);

}  // namespace marvoke
