// A match played over a session: this side's keys and controls stamped into the ticks due, and the next tick's
// input for the match core once both sides' inputs are there.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/state.h"
#include "game/tick.h"
#include "net/session.h"

namespace marvoke::net {

// What this side wants since its last tick.
struct LocalInput {
    KeyChanges keys;         // from the key handlers; either player's keys move this side's own ship
    SettingValues settings;  // this side's controls: the host's settings govern, either side's Pause counts
    bool newgame = false;    // "Start New!" pressed
};

// This side's ship in a network game: the host plays the left one.
constexpr int ownShip(Role r)
{
    return r == Role::host ? 1 : 2;
}

// The changes of one ship's six flags, and back.
ShipKeys shipKeys(const KeyChanges& keys, int ship);
void addShipKeys(KeyChanges& keys, int ship, ShipKeys changes);
// The changes for this side's own ship from either player's keys; its own keys win where both changed a flag.
ShipKeys ownShipKeys(const KeyChanges& keys, int own);

// The settings of the controls that the host's govern.
MatchSettings matchSettings(const SettingValues& v);

// The hash both sides compare: the game state's and the generator's.
std::uint64_t matchHash(const GameState& s, std::uint64_t randomState);

class NetPlay {
public:
    explicit NetPlay(std::unique_ptr<Session> session) : session_(std::move(session)) {}

    Session& session() { return *session_; }
    const Session& session() const { return *session_; }
    int ownShip() const { return net::ownShip(session_->role()); }

    // Once per network game, when it begins: the seed for the caller's generator; shared() holds the settings.
    std::optional<std::uint64_t> takeStart();
    // The settings in effect after the last tick: the host's, with the Pause both sides agreed on and the right
    // player human.
    const SettingValues& shared() const { return shared_; }

    // The tick this side's input is due for now, if any; stamp() sends local as that tick's input and takes it
    // out of local.
    std::optional<long> due() const { return session_->toStamp(); }
    void stamp(LocalInput& local) { session_->stamp(stampFrom(local)); }
    // Stamps what local holds into the ticks now due and takes it out of local (keys, "Start New!" and a Pause
    // press are sent once); then the next tick's input, if both sides' are there.
    std::optional<TickInput> next(LocalInput& local);
    // After the match ran the tick next() gave.
    void ran(const GameState& s, std::uint64_t randomState);
    // Once the match has been started from takeStart()'s seed and shared(): its start opens the stream that
    // spectators follow.
    void begun(std::uint64_t seed, const GameState& s);

private:
    Input stampFrom(LocalInput& local);

    std::unique_ptr<Session> session_;
    SettingValues shared_;
    bool askedPause_ = false;         // the Pause state this side last asked for
    std::optional<MatchSettings> sentSettings_;  // the host's settings last sent
};

}  // namespace marvoke::net
