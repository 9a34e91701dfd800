// Craters and blast damage: the V profile within columns 1..791, trees in reach, energy loss, the redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "support/flat_field.h"
#include "support/scripted_random.h"
#include "game/outline.h"
#include "terrain/crater.h"

namespace marvoke {
namespace {

constexpr int ground = 100;

struct Blast : test::FlatField {
    Blast() : FlatField(ground)
    {
        buildterrainpoints(g, g.H());
        // Ships and trees far from every blast below unless a test moves them.
        g.ships[1].pos = -5000;
        g.ships[2].pos = -5000;
        g.ships[1].energy = 100;
        g.ships[2].energy = 100;
        for (TTree& tree : g.fronttrees) {
            tree = TTree{true, -5000, 0, 0};
        }
        for (TTree& tree : g.backtrees) {
            tree = TTree{true, -5000, 0, 0};
        }
    }

    int lowered(int column) const { return ground - g.terrain[column]; }
};

struct ProfileCase {
    int c;
    int r;
    int column;
    int depth;
};

// Guards against a wrong V profile, a half that runs past column 791 or down to column 0, and an
// off-by-one at the crater's rim.
TEST(CraterTest, ProfileWithinColumnsOneTo791)
{
    const ProfileCase cases[] = {
        {400, 20, 400, 10}, {400, 20, 401, 9},  {400, 20, 399, 9},  {400, 20, 402, 9},
        {400, 20, 403, 8},  {400, 20, 418, 1},  {400, 20, 382, 1},  {400, 20, 419, 0},
        {400, 20, 381, 0},  {400, 20, 420, 0},  {400, 21, 400, 10}, {400, 21, 401, 10},
        {400, 48, 400, 24}, {400, 48, 446, 1},  {400, 48, 354, 1},
        // c = 792, a shot bursting at column 787: nothing right of 791, the left half from 791 down.
        {792, 20, 792, 0},  {792, 20, 791, 9},  {792, 20, 790, 9},  {792, 20, 789, 8},
        {792, 20, 774, 1},  {792, 20, 773, 0},  {792, 20, 793, 0},
        // c = 5: the left half lowers columns 4 to 1 and stops; column 0 keeps its height.
        {5, 20, 5, 10},     {5, 20, 4, 9},      {5, 20, 3, 9},      {5, 20, 2, 8},
        {5, 20, 1, 8},      {5, 20, 0, 0},      {5, 20, 24, 0},     {5, 20, 23, 1},
    };
    for (const ProfileCase& k : cases) {
        Blast b;
        explode(b.g, k.c, k.r);
        EXPECT_EQ(b.lowered(k.column), k.depth) << "c " << k.c << " r " << k.r << " column " << k.column;
    }
}

// Guards against a blast that writes outside columns 1..791 however large the radius or odd the centre.
TEST(CraterTest, NothingOutsideColumnsOneTo791EverChanges)
{
    const int centres[] = {5, 792, 0, -40, 1, 791, 1024, 5000};
    for (int c : centres) {
        Blast b;
        const GameState before = b.g.state();
        explode(b.g, c, 2000);
        GameState after = b.g.state();
        for (int i = 1; i <= 791; ++i) {
            after.terrain[i] = before.terrain[i];
            after.terrainpoints[i] = before.terrainpoints[i];  // the outline follows the ground
        }
        after.ships[1].energy = before.ships[1].energy;
        after.ships[2].energy = before.ships[2].energy;
        for (int t = 1; t <= 20; ++t) {
            after.fronttrees[t].visible = before.fronttrees[t].visible;
        }
        EXPECT_TRUE(after == before) << "centre " << c;
        EXPECT_EQ(b.g.terrain[0], ground);
        EXPECT_EQ(b.g.terrain[792], ground);
    }
}

// Guards against craters that do not add up, and against a floor at 0 that would keep holes shallow.
TEST(CraterTest, CratersAddUpBelowZero)
{
    Blast b;
    b.g.terrain[400] = 3;
    explode(b.g, 400, 20);
    EXPECT_EQ(b.g.terrain[400], -7);
    explode(b.g, 400, 20);
    EXPECT_EQ(b.g.terrain[400], -17);
    EXPECT_EQ(b.g.terrain[410], ground - 2 * 5);
}

// Guards against a hole dug on for days running the heights (and the shot rows below them) out of int range.
TEST(CraterTest, HolesStopAtTheDeepestGround)
{
    Blast b;
    b.g.terrain[400] = crater::deepestGround + 4;
    b.g.terrain[401] = crater::deepestGround + 40;
    explode(b.g, 400, 20);
    EXPECT_EQ(b.g.terrain[400], crater::deepestGround);
    EXPECT_EQ(b.g.terrain[401], crater::deepestGround + 31);
}

struct DamageCase {
    int r;
    int d;
    int power;
    int loss;
};

// Guards against a wrong damage formula or rounding, a reach of d <= r, and a shooter spared its own blast.
TEST(BlastDamageTest, LossByDistanceAndSlider)
{
    const DamageCase cases[] = {
        {20, 0, 5, 20}, {20, 7, 5, 13}, {20, 19, 3, 1}, {20, 19, 2, 0}, {20, 20, 5, 0}, {20, 0, 10, 40},
        {20, 0, 0, 0},  {48, 10, 5, 38}, {24, 1, 7, 32}, {20, 21, 10, 0},
    };
    for (const DamageCase& k : cases) {
        for (int j = 1; j <= 2; ++j) {
            for (int side : {-1, 1}) {
                Blast b;
                b.settings.trackBar2 = k.power;
                b.g.ships[j].pos = 400 + side * k.d;
                explode(b.g, 400, k.r);
                EXPECT_EQ(100 - b.g.ships[j].energy, k.loss)
                    << "ship " << j << " r " << k.r << " d " << side * k.d << " slider " << k.power;
                EXPECT_EQ(b.g.ships[3 - j].energy, 100);
            }
        }
    }
}

// Guards against damage that stops at 0 energy, and against one ship's damage taken from the other.
TEST(BlastDamageTest, BothShipsInReachLoseAndEnergyGoesNegative)
{
    Blast b;
    b.g.ships[1].pos = 400;
    b.g.ships[1].energy = 5;
    b.g.ships[2].pos = 410;
    explode(b.g, 400, 20);
    EXPECT_EQ(b.g.ships[1].energy, -15);
    EXPECT_EQ(b.g.ships[2].energy, 90);
}

struct TreeCase {
    int x;
    bool visible;
};

// Guards against a reach of <= r for trees, a distance taken from the tree's left edge, back trees
// knocked down, and trees moved rather than hidden.
TEST(BlastTreesTest, FrontTreesWithinRadiusHidden)
{
    const int c = 400;
    const int r = 20;
    const TreeCase cases[] = {
        {c - 16 - r, true}, {c - 16 - r + 1, false}, {c - 16, false},
        {c - 16 + r - 1, false}, {c - 16 + r, true}, {c + 300, true},
    };
    Blast b;
    for (int t = 0; t < 6; ++t) {
        b.g.fronttrees[t + 1] = TTree{true, cases[t].x, 123, 1};
    }
    b.g.backtrees[1] = TTree{true, c - 16, 45, 0};
    explode(b.g, c, r);
    for (int t = 0; t < 6; ++t) {
        const TTree& tree = b.g.fronttrees[t + 1];
        EXPECT_EQ(tree.visible, cases[t].visible) << "tree x " << cases[t].x;
        EXPECT_EQ(tree.x, cases[t].x);
        EXPECT_EQ(tree.y, 123);
    }
    EXPECT_TRUE(b.g.backtrees[1].visible);
}

// Guards against a blast that leaves the ground outline on the old heights (the backdrop draws it as it stands)
// or is not counted exactly once for the picture to follow.
TEST(BlastRedrawTest, OutlineFollowsAndTheBlastIsCounted)
{
    Blast b;
    b.g.ships[1].pos = 400;
    b.g.fronttrees[1] = TTree{true, 384, 0, 0};
    explode(b.g, 400, 20);
    EXPECT_EQ(b.g.events.blasts, 1);
    EXPECT_EQ(b.g.terrain[400], ground - 10);
    EXPECT_FALSE(b.g.fronttrees[1].visible);
    EXPECT_EQ(b.g.ships[1].energy, 80);
    for (const int c : {0, 381, 390, 400, 410, 792}) {
        EXPECT_EQ(b.g.terrainpoints[c].y, b.g.H() - b.g.terrain[c]) << "column " << c;
    }
    EXPECT_EQ(b.g.terrainpoints[795], b.g.terrainpoints[0]);
}

}  // namespace
}  // namespace marvoke
