// What the game logic reads from the window's controls, at the moment it needs it.
#pragma once

namespace marvoke {

// Each call reads the control afresh; nothing is cached, so a change takes effect at its next use.
class Settings {
public:
    virtual ~Settings() = default;
    virtual int superShotsAtStartup() const = 0;  // SpinEdit1, 0..10000
    virtual int rechargeEvery() const = 0;        // SpinEdit2, 0..10000
    virtual int tankSpeed() const = 0;            // SpinEdit3, 1..5
    virtual int computerSkill() const = 0;        // TrackBar1, 0 (best) ..10
    virtual int bulletPower() const = 0;          // TrackBar2, 0..10
    virtual bool bouncingWalls() const = 0;       // CheckBox1
    virtual bool paused() const = 0;              // CheckBox2
    virtual int rightPlayer() const = 0;          // RadioGroup1: 0 human, 1 computer
    virtual int gameWidth() const = 0;            // PaintBox1.Width
    virtual int gameHeight() const = 0;           // PaintBox1.Height (H)
};

// Plain values, for tests and the headless simulator.
struct SettingValues final : Settings {
    int spinEdit1 = 4;
    int spinEdit2 = 20;
    int spinEdit3 = 1;
    int trackBar1 = 4;
    int trackBar2 = 5;
    bool checkBox1 = false;
    bool checkBox2 = false;
    int radioGroup1 = 0;
    int width = 785;
    int height = 372;

    int superShotsAtStartup() const override { return spinEdit1; }
    int rechargeEvery() const override { return spinEdit2; }
    int tankSpeed() const override { return spinEdit3; }
    int computerSkill() const override { return trackBar1; }
    int bulletPower() const override { return trackBar2; }
    bool bouncingWalls() const override { return checkBox1; }
    bool paused() const override { return checkBox2; }
    int rightPlayer() const override { return radioGroup1; }
    int gameWidth() const override { return width; }
    int gameHeight() const override { return height; }
};

}  // namespace marvoke
