// Long play under key storms and extreme settings: the simulator's invariants hold after every tick and the heap
// does not grow. MARVOKE_SOAK_TICKS sets the ticks per profile (default 50000, four profiles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "sim/invariants.h"
#include "sim/keys.h"
#include "sim/simulator.h"
#include "support/counting_new.h"

namespace marvoke::sim {
namespace {

struct Profile {
    const char* name;
    int supershots;   // SpinEdit1
    int recharge;     // SpinEdit2
    int speed;        // SpinEdit3
    int skill;        // TrackBar1
    int power;        // TrackBar2
    int storm;        // chance per tick and flag, in thousandths
    int wallsevery;   // Bouncing Walls toggles every this many ticks
    int rightevery;   // Right Player switches every this many ticks; 0: the computer plays throughout
};

constexpr Profile profiles[] = {
    {"RechargeZeroBigDamage", 10000, 0, 5, 0, 10, 30, 997, 0},
    {"RechargeNeverNoDamage", 10000, 10000, 5, 10, 0, 30, 1511, 0},
    {"RechargeZeroNoDamageSlowest", 0, 0, 1, 4, 0, 60, 401, 0},
    {"SwitchingPlayersBigDamage", 10000, 10000, 5, 0, 10, 15, 743, 2003},
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addresssanitizer = true;
#else
constexpr bool addresssanitizer = false;
#endif

long ticksperprofile()
{
    if (const char* text = std::getenv("MARVOKE_SOAK_TICKS")) {
        const long n = std::strtol(text, nullptr, 10);
        if (n > 0) {
            return n;
        }
    }
    return 50000;
}

// Resident memory in kB, from /proc.
long residentkb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Soak : public ::testing::TestWithParam<Profile> {};

// Guards against every fault that only long or wild play brings out: a 21st shot, a ship column or terrain index
// out of range, a crater that raises ground or reaches the edge columns, a tree that comes back, overflow in
// long-running counters or deep craters (UBSan in the sanitizer build), and memory that grows tick by tick.
TEST_P(Soak, InvariantsHoldAndMemoryStaysFlat)
{
    const Profile& p = GetParam();
    const long ticks = ticksperprofile();
    SimConfig config;
    config.seed = 0x5eed0000U + static_cast<unsigned>(p.storm * 7 + p.power);
    config.settings.spinEdit1 = p.supershots;
    config.settings.spinEdit2 = p.recharge;
    config.settings.spinEdit3 = p.speed;
    config.settings.trackBar1 = p.skill;
    config.settings.trackBar2 = p.power;
    config.settings.radioGroup1 = 1;
    Simulator sim(config);
    KeyStorm storm(config.seed ^ 0xabcdefU, p.storm);
    sim.start();
    InvariantChecker checker(sim.state());

    long redrawsbefore = 0;
    long liveatwarmup = 0;
    long rssatwarmup = 0;
    const long warmup = ticks / 10;
    int mostshots = 0;
    for (long k = 1; k <= ticks; ++k) {
        if (k % p.wallsevery == 0) {
            sim.settings().checkBox1 = !sim.settings().checkBox1;
        }
        if (p.rightevery > 0 && k % p.rightevery == 0) {
            sim.settings().radioGroup1 = 1 - sim.settings().radioGroup1;
        }
        KeyChanges changes;
        storm.apply(sim.state(), changes);
        const TickReport report = sim.step(changes);
        const Violation v = checker.check(sim.state(), report);
        ASSERT_FALSE(v) << "tick " << k << ": " << describe(v);
        mostshots = std::max(mostshots, sim.state().colpi[sim.state().curcolpi].count);
        if (k == warmup) {
            liveatwarmup = test::heap::liveblocks();
            rssatwarmup = residentkb();
            redrawsbefore = sim.redraws();
        }
    }
    EXPECT_LE(test::heap::liveblocks(), liveatwarmup) << "heap blocks were left behind during play";
    // AddressSanitizer keeps freed blocks in quarantine, so only the plain build can judge memory from outside.
    if (!addresssanitizer) {
        EXPECT_LE(residentkb() - rssatwarmup, 2048) << "resident memory grew during play";
    }
    EXPECT_GT(sim.redraws(), redrawsbefore) << "no blast after the warm-up: the profile plays nothing";
    EXPECT_GE(mostshots, 10);
    if (p.power > 0) {
        EXPECT_GT(sim.state().wins1 + sim.state().wins2, 0);
    }
    RecordProperty("ticks", static_cast<int>(ticks));
}

INSTANTIATE_TEST_SUITE_P(Profiles, Soak, ::testing::ValuesIn(profiles),
                         [](const ::testing::TestParamInfo<Profile>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace marvoke::sim
