/*
 * Keeps the pending key changes of both ships as two bit masks, one for flags to set and one for
 * flags to clear. A flag's bit is never in both: write moves it from one to the other, and decode
 * refuses input that breaks this.
 */
#include "game/keys.h"

#include <cassert>

namespace marvoke {

KeyFlags keyflags(const GameState& s)
{
    KeyFlags flags{};
    for (int j = 1; j <= 2; ++j) {
        // The table index doubles as the KeyFlag value, so keyTable must stay in the enum's order.
        for (std::size_t k = 0; k < keyTable.size(); ++k) {
            flags[j][k] = s.ships[j].*keyTable[k].member;
        }
    }
    return flags;
}

void KeyChanges::write(int ship, KeyFlag f, bool value)
{
    assert(ship == 1 || ship == 2);
    // For ship 2 and keyleft this is bit 6 * 1 + 2 = 8, mask 0x100.
    const std::uint16_t b = bit(ship, f);
    if (value) {
        set_ |= b;
        clear_ &= static_cast<std::uint16_t>(~b);
    } else {
        clear_ |= b;
        set_ &= static_cast<std::uint16_t>(~b);
    }
}

std::optional<bool> KeyChanges::change(int ship, KeyFlag f) const
{
    const std::uint16_t b = bit(ship, f);
    if ((set_ & b) != 0) {
        return true;
    }
    if ((clear_ & b) != 0) {
        return false;
    }
    return std::nullopt;
}

void KeyChanges::apply(GameState& s) const
{
    for (int j = 1; j <= 2; ++j) {
        for (const KeyFlagInfo& k : keyTable) {
            const std::uint16_t b = bit(j, k.flag);
            if ((set_ & b) != 0) {
                s.ships[j].*k.member = true;
            } else if ((clear_ & b) != 0) {
                // A flag in neither mask keeps its value.
                s.ships[j].*k.member = false;
            }
        }
    }
}

KeyFlags KeyChanges::applied(KeyFlags flags) const
{
    for (int j = 1; j <= 2; ++j) {
        for (const KeyFlagInfo& k : keyTable) {
            const std::uint16_t b = bit(j, k.flag);
            bool& f = flags[j][static_cast<std::size_t>(k.flag)];
            if ((set_ & b) != 0) {
                f = true;
            } else if ((clear_ & b) != 0) {
                f = false;
            }
        }
    }
    return flags;
}

std::optional<KeyChanges> KeyChanges::decode(std::uint32_t bits)
{
    // The low twelve bits, 0xfff. Bits of 0x00010001 would both set and clear ship 1's keyup, so
    // they give nothing.
    constexpr std::uint32_t twelve = (1U << (2U * flagsPerShip)) - 1U;
    const std::uint32_t set = bits & 0xffffU;
    const std::uint32_t clear = bits >> 16U;
    if ((set & ~twelve) != 0 || (clear & ~twelve) != 0 || (set & clear) != 0) {
        return std::nullopt;
    }
    KeyChanges c;
    c.set_ = static_cast<std::uint16_t>(set);
    c.clear_ = static_cast<std::uint16_t>(clear);
    return c;
}

}  // namespace marvoke
