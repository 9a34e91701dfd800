// The sources holding each action, and the key changes that follow from them.
#include "input/held.h"

namespace marvoke {

void HeldActions::press(int ship, Action action, Source source)
{
    if (ship < 1 || ship > players) {
        return;
    }
    by_[ship - 1][index(action)] |= bit(source);
    sink_.keychange({ship, action, true});
}

void HeldActions::release(int ship, Action action, Source source)
{
    if (ship < 1 || ship > players) {
        return;
    }
    std::uint8_t& holders = by_[ship - 1][index(action)];
    holders &= static_cast<std::uint8_t>(~bit(source));
    if (holders == 0) {
        sink_.keychange({ship, action, false});
    }
}

void HeldActions::releaseall(std::uint8_t sources)
{
    for (int ship = 1; ship <= players; ++ship) {
        for (Action action : allActions) {
            std::uint8_t& holders = by_[ship - 1][index(action)];
            if ((holders & sources) == 0) {
                continue;
            }
            holders &= static_cast<std::uint8_t>(~sources);
            if (holders == 0) {
                sink_.keychange({ship, action, false});
            }
        }
    }
}

bool HeldActions::held(int ship, Action action) const
{
    return ship >= 1 && ship <= players && by_[ship - 1][index(action)] != 0;
}

bool HeldActions::holds(int ship, Action action, Source source) const
{
    return ship >= 1 && ship <= players && (by_[ship - 1][index(action)] & bit(source)) != 0;
}

}  // namespace marvoke
