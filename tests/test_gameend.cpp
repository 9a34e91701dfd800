// Game end at the status step: who loses, when the next game starts, how wins are counted and announced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/gameend.h"
#include "support/scripted_random.h"

namespace marvoke {
namespace {

using test::ScriptedRandom;

class GameEndTest : public ::testing::Test {
protected:
    GameEndTest() : g(settings, random) {}

    SettingValues settings;
    ScriptedRandom random;
    Game g;
};

// Guards against a wrong threshold (0 must not end a game), a wrong winner, a second win when both ships are below
// zero, and a game end without its next game.
TEST_F(GameEndTest, LoserTestsAndTheirWins)
{
    struct Case {
        int energy1;
        int energy2;
        int games;  // new games started
        int wins1;
        int wins2;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 3, 5, ""},
        {100, 100, 0, 3, 5, ""},
        {-1, 0, 1, 3, 6, "Player 2 Wins! total games won: 6"},
        {0, -1, 1, 4, 5, "Player 1 Wins! total games won: 4"},
        {-1, -1, 1, 3, 6, "Player 2 Wins! total games won: 6"},
        {-200, -7, 1, 3, 6, "Player 2 Wins! total games won: 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "energies " << c.energy1 << ", " << c.energy2);
        g.wins1 = 3;
        g.wins2 = 5;
        g.ships[1].energy = c.energy1;
        g.ships[2].energy = c.energy2;
        g.ships[1].pos = 300;
        g.events = StepEvents{};
        const GameEnd end = settlegameend(g);
        EXPECT_EQ(g.events.newgames, c.games);
        EXPECT_EQ(g.wins1, c.wins1);
        EXPECT_EQ(g.wins2, c.wins2);
        ASSERT_EQ(end.count, c.message.empty() ? 0 : 1);
        if (end.count == 1) {
            EXPECT_EQ(winmessage(end.wins[1]), c.message);
            EXPECT_EQ(end.wins[1].wins, end.wins[1].winner == Winner::player1 ? g.wins1 : g.wins2);
            EXPECT_EQ(g.ships[1].energy, 100);
            EXPECT_EQ(g.ships[2].energy, 100);
            EXPECT_EQ(g.ships[1].pos, 0);
            EXPECT_EQ(g.aifiredelay, 40);
        } else {
            EXPECT_EQ(g.ships[1].pos, 300);
        }
    }
}

// Guards against a game end that resets the computer's walk or the other player's count.
TEST_F(GameEndTest, WalkAndOtherCountSurvive)
{
    g.aimovetime = 77;
    g.aimovedir = 2;
    g.wins1 = 9;
    g.ships[1].energy = 50;
    g.ships[2].energy = -3;
    const GameEnd end = settlegameend(g);
    ASSERT_EQ(end.count, 1);
    EXPECT_EQ(end.wins[1].winner, Winner::player1);
    EXPECT_EQ(end.wins[1].wins, 10);
    EXPECT_EQ(g.wins2, 0);
    EXPECT_EQ(g.aimovetime, 77);
    EXPECT_EQ(g.aimovedir, 2);
}

// Guards against a message with a stray space, a plural, padding or a thousands separator in the count.
TEST(WinMessageTest, ExactTexts)
{
    EXPECT_EQ(winmessage(Win{Winner::player1, 1}), "Player 1 Wins! total games won: 1");
    EXPECT_EQ(winmessage(Win{Winner::player2, 3}), "Player 2 Wins! total games won: 3");
    EXPECT_EQ(winmessage(Win{Winner::player2, 12345}), "Player 2 Wins! total games won: 12345");
}

}  // namespace
}  // namespace marvoke
