// A per-tick script that sets and clears the twelve key flags, and random key storms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/keys.h"
#include "game/random.h"
#include "game/settings.h"
#include "game/state.h"

namespace marvoke::sim {

struct KeyChange {
    long tick = 0;  // applied just before this tick, counted from 1
    int ship = 1;
    KeyFlag key = KeyFlag::keyup;
    bool set = true;
};

// A control changed just before a tick: a setting takes a value, or "Start New!" is pressed.
struct ControlChange {
    long tick = 0;
    const SettingInfo* setting = nullptr;  // nullptr: "Start New!"
    int value = 0;
};

// Key changes in tick order; the changes of one tick are applied in the order they were given. The controls'
// changes are kept beside them.
class KeyScript {
public:
    void add(KeyChange change);
    void add(ControlChange change);
    // Sets the tick's settings in `settings`; true when "Start New!" is pressed before the tick.
    bool applycontrols(long tick, SettingValues& settings) const;
    // Adds the changes for `tick` to the tick's key changes; ticks must be visited in increasing order.
    void apply(long tick, KeyChanges& changes);
    bool empty() const { return changes_.empty(); }

private:
    std::vector<KeyChange> changes_;
    std::size_t next_ = 0;
    bool sorted_ = true;
    std::vector<ControlChange> controls_;
};

struct [[nodiscard]] ScriptParse {
    KeyScript script;
    std::string error;  // empty when the whole text was read
    bool ok() const { return error.empty(); }
};

// A script of one line per tick for millions of ticks fits; /dev/zero or a huge file is refused before reading.
inline constexpr std::size_t maxScriptBytes = 64 * 1024 * 1024;

// Lines of "TICK CHANGE..." where each change is +pN.FLAG (set) or -pN.FLAG (clear), N 1 or 2, FLAG one of
// keyTable's names, or CONTROL=VALUE (a setting by its control's name or its option, with a number, on/off or
// human/computer in its range), or newgame ("Start New!"); '#' starts a comment, blank lines are skipped.
ScriptParse parsekeyscript(std::string_view text);

// Flips each of the twelve flags with the given chance per tick, from its own generator so the game's random
// draws stay those of the seed.
class KeyStorm {
public:
    KeyStorm(std::uint64_t seed, int permille) : random_(seed), permille_(permille) {}
    // Flips the flags as they stand in s after the changes so far, by adding to those changes.
    void apply(const GameState& s, KeyChanges& changes);

private:
    Pcg32 random_;
    int permille_;
};

}  // namespace marvoke::sim
