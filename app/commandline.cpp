// Parsing of marvoke's options with QCommandLineParser.
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "net/online/invitecode.h"
#include "net/online/link.h"
#include "net/session.h"
#include "ui/librarytexts.h"

namespace marvoke {

namespace {

// The parser knows no option with an optional value, and lists --host bare: its port goes into the help's first
// column, in the room the column already has, so the descriptions stay aligned.
QString withhostport(QString help)
{
    const QString bare = "\n  --host ";
    const QString named = "\n  --host [PORT] ";
    const qsizetype at = help.indexOf(bare);
    if (at < 0) {
        return help;
    }
    qsizetype end = at + bare.size();
    while (end < help.size() && help.at(end) == QChar(' ')) {
        ++end;
    }
    const qsizetype column = end - at;
    if (column > named.size()) {
        help.replace(at, column, named + QString(column - named.size(), QChar(' ')));
    }
    return help;
}

QString text(const char* source)
{
    return QCoreApplication::translate("CommandLine", source);
}

// The game's own options, as the help lists them.
struct GameOptions {
    QCommandLineOption help{QStringList{"h", "help"}, text(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."))};
    QCommandLineOption version{"version", text(QT_TRANSLATE_NOOP("CommandLine", "Show the game's version and exit."))};
    QCommandLineOption replay{"replay", text(QT_TRANSLATE_NOOP("CommandLine", "Watch the replay FILE on the game page, then play on.")),
                              "FILE"};
    QCommandLineOption host{"host", text(QT_TRANSLATE_NOOP("CommandLine",
                                            "Host a network game on UDP port PORT (the argument after it; "
                                            "%1 without one) and wait for a player."))
                                        .arg(net::defaultPort)};
    QCommandLineOption join{"join",
                            text(QT_TRANSLATE_NOOP("CommandLine", "Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P."))
                                .arg(net::defaultPort),
                            "HOST[:PORT]|CODE"};
    QCommandLineOption invite{"invite", text(QT_TRANSLATE_NOOP("CommandLine", "Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE."))};
    QCommandLineOption server{"server",
                              text(QT_TRANSLATE_NOOP("CommandLine", "The XMPP server where players meet by invite code (default %1).")).arg(online::defaultServer),
                              "HOST[:PORT]"};
};

// The options Qt itself takes from the command line (QGuiApplication, QApplication, the xcb platform) pass
// through to it; they are not listed in the help.
void addqtoptions(QCommandLineParser& parser)
{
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
}

CommandLineParse refused(const QString& why)
{
    CommandLineParse result;
    result.text = "marvoke: " + why + "\n";
    result.exitcode = 2;
    return result;
}

// --host's port is optional, so it comes as the positional argument right after --host, taken out of
// `positional`. The error, if it is not a port.
[[nodiscard]] std::optional<QString> takehostport(const QStringList& arguments, QStringList& positional, std::uint16_t& port)
{
    port = net::defaultPort;
    const int at = static_cast<int>(arguments.indexOf("--host"));
    if (positional.isEmpty() || at < 0 || at + 1 >= arguments.size() || arguments[at + 1] != positional.first()) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = positional.first().toInt(&ok);
    if (!ok || value < 1 || value > 65535) {
        return text(QT_TRANSLATE_NOOP("CommandLine", "--host takes a UDP port number 1..65535, not %1")).arg(positional.first());
    }
    port = static_cast<std::uint16_t>(value);
    positional.removeFirst();
    return std::nullopt;
}

// --server and --join's address, checked before any window shows; the error, if one is not sound.
[[nodiscard]] std::optional<QString> networkerror(const QCommandLineParser& parser, const GameOptions& o, const CommandLine& options)
{
    if (parser.isSet(o.server)) {
        const online::ServerAddress a = online::parseServer(options.server.toStdString());
        if (!a.ok()) {
            return "--server " + options.server + ": " + librarytext("Online", a.error);
        }
    }
    if (parser.isSet(o.join) && !online::looksLikeCode(options.join.toStdString())) {
        const net::Endpoint e = net::parseEndpoint(options.join.toStdString());
        if (!e.ok()) {
            return "--join " + options.join + ": " + librarytext("Network", e.error);
        }
    }
    return std::nullopt;
}

// What the window is asked to do first: at most one of these.
int startactions(const QCommandLineParser& parser, const GameOptions& o, const CommandLine& options)
{
    return static_cast<int>(options.host.has_value()) + static_cast<int>(parser.isSet(o.join)) +
           static_cast<int>(parser.isSet(o.replay)) + static_cast<int>(options.invite);
}

}  // namespace

CommandLineParse parsecommandline(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP("CommandLine", "Marvoke V1.1: a two-player artillery game.")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const GameOptions o;
    parser.addOptions({o.help, o.version, o.replay, o.host, o.join, o.invite, o.server});
    addqtoptions(parser);

    // Without an application object the parser knows no program name.
    const auto usage = [&parser] { return withhostport(parser.helpText().replace("<executable_name>", "marvoke")); };
    CommandLineParse result;
    if (!parser.parse(arguments)) {
        result = refused(parser.errorText());
        result.text += usage();
        return result;
    }
    if (parser.isSet(o.help) || parser.isSet(o.version)) {
        result.text = parser.isSet(o.help) ? usage() : QString("marvoke 1.1\n");
        return result;
    }
    CommandLine options;
    QStringList positional = parser.positionalArguments();
    if (parser.isSet(o.host)) {
        std::uint16_t port = 0;
        if (const std::optional<QString> error = takehostport(arguments, positional, port)) {
            return refused(*error);
        }
        options.host = port;
    }
    if (!positional.isEmpty()) {
        result = refused(text(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1")).arg(positional.first()));
        result.text += usage();
        return result;
    }
    options.join = parser.value(o.join);
    options.invite = parser.isSet(o.invite);
    options.server = parser.value(o.server);
    options.replay = parser.value(o.replay);
    if (const std::optional<QString> error = networkerror(parser, o, options)) {
        return refused(*error);
    }
    if (startactions(parser, o, options) > 1) {
        return refused(text(QT_TRANSLATE_NOOP("CommandLine", "--host, --invite, --join and --replay exclude each other")));
    }
    if (parser.isSet(o.replay) && options.replay.isEmpty()) {
        return refused(text(QT_TRANSLATE_NOOP("CommandLine", "--replay needs the name of a replay file")));
    }
    result.options = options;
    return result;
}

}  // namespace marvoke
