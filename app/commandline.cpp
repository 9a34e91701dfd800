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

}  // namespace

CommandLineParse parsecommandline(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP("CommandLine", "Marvoke V1.1: a two-player artillery game.")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, text(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version("version", text(QT_TRANSLATE_NOOP("CommandLine", "Show the game's version and exit.")));
    const QCommandLineOption replay("replay", text(QT_TRANSLATE_NOOP("CommandLine", "Watch the replay FILE on the game page, then play on.")),
                                    "FILE");
    const QCommandLineOption host("host", text(QT_TRANSLATE_NOOP("CommandLine",
                                                  "Host a network game on UDP port PORT (the argument after it; "
                                                  "%1 without one) and wait for a player."))
                                              .arg(net::defaultPort));
    const QCommandLineOption join("join", text(QT_TRANSLATE_NOOP("CommandLine", "Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P."))
                                              .arg(net::defaultPort),
                                  "HOST[:PORT]|CODE");
    const QCommandLineOption invite("invite", text(QT_TRANSLATE_NOOP("CommandLine", "Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.")));
    const QCommandLineOption server("server", text(QT_TRANSLATE_NOOP("CommandLine", "The XMPP server where players meet by invite code (default %1).")).arg(online::defaultServer),
                                    "HOST[:PORT]");
    parser.addOptions({help, version, replay, host, join, invite, server});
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
    const auto usage = [&parser] { return withhostport(parser.helpText().replace("<executable_name>", "marvoke")); };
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
    CommandLine options;
    QStringList positional = parser.positionalArguments();
    if (parser.isSet(host)) {
        options.host = net::defaultPort;
        // The port is optional, so it comes as the argument after --host.
        const int at = static_cast<int>(arguments.indexOf("--host"));
        if (!positional.isEmpty() && at >= 0 && at + 1 < arguments.size() && arguments[at + 1] == positional.first()) {
            bool ok = false;
            const int port = positional.first().toInt(&ok);
            if (!ok || port < 1 || port > 65535) {
                result.text = "marvoke: " + text(QT_TRANSLATE_NOOP("CommandLine", "--host takes a UDP port number 1..65535, not %1"))
                                                  .arg(positional.first()) + "\n";
                result.exitcode = 2;
                return result;
            }
            options.host = static_cast<std::uint16_t>(port);
            positional.removeFirst();
        }
    }
    if (!positional.isEmpty()) {
        result.text = "marvoke: " + text(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1")).arg(positional.first()) +
                      "\n" + usage();
        result.exitcode = 2;
        return result;
    }
    options.join = parser.value(join);
    options.invite = parser.isSet(invite);
    options.server = parser.value(server);
    if (parser.isSet(server)) {
        const online::ServerAddress a = online::parseServer(options.server.toStdString());
        if (!a.ok()) {
            result.text = "marvoke: --server " + options.server + ": " + librarytext("Online", a.error) + "\n";
            result.exitcode = 2;
            return result;
        }
    }
    if (parser.isSet(join) && !online::looksLikeCode(options.join.toStdString())) {
        const net::Endpoint e = net::parseEndpoint(options.join.toStdString());
        if (!e.ok()) {
            result.text = "marvoke: --join " + options.join + ": " + librarytext("Network", e.error) + "\n";
            result.exitcode = 2;
            return result;
        }
    }
    if (static_cast<int>(options.host.has_value()) + static_cast<int>(parser.isSet(join)) +
            static_cast<int>(parser.isSet(replay)) + static_cast<int>(options.invite) > 1) {
        result.text = "marvoke: " + text(QT_TRANSLATE_NOOP("CommandLine", "--host, --invite, --join and --replay exclude each other")) + "\n";
        result.exitcode = 2;
        return result;
    }
    options.replay = parser.value(replay);
    if (parser.isSet(replay) && options.replay.isEmpty()) {
        result.text = "marvoke: " + text(QT_TRANSLATE_NOOP("CommandLine", "--replay needs the name of a replay file")) + "\n";
        result.exitcode = 2;
        return result;
    }
    result.options = options;
    return result;
}

}  // namespace marvoke
