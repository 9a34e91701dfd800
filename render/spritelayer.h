// The moving pictures drawn over the backdrop every tick (shots, ships, cannons), the patches of
// backdrop saved under them, and the copy of the finished frame to the screen.
#pragma once

#include <QPoint>
#include <QRect>

#include "game/fixed_array.h"
#include "game/state.h"
#include "render/bitmaps.h"
#include "render/sheets.h"

class QPainter;

namespace marvoke {

namespace spritelayer {
constexpr int cannonLength = 12;
constexpr int cannonWidth = 3;
constexpr QRgb cannonColour = 0xffffffff;
}  // namespace spritelayer

// The 10 x 10 rectangle of backbuffer that the shot's ball covers.
QRect shotpatch(const TColpo& shot);
// The 32 x 32 rectangle of backbuffer that the ship's picture and cannon cover.
QRect shippatch(const TShip& ship);
// The far end of the ship's cannon, which starts at the picture's point (16, 16).
QPoint cannonend(const TShip& ship);

// Where the sprites stood when the backdrop under them was saved: where it goes back before they move.
struct SavedPatches {
    int shots = 0;                                  // colpiback[1..shots]
    FixedArray<QRect, 1, limits::shotsPerList> shot{};
    bool ships = false;                             // shipback[1..2]; none in a new scene
    FixedArray<QRect, 1, 2> ship{};
};

// Puts back the saved backdrop under the shots, then under both ships.
void restorabackcolpi(const SavedPatches& saved, Bitmaps& b);
// Saves the backdrop under the current list's shots and both ships.
SavedPatches salvabackcolpi(const GameState& s, Bitmaps& b);
// Draws the current list's shots, then each ship with its cannon, ship 2 last.
void disegnacolpi(const GameState& s, Bitmaps& b, const SpriteSheets& sheets);

// Copies backbuffer as it stands to the game area, top-left corner at (0, 0).
void present(QPainter& target, const Bitmaps& b);

}  // namespace marvoke
