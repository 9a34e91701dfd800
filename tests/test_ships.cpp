// Ship control and firing: recharge, moving, turning, charging, standing on the ground and the shots fired.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "combat/ships.h"
#include "support/flat_field.h"
#include "support/scripted_random.h"

namespace marvoke {
namespace {

constexpr int ground = 100;
constexpr int height = 372;

struct Field : test::FlatField {
    Field() : FlatField(ground)
    {
        for (int j = 1; j <= 2; ++j) {
            TShip& s = g.ships[j];
            s.pos = j == 1 ? 200 : 600;
            s.energy = 100;
            s.angle = 25;
            s.recharge = 80;
        }
    }

    TShip& one() { return g.ships[1]; }
    const TColpoList& shots() const { return g.colpi[g.curcolpi]; }
    void tick() { gestioneships(g); }
};

// Guards against a shot fired while the key is held, a charge other than 3 per tick, and a charge kept.
TEST(ChargeTest, OneTickOfChargeFires330OnTheNextTick)
{
    Field f;
    f.one().keycharge = true;
    f.tick();
    EXPECT_EQ(f.one().charge, 3);
    EXPECT_EQ(f.shots().count, 0);

    f.one().keycharge = false;
    f.tick();
    EXPECT_EQ(f.one().charge, 0);
    ASSERT_EQ(f.shots().count, 1);
    EXPECT_EQ(f.shots().items[1].vy, -330);
    EXPECT_EQ(f.shots().items[1].vx, 0);

    f.tick();
    EXPECT_EQ(f.shots().count, 1);
}

// Guards against a charge that passes 200 or fires while the key stays down.
TEST(ChargeTest, HeldChargeStopsAt200AndFiresOnlyOnRelease)
{
    Field f;
    f.one().keycharge = true;
    for (int k = 1; k <= 66; ++k) {
        f.tick();
    }
    EXPECT_EQ(f.one().charge, 198);
    f.tick();
    EXPECT_EQ(f.one().charge, 200);
    for (int k = 0; k < 100; ++k) {
        f.tick();
    }
    EXPECT_EQ(f.one().charge, 200);
    EXPECT_EQ(f.shots().count, 0);
    f.one().keycharge = false;
    f.tick();
    ASSERT_EQ(f.shots().count, 1);
    EXPECT_EQ(f.shots().items[1].vy, -2300);
}

struct MoveCase {
    int pos;
    bool left;
    bool right;
    int speed;
    int expected;
};

// Guards against clamping after both moves (instead of after each), and against a clamp skipped when idle.
TEST(MoveTest, MovesAndClampsAfterEachDirection)
{
    const MoveCase cases[] = {
        {400, true, true, 1, 400}, {400, true, true, 5, 400}, {20, true, true, 3, 20},
        {772, true, true, 1, 771}, {770, true, true, 5, 767}, {768, true, true, 5, 767},
        {767, true, true, 5, 767}, {400, false, true, 3, 403}, {771, false, true, 5, 772},
        {22, true, false, 5, 20},  {0, false, false, 1, 20},   {791, false, false, 1, 772},
        {795, true, false, 2, 770}, {-3, false, true, 1, 20},
    };
    for (const MoveCase& k : cases) {
        Field f;
        f.settings.spinEdit3 = k.speed;
        f.one().pos = k.pos;
        f.one().keyleft = k.left;
        f.one().keyright = k.right;
        f.tick();
        EXPECT_EQ(f.one().pos, k.expected) << "pos " << k.pos << " left " << k.left << " right " << k.right
                                           << " speed " << k.speed;
        EXPECT_EQ(f.one().x, k.expected - 16);
    }
}

struct TurnCase {
    int angle;
    bool up;
    bool down;
    int expected;
};

// Guards against an angle clamped or wrapped to one turn, and against an overflow after years of turning.
TEST(TurnTest, AngleCountsWithoutBounds)
{
    const TurnCase cases[] = {
        {25, true, true, 25},  {100, true, false, 101},     {0, false, true, -1},
        {-250, false, true, -251}, {INT_MAX, true, false, INT_MAX}, {INT_MIN, false, true, INT_MIN},
    };
    for (const TurnCase& k : cases) {
        Field f;
        f.one().angle = k.angle;
        f.one().keyup = k.up;
        f.one().keydown = k.down;
        f.tick();
        EXPECT_EQ(f.one().angle, k.expected) << "angle " << k.angle;
    }
}

struct LaunchCase {
    int angle;
    int factor;  // charge + 30, or 230 for a super shot
    bool super;
    int vx;
    int vy;
    int dx;  // start point from the sprite's centre, pixels
    int dy;
};

// Guards against truncation instead of rounding, a wrong sign of vy, a start point not 16 pixels along the
// cannon, and a super shot not as fast as a full charge.
TEST(FireTest, LaunchValues)
{
    const LaunchCase cases[] = {
        {0, 230, true, 2300, 0, 16, 0},       {25, 230, true, 2, -2300, 0, -16},
        {50, 230, true, -2300, -4, -16, 0},   {100, 230, true, 2300, 7, 16, 0},
        {37, 230, true, -1572, -1678, -11, -12}, {0, 230, false, 2300, 0, 16, 0},
        {25, 33, false, 0, -330, 0, -16},     {12, 60, false, 438, -411, 12, -11},
        {-13, 33, false, 226, 240, 11, 12},   {137, 120, false, -818, -878, -11, -12},
        {75, 33, false, -1, 330, 0, 16},
    };
    for (const LaunchCase& k : cases) {
        Field f;
        TShip& s = f.one();
        s.pos = 300;
        s.angle = k.angle;
        if (k.super) {
            s.supershots = 1;
            s.keysuper = true;
        } else {
            s.charge = k.factor - 30;
        }
        f.tick();
        ASSERT_EQ(f.shots().count, 1) << "angle " << k.angle;
        const TColpo& shot = f.shots().items[1];
        const int centrerow = height - ground - 16;
        EXPECT_EQ(shot, (TColpo{(300 + k.dx) * 100, (centrerow + k.dy) * 100, k.vx, k.vy, 1}))
            << "angle " << k.angle << " factor " << k.factor;
    }
}

// Guards against a super shot that spends the charge, or shots fired in the wrong order within one tick.
TEST(FireTest, NormalThenSuperInOneTickAndSuperWhileCharging)
{
    Field f;
    TShip& s = f.one();
    s.angle = 0;
    s.charge = 90;
    s.supershots = 2;
    s.keysuper = true;
    f.tick();
    ASSERT_EQ(f.shots().count, 2);
    EXPECT_EQ(f.shots().items[1].vx, 1200);
    EXPECT_EQ(f.shots().items[2].vx, 2300);
    EXPECT_EQ(s.charge, 0);
    EXPECT_EQ(s.supershots, 1);
    EXPECT_FALSE(s.keysuper);

    s.keycharge = true;
    f.tick();
    s.keysuper = true;
    f.tick();
    EXPECT_EQ(f.shots().count, 3);
    EXPECT_EQ(s.charge, 6);
    EXPECT_EQ(s.supershots, 0);
}

// Guards against ship 2 acting before ship 1, or ship 2's shots going anywhere but the current list.
TEST(FireTest, BothShipsFireInShipOrderIntoTheCurrentList)
{
    Field f;
    f.g.curcolpi = 2;
    f.g.nextcolpi = 1;
    f.g.ships[2].charge = 30;
    f.g.ships[1].charge = 60;
    f.tick();
    ASSERT_EQ(f.g.colpi[2].count, 2);
    EXPECT_EQ(f.g.colpi[1].count, 0);
    EXPECT_EQ(f.g.colpi[2].items[1].x, 200 * 100);
    EXPECT_EQ(f.g.colpi[2].items[1].vy, -900);
    EXPECT_EQ(f.g.colpi[2].items[2].x, 600 * 100);
    EXPECT_EQ(f.g.colpi[2].items[2].vy, -600);
}

// Guards against a 21st shot overwriting a slot, and a charge or super shot kept when the list is full.
TEST(FireTest, TwentyFirstShotIsLostButSpent)
{
    Field f;
    TColpoList& list = f.g.colpi[1];
    list.count = 20;
    for (int k = 1; k <= 20; ++k) {
        list.items[k] = TColpo{k, 2 * k, 3 * k, 4 * k, k % 2};
    }
    const TColpoList before = list;
    f.one().charge = 90;
    f.one().supershots = 3;
    f.one().keysuper = true;
    f.tick();
    EXPECT_TRUE(list == before);
    EXPECT_EQ(f.one().charge, 0);
    EXPECT_EQ(f.one().supershots, 2);

    f.g.colpi[1].count = 19;
    f.one().keysuper = true;
    f.tick();
    EXPECT_EQ(list.count, 20);
    EXPECT_EQ(list.items[20].vx, 2);
    EXPECT_EQ(list.items[20].frame, 1);
}

// Guards against a super-shot request kept until super shots come back.
TEST(FireTest, SuperRequestWithoutStockIsForgotten)
{
    Field f;
    TShip& s = f.one();
    s.keysuper = true;
    s.recharge = 5;
    f.tick();
    EXPECT_FALSE(s.keysuper);
    EXPECT_EQ(f.shots().count, 0);
    EXPECT_EQ(s.recharge, 80);
    s.supershots = 4;
    f.tick();
    EXPECT_EQ(f.shots().count, 0);
    EXPECT_EQ(s.supershots, 4);
}

// Guards against a ship that does not follow its ground, craters below 0 included.
TEST(PlaceTest, ShipStandsOnTheGroundUnderItsCentre)
{
    Field f;
    f.g.terrain[300] = -40;
    f.g.terrain[301] = 250;
    f.one().pos = 300;
    f.tick();
    EXPECT_EQ(f.one().y, height + 40 - 32);
    EXPECT_EQ(f.one().x, 284);
    f.one().pos = 301;
    f.tick();
    EXPECT_EQ(f.one().y, height - 250 - 32);
}

struct RechargeCase {
    int spinedit2;
    int start;                   // recharge at the first tick
    std::vector<int> flagticks;  // ticks in which a key flag is set
    int ticks;
    std::vector<int> expected;   // ticks in which a recharge arrives
};

// Guards against an off-by-one in the countdown, a wait not restarted by a flag, and a countdown that
// stops (or recharges again) at 0 when the interval is 0.
TEST(RechargeTest, Timing)
{
    const RechargeCase cases[] = {
        {20, 80, {}, 250, {81, 161, 241}},
        {20, 80, {40}, 250, {121, 201}},
        {1, 4, {}, 16, {5, 9, 13}},
        {0, 0, {}, 50, {1}},
        {0, 0, {3, 4}, 50, {1, 4, 5}},
        {0, 0, {1, 2, 3, 4, 5, 6}, 10, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const RechargeCase& k : cases) {
        Field f;
        f.settings.spinEdit2 = k.spinedit2;
        f.one().recharge = k.start;
        std::vector<int> got;
        for (int t = 1; t <= k.ticks; ++t) {
            f.one().keyup = std::find(k.flagticks.begin(), k.flagticks.end(), t) != k.flagticks.end();
            const int before = f.one().supershots;
            f.tick();
            if (f.one().supershots != before) {
                got.push_back(t);
            }
        }
        EXPECT_EQ(got, k.expected) << "SpinEdit2 " << k.spinedit2;
    }
}

// Guards against energy recharged past 100, a recharge that changes nothing else, and a new interval
// taking effect before the countdown restarts.
TEST(RechargeTest, EnergyCapAndIntervalReadAtRestart)
{
    Field f;
    f.one().energy = 95;
    f.one().recharge = 0;
    f.one().supershots = 7;
    f.tick();
    EXPECT_EQ(f.one().energy, 100);
    EXPECT_EQ(f.one().supershots, 8);
    EXPECT_EQ(f.one().recharge, 79);

    f.settings.spinEdit2 = 5;
    for (int t = 0; t < 79; ++t) {
        f.tick();
    }
    EXPECT_EQ(f.one().recharge, 0);
    EXPECT_EQ(f.one().supershots, 8);
    f.tick();
    EXPECT_EQ(f.one().supershots, 9);
    EXPECT_EQ(f.one().recharge, 19);
}

// Guards against the idle countdown or the super-shot stock overflowing when the program runs for years.
TEST(RechargeTest, CountersStopAtTheEndsOfTheIntRange)
{
    Field f;
    f.settings.spinEdit2 = 0;
    f.one().recharge = INT_MIN;
    f.g.ships[2].recharge = 0;
    f.g.ships[2].supershots = INT_MAX;
    f.tick();
    EXPECT_EQ(f.one().recharge, INT_MIN);
    EXPECT_EQ(f.g.ships[2].supershots, INT_MAX);
}

}  // namespace
}  // namespace marvoke
