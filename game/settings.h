// The eight controls' values the game reads, and the one table of them: name, option, range and default.
#pragma once

#include <array>
#include <string_view>

namespace marvoke {

// The controls as they stand at one tick: read once at its start, since nothing else runs during a tick.
struct SettingValues {
    int spinEdit1 = 4;         // Super shots at startup, 0..10000
    int spinEdit2 = 20;        // Recharge every x ticks, 0..10000
    int spinEdit3 = 1;         // Tank Speed, 1..5
    int trackBar1 = 4;         // Computer Shooting abilities, 0 (best) ..10
    int trackBar2 = 5;         // Bullet power, 0..10
    bool checkBox1 = false;    // Bouncing Walls
    bool checkBox2 = false;    // Pause
    int radioGroup1 = 0;       // Right Player: 0 human, 1 computer
    int width = 785;           // PaintBox1.Width
    int height = 372;          // PaintBox1.Height (H)

    int superShotsAtStartup() const { return spinEdit1; }
    int rechargeEvery() const { return spinEdit2; }
    int tankSpeed() const { return spinEdit3; }
    int computerSkill() const { return trackBar1; }
    int bulletPower() const { return trackBar2; }
    bool bouncingWalls() const { return checkBox1; }
    bool paused() const { return checkBox2; }
    int rightPlayer() const { return radioGroup1; }
    int gameWidth() const { return width; }
    int gameHeight() const { return height; }
    void setPaused(bool p) { checkBox2 = p; }
    void setRightPlayer(int player) { radioGroup1 = player; }

    friend constexpr bool operator==(const SettingValues&, const SettingValues&) = default;
};

enum class SettingKind { number, onoff, player };

// One control the player sets. Booleans and the right player read as 0 and 1.
struct SettingInfo {
    std::string_view control;  // the widget's object name, and the name in traces
    std::string_view option;   // marvoke-sim's --option
    std::string_view caption;  // what the control is for
    SettingKind kind;
    int low;
    int high;
    int initial;
    int (*get)(const SettingValues&);
    void (*set)(SettingValues&, int);
};

inline constexpr std::array<SettingInfo, 8> settingTable{{
    {"SpinEdit1", "supershots", "Super shots at startup", SettingKind::number, 0, 10000, 4,
     [](const SettingValues& v) { return v.spinEdit1; }, [](SettingValues& v, int x) { v.spinEdit1 = x; }},
    {"SpinEdit2", "recharge", "Recharge every x ticks", SettingKind::number, 0, 10000, 20,
     [](const SettingValues& v) { return v.spinEdit2; }, [](SettingValues& v, int x) { v.spinEdit2 = x; }},
    {"SpinEdit3", "speed", "Tank Speed", SettingKind::number, 1, 5, 1,
     [](const SettingValues& v) { return v.spinEdit3; }, [](SettingValues& v, int x) { v.spinEdit3 = x; }},
    {"TrackBar1", "skill", "Computer Shooting abilities", SettingKind::number, 0, 10, 4,
     [](const SettingValues& v) { return v.trackBar1; }, [](SettingValues& v, int x) { v.trackBar1 = x; }},
    {"TrackBar2", "power", "Bullet power", SettingKind::number, 0, 10, 5,
     [](const SettingValues& v) { return v.trackBar2; }, [](SettingValues& v, int x) { v.trackBar2 = x; }},
    {"CheckBox1", "walls", "Bouncing Walls", SettingKind::onoff, 0, 1, 0,
     [](const SettingValues& v) { return v.checkBox1 ? 1 : 0; },
     [](SettingValues& v, int x) { v.checkBox1 = x != 0; }},
    {"CheckBox2", "pause", "Pause", SettingKind::onoff, 0, 1, 0,
     [](const SettingValues& v) { return v.checkBox2 ? 1 : 0; },
     [](SettingValues& v, int x) { v.checkBox2 = x != 0; }},
    {"RadioGroup1", "right", "Right Player", SettingKind::player, 0, 1, 0,
     [](const SettingValues& v) { return v.radioGroup1; }, [](SettingValues& v, int x) { v.radioGroup1 = x; }},
}};

// The table's entry for a control name or option, nullptr when there is none.
constexpr const SettingInfo* findsetting(std::string_view name)
{
    for (const SettingInfo& s : settingTable) {
        if (s.control == name || s.option == name) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace marvoke
