// Start-up checks of the desktop and the window's first place: the rules, case by case.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/startup.h"

namespace marvoke {
namespace {

// Guards against a window centred off the screen (its tabs and title bar out of reach on a small screen), and
// against the client area instead of the frame being centred.
TEST(StartupTest, FramePositionCentresWhereItFitsAndKeepsTheCornerOnTheArea)
{
    const struct {
        const char* label;
        QRect available;
        QSize frame;
        QPoint expected;
    } cases[] = {
        {"no frame, fits", {0, 0, 1024, 768}, {793, 454}, {115, 157}},
        {"openbox frame, fits", {0, 0, 1024, 768}, {795, 475}, {114, 146}},
        {"640 x 480, too narrow", {0, 0, 640, 480}, {793, 454}, {0, 13}},
        {"640 x 480 with a frame", {0, 0, 640, 480}, {795, 475}, {0, 2}},
        {"too small both ways, panel on top", {0, 30, 640, 450}, {795, 475}, {0, 30}},
        {"second screen on the right, too small", {1024, 0, 640, 480}, {793, 500}, {1024, 0}},
        {"exactly the area", {0, 0, 793, 454}, {793, 454}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(framePosition(c.available, c.frame), c.expected) << c.label;
    }
}

// Guards against the game aborting inside Qt when no display is set, and against refusing a platform the user
// chose on purpose.
TEST(StartupTest, DisplayMissingOnlyWhenQtWouldFindNone)
{
    const struct {
        const char* platform;
        const char* x11;
        const char* wayland;
        bool missing;
    } cases[] = {
        {nullptr, nullptr, nullptr, true},
        {"", "", "", true},
        {nullptr, ":0", nullptr, false},
        {nullptr, nullptr, "wayland-0", false},
        {"offscreen", nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayMissing(c.platform, c.x11, c.wayland), c.missing)
            << (c.platform ? c.platform : "-") << " " << (c.x11 ? c.x11 : "-") << " " << (c.wayland ? c.wayland : "-");
    }
}

// Guards against starting on a display whose widgets cannot paint (8-bit: a crash in the style code) or at a
// scale below 1 (the window cut off), and against refusing displays the game runs on.
TEST(StartupTest, UnsupportedScreensAreRefusedWithTheirReason)
{
    const struct {
        int depth;
        double scale;
        std::optional<std::string> text;
    } cases[] = {
        {8, 1.0, "Marvoke needs a display with thousands of colours or more (a colour depth of at least 15 bits); "
                 "this display has 256 colours (a depth of 8 bits)."},
        {4, 2.0, "Marvoke needs a display with thousands of colours or more (a colour depth of at least 15 bits); "
                 "this display has 16 colours (a depth of 4 bits)."},
        {24, 0.5, "Marvoke cannot be drawn smaller than its own size: the display scale is 0.5 (QT_SCALE_FACTOR or "
                  "QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more."},
        {15, 1.0, std::nullopt},
        {16, 1.0, std::nullopt},
        {24, 1.0, std::nullopt},
        {24, 1.5, std::nullopt},
        {32, 2.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QString> got = unsupportedScreen(c.depth, c.scale);
        const std::optional<std::string> text = got ? std::optional(got->toStdString()) : std::nullopt;
        EXPECT_EQ(text, c.text) << "depth " << c.depth << ", scale " << c.scale;
    }
}

}  // namespace
}  // namespace marvoke
