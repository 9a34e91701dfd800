// Entry point: the application object, the main window centred on the screen, and the event loop.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

#include "app/closesignals.h"
#include "app/form1.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // One style everywhere, so the fixed layout looks and measures the same on every desktop.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setApplicationName("marvoke");
    QApplication::setApplicationDisplayName("Marvoke V1.1");
    // Wayland compositors find the window's name and icon through its desktop entry.
    QGuiApplication::setDesktopFileName(MARVOKE_APP_ID);
    // Without it, a signal still ends the game, only abruptly.
    static_cast<void>(marvoke::closeWindowsOnSignals());

    marvoke::TForm1 Form1;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        Form1.move(area.center() - Form1.rect().center());
    }
    Form1.show();
    return QApplication::exec();
}
