// What the game needs of the desktop it starts on, and where its window first goes on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QScreen;
class QWidget;

namespace marvoke {

namespace startuptexts {
inline constexpr const char* noDisplay =
    QT_TRANSLATE_NOOP("Startup", "Marvoke needs a graphical desktop session: no X11 or Wayland display was found");
}  // namespace startuptexts

// The lowest colour depth Qt's widgets can paint on; below it the window's painters get no paint engine.
inline constexpr int minimumColourDepth = 15;

// Before the application object exists: whether Qt, left to choose its platform, would find no display at all.
// An explicit platform (offscreen, vnc...) is Qt's to judge.
bool displayMissing(const char* platform, const char* x11Display, const char* waylandDisplay);

// startuptexts::noDisplay in the player's language, while an application object with its translations exists.
QString noDisplayText();

// Until the returned guard goes, a display Qt cannot open ends the program with the text given (noDisplayText(),
// read before the application object that fails) on standard error and exit status 1, instead of Qt's abort.
class DisplayFailureExit {
public:
    explicit DisplayFailureExit(const QString& text);
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit&) = delete;
    DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

// The text to refuse a screen with: too few colours for the style to paint, or a scale below 1, at which Qt
// paints the widgets at full size into a smaller window. Nothing for a screen the game runs on.
std::optional<QString> unsupportedScreen(int colourDepth, double devicePixelRatio);

// The top-left corner of a window frame of this size: centred on the available area where it fits, and in
// each direction where it does not, at the area's edge, so the title bar and the tabs stay on the screen.
QPoint framePosition(const QRect& available, const QSize& frame);

// Places the window on its screen before it is shown, and again once the window manager has reported the
// frame it put around the window, so the frame, not the client area, is what is centred.
void placeOnScreen(QWidget& window);

}  // namespace marvoke
