// The moving pictures drawn over the backdrop every tick (shots, ships, cannons), the patches of
// backdrop saved under them, and the copy of the finished frame to the screen.
#pragma once

#include <QPoint>
#include <QRect>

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

// Puts back the backdrop under the current list's shots and, unless a new game has just begun
// (which clears newscene), under both ships.
void restorabackcolpi(GameState& s, Bitmaps& b);
// Saves the backdrop under the current list's shots and both ships.
void salvabackcolpi(const GameState& s, Bitmaps& b);
// Draws the current list's shots, then each ship with its cannon, ship 2 last.
void disegnacolpi(const GameState& s, Bitmaps& b, const SpriteSheets& sheets);

// Copies backbuffer as it stands to the game area, top-left corner at (0, 0).
void present(QPainter& target, const Bitmaps& b);

}  // namespace marvoke
