// The picture of a match: the backdrop and the sprite layer on the off-screen bitmaps, brought up to date from
// the state after each start, new game and tick. It only reads the state.
#pragma once

#include <QRect>

#include <array>

#include "game/state.h"
#include "game/tick.h"
#include "render/bitmaps.h"
#include "render/sheets.h"
#include "render/spritelayer.h"

namespace marvoke {

// The parts of the picture changed since they were last taken.
struct ChangedParts {
    bool all = false;  // after a backdrop redraw
    int count = 0;
    std::array<QRect, 2 * (limits::shotsPerList + 2)> rects{};  // rects[0..count-1]: old and new sprite places
};

// What one report asks of the picture, in this order: forget the saved patches (a new scene), put the saved
// backdrop back under the sprites, redraw the backdrop, save under and draw the sprites, and redraw the backdrop
// last (a game end: the new game's backdrop alone).
struct FrameSteps {
    bool forget = false;
    bool restore = false;
    bool redraw = false;
    bool sprites = false;
    bool redrawlast = false;
    int redraws() const { return (redraw ? 1 : 0) + (redrawlast ? 1 : 0); }
};

// Only blasts and new games change the backdrop during a tick, and the last blast's redraw would see the ground
// as it stands after the steps: one redraw after the steps gives the same picture as one per blast.
constexpr FrameSteps framesteps(const TickReport& r)
{
    if (r.end.count > 0) {
        return FrameSteps{true, false, false, false, true};
    }
    if (!r.stepped) {
        return FrameSteps{r.newgame, false, r.newgame, false, false};
    }
    return FrameSteps{r.newgame, true, r.blasts > 0 || r.newgame, true, false};
}

class GameView {
public:
    GameView(const SpriteSheets& sheets, int width, int height);

    // Brings the picture up to date with the state after a start, new game or tick: framesteps(report).
    void show(const GameState& s, const TickReport& report);

    const Bitmaps& bitmaps() const { return bitmaps_; }
    long redraws() const { return redraws_; }
    ChangedParts takechanged();

private:
    void redraw(const GameState& s);
    void note(QRect r);
    void notepatches();

    const SpriteSheets& sheets_;
    Bitmaps bitmaps_;
    int width_;
    SavedPatches saved_;
    ChangedParts changed_;
    long redraws_ = 0;
};

}  // namespace marvoke
