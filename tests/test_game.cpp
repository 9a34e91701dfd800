// Game core: the random source, the landscape generator and the new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "combat/flow.h"
#include "support/scripted_random.h"
#include "terrain/midpoint.h"

namespace marvoke {
namespace {

using test::ScriptedRandom;

// Guards against a biased or out-of-range generator and a failure on Random(0).
TEST(RandomTest, UniformWithinRangeAndZeroForZero)
{
    Pcg32 random(12345);
    EXPECT_EQ(random.Random(0), 0);
    std::map<int, int> histogram;
    for (int i = 0; i < 60000; ++i) {
        const int v = random.Random(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++histogram[v];
    }
    for (const auto& [value, hits] : histogram) {
        EXPECT_NEAR(hits, 10000, 500) << "value " << value;
    }
    EXPECT_EQ(histogram.size(), 6U);
}

// Guards against a generator whose draws depend on anything but its seed.
TEST(RandomTest, SameSeedSameDraws)
{
    Pcg32 a(99);
    Pcg32 b(99);
    Pcg32 c(100);
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Random(1000);
        EXPECT_EQ(x, b.Random(1000));
        differ += x != c.Random(1000) ? 1 : 0;
    }
    EXPECT_GT(differ, 90);
}

Terrain seeded(std::initializer_list<int> seeds)
{
    Terrain t{};
    std::fill(t.begin(), t.end(), -999);
    int k = 0;
    for (int s : seeds) {
        t[128 * k++] = s;
    }
    return t;
}

// Guards against a missing draw where d div 2 is 0, and against a shelf that is not flat.
TEST(MidpointTest, EqualSeedsGiveFlatTableAndStillDraw1016Times)
{
    Terrain t = seeded({150, 150, 150, 150, 150, 150, 150, 150, 150});
    ScriptedRandom random;
    random.setFallback(7);
    midpoint(t, random, 64);
    EXPECT_EQ(random.calls().size(), 1016U);
    for (const auto& [n, result] : random.calls()) {
        EXPECT_EQ(n, 0);
        EXPECT_EQ(result, 0);
    }
    for (int c = 0; c <= 1024; ++c) {
        ASSERT_EQ(t[c], 150) << "column " << c;
    }
}

// Guards against a rounding of the mean upwards: seeds one apart give the lower value everywhere between.
TEST(MidpointTest, SeedsOneApartGiveTheLowerHeight)
{
    Terrain t = seeded({100, 101, 101, 101, 101, 101, 101, 101, 101});
    Pcg32 random(1);
    midpoint(t, random, 64);
    for (int c = 1; c < 128; ++c) {
        ASSERT_EQ(t[c], 100) << "column " << c;
    }
    for (int c = 129; c <= 1024; ++c) {
        ASSERT_EQ(t[c], 101) << "column " << c;
    }
}

// Guards against the formula and the pass order: the first cell written is column 64, from columns 0 and 128.
TEST(MidpointTest, FormulaAndOrderOfCells)
{
    Terrain t = seeded({0, 100, 100, 100, 100, 100, 100, 100, 100});
    ScriptedRandom random({49});
    midpoint(t, random, 64);
    // d = 100: Random(50) + 50 - 25 with the scripted 49 gives 74.
    EXPECT_EQ(random.calls().front(), std::make_pair(50, 49));
    EXPECT_EQ(t[64], 74);
    // The second draw of the first pass is between two equal seeds.
    EXPECT_EQ(random.calls()[1], std::make_pair(0, 0));
    // Pass h = 32 begins after the eight cells of pass 64: column 32 from 0 and 74, d = 74.
    EXPECT_EQ(random.calls()[8].first, 37);
    EXPECT_EQ(t[32], 0 + 37 - 18);
}

// Guards against heights leaving the seeds' range and seeds being overwritten, over many random landscapes.
TEST(MidpointTest, HeightsStayWithinSeedsAndSeedsKept)
{
    Pcg32 random(2024);
    for (int run = 0; run < 200; ++run) {
        Terrain t{};
        int lo = 1000;
        int hi = -1000;
        for (int k = 0; k <= 8; ++k) {
            t[128 * k] = 10 + random.Random(256);
            lo = std::min(lo, t[128 * k]);
            hi = std::max(hi, t[128 * k]);
        }
        const Terrain seeds = t;
        midpoint(t, random, 64);
        for (int c = 0; c <= 1024; ++c) {
            ASSERT_GE(t[c], lo);
            ASSERT_LE(t[c], hi);
        }
        for (int k = 0; k <= 8; ++k) {
            ASSERT_EQ(t[128 * k], seeds[128 * k]);
        }
    }
}

struct NewGameFixture : ::testing::Test {
    SettingValues settings;
    ScriptedRandom random;
    Game g{settings, random};
};

// Guards against a new game that draws its random numbers in another order than seeds, trees, seeds, trees.
TEST_F(NewGameFixture, OrderOfRandomDraws)
{
    newgame(g);
    const auto& calls = random.calls();
    ASSERT_EQ(calls.size(), 9U + 1016U + 40U + 9U + 1016U + 40U);
    std::size_t i = 0;
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(calls[i++].first, 256) << "ridge seed " << k;
    }
    i += 1016;
    for (int tree = 1; tree <= 20; ++tree) {
        EXPECT_EQ(calls[i++].first, 776) << "back tree x " << tree;
        EXPECT_EQ(calls[i++].first, 2) << "back tree kind " << tree;
    }
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(calls[i++].first, 256) << "ground seed " << k;
    }
    i += 1016;
    for (int tree = 1; tree <= 20; ++tree) {
        EXPECT_EQ(calls[i++].first, 776) << "front tree x " << tree;
        EXPECT_EQ(calls[i++].first, 2) << "front tree kind " << tree;
    }
    EXPECT_EQ(g.events.newgames, 1);
}

// Guards against trees placed on the wrong pass's heights: back trees on the ridge, front trees on the ground.
TEST_F(NewGameFixture, TreesStandOnTheirOwnLandscape)
{
    // Ridge seeds all 255 + 70 = 325, ground seeds all 0 + 10 = 10: two flat landscapes.
    std::vector<int> script(9, 255);
    script.resize(9 + 1016, 0);
    for (int tree = 1; tree <= 20; ++tree) {
        script.push_back(tree * 10);
        script.push_back(tree % 2);
    }
    script.resize(script.size() + 9 + 1016, 0);
    for (int tree = 1; tree <= 20; ++tree) {
        script.push_back(775);
        script.push_back(1);
    }
    random = ScriptedRandom(script);
    newgame(g);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(g.backtrees[i], (TTree{true, i * 10, 372 - 325 - 32, i % 2}));
        EXPECT_EQ(g.fronttrees[i], (TTree{true, 775, 372 - 10 - 32, 1}));
    }
    EXPECT_EQ(g.mountainpoints[0], (TPoint{0, 372 - 325}));
    EXPECT_EQ(g.terrainpoints[0], (TPoint{0, 372 - 10}));
    EXPECT_EQ(g.terrainpoints[792], (TPoint{792, 372 - 10}));
    EXPECT_EQ(g.terrainpoints[793], (TPoint{792, 372}));
    EXPECT_EQ(g.terrainpoints[794], (TPoint{0, 372}));
    EXPECT_EQ(g.terrainpoints[795], g.terrainpoints[0]);
    EXPECT_EQ(g.mountainpoints[795], g.mountainpoints[0]);
}

// Guards against a new game that resets what must survive it, or leaves over what it must reset.
TEST_F(NewGameFixture, ResetsTheGameButKeepsWinsAndTheComputersWalk)
{
    settings.spinEdit1 = 7;
    settings.spinEdit2 = 3;
    g.wins1 = 5;
    g.wins2 = 6;
    g.aimovetime = 33;
    g.aimovedir = 2;
    g.aifiredelay = -1;
    g.curcolpi = 2;
    g.nextcolpi = 1;
    g.colpi[1].count = 4;
    g.colpi[2].count = 9;
    for (int j = 1; j <= 2; ++j) {
        TShip& s = g.ships[j];
        s = TShip{11, 12, 400, -5, 150, 77, 9, 0, -3, true, true, true, true, true, true};
    }
    newgame(g);
    EXPECT_EQ(g.wins1, 5);
    EXPECT_EQ(g.wins2, 6);
    EXPECT_EQ(g.aimovetime, 33);
    EXPECT_EQ(g.aimovedir, 2);
    EXPECT_EQ(g.aifiredelay, 40);
    EXPECT_EQ(g.curcolpi, 1);
    EXPECT_EQ(g.nextcolpi, 2);
    EXPECT_EQ(g.colpi[1].count, 0);
    EXPECT_EQ(g.colpi[2].count, 0);
    EXPECT_TRUE(g.newscene);
    EXPECT_EQ(g.ships[1], (TShip{0, 0, 0, 100, 0, 25, 2, 7, 12, false, false, false, false, false, false}));
    EXPECT_EQ(g.ships[2], (TShip{0, 0, 791, 100, 0, 25, 3, 7, 12, false, false, false, false, false, false}));
}

}  // namespace
}  // namespace marvoke
