// Restore, save and draw of the sprite layer: plain copies on the bitmaps' scanlines, nothing
// allocated, everything clipped at the game area's edges.
#include "render/spritelayer.h"

#include <QPainter>
#include <cmath>

#include "game/numbers.h"
#include "render/blit.h"

namespace marvoke {

namespace {

// Save and draw both take their shots from here, so the patches saved and the balls drawn belong
// to the same list.
const TColpoList& currentshots(const GameState& s)
{
    return s.colpi[s.curcolpi];
}

void restore(Bitmaps& b, const QImage& patch, QRect where)
{
    copyrect(b.backbuffer, where.x(), where.y(), patch, 0, 0, where.width(), where.height());
}

void save(const Bitmaps& b, QImage& patch, QRect where)
{
    copyrect(patch, 0, 0, b.backbuffer, where.x(), where.y(), where.width(), where.height());
}

}  // namespace

// A shot's position is divided by 100 to get pixels, then moved back by half the ball so that the
// point lies at its centre: x = 1234 gives 12 - 5 = 7 as the left edge.
QRect shotpatch(const TColpo& shot)
{
    constexpr int half = limits::shotSpriteSize / 2;
    return QRect(div(shot.x, 100) - half, div(shot.y, 100) - half, limits::shotSpriteSize, limits::shotSpriteSize);
}

QRect shippatch(const TShip& ship)
{
    return QRect(ship.x, ship.y, limits::spriteSize, limits::spriteSize);
}

// dy is subtracted because canvas rows grow downwards. The end lies at most 12 pixels from the
// picture's centre, so it stays within 4..28 on both axes and the line fits the 32 x 32 patch
// saved for the ship.
QPoint cannonend(const TShip& ship)
{
    const double theta = radians(ship.angle);
    const int dx = rnd(spritelayer::cannonLength * std::cos(theta));
    const int dy = rnd(spritelayer::cannonLength * std::sin(theta));
    return QPoint(ship.x + 16 + dx, ship.y + 16 - dy);
}

// Uses the rectangles noted at saving time, since the shots and ships may have moved since. A
// default SavedPatches restores nothing.
void restorabackcolpi(const SavedPatches& saved, Bitmaps& b)
{
    for (int d = 1; d <= saved.shots; ++d) {
        restore(b, b.colpiback[d], saved.shot[d]);
    }
    if (saved.ships) {
        for (int i = 1; i <= 2; ++i) {
            restore(b, b.shipback[i], saved.ship[i]);
        }
    }
}

// Has to run before disegnacolpi draws on the same backbuffer, or the patches would hold sprites
// instead of backdrop and restoring them would leave trails.
SavedPatches salvabackcolpi(const GameState& s, Bitmaps& b)
{
    SavedPatches saved;
    const TColpoList& shots = currentshots(s);
    saved.shots = shots.count;
    for (int d = 1; d <= shots.count; ++d) {
        saved.shot[d] = shotpatch(shots.items[d]);
        save(b, b.colpiback[d], saved.shot[d]);
    }
    saved.ships = true;
    for (int i = 1; i <= 2; ++i) {
        saved.ship[i] = shippatch(s.ships[i]);
        save(b, b.shipback[i], saved.ship[i]);
    }
    return saved;
}

// Places each ball by shotpatch, the rectangle salvabackcolpi saved, so a later restore covers it
// entirely.
void disegnacolpi(const GameState& s, Bitmaps& b, const SpriteSheets& sheets)
{
    const TColpoList& shots = currentshots(s);
    for (int d = 1; d <= shots.count; ++d) {
        const QRect where = shotpatch(shots.items[d]);
        imagelistdraw(sheets.ImageList2, b.backbuffer, where.x(), where.y(), shots.items[d].frame);
    }
    for (int i = 1; i <= 2; ++i) {
        const TShip& ship = s.ships[i];
        imagelistdraw(sheets.ImageList1, b.backbuffer, ship.x, ship.y, ship.sprite);
        drawwideline(b.backbuffer, QPoint(ship.x + 16, ship.y + 16), cannonend(ship), spritelayer::cannonWidth,
                     spritelayer::cannonColour);
    }
}

void present(QPainter& target, const Bitmaps& b)
{
    target.drawImage(QPoint(0, 0), b.backbuffer);
}

}  // namespace marvoke
