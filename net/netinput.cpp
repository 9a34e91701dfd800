// A tick's two inputs applied to the game, in one fixed order on both sides.
#include "net/netinput.h"


namespace marvoke::net {

// Folds both peers' inputs into the SharedControls carried from tick to tick, copies those over
// the caller's values, and gives each side's key changes to its own ship.
void store(const SharedControls& c, SettingValues& values)
{
    values.spinEdit1 = c.settings.superShots;
    values.spinEdit2 = c.settings.rechargeEvery;
    values.spinEdit3 = c.settings.tankSpeed;
    values.trackBar1 = c.settings.computerSkill;
    values.trackBar2 = c.settings.bulletPower;
    values.checkBox1 = c.settings.bouncingWalls;
    values.checkBox2 = c.paused;
    values.radioGroup1 = 0;
}

void addKeys(marvoke::KeyChanges& out, int ship, KeyChanges keys)
{
    for (const KeyFlagInfo& k : keyTable) {
        const KeyEvent e = keys.at(static_cast<int>(k.flag));
        // None writes nothing, which keeps it distinct from clear, written as false.
        if (e != KeyEvent::none) {
            out.write(ship, k.flag, e == KeyEvent::set);
        }
    }
}

TickInput tickinput(const Input& host, const Input& join, SharedControls& controls, SettingValues values)
{
    if (host.hasSettings) {
        controls.settings = host.settings;
    }
    // Presses from both sides in one tick cancel out, leaving paused as it was.
    if (host.pauseToggle != join.pauseToggle) {
        controls.paused = !controls.paused;
    }
    // Must follow both updates above, so that this tick already runs under them.
    store(controls, values);
    TickInput input;
    input.settings = values;
    input.newgame = host.startNew || join.startNew;
    addKeys(input.keys, 1, host.keys);
    addKeys(input.keys, 2, join.keys);
    return input;
}

}  // namespace marvoke::net
