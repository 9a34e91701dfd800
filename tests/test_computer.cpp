// Computer player: the walk, the four fire-control states and the trial-shot flight model.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "combat/computer.h"
#include "combat/flow.h"
#include "combat/shots.h"
#include "game/numbers.h"
#include "game/rules.h"
#include "combat/match.h"
#include "support/computer_match.h"
#include "support/flat_field.h"
#include "support/scripted_random.h"

namespace marvoke {
namespace {

using test::ScriptedRandom;

constexpr int ground = 100;  // flat ground height used by most cases
constexpr int leftfield = INT_MAX;

class ComputerTest : public ::testing::Test, protected test::FlatField {
protected:
    ComputerTest() : FlatField(ground)
    {
        place(1, 20);
        place(2, 772);
        g.ships[2].angle = 25;
        g.aimovetime = 100;  // mid-walk, so the walk draws nothing unless a case wants it
        g.aimovedir = 1;
        g.aifiredelay = 40;
    }

    static TColpo shotat(int col, int row, int vx = 0, int vy = 0)
    {
        TColpo shot;
        shot.x = col * 100;
        shot.y = row * 100;
        shot.vx = vx;
        shot.vy = vy;
        return shot;
    }

    int groundrow(int col) const { return g.H() - g.terrain[col]; }

    // The launch of a normal shot with charge k from the right ship (its values are checked in the ship tests).
    TColpo trialfor(int k) const { return rules::launch(g.ships[2], k + rules::chargeBase); }

};

// Guards against a computer that fires or asks for a super shot before its 40-tick wait after a new game is over,
// or that starts aiming without first turning the cannon 10 units.
TEST_F(ComputerTest, WaitsThirtyNineTicksThenTurnsToThirtyFiveAndAims)
{
    settings.radioGroup1 = 1;
    random.setFallback(0);
    Match match(random);
    match.newgame(settings);
    const GameState& m = match.state();
    const auto tick = [&] { match.tick(TickInput{{}, settings, false}); };
    // Full ticks, ship step and shot flight included, on the landscape the new game made.
    for (int t = 1; t <= 39; ++t) {
        tick();
        ASSERT_FALSE(m.ships[2].keycharge) << "tick " << t;
        ASSERT_FALSE(m.ships[2].keysuper) << "tick " << t;
        ASSERT_EQ(m.ships[2].angle, 25) << "tick " << t;
        ASSERT_EQ(m.aifiredelay, 40 - t);
    }
    ASSERT_EQ(m.ships[1].pos, 20);
    tick();
    // At 35 units (up and to the left) some charge comes within 19 columns of player 1, so the search succeeds.
    EXPECT_EQ(m.ships[2].angle, 35);
    EXPECT_TRUE(m.ships[2].keycharge);
    EXPECT_EQ(m.aifiredelay, 0);
}

// Guards against a cannon angle that overflows when the search turns it for a very long time.
TEST_F(ComputerTest, AngleIsHeldInsideTheIntegers)
{
    // Ground far under the bottom edge: every trial starts below the field, so no charge reaches player 1.
    flatten(-1000);
    place(1, 20);
    place(2, 772);
    g.aifiredelay = 0;
    g.ships[2].angle = INT_MIN;
    g.ships[2].keycharge = false;
    computerplay(g);
    EXPECT_FALSE(g.ships[2].keycharge);
    EXPECT_EQ(g.ships[2].angle, INT_MIN);
}

// Guards against a walk that leaves the field at a limit, draws a direction there, or releases the wrong key.
TEST_F(ComputerTest, NewWalkDirectionAtLimitsAndInMidField)
{
    struct Case {
        int pos;
        int olddir;
        std::vector<int> script;  // Random(100), then Random(2) when it is drawn
        int newdir;
        std::vector<std::pair<int, int>> draws;
    };
    const std::vector<Case> cases = {
        {20, 2, {7}, 1, {{100, 7}}},
        {20, 0, {0}, 1, {{100, 0}}},
        {772, 1, {99}, 2, {{100, 99}}},
        {400, 1, {3, 0}, 1, {{100, 3}, {2, 0}}},
        {400, 2, {3, 1}, 2, {{100, 3}, {2, 1}}},
    };
    for (const Case& c : cases) {
        ScriptedRandom script(c.script);
        Game game(settings, script);
        game.state() = g.state();
        game.ships[2].pos = c.pos;
        game.ships[1].pos = 20;
        game.aimovetime = 0;
        game.aimovedir = c.olddir;
        // The old walk's key is held; the other key is held too, to show which one the new walk releases.
        game.ships[2].keyright = true;
        game.ships[2].keyleft = true;
        game.aifiredelay = 5;
        computerplay(game);
        SCOPED_TRACE(testing::Message() << "pos " << c.pos << " old dir " << c.olddir);
        EXPECT_EQ(game.aimovedir, c.newdir);
        EXPECT_EQ(script.calls(), c.draws);
        EXPECT_EQ(game.aimovetime, c.script[0] + 50 - 1);
        const bool oldright = c.olddir == 1;
        // Released: the old walk's key (keyleft for any direction but 1); pressed: the new walk's key.
        EXPECT_EQ(game.ships[2].keyright, c.newdir == 1 || !oldright);
        EXPECT_EQ(game.ships[2].keyleft, c.newdir == 2 || oldright);
    }
}

// Guards against a walk that ends early or late: a walk of Random(100) + 50 ticks counts the tick that starts it.
TEST_F(ComputerTest, WalkLastsItsTicksThenStartsAnother)
{
    ScriptedRandom script({0, 1, 10, 0});
    Game game(settings, script);
    game.state() = g.state();
    game.ships[2].pos = 400;
    game.aimovetime = 0;
    game.aifiredelay = 1000;
    for (int t = 1; t <= 50; ++t) {
        computerplay(game);
        ASSERT_EQ(script.calls().size(), 2U) << "tick " << t;
        ASSERT_TRUE(game.ships[2].keyleft);
    }
    computerplay(game);
    EXPECT_EQ(script.calls().size(), 4U);
    EXPECT_EQ(game.aimovedir, 1);
    EXPECT_TRUE(game.ships[2].keyright);
    EXPECT_FALSE(game.ships[2].keyleft);
    EXPECT_EQ(game.aimovetime, 59);
}

// Guards against an off-by-one in the distance rule, an unsigned distance, and a rule that changes aimovedir.
TEST_F(ComputerTest, DistanceRuleAtThirtyNineAndForty)
{
    struct Case {
        int p1;
        int p2;
        bool forced;
    };
    for (const Case c : {Case{361, 400, true}, Case{360, 400, false}, Case{450, 400, true}, Case{733, 772, true}}) {
        place(1, c.p1);
        place(2, c.p2);
        g.aimovetime = 30;
        g.aimovedir = 2;
        g.ships[2].keyleft = true;
        g.ships[2].keyright = false;
        computerplay(g);
        SCOPED_TRACE(testing::Message() << "distance " << c.p2 - c.p1);
        EXPECT_EQ(g.ships[2].keyright, c.forced);
        EXPECT_EQ(g.ships[2].keyleft, !c.forced);
        EXPECT_EQ(g.aimovedir, 2);
        EXPECT_EQ(g.aimovetime, 29);
        EXPECT_TRUE(random.calls().empty());
    }
}

// Guards against a walk end that releases both keys: with aimovedir 2 only keyleft is released, so the key forced
// by the distance rule stays and a new walk to the left holds both.
TEST_F(ComputerTest, DistanceRuleKeyOutlivesALeftWalk)
{
    ScriptedRandom script({20, 1});
    Game game(settings, script);
    game.state() = g.state();
    game.ships[1].pos = 380;
    game.ships[2].pos = 400;
    game.aimovedir = 2;
    game.aimovetime = 1;
    game.ships[2].keyleft = true;
    game.aifiredelay = 1000;
    computerplay(game);
    ASSERT_TRUE(game.ships[2].keyright);
    ASSERT_FALSE(game.ships[2].keyleft);
    ASSERT_EQ(game.aimovetime, 0);
    computerplay(game);
    EXPECT_EQ(game.aimovedir, 2);
    EXPECT_TRUE(game.ships[2].keyright);
    EXPECT_TRUE(game.ships[2].keyleft);
    EXPECT_EQ(game.aimovetime, 69);
}

// Guards against a trial model that borrows the real flight: a hit on player 1 gives 0, leaving the field gives
// INT_MAX, a ground hit gives player 1's column minus the hit's; positions are tested before moving, the field is
// columns 1..791, there is no bounce, only player 1's box counts, and box-and-ground counts as a hit.
TEST_F(ComputerTest, TrialShotResults)
{
    place(1, 100);
    place(2, 600);
    settings.checkBox1 = true;  // bouncing walls must make no difference
    const int top = groundrow(100) - 32;  // ships[1].y
    struct Case {
        const char* what;
        TColpo shot;
        int result;
    };
    const std::vector<Case> cases = {
        {"dropped short of player 1 (right of him)", shotat(300, 50), 100 - 300},
        {"dropped beyond player 1 (left of him)", shotat(50, 50), 100 - 50},
        {"dropped onto player 1's box", shotat(100, 50), 0},
        {"starts inside the box, moving away fast", shotat(100, top + 20, 0, -5000), 0},
        {"starts under the ground, moving up", shotat(300, groundrow(300) + 5, 0, -3000), 100 - 300},
        {"starts on column 0, moving into the field", shotat(0, 50, 500, 0), leftfield},
        {"starts on column 792", shotat(792, 50, -500, 0), leftfield},
        {"column 791 is in the field", shotat(791, groundrow(791) + 1), 100 - 791},
        {"column 1 is in the field", shotat(1, groundrow(1) + 1), 100 - 1},
        {"flies out to the left without bouncing", shotat(60, 100, -3000, 0), leftfield},
        {"flies out to the right without bouncing", shotat(700, 100, 3000, 0), leftfield},
        {"passes through the computer's own box", shotat(600, 50), 100 - 600},
        {"starts at row H", shotat(300, g.H()), leftfield},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trialshot(g, c.shot), c.result) << c.what;
    }
}

// Guards against a trial that counts a ground hit where its box test says hit: the box test comes second and wins.
TEST_F(ComputerTest, TrialBoxAndGroundIsAHit)
{
    place(1, 100);
    // A bump at column 105 rises above the rows of player 1's box there.
    g.terrain[105] = ground + 20;
    const int row = g.H() - ground - 10;
    ASSERT_GT(row, g.H() - g.terrain[105]);
    EXPECT_EQ(trialshot(g, shotat(105, row)), 0);
    // The same point outside the box columns is a plain ground hit.
    g.terrain[120] = ground + 20;
    EXPECT_EQ(trialshot(g, shotat(120, row)), 100 - 120);
}

// Guards against an overflow or an endless loop in a trial with an extreme upward velocity: in 32 bits its height
// would overflow; it must come back down past the bottom edge and report that it left the field.
TEST_F(ComputerTest, TrialWithHugeUpwardVelocityEnds)
{
    EXPECT_EQ(trialshot(g, shotat(400, 200, 0, -2'000'000)), leftfield);
    EXPECT_EQ(trialshot(g, shotat(400, 200, 0, INT_MIN)), leftfield);
}

// Guards against a release on a short trial, a missing release on a hit or an out-of-field trial, and a wrong
// waiting time (it is Random(20) + 20 x skill, drawn after the walk's draws).
TEST_F(ComputerTest, ReleaseWhenTrialReachesAndWaitingTime)
{
    struct Case {
        int skill;
        int draw;
        int delay;
    };
    for (const Case c : {Case{0, 7, 7}, Case{4, 7, 87}, Case{10, 19, 219}, Case{0, 0, 0}}) {
        ScriptedRandom script({c.draw});
        settings.trackBar1 = c.skill;
        Game game(settings, script);
        game.state() = g.state();
        // Angle 0 from column 772 points out of the field to the right: the trial leaves the field, r = INT_MAX.
        game.ships[2].angle = 0;
        game.ships[2].keycharge = true;
        game.ships[2].charge = 50;
        computerplay(game);
        SCOPED_TRACE(testing::Message() << "skill " << c.skill);
        EXPECT_FALSE(game.ships[2].keycharge);
        EXPECT_EQ(game.aifiredelay, c.delay);
        EXPECT_EQ(script.calls(), (std::vector<std::pair<int, int>>{{20, c.draw}}));
    }
}

// Guards against a charging trial at the wrong charge (it is the present charge + 2, one tick ahead of the
// next +3) and against a release that ignores a hit (r = 0) or a landing beyond player 1 (r > 0).
TEST_F(ComputerTest, ChargingReleasesOnceTheTrialAtChargePlusTwoReaches)
{
    g.ships[2].angle = 35;
    place(1, 300);
    std::vector<int> r(203);
    for (int k = 2; k <= 202; ++k) {
        r[static_cast<std::size_t>(k)] = trialshot(g, trialfor(k));
    }
    int firsthit = 0;
    int firstbeyond = 0;
    for (int k = 2; k <= 202; ++k) {
        const int v = r[static_cast<std::size_t>(k)];
        if (v == 0 && firsthit == 0) {
            firsthit = k;
        }
        if (v > 0 && v != leftfield && firstbeyond == 0) {
            firstbeyond = k;
        }
    }
    ASSERT_GT(firsthit, 2);
    ASSERT_GT(firstbeyond, firsthit);
    ASSERT_LT(r[static_cast<std::size_t>(firsthit - 1)], 0);
    struct Case {
        int charge;
        bool released;
    };
    for (const Case c : {Case{firsthit - 3, false}, Case{firsthit - 2, true}, Case{firstbeyond - 2, true}}) {
        random.setFallback(3);
        g.ships[2].charge = c.charge;
        g.ships[2].keycharge = true;
        g.aifiredelay = -1;
        computerplay(g);
        SCOPED_TRACE(testing::Message() << "charge " << c.charge);
        EXPECT_EQ(g.ships[2].keycharge, !c.released);
        EXPECT_EQ(g.aifiredelay, c.released ? 3 + 4 * 20 : -1);
        EXPECT_EQ(g.ships[2].angle, 35);
    }
}

// Guards against a computer that stays stuck at full charge when still short: the cannon turns 1 unit clockwise
// per tick while the key stays held, and only at charge 200.
TEST_F(ComputerTest, FullChargeStillShortTurnsTheCannon)
{
    // Steeply up and to the left: even a full charge comes down hundreds of columns short of player 1 at 20.
    g.ships[2].angle = 27;
    g.ships[2].keycharge = true;
    g.ships[2].charge = 200;
    g.aifiredelay = -1;
    computerplay(g);
    EXPECT_EQ(g.ships[2].angle, 26);
    EXPECT_TRUE(g.ships[2].keycharge);
    computerplay(g);
    EXPECT_EQ(g.ships[2].angle, 25);
    EXPECT_TRUE(g.ships[2].keycharge);
    g.ships[2].angle = 26;
    g.ships[2].charge = 199;
    computerplay(g);
    EXPECT_EQ(g.ships[2].angle, 26);
    EXPECT_TRUE(g.ships[2].keycharge);
    EXPECT_EQ(g.aifiredelay, -1);
}

// Guards against an aiming call that never gives up on an angle, or that fires or asks for a super shot when every
// trial leaves the field.
TEST_F(ComputerTest, AimingWithoutSolutionTurnsClockwise)
{
    g.aifiredelay = 0;
    g.ships[2].angle = 0;  // every charge flies off to the right
    computerplay(g);
    EXPECT_EQ(g.ships[2].angle, -1);
    EXPECT_FALSE(g.ships[2].keycharge);
    EXPECT_FALSE(g.ships[2].keysuper);
    EXPECT_EQ(g.aifiredelay, 0);
}

// Guards against a super-shot request judged on the wrong trial or threshold: it follows the full-charge trial
// alone, which must end within 29 columns of player 1.
TEST_F(ComputerTest, SuperShotWhenFullChargeTrialEndsWithinTwentyNine)
{
    // Nearly flat to the left: a full charge lands some way out; find that column with player 1 far away.
    g.ships[2].angle = 50;
    place(1, 20);
    TShip& me = g.ships[2];
    const TColpo full = trialfor(200);
    const int landing = 20 - trialshot(g, full);
    ASSERT_GT(landing, 100);
    ASSERT_LT(landing, 700);
    struct Case {
        int offset;  // player 1 this many columns left of the landing column
        bool super;
    };
    for (const Case c : {Case{29, true}, Case{30, false}, Case{0, true}}) {
        place(1, landing - c.offset);
        me.keysuper = false;
        me.keycharge = false;
        me.angle = 50;
        g.aifiredelay = 0;
        computerplay(g);
        SCOPED_TRACE(testing::Message() << "offset " << c.offset);
        EXPECT_EQ(me.keysuper, c.super);
    }
}

// Guards against the stalled state being left by itself: with aifiredelay -1 and the key released, the computer
// never aims, charges or turns again until a new game.
TEST_F(ComputerTest, StalledStateDoesNothing)
{
    g.aifiredelay = -1;
    g.ships[2].keycharge = false;
    g.ships[2].angle = 40;
    random.setFallback(1);
    for (int t = 0; t < 500; ++t) {
        computerplay(g);
        ASSERT_FALSE(g.ships[2].keycharge);
        ASSERT_FALSE(g.ships[2].keysuper);
        ASSERT_EQ(g.ships[2].angle, 40);
        ASSERT_EQ(g.aifiredelay, -1);
    }
    for (const auto& [n, result] : random.calls()) {
        EXPECT_TRUE(n == 100 || n == 2) << "draw Random(" << n << ")";
    }
}

// Guards against a turn of 10 units when aiming starts straight after a release with no waiting time.
TEST_F(ComputerTest, AimingTurnsTenUnitsOnlyWhenAWaitEnds)
{
    g.aifiredelay = 0;
    g.ships[2].angle = 0;
    computerplay(g);
    EXPECT_EQ(g.ships[2].angle, -1);
    g.aifiredelay = 1;
    g.ships[2].angle = 0;
    computerplay(g);
    EXPECT_EQ(g.ships[2].angle, 10 - 1);
}

// Guards against a computer that never lands a blast on a player who stands still at the left, at any skill
// setting: over a few landscapes, the first blast that takes energy from player 1 comes within two minutes.
TEST(ComputerMatchTest, FirstHitWithinTwoMinutesAtEverySkill)
{
    constexpr int bound = 2 * 1200;
    for (int skill = 0; skill <= 10; ++skill) {
        for (std::uint64_t seed : {3U, 101U, 4242U}) {
            test::ComputerMatch match(seed, skill);
            int k = 0;
            while (match.hits == 0 && k < bound) {
                match.tick();
                ++k;
            }
            EXPECT_GT(match.hits, 0) << "skill " << skill << " seed " << seed;
            // The shots are the computer's alone: player 1 never fires.
            EXPECT_EQ(match.wins1, 0);
        }
    }
}

}  // namespace
}  // namespace marvoke

namespace marvoke {
namespace {

// The column where the real shot came down: the middle of the crater's deepest columns is the blast's centre,
// which lies blastoffset (5) columns right of the shot's point.
int landingcolumn(const Terrain& before, const Terrain& after)
{
    int deepest = 0;
    for (int c = 0; c <= limits::terrainLast; ++c) {
        deepest = std::max(deepest, before[c] - after[c]);
    }
    int first = -1;
    int last = -1;
    for (int c = 0; c <= limits::terrainLast; ++c) {
        if (before[c] - after[c] == deepest) {
            first = first < 0 ? c : first;
            last = c;
        }
    }
    return (first + last) / 2 - 5;
}

// Guards against a trial flight that drifts from the real one (its own gravity, hit box or launch changed by
// hand): for a table of landscapes, positions, angles and charges, the trial's answer is what the shot fired
// from the right ship does in the game: a hit on player 1 is 0, a landing is player 1's column minus the
// landing column, and a shot that leaves the field is INT_MAX. The right ship is taken out of the way once it
// has fired: the trial looks for player 1 alone.
TEST(TrialFlightTest, LandsWhereTheRealShotLands)
{
    int hits = 0;
    int landings = 0;
    int gone = 0;
    int unclear = 0;
    for (const std::uint64_t seed : {1U, 17U, 404U}) {
        SettingValues settings;
        settings.trackBar2 = 0;  // no damage, so a hit shows as the push alone
        Pcg32 random(seed);
        Game g(settings, random);
        newgame(g);
        for (const int p1 : {20, 150, 400}) {
            for (int angle = 26; angle <= 48; angle += 2) {
                for (int k = 1; k <= rules::maxCharge; k += 9) {
                    Game trialgame(settings, random);
                    trialgame.state() = g.state();
                    GameState& s = trialgame;
                    for (int j = 1; j <= 2; ++j) {
                        TShip& ship = s.ships[j];
                        ship.pos = j == 1 ? p1 : rules::rightmostShip;
                        ship.x = ship.pos - 16;
                        ship.y = g.H() - s.terrain[ship.pos] - 32;
                        ship.angle = angle;
                    }
                    const TColpo shot = rules::launch(s.ships[2], k + rules::chargeBase);
                    const int predicted = trialshot(trialgame, shot);

                    s.colpi[s.curcolpi].count = 1;
                    s.colpi[s.curcolpi].items[1] = shot;
                    const Terrain before = s.terrain;
                    const int pos1 = s.ships[1].pos;
                    s.ships[2].x = -1000;
                    for (int t = 0; t < 2000 && s.colpi[s.curcolpi].count > 0; ++t) {
                        gestionecolpi(trialgame);
                    }
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " p1 " << p1 << " angle " << angle
                                                    << " charge " << k);
                    ASSERT_EQ(s.colpi[s.curcolpi].count, 0) << "the shot never came down";
                    const int landing = landingcolumn(before, s.terrain);
                    if (trialgame.events.blasts == 0) {
                        EXPECT_EQ(predicted, INT_MAX) << "the shot left the field";
                        ++gone;
                    } else if (s.ships[1].pos != pos1) {
                        EXPECT_EQ(predicted, 0) << "the shot hit player 1";
                        ++hits;
                    } else if (std::abs(shot.vx) < 100 && s.ships[1].x + 2 < landing && landing < s.ships[1].x + 30) {
                        ++unclear;  // too slow to push the ship: a hit and a landing in front of it look alike
                    } else {
                        EXPECT_EQ(predicted, pos1 - landing);
                        ++landings;
                    }
                }
            }
        }
    }
    EXPECT_GT(hits, 10);
    EXPECT_GT(landings, 500);
    EXPECT_GT(gone, 10);
    EXPECT_LT(unclear, landings / 10);
}

}  // namespace
}  // namespace marvoke
