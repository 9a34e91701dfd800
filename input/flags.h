// The players and their ships' key flags as the controls see them: every flag in the order of the key table.
#pragma once

#include <array>
#include <cstddef>

#include "game/keys.h"

namespace marvoke {

constexpr int players = 2;
constexpr int flagCount = KeyChanges::flagsPerShip;

constexpr std::array<KeyFlag, flagCount> allFlags = [] {
    std::array<KeyFlag, flagCount> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        flags[i] = keyTable[i].flag;
    }
    return flags;
}();

constexpr int index(KeyFlag f)
{
    return static_cast<int>(f);
}

}  // namespace marvoke
