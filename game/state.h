// The game's records and the whole fixed-size game state shared by every step.
#pragma once

#include "game/fixed_array.h"

namespace marvoke {

namespace limits {
constexpr int terrainLast = 1024;     // terrain[0..1024]
constexpr int outlineLast = 795;      // terrainpoints / mountainpoints [0..795]
constexpr int lastColumn = 792;       // columns 0..792 are drawn and played on
constexpr int trees = 20;
constexpr int shotsPerList = 20;
constexpr int spriteSize = 32;        // ships and trees are 32 x 32
constexpr int shotSpriteSize = 10;    // shots are 10 x 10
}  // namespace limits

struct TPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TTree {
    bool visible = false;
    int x = 0;  // picture x of the sprite's left edge
    int y = 0;  // picture y of the sprite's top edge
    int kind = 0;  // 0 or 1: which tree picture
    friend constexpr bool operator==(const TTree&, const TTree&) = default;
};

struct TShip {
    int x = 0;           // sprite left: pos - 16 as of the last ship step
    int y = 0;           // sprite top: H - terrain[pos] - 32 as of the last ship step
    int pos = 0;         // column under the middle of the ship
    int energy = 0;      // at most 100; below 0 loses the game
    int charge = 0;      // 0..200
    int angle = 0;       // hundredths of a turn, 25 = straight up, never clamped
    int sprite = 0;      // image of ImageList1
    int supershots = 0;
    int recharge = 0;    // ticks until the next recharge
    bool keyup = false;
    bool keydown = false;
    bool keyleft = false;
    bool keyright = false;
    bool keycharge = false;
    bool keysuper = false;
    friend constexpr bool operator==(const TShip&, const TShip&) = default;
};

struct TColpo {
    int x = 0;      // centre, hundredths of a pixel
    int y = 0;
    int vx = 0;     // hundredths of a pixel per tick, positive to the right
    int vy = 0;     // positive downwards
    int frame = 0;  // 0 or 1: which shot picture
    friend constexpr bool operator==(const TColpo&, const TColpo&) = default;
};

struct TColpoList {
    int count = 0;  // slots 1..count hold the live shots
    FixedArray<TColpo, 1, limits::shotsPerList> items{};

    // The number of live shots, held to the slots there are.
    constexpr int live() const { return count < 0 ? 0 : (count > limits::shotsPerList ? limits::shotsPerList : count); }

    // Two lists are the same when their live shots are: the slots beyond the count are ignored by every step.
    friend constexpr bool operator==(const TColpoList& a, const TColpoList& b)
    {
        if (a.count != b.count) {
            return false;
        }
        for (int d = 1; d <= a.live(); ++d) {
            if (!(a.items[d] == b.items[d])) {
                return false;
            }
        }
        return true;
    }
};

using Terrain = FixedArray<int, 0, limits::terrainLast>;
using Outline = FixedArray<TPoint, 0, limits::outlineLast>;
using TreeRow = FixedArray<TTree, 1, limits::trees>;

// Everything the game keeps, apart from the off-screen bitmaps (which belong to the renderer).
struct GameState {
    Terrain terrain{};
    Outline terrainpoints{};
    Outline mountainpoints{};
    TreeRow fronttrees{};
    TreeRow backtrees{};
    FixedArray<TShip, 1, 2> ships{};
    FixedArray<TColpoList, 1, 2> colpi{};
    int curcolpi = 0;
    int nextcolpi = 0;
    bool newscene = false;
    int aimovetime = 0;
    int aimovedir = 0;
    int aifiredelay = 0;
    int wins1 = 0;
    int wins2 = 0;
    friend constexpr bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace marvoke
