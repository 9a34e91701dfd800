// Entry point: the command line, the checks of the desktop, the application object, the main window placed on the screen, and the
// event loop.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/closesignals.h"
#include "ui/networkbox.h"
#include "app/commandline.h"
#include "app/form1.h"
#include "app/netsection.h"
#include "app/startup.h"
#include "i18n/language.h"

namespace {

bool platformArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // The desktop's language, for the command line's answers as for the window. The command line is read
    // before anything else, so that --help and a mistyped option are answered without a display; a plain
    // application object lends it the translations meanwhile.
    const QString language = marvoke::i18n::systemLanguage();
    std::optional<marvoke::CommandLineParse> parsed;
    QString noDisplay;
    {
        // Named plainly, so the help's usage line says "marvoke" however the program was started.
        char name[] = "marvoke";
        char* names[] = {name, nullptr};
        int count = 1;
        QCoreApplication reader(count, names);
        marvoke::i18n::Translations translations;
        static_cast<void>(translations.use(language));
        parsed = marvoke::parsecommandline(arguments);
        noDisplay = marvoke::noDisplayText();
    }
    const marvoke::CommandLineParse& command = *parsed;
    if (!command.options) {
        std::fputs(command.text.toLocal8Bit().constData(), command.exitcode == 0 ? stdout : stderr);
        return command.exitcode;
    }
    if (!platformArgument(argc, argv)
        && marvoke::displayMissing(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                   std::getenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", noDisplay.toLocal8Bit().constData());
        return 1;
    }
    std::optional<marvoke::DisplayFailureExit> noDisplayExit(std::in_place, noDisplay);
    QApplication application(argc, argv);
    noDisplayExit.reset();
    marvoke::i18n::Translations translations;
    static_cast<void>(translations.use(language));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (const auto why = marvoke::unsupportedScreen(screen->depth(), screen->devicePixelRatio())) {
            std::fprintf(stderr, "%s\n", qPrintable(*why));
            return 1;
        }
    }
    // One style everywhere, so the fixed layout looks and measures the same on every desktop.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setApplicationName("marvoke");
    QApplication::setApplicationDisplayName("Marvoke V1.1");
    // Wayland compositors find the window's name and icon through its desktop entry.
    QGuiApplication::setDesktopFileName(MARVOKE_APP_ID);
    // Without it, a signal still ends the game, only abruptly.
    static_cast<void>(marvoke::closeWindowsOnSignals());

    marvoke::TForm1 Form1;
    Form1.setStartReplay(command.options->replay);
    marvoke::placeOnScreen(Form1);
    Form1.show();
    // A network game asked for on the command line starts from the network page, where its status line is.
    const marvoke::CommandLine& options = *command.options;
    if (!options.server.isEmpty()) {
        Form1.network()->setServer(options.server);
    }
    if (options.host || !options.join.isEmpty() || options.invite) {
        Form1.PageControl1->setCurrentWidget(Form1.TabSheet4);
        const bool ok = options.host     ? Form1.network()->host(*options.host)
                        : options.invite ? Form1.network()->invite(Form1.NetworkBox1->serverEdit()->text())
                                         : Form1.network()->join(options.join);
        if (!ok) {
            std::fprintf(stderr, "marvoke: %s\n", qPrintable(Form1.network()->status()));
        }
        if (options.invite) {
            // The code goes to standard output as soon as the server gives it, for the player to pass on.
            QObject::connect(Form1.NetworkBox1->codeEdit(), &QLineEdit::textChanged, [](const QString& code) {
                if (!code.isEmpty()) {
                    std::printf("Invite code: %s\n", qPrintable(code));
                    std::fflush(stdout);
                }
            });
        }
    }
    return QApplication::exec();
}
