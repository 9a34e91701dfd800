/*
 * Turns each tick report into drawing steps on the off-screen bitmaps and records which rectangles
 * changed. Restoring uses the patches saved by the previous show(), so reports must be shown in
 * order, and a backdrop redraw falls between restoring and saving. The changes pile up until
 * takechanged() hands them over and starts afresh.
 */
#include "render/gameview.h"

#include "render/backdrop.h"

namespace marvoke {

GameView::GameView(const SpriteSheets& sheets, int width, int height)
    : sheets_(sheets), bitmaps_(width, height), width_(width)
{
}

void GameView::show(const GameState& s, const TickReport& report)
{
    const FrameSteps steps = framesteps(report);
    if (steps.forget) {
        saved_ = SavedPatches{};
    }
    if (steps.restore) {
        restorabackcolpi(saved_, bitmaps_);
        // Notes the places the sprites leave; the call after drawing notes the new ones.
        notepatches();
    }
    if (steps.redraw) {
        redraw(s);
    }
    if (steps.sprites) {
        // Saving must precede drawing, or the patches would contain the sprites themselves.
        saved_ = salvabackcolpi(s, bitmaps_);
        disegnacolpi(s, bitmaps_, sheets_);
        notepatches();
    }
    if (steps.redrawlast) {
        redraw(s);
        // The patches saved under this tick's sprites lie under the old scene.
        saved_ = SavedPatches{};
    }
}

void GameView::notepatches()
{
    for (int d = 1; d <= saved_.shots; ++d) {
        note(saved_.shot[d]);
    }
    if (saved_.ships) {
        note(saved_.ship[1]);
        note(saved_.ship[2]);
    }
}

ChangedParts GameView::takechanged()
{
    const ChangedParts parts = changed_;
    changed_ = ChangedParts{};
    return parts;
}

void GameView::redraw(const GameState& s)
{
    ++redraws_;
    refresha(s, bitmaps_, sheets_, width_);
    changed_.all = true;
}

void GameView::note(QRect r)
{
    if (changed_.all) {
        return;
    }
    if (changed_.count == static_cast<int>(changed_.rects.size())) {
        // Not taken for a while (the simulator never takes them): the whole picture counts as changed.
        changed_.all = true;
        return;
    }
    changed_.rects[static_cast<std::size_t>(changed_.count++)] = r;
}

}  // namespace marvoke
