// The twelve key flags of the two ships, a per-tick script that sets and clears them, and random key storms.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/random.h"
#include "game/state.h"

namespace marvoke::sim {

enum class Key { keyup, keydown, keyleft, keyright, keycharge, keysuper };

constexpr std::array<Key, 6> allKeys{Key::keyup,    Key::keydown,   Key::keyleft,
                                     Key::keyright, Key::keycharge, Key::keysuper};
constexpr std::array<std::string_view, 6> keyNames{"keyup", "keydown", "keyleft", "keyright", "keycharge", "keysuper"};

bool& flag(TShip& ship, Key key);
bool flag(const TShip& ship, Key key);

// The flags of ships[1] and ships[2] at one moment, in the order of allKeys.
using KeyFlags = FixedArray<std::array<bool, allKeys.size()>, 1, 2>;
KeyFlags keyflags(const GameState& s);

struct KeyChange {
    long tick = 0;  // applied just before this tick, counted from 1
    int ship = 1;
    Key key = Key::keyup;
    bool set = true;
};

// Key changes in tick order; the changes of one tick are applied in the order they were given.
class KeyScript {
public:
    void add(KeyChange change);
    // Applies the changes for `tick`; ticks must be visited in increasing order.
    void apply(long tick, GameState& s);
    // The changes given for `tick`, in their order.
    std::span<const KeyChange> at(long tick) const;
    bool empty() const { return changes_.empty(); }

private:
    std::vector<KeyChange> changes_;
    std::size_t next_ = 0;
    bool sorted_ = true;
};

struct [[nodiscard]] ScriptParse {
    KeyScript script;
    std::string error;  // empty when the whole text was read
    bool ok() const { return error.empty(); }
};

// Lines of "TICK CHANGE..." where each change is +pN.FLAG (set) or -pN.FLAG (clear), N 1 or 2, FLAG one of
// keyNames; '#' starts a comment, blank lines are skipped.
ScriptParse parsekeyscript(std::string_view text);

// Flips each of the twelve flags with the given chance per tick, from its own generator so the game's random
// draws stay those of the seed.
class KeyStorm {
public:
    KeyStorm(std::uint64_t seed, int permille) : random_(seed), permille_(permille) {}
    void apply(GameState& s);

private:
    Pcg32 random_;
    int permille_;
};

}  // namespace marvoke::sim
