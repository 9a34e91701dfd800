// The six key flags of a ship in one table (member, name, the keys of each player), the twelve flags of a
// match as a value, and the key changes of one tick.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/state.h"

namespace marvoke {

// The key codes of the players' keys (the codes of the keys on a PC keyboard).
namespace vk {
constexpr int Q = 0x51;
constexpr int A = 0x41;
constexpr int X = 0x58;
constexpr int C = 0x43;
constexpr int V = 0x56;
constexpr int Z = 0x5A;
constexpr int numpad0 = 0x60;  // keypad digits are numpad0 + digit
constexpr int numpad1 = 0x61;
constexpr int numpad2 = 0x62;
constexpr int numpad3 = 0x63;
constexpr int numpad4 = 0x64;
constexpr int numpad7 = 0x67;
constexpr int add = 0x6B;      // keypad +
constexpr int oemplus = 0xBB;  // the main keyboard's + key
}  // namespace vk

enum class KeyFlag { keyup, keydown, keyleft, keyright, keycharge, keysuper };

// The players are 1 (the left ship) and 2 (the right ship); the other one of the two.
constexpr int otherPlayer(int player)
{
    return 3 - player;
}

struct KeyFlagInfo {
    KeyFlag flag;
    bool TShip::*member;
    std::string_view name;   // in key scripts and traces
    bool clearedonrelease;   // the super-shot keys only ask for a shot: the ship step clears their flag
    std::array<int, 2> keys; // the key of player 1 and of player 2
};

inline constexpr std::array<KeyFlagInfo, 6> keyTable{{
    {KeyFlag::keyup, &TShip::keyup, "keyup", true, {vk::Q, vk::numpad7}},
    {KeyFlag::keydown, &TShip::keydown, "keydown", true, {vk::A, vk::numpad4}},
    {KeyFlag::keyleft, &TShip::keyleft, "keyleft", true, {vk::X, vk::numpad2}},
    {KeyFlag::keyright, &TShip::keyright, "keyright", true, {vk::C, vk::numpad3}},
    {KeyFlag::keycharge, &TShip::keycharge, "keycharge", true, {vk::V, vk::add}},
    {KeyFlag::keysuper, &TShip::keysuper, "keysuper", false, {vk::Z, vk::numpad1}},
}};

constexpr const KeyFlagInfo& keyinfo(KeyFlag f)
{
    return keyTable[static_cast<std::size_t>(f)];
}

inline bool& flag(TShip& ship, KeyFlag f)
{
    return ship.*keyinfo(f).member;
}

inline bool flag(const TShip& ship, KeyFlag f)
{
    return ship.*keyinfo(f).member;
}

// The flags of ships[1] and ships[2] at one moment, in the order of keyTable.
using KeyFlags = FixedArray<std::array<bool, keyTable.size()>, 1, 2>;
KeyFlags keyflags(const GameState& s);

// The key presses and releases of both players since the last tick, as the last write to each of the twelve
// flags: a press sets its flag, a release clears it, a later change to the same flag replaces an earlier one.
// Applied at the start of the tick, they leave the flags as the key events would have left them one by one,
// and the computer's own writes to the right ship's flags stay where no key changed them.
class KeyChanges {
public:
    static constexpr int flagsPerShip = static_cast<int>(keyTable.size());

    // A key handler's press: the flag is set.
    void press(int ship, KeyFlag f) { write(ship, f, true); }
    // A key handler's release: the flag is cleared, except for the super-shot keys, whose flag the ship step
    // clears when it fires.
    void release(int ship, KeyFlag f)
    {
        if (keyinfo(f).clearedonrelease) {
            write(ship, f, false);
        }
    }
    // Sets or clears the flag whatever the key rules say (key scripts and key storms).
    void write(int ship, KeyFlag f, bool value);

    // The last change to one flag of one ship: true set, false cleared, nothing when it did not change.
    std::optional<bool> change(int ship, KeyFlag f) const;

    void apply(GameState& s) const;
    KeyFlags applied(KeyFlags flags) const;
    bool empty() const { return set_ == 0 && clear_ == 0; }

    // Four bytes: bits 0..11 the flags set, bits 16..27 those cleared (bit 6 * (ship - 1) + flag).
    std::uint32_t encode() const { return static_cast<std::uint32_t>(set_) | (static_cast<std::uint32_t>(clear_) << 16U); }
    // Nothing for bits outside those or a flag both set and cleared.
    static std::optional<KeyChanges> decode(std::uint32_t bits);

    friend constexpr bool operator==(const KeyChanges&, const KeyChanges&) = default;

private:
    static constexpr std::uint16_t bit(int ship, KeyFlag f)
    {
        return static_cast<std::uint16_t>(1U << static_cast<unsigned>(flagsPerShip * (ship - 1) + static_cast<int>(f)));
    }
    std::uint16_t set_ = 0;
    std::uint16_t clear_ = 0;
};

}  // namespace marvoke
