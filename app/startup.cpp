// Start-up checks of the desktop, and the window's first place on the screen.
#include "app/startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace marvoke {

namespace {

// Decides whether the desktop can show the game, and centres the window on its screen. The display
// test needs only plain strings, so it can run before any application object exists; the guard
// then swaps Qt's message handler for as long as it lives. Placing takes two steps: a move by the
// bare window size, then one by the frame size once the margins are known. The handler and its
// guard share two variables of this file, so guards must not overlap.
bool unset(const char* value)
{
    return value == nullptr || *value == '\0';
}

// Qt's handler is a plain function pointer that carries no data, so the guard hands it these
// through the file.
QtMessageHandler previousHandler = nullptr;
QByteArray fatalText;  // what exitOnFatal prints, made before the failing application object

// Qt ends with a fatal message when no platform plugin could open its display.
void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", fatalText.constData());
        std::fflush(stderr);
        // Returning from a fatal message would let Qt abort. _Exit runs no destructors or exit
        // handlers and need not flush streams, hence the flush before it.
        std::_Exit(1);
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Waits for the frame extents the window manager reports, then centres the frame once.
class FramePlacer : public QObject {
public:
    // The window is the parent, so the placer goes with it if it is destroyed before the timer
    // fires.
    FramePlacer(QWidget& window, const QRect& available) : QObject(&window), window_(&window), available_(available)
    {
        window.installEventFilter(this);
        // A window manager reports its frame as it maps the window; after that the place is the user's.
        QTimer::singleShot(placingMilliseconds, this, [this] { deleteLater(); });
    }

protected:
    // The events are only occasions to look at the margins, which are null until there is a native
    // window with a reported frame. Returning false lets the window handle each event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (watched == window_ && (t == QEvent::Move || t == QEvent::Show || t == QEvent::Expose
                                   || t == QEvent::WindowActivate)) {
            const QWindow* handle = window_->windowHandle();
            const QMargins m = handle != nullptr ? handle->frameMargins() : QMargins();
            if (!m.isNull()) {
                const QSize frame = window_->size().grownBy(m);
                // The filter goes first, because the move below can send a Move event that would
                // come back here. Deletion is deferred since this object's own method is still
                // running.
                window_->removeEventFilter(this);
                window_->move(framePosition(available_, frame));
                deleteLater();
            }
        }
        return false;
    }

private:
    static constexpr int placingMilliseconds = 3000;
    QPointer<QWidget> window_;
    QRect available_;
};

}  // namespace

bool displayMissing(const char* platform, const char* x11Display, const char* waylandDisplay)
{
    return unset(platform) && unset(x11Display) && unset(waylandDisplay);
}

QString noDisplayText()
{
    return QCoreApplication::translate("Startup", startuptexts::noDisplay);
}

DisplayFailureExit::DisplayFailureExit(const QString& text)
{
    // The text is encoded now, so the handler has only to print bytes when the failure comes.
    fatalText = text.toLocal8Bit();
    previousHandler = qInstallMessageHandler(exitOnFatal);
}

DisplayFailureExit::~DisplayFailureExit()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

std::optional<QString> unsupportedScreen(int colourDepth, double devicePixelRatio)
{
    if (colourDepth < minimumColourDepth) {
        // A depth of 8 gives 1 << 8, so "256 colours"; zero or a negative depth cannot be shifted
        // and gets the general wording.
        const QString colours = colourDepth > 0 && colourDepth < 31 ? QCoreApplication::translate("Startup", "%1 colours").arg(1L << colourDepth)
                                                                    : QCoreApplication::translate("Startup", "its colours");
        return QCoreApplication::translate("Startup", "Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 "
                       "bits); this display has %2 (a depth of %3 bits).")
            .arg(minimumColourDepth)
            .arg(colours)
            .arg(colourDepth);
    }
    if (devicePixelRatio < 1.0) {
        return QCoreApplication::translate("Startup", "Marvoke cannot be drawn smaller than its own size: the display scale is %1 "
                       "(QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.")
            .arg(devicePixelRatio);
    }
    return std::nullopt;
}

QPoint framePosition(const QRect& available, const QSize& frame)
{
    // In an area 1000 wide starting at 0, a frame of 600 lands at 200. One of 1200 would land at
    // -100 and is held at 0, so it runs over the right edge instead.
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(available.center());
    return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

void placeOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    window.move(framePosition(available, window.size()));
    // Not leaked: the placer belongs to the window and deletes itself after placing or when its
    // time is up.
    new FramePlacer(window, available);
}

}  // namespace marvoke
