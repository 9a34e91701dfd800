// The network match: stamping this side's input, and the tick input both sides build from the same two inputs.
#include "net/netplay.h"

#include "game/hash.h"
#include "game/random.h"
#include "replay/tape.h"

namespace marvoke::net {

MatchSettings matchSettings(const SettingValues& v)
{
    return MatchSettings{v.spinEdit1, v.spinEdit2, v.spinEdit3, v.trackBar1, v.trackBar2, v.checkBox1};
}

namespace {

void store(const MatchSettings& m, SettingValues& v)
{
    v.spinEdit1 = m.superShots;
    v.spinEdit2 = m.rechargeEvery;
    v.spinEdit3 = m.tankSpeed;
    v.trackBar1 = m.computerSkill;
    v.trackBar2 = m.bulletPower;
    v.checkBox1 = m.bouncingWalls;
    v.radioGroup1 = 0;
}

}  // namespace

ShipKeys shipKeys(const KeyChanges& keys, int ship)
{
    const std::uint32_t bits = keys.encode();
    ShipKeys out;
    for (int k = 0; k < keyCount; ++k) {
        const unsigned b = static_cast<unsigned>(KeyChanges::flagsPerShip * (ship - 1) + k);
        if ((bits >> b) & 1U) {
            out.set(k, KeyEvent::set);
        } else if ((bits >> (16U + b)) & 1U) {
            out.set(k, KeyEvent::clear);
        }
    }
    return out;
}

void addShipKeys(KeyChanges& keys, int ship, ShipKeys changes)
{
    for (int k = 0; k < keyCount; ++k) {
        const KeyEvent e = changes.at(k);
        if (e != KeyEvent::none) {
            keys.write(ship, keyTable[static_cast<std::size_t>(k)].flag, e == KeyEvent::set);
        }
    }
}

ShipKeys ownShipKeys(const KeyChanges& keys, int own)
{
    ShipKeys k = shipKeys(keys, own);
    const ShipKeys other = shipKeys(keys, 3 - own);
    for (int i = 0; i < keyCount; ++i) {
        if (k.at(i) == KeyEvent::none) {
            k.set(i, other.at(i));
        }
    }
    return k;
}

std::uint64_t matchHash(const GameState& s, std::uint64_t randomState)
{
    std::uint64_t h = hashState(s);
    for (int i = 0; i < 8; ++i) {
        h ^= (randomState >> (8 * i)) & 0xffU;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::optional<std::uint64_t> NetPlay::takeStart()
{
    const std::optional<StartInfo> start = session_->takeStart();
    if (!start) {
        return std::nullopt;
    }
    shared_ = SettingValues{};
    store(start->settings, shared_);
    shared_.checkBox2 = start->paused;
    askedPause_ = start->paused;
    sentSettings_ = start->settings;
    return start->seed;
}

Input NetPlay::stampFrom(LocalInput& local)
{
    Input in;
    in.keys = ownShipKeys(local.keys, ownShip());
    in.startNew = local.newgame;
    if (local.settings.checkBox2 != askedPause_) {
        askedPause_ = local.settings.checkBox2;
        in.pausePress = true;
        in.pauseValue = askedPause_;
    }
    if (session_->role() == Role::host) {
        const MatchSettings now = matchSettings(local.settings);
        if (!sentSettings_ || now != *sentSettings_) {
            in.hasSettings = true;
            in.settings = now;
            sentSettings_ = now;
        }
    }
    local.keys = KeyChanges{};
    local.newgame = false;
    return in;
}

std::optional<TickInput> NetPlay::next(LocalInput& local)
{
    while (session_->toStamp()) {
        session_->stamp(stampFrom(local));
    }
    if (!session_->ready()) {
        return std::nullopt;
    }
    const auto [host, join] = session_->take();
    if (host.hasSettings) {
        store(host.settings, shared_);
    }
    const bool pausedBefore = shared_.checkBox2;
    if (host.pausePress) {
        shared_.checkBox2 = host.pauseValue;
    }
    if (join.pausePress) {
        shared_.checkBox2 = join.pauseValue;
    }
    if (shared_.checkBox2 != pausedBefore) {
        // The other side's press, or ours arriving: what this side asks for from now on starts from here.
        askedPause_ = shared_.checkBox2;
    }
    TickInput t;
    addShipKeys(t.keys, 1, host.keys);
    addShipKeys(t.keys, 2, join.keys);
    t.settings = shared_;
    t.newgame = host.startNew || join.startNew;
    session_->record(t);
    return t;
}

void NetPlay::begun(std::uint64_t seed, const GameState& s)
{
    // A network match starts as the window's first showing does, from a fresh generator.
    session_->beginStream(
        replay::headerof(replay::StartKind::startup, seed, Pcg32(seed).state(), replay::countersof(s), shared_));
}

void NetPlay::ran(const GameState& s, std::uint64_t randomState)
{
    session_->ran(matchHash(s, randomState));
}

}  // namespace marvoke::net
