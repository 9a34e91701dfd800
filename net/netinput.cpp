// A tick's two inputs applied to the game, in one fixed order on both sides.
#include "net/netinput.h"

#include "combat/flow.h"

namespace marvoke::net {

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

void applyKeys(TShip& ship, KeyChanges keys)
{
    bool* const flags[keyCount] = {&ship.keyup,    &ship.keydown,   &ship.keyleft,
                                   &ship.keyright, &ship.keycharge, &ship.keysuper};
    for (int k = 0; k < keyCount; ++k) {
        const KeyEvent e = keys.at(k);
        if (e != KeyEvent::none) {
            *flags[k] = e == KeyEvent::set;
        }
    }
}

void applyInputs(const Input& host, const Input& join, SharedControls& controls, SettingValues& values, Game& g)
{
    if (host.hasSettings) {
        controls.settings = host.settings;
    }
    if (host.pauseToggle != join.pauseToggle) {
        controls.paused = !controls.paused;
    }
    store(controls, values);
    if (host.startNew || join.startNew) {
        newgame(g);
    }
    applyKeys(g.ships[1], host.keys);
    applyKeys(g.ships[2], join.keys);
}

}  // namespace marvoke::net
