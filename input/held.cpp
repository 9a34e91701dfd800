// The sources holding each flag, and the presses and releases that follow from them.
#include "input/held.h"

namespace marvoke {

void HeldActions::press(int ship, KeyFlag flag, Source source)
{
    if (ship < 1 || ship > players) {
        return;
    }
    by_[ship - 1][index(flag)] |= bit(source);
    keys_.press(ship, flag);
}

void HeldActions::release(int ship, KeyFlag flag, Source source)
{
    if (ship < 1 || ship > players) {
        return;
    }
    std::uint8_t& holders = by_[ship - 1][index(flag)];
    holders &= static_cast<std::uint8_t>(~bit(source));
    if (holders == 0) {
        keys_.release(ship, flag);
    }
}

void HeldActions::releaseall(std::uint8_t sources)
{
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag flag : allFlags) {
            std::uint8_t& holders = by_[ship - 1][index(flag)];
            // Flags that none of these sources holds are skipped; their byte may already be 0 and
            // would otherwise produce a release nobody asked for.
            if ((holders & sources) == 0) {
                continue;
            }
            holders &= static_cast<std::uint8_t>(~sources);
            if (holders == 0) {
                keys_.release(ship, flag);
            }
        }
    }
}

bool HeldActions::heldbyany(int ship, KeyFlag flag) const
{
    return ship >= 1 && ship <= players && by_[ship - 1][index(flag)] != 0;
}

bool HeldActions::heldby(int ship, KeyFlag flag, Source source) const
{
    return ship >= 1 && ship <= players && (by_[ship - 1][index(flag)] & bit(source)) != 0;
}

}  // namespace marvoke
