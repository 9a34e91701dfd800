// The window's layout in one table: every control's place in its parent, and its size where the window sets
// one. The page builders and the window test both read it.
#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <string_view>

namespace marvoke::layout {

constexpr int clientWidth = 793;
constexpr int clientHeight = 454;
constexpr int gameWidth = 785;     // PaintBox1, centred at the top of the game page
constexpr int gameHeight = 372;
constexpr int panelHeight = 54;    // Panel1 at the least, under the game area

struct Place {
    std::string_view name;  // the control's object name
    int left;
    int top;
    int width;   // 0 with height 0: a label as wide and high as its text
    int height;
    QRect rect() const { return QRect(left, top, width, height); }
    QPoint topLeft() const { return QPoint(left, top); }
};

inline constexpr std::array<Place, 44> places{{
    // The status panel under the game area.
    {"ProgressBar3", 12, 8, 150, 17},
    {"Gauge1", 184, 8, 149, 17},
    {"BitBtn1", 352, 8, 75, 25},
    {"Gauge2", 444, 8, 149, 17},
    {"ProgressBar4", 624, 8, 150, 16},
    {"Label1", 12, 28, 0, 0},
    {"Label5", 76, 28, 0, 0},
    {"Label2", 184, 28, 0, 0},
    {"Label6", 248, 28, 0, 0},
    {"CheckBox2", 360, 36, 53, 17},
    {"Label4", 448, 28, 0, 0},
    {"Label7", 512, 28, 0, 0},
    {"Label3", 628, 28, 0, 0},
    {"Label8", 692, 28, 0, 0},
    // The settings page: the settings.
    {"GroupBox1", 8, 16, 205, 397},
    {"RadioGroup1", 8, 20, 185, 57},
    {"Label10", 20, 88, 0, 0},
    {"TrackBar1", 4, 104, 189, 33},
    {"Label12", 8, 140, 0, 0},
    {"Label11", 164, 140, 0, 0},
    {"Label13", 20, 184, 0, 0},
    {"SpinEdit1", 140, 180, 53, 22},
    {"Label17", 16, 212, 0, 0},
    {"SpinEdit2", 140, 208, 53, 22},
    {"Label22", 68, 240, 0, 0},
    {"SpinEdit3", 140, 236, 37, 22},
    {"CheckBox1", 16, 268, 157, 17},
    {"Label14", 20, 320, 0, 0},
    {"TrackBar2", 4, 336, 193, 33},
    {"Label15", 12, 372, 0, 0},
    {"Label16", 128, 372, 0, 0},
    // The statistics.
    {"GroupBox2", 220, 16, 189, 65},
    {"Label19", 12, 20, 0, 0},
    {"Label18", 120, 20, 0, 0},
    {"Label20", 12, 40, 0, 0},
    {"Label21", 120, 40, 0, 0},
    // The music.
    {"GroupBox3", 224, 88, 185, 105},
    {"BitBtn2", 16, 20, 149, 25},
    {"MediaPlayer1", 20, 59, 141, 30},
    // The picture and its two lines.
    {"GroupBox4", 224, 196, 185, 217},
    {"Image1", 40, 16, 101, 165},
    {"Label9", 16, 188, 162, 12},
    {"Label23", 16, 200, 162, 12},
    // The help text.
    {"Memo1", 416, 20, 365, 393},
}};

// The table's entry for a control, found while compiling: a name that is not in the table does not compile.
consteval Place at(std::string_view name)
{
    for (const Place& p : places) {
        if (p.name == name) {
            return p;
        }
    }
    throw "no such control in the layout table";
}

}  // namespace marvoke::layout
