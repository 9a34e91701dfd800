// Parsing of marvoke's options with QCommandLineParser.
#include "app/commandline.h"

#include <QCommandLineParser>

namespace marvoke {

CommandLineParse parsecommandline(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Marvoke V1.1: a two-player artillery game.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version("version", "Show the game's version and exit.");
    const QCommandLineOption replay("replay", "Watch the replay FILE on the game page, then play on.", "FILE");
    parser.addOptions({help, version, replay});
    // The options Qt itself takes from the command line (QGuiApplication, QApplication, the xcb platform) pass
    // through to it; they are not listed in the help.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
                             "name", "title", "visual"}) {
        QCommandLineOption qt(name, "", "value");
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qt(name, "");
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    CommandLineParse result;
    // Without an application object the parser knows no program name.
    const auto usage = [&parser] { return parser.helpText().replace("<executable_name>", "marvoke"); };
    if (!parser.parse(arguments)) {
        result.text = "marvoke: " + parser.errorText() + "\n" + usage();
        result.exitcode = 2;
        return result;
    }
    if (parser.isSet(help)) {
        result.text = usage();
        return result;
    }
    if (parser.isSet(version)) {
        result.text = "marvoke 1.1\n";
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.text = "marvoke: unexpected argument " + parser.positionalArguments().first() + "\n" +
                      usage();
        result.exitcode = 2;
        return result;
    }
    CommandLine options;
    options.replay = parser.value(replay);
    if (parser.isSet(replay) && options.replay.isEmpty()) {
        result.text = "marvoke: --replay needs the name of a replay file\n";
        result.exitcode = 2;
        return result;
    }
    result.options = options;
    return result;
}

}  // namespace marvoke
