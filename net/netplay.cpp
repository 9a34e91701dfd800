// The network match: stamping this side's input, and the tick input both sides build from the same two inputs.
#include "net/netplay.h"

#include "game/hash.h"
#include "game/random.h"
#include "replay/tape.h"

namespace marvoke::net {

namespace {

static_assert(keyCount == KeyChanges::flagsPerShip);

// Copies each field of MatchSettings from the control settingTable ties it to.
struct ReadControls {
    const SettingValues& v;
    template <class T>
    void setting(T& field, std::size_t, std::string_view option)
    {
        field = static_cast<T>(settingFor(option).get(v));
    }
};

// Copies each field of MatchSettings to its control.
struct WriteControls {
    SettingValues& v;
    template <class T>
    void setting(const T& field, std::size_t, std::string_view option)
    {
        settingFor(option).set(v, static_cast<int>(field));
    }
};

// The host's settings into this side's values; the right player is human in a network game.
void store(const MatchSettings& m, SettingValues& v)
{
    WriteControls w{v};
    MatchSettings::fields(m, w);
    v.setRightPlayer(0);
}

}  // namespace

MatchSettings matchSettings(const SettingValues& v)
{
    MatchSettings m;
    ReadControls r{v};
    MatchSettings::fields(m, r);
    return m;
}

ShipKeys shipKeys(const KeyChanges& keys, int ship)
{
    ShipKeys out;
    for (int k = 0; k < keyCount; ++k) {
        if (const std::optional<bool> c = keys.change(ship, static_cast<KeyFlag>(k))) {
            out.set(k, *c ? KeyEvent::set : KeyEvent::clear);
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
    const ShipKeys other = shipKeys(keys, otherPlayer(own));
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
    shared_.setPaused(start->paused);
    askedPause_ = start->paused;
    sentSettings_ = start->settings;
    return start->seed;
}

Input NetPlay::stampFrom(LocalInput& local)
{
    Input in;
    in.keys = ownShipKeys(local.keys, ownShip());
    in.startNew = local.newgame;
    if (local.settings.paused() != askedPause_) {
        askedPause_ = local.settings.paused();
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
    if (session_->catchingUp()) {
        // A returning game replays the match so far; its inputs are already decided.
        std::optional<TickInput> t = session_->catchup();
        if (t) {
            shared_ = t->settings;
            askedPause_ = shared_.checkBox2;
            // A returning host's controls govern again from here: what it sends is what differs from the match.
            sentSettings_ = matchSettings(shared_);
            session_->record(*t);
        }
        return t;
    }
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
    const bool pausedBefore = shared_.paused();
    if (host.pausePress) {
        shared_.setPaused(host.pauseValue);
    }
    if (join.pausePress) {
        shared_.setPaused(join.pauseValue);
    }
    if (shared_.paused() != pausedBefore) {
        // The other side's press, or ours arriving: what this side asks for from now on starts from here.
        askedPause_ = shared_.paused();
    }
    TickInput t;
    addShipKeys(t.keys, net::ownShip(Role::host), host.keys);
    addShipKeys(t.keys, net::ownShip(Role::join), join.keys);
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
