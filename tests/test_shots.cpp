// Shot flight and impacts: the move, the walls, ground and ship hits, the list swap, and no allocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "combat/flow.h"
#include "combat/ships.h"
#include "combat/shots.h"
#include "terrain/crater.h"
#include "support/counting_new.h"
#include "support/flat_field.h"
#include "support/scripted_random.h"

namespace marvoke {
namespace {

constexpr int ground = 100;
constexpr int height = 372;
constexpr int groundrow = height - ground;

struct Sky : test::FlatField {
    Sky() : FlatField(ground)
    {
        place(1, 100);
        place(2, 700);
    }

    // Puts a ship where the ship step would leave it, at full energy.
    void place(int j, int pos)
    {
        FlatField::place(j, pos);
        g.ships[j].energy = 100;
    }

    void add(TColpo shot)
    {
        TColpoList& list = g.colpi[g.curcolpi];
        list.count += 1;
        list.items[list.count] = shot;
    }

    // A shot that lands at (x, y) hundredths with velocity (vx, vy) before gravity in this tick's move.
    void addlanding(int x, int y, int vx, int vy) { add(TColpo{x - vx, y - vy, vx, vy, 1}); }

    const TColpoList& shots() const { return g.colpi[g.curcolpi]; }
    void tick() { gestionecolpi(g); }
};

// Guards against gravity applied before the move, a frame that does not alternate, and a missing swap.
TEST(FlightTest, MoveThenGravityFrameToggleAndSwap)
{
    Sky s;
    s.add(TColpo{10000, 10000, 100, -50, 1});
    s.tick();
    EXPECT_EQ(s.g.curcolpi, 2);
    EXPECT_EQ(s.g.nextcolpi, 1);
    ASSERT_EQ(s.shots().count, 1);
    EXPECT_EQ(s.shots().items[1], (TColpo{10100, 9950, 100, -30, 0}));
    s.tick();
    EXPECT_EQ(s.g.curcolpi, 1);
    ASSERT_EQ(s.shots().count, 1);
    EXPECT_EQ(s.shots().items[1], (TColpo{10200, 9920, 100, -10, 1}));
}

// Guards against a swap skipped when no shot flies, or a stale count left in the new current list.
TEST(FlightTest, EmptyListsSwapEveryTick)
{
    Sky s;
    s.g.colpi[2].count = 7;
    s.tick();
    EXPECT_EQ(s.g.curcolpi, 2);
    EXPECT_EQ(s.g.colpi[2].count, 0);
    s.tick();
    EXPECT_EQ(s.g.curcolpi, 1);
    EXPECT_EQ(s.g.nextcolpi, 2);
}

struct WallCase {
    int x;
    int vx;
    bool bounce;
    bool alive;
    int vxafter;
    int xnext;  // x after the following tick, when alive
};

// Guards against a wall test on the pixel rather than truncated hundredths, a shot moved back at the wall,
// and a bounce that does not return the shot to its previous place.
TEST(FlightTest, WallsBounceOrDrop)
{
    const WallCase cases[] = {
        {78750, 100, true, true, -100, 78750}, {78750, 100, false, false, 0, 0},
        {78799, 1, true, true, -1, 78799},     {78798, 1, true, true, 1, 78800},
        {50, -150, true, true, 150, 50},       {50, -150, false, false, 0, 0},
        {20, -119, false, true, -119, -218},   {0, -100, false, false, 0, 0},
        {0, -100, true, true, 100, 0},         {-50, 2300, true, true, 2300, 4550},
    };
    for (const WallCase& k : cases) {
        Sky s;
        s.settings.checkBox1 = k.bounce;
        s.add(TColpo{k.x, 10000, k.vx, 0, 1});
        s.tick();
        ASSERT_EQ(s.shots().count, k.alive ? 1 : 0) << "x " << k.x << " vx " << k.vx;
        EXPECT_EQ(s.g.events.blasts, 0);
        if (!k.alive) {
            continue;
        }
        EXPECT_EQ(s.shots().items[1].x, k.x + k.vx);
        EXPECT_EQ(s.shots().items[1].vx, k.vxafter);
        s.settings.checkBox1 = true;
        s.tick();
        if (s.shots().count == 1) {
            EXPECT_EQ(s.shots().items[1].x, k.xnext) << "x " << k.x << " vx " << k.vx;
        } else {
            ADD_FAILURE() << "shot lost on the second tick, x " << k.x << " vx " << k.vx;
        }
    }
}

// Guards against a ground test at the wall (the shot is not in the field there) and against one skipped
// afterwards.
TEST(FlightTest, NoGroundTestInTheTickAtTheWall)
{
    Sky s;
    s.settings.checkBox1 = true;
    s.addlanding(78850, (groundrow + 30) * 100, 100, 0);
    s.tick();
    ASSERT_EQ(s.shots().count, 1);
    EXPECT_EQ(s.g.events.blasts, 0);
    s.tick();
    EXPECT_EQ(s.shots().count, 0);
    EXPECT_EQ(s.g.events.blasts, 1);
    EXPECT_EQ(s.g.terrain[792], ground);
    EXPECT_EQ(s.g.terrain[791], ground - 10);  // speed 108 after two ticks of gravity: r = 21
}

// Guards against a hit on the ground row itself, and against -99 hundredths taken as column -1.
TEST(FlightTest, GroundHitIsStrictlyBelowTheSurface)
{
    struct Case {
        int x;
        int y;
        bool hit;
    };
    const Case cases[] = {
        {30000, groundrow * 100 + 99, false}, {30000, (groundrow + 1) * 100, true},
        {-99, groundrow * 100 + 99, false},   {-99, (groundrow + 1) * 100, true},
    };
    for (const Case& k : cases) {
        Sky s;
        s.addlanding(k.x, k.y, 0, 0);
        s.tick();
        EXPECT_EQ(s.shots().count, k.hit ? 0 : 1) << "x " << k.x << " y " << k.y;
        EXPECT_EQ(s.g.events.blasts, k.hit ? 1 : 0);
        if (k.hit) {
            const int centre = k.x / 100 + 5;
            EXPECT_EQ(s.g.terrain[centre], ground - 10) << "the blast's centre is five columns right";
        }
    }
}

struct RadiusCase {
    int vx;
    int vy;  // before this tick's gravity
    int r;
};

// Guards against the radius taken from the speed before gravity, a truncated speed, and squares that
// overflow 32 bits.
TEST(FlightTest, BlastRadiusFromTheRoundedSpeedAfterGravity)
{
    const RadiusCase cases[] = {
        {0, 310, 24}, {0, 2280, 48}, {-2300, -20, 48}, {56, 37, 21}, {0, 1580, 40}, {50000, 49980, 903},
    };
    for (const RadiusCase& k : cases) {
        Sky s;
        // The ship at the blast's centre loses r energy at the default slider: a measure of the radius.
        s.place(2, 305);
        s.g.ships[2].energy = 1000;
        s.addlanding(30000, (groundrow + 10) * 100, k.vx, k.vy);
        s.tick();
        EXPECT_EQ(1000 - s.g.ships[2].energy, k.r) << "vx " << k.vx << " vy " << k.vy;
    }
}

// Guards against all shots tested against the ground as it was before this tick's blasts.
TEST(FlightTest, SecondShotSeesTheFirstShotsCrater)
{
    Sky s;
    s.addlanding(30000, (groundrow + 1) * 100, 0, 0);
    s.addlanding(30500, (groundrow + 3) * 100, 0, 0);
    s.tick();
    EXPECT_EQ(s.g.events.blasts, 1);
    ASSERT_EQ(s.shots().count, 1);
    EXPECT_EQ(s.shots().items[1].x, 30500);

    Sky alone;
    alone.addlanding(30500, (groundrow + 3) * 100, 0, 0);
    alone.tick();
    EXPECT_EQ(alone.g.events.blasts, 1) << "on the ground as it was, the second shot bursts";
}

// Guards against a ship test before the ground test: a shot below the ground inside a ship's box bursts
// once on the ground and pushes nobody.
TEST(FlightTest, GroundHitComesBeforeTheShipHit)
{
    Sky s;
    s.place(1, 400);
    for (int c = 402; c <= 420; ++c) {
        s.g.terrain[c] = ground + 50;
    }
    const int row = groundrow - 10;  // inside the ship's box, below the ground at column 405
    s.addlanding(40500, row * 100, 500, 0);
    s.tick();
    EXPECT_EQ(s.shots().count, 0);
    EXPECT_EQ(s.g.events.blasts, 1);
    EXPECT_EQ(s.g.ships[1].pos, 400);
}

// Guards against a box test with <= instead of <, and a knock-back rounded instead of truncated.
TEST(FlightTest, ShipBoxIsStrictAndAHitPushes)
{
    struct Case {
        int dcol;  // from the ship's x
        int drow;  // from the ship's y
        int vx;
        bool hit;
    };
    const Case cases[] = {
        {2, 20, 250, false},  {3, 20, 250, true},   {29, 20, 250, true},  {30, 20, 250, false},
        {15, 8, 250, false},  {15, 9, -250, true},  {15, 31, -250, true}, {15, 32, -250, false},
        {15, 20, 99, true},   {15, 20, -2300, true},
    };
    for (const Case& k : cases) {
        Sky s;
        s.place(1, 400);
        const TShip ship = s.g.ships[1];
        s.addlanding((ship.x + k.dcol) * 100 + 50, (ship.y + k.drow) * 100 + 50, k.vx, 0);
        s.tick();
        EXPECT_EQ(s.shots().count, k.hit ? 0 : 1) << "dcol " << k.dcol << " drow " << k.drow;
        EXPECT_EQ(s.g.ships[1].pos, k.hit ? 400 + k.vx / 100 : 400) << "dcol " << k.dcol << " drow " << k.drow;
        EXPECT_EQ(s.g.ships[1].x, ship.x);
    }
}

// Guards against a shot that stops at its first ship, and against a knock-back clamped in the shot step.
TEST(FlightTest, OneShotHitsBothShipsAndPushesBeyondTheLimit)
{
    Sky s;
    s.place(1, 772);
    s.place(2, 772);
    s.addlanding(77200, (groundrow - 12) * 100, 2300, 0);
    s.tick();
    EXPECT_EQ(s.g.events.blasts, 2);
    EXPECT_EQ(s.g.ships[1].pos, 795);
    EXPECT_EQ(s.g.ships[2].pos, 795);
    EXPECT_EQ(s.shots().count, 0);
}

// Guards against survivors copied out of order or in part, and against a gap left by a shot that burst.
TEST(FlightTest, SurvivorsKeepTheirOrderAndRecords)
{
    Sky s;
    s.add(TColpo{10000, 5000, 10, 0, 1});
    s.addlanding(30000, (groundrow + 5) * 100, 0, 0);
    s.add(TColpo{20000, 6000, -10, -40, 0});
    s.tick();
    ASSERT_EQ(s.shots().count, 2);
    EXPECT_EQ(s.shots().items[1], (TColpo{10010, 5000, 10, 20, 0}));
    EXPECT_EQ(s.shots().items[2], (TColpo{19990, 5960, -10, -20, 1}));
}

// Guards against the shot fired beyond the right wall with bouncing on holding its slot forever (and its
// y overflowing), and against it being dropped while it can still be seen at the right edge.
TEST(StuckShotTest, FiredBeyondTheRightWallFallsOutOfSightThenGoes)
{
    struct Case {
        int groundat772;
        bool bounce;
        int lastvisibletick;  // 0: never seen after firing
        int droptick;
    };
    const Case cases[] = {
        {ground, true, 35, 36},
        {ground, false, 0, 1},
        // Fired from below the bottom edge, upwards: it rises into sight first, so it must not go at once.
        {-30, true, 0, 0},
    };
    for (const Case& k : cases) {
        Sky s;
        s.settings.checkBox1 = k.bounce;
        s.g.terrain[772] = k.groundat772;
        TShip& ship = s.g.ships[2];
        ship.pos = 772;
        ship.angle = k.groundat772 < 0 ? 3 : 0;
        ship.supershots = 1;
        ship.keysuper = true;
        ship.recharge = 1000;
        int dropped = 0;
        int seen = 0;
        bool seenrising = false;
        for (int t = 1; t <= 400 && dropped == 0; ++t) {
            gestioneships(s.g);
            gestionecolpi(s.g);
            if (s.shots().count == 0) {
                dropped = t;
                break;
            }
            const TColpo& shot = s.shots().items[1];
            EXPECT_GT(shot.x / 100, 787) << "tick " << t;
            if (shot.y / 100 - 5 < height) {
                seen = t;
                seenrising = seenrising || shot.vy < 0;
            }
        }
        EXPECT_EQ(s.g.events.blasts, 0);
        EXPECT_EQ(s.g.ships[2].energy, 100);
        EXPECT_GT(dropped, 0) << "the shot must give up its slot";
        if (k.droptick != 0) {
            EXPECT_EQ(dropped, k.droptick);
            EXPECT_EQ(seen, k.lastvisibletick);
        } else {
            EXPECT_TRUE(seenrising);
            EXPECT_GT(dropped, seen);
        }
    }
}

// Guards against dropping a shot that bounced off a wall below the bottom edge although it comes back
// into the field, where it still bursts in a hole dug below the bottom edge.
TEST(StuckShotTest, ABouncedShotBelowTheBottomEdgeStillComesBack)
{
    Sky s;
    s.settings.checkBox1 = true;
    for (int c = 760; c <= 792; ++c) {
        s.g.terrain[c] = -60;
    }
    s.add(TColpo{78750, (height + 20) * 100, 100, 100, 1});
    s.tick();
    ASSERT_EQ(s.shots().count, 1);
    EXPECT_EQ(s.shots().items[1].vx, -100);
    int ticks = 1;
    while (s.shots().count == 1 && ticks < 100) {
        s.tick();
        ++ticks;
    }
    EXPECT_EQ(s.g.events.blasts, 1);
    EXPECT_LT(s.g.terrain[789], -60);
}

// Guards against a hole dug on and on running heights, shot rows or speeds out of the int range (UBSan
// checks every step), and against shots that stop bursting once the hole has reached its deepest.
TEST(LongGameTest, ShipsDiggingOneHoleKeepPlaying)
{
    Sky s;
    s.settings.trackBar2 = 0;
    std::fill(s.g.terrain.begin(), s.g.terrain.end(), crater::deepestGround + 500);
    for (int j = 1; j <= 2; ++j) {
        s.g.ships[j].pos = 390 + 20 * j;
        s.g.ships[j].angle = 25;
    }
    for (int t = 0; t < 20000; ++t) {
        for (int j = 1; j <= 2; ++j) {
            s.g.ships[j].keycharge = t % 2 == 0;
        }
        gestioneships(s.g);
        gestionecolpi(s.g);
    }
    EXPECT_EQ(*std::min_element(s.g.terrain.begin(), s.g.terrain.end()), crater::deepestGround);
    EXPECT_EQ(s.g.terrain[415], crater::deepestGround);
    EXPECT_GT(s.g.events.blasts, 9000);
    const int before = s.g.events.blasts;
    for (int t = 0; t < 200; ++t) {
        for (int j = 1; j <= 2; ++j) {
            s.g.ships[j].keycharge = t % 2 == 0;
        }
        gestioneships(s.g);
        gestionecolpi(s.g);
    }
    EXPECT_GT(s.g.events.blasts - before, 80) << "shots still burst at the bottom";
    EXPECT_EQ(s.g.ships[1].y, height - crater::deepestGround - 32);
}

// Guards against heap allocation per tick in the ship step, the shot step and the blasts.
TEST(AllocationTest, ThousandsOfTicksAllocateNothing)
{
    SettingValues settings;
    settings.trackBar2 = 0;  // no damage: the game never ends, so the same game runs on
    settings.spinEdit2 = 0;
    settings.spinEdit1 = 50;
    Pcg32 random(7);
    Game g(settings, random);
    newgame(g);

    std::uint32_t lcg = 12345;
    auto coin = [&lcg](std::uint32_t oneIn) {
        lcg = lcg * 1664525U + 1013904223U;
        return (lcg >> 16) % oneIn == 0;
    };
    int fired = 0;
    const test::heap::Counting counting;
    const long before = test::heap::allocations();
    for (int t = 0; t < 20000; ++t) {
        settings.checkBox1 = (t / 1000) % 2 == 1;
        for (int j = 1; j <= 2; ++j) {
            TShip& ship = g.ships[j];
            ship.keyleft = coin(3);
            ship.keyright = coin(3);
            ship.keyup = coin(2);
            ship.keydown = coin(4);
            ship.keycharge = coin(2);
            ship.keysuper = coin(5);
        }
        const int count = g.colpi[g.curcolpi].count;
        gestioneships(g);
        fired += g.colpi[g.curcolpi].count - count;
        gestionecolpi(g);
    }
    EXPECT_EQ(test::heap::allocations() - before, 0);
    EXPECT_GT(fired, 1000);
    EXPECT_GT(g.events.blasts, 1000);
}

}  // namespace
}  // namespace marvoke
