// marvoke's command line: each option reaches the window, Qt's own options pass through to it, help and version
// exit at once, and anything else is refused with a reason and exit status 2 instead of being ignored.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/commandline.h"

namespace marvoke {
namespace {

// Each row is a whole argument list, program name first, given straight to parsecommandline, so
// the outcome is read from the returned value and no window opens. The rows cover both spellings
// of --replay, Qt options mixed in, the requests that print and leave, and the refusals.
TEST(CommandLine, OptionsHelpAndRefusals)
{
    struct Case {
        QStringList args;
        // Kept apart from exitcode because 0 alone does not tell a start from a stop: --help does
        // not run and still exits with 0, while a refusal does not run and exits with 2.
        bool runs;        // the window starts
        int exitcode;
        // Compared only when the parse yields options, so it has no effect in the rows that do not
        // run.
        QString replay;
        QString text;     // a part of what is printed
    };
    // In the -platform row, Qt options stand on both sides of --replay, one with a value and one
    // without. Its value offscreen must not count as a stray argument, as match.mvr does in the
    // last row. In --replay=a b.mvr the space stays in the name, since the list is already split
    // into arguments.
    const std::vector<Case> cases = {
        {{"marvoke"}, true, 0, "", ""},
        {{"marvoke", "--replay", "match.mvr"}, true, 0, "match.mvr", ""},
        {{"marvoke", "--replay=a b.mvr"}, true, 0, "a b.mvr", ""},
        {{"marvoke", "-platform", "offscreen", "--replay", "m.mvr", "-reverse"}, true, 0, "m.mvr", ""},
        {{"marvoke", "--help"}, false, 0, "", "--replay <FILE>"},
        {{"marvoke", "-h"}, false, 0, "", "Usage: marvoke"},
        {{"marvoke", "--version"}, false, 0, "", "marvoke 1.1"},
        {{"marvoke", "--replay"}, false, 2, "", "Missing value"},
        {{"marvoke", "--replay", ""}, false, 2, "", "needs the name of a replay file"},
        {{"marvoke", "--frobnicate"}, false, 2, "", "Unknown option 'frobnicate'"},
        {{"marvoke", "match.mvr"}, false, 2, "", "unexpected argument match.mvr"},
    };
    for (const Case& c : cases) {
        const CommandLineParse p = parsecommandline(c.args);
        const std::string what = c.args.join(' ').toStdString();
        // A mismatch here does not end the test, so the options are read below only if they exist.
        EXPECT_EQ(p.options.has_value(), c.runs) << what;
        EXPECT_EQ(p.exitcode, c.exitcode) << what;
        if (p.options) {
            EXPECT_EQ(p.options->replay, c.replay) << what;
        }
        EXPECT_TRUE(p.text.contains(c.text)) << what << ": " << p.text.toStdString();
        // Checked for every row, refusals and accepted lines included, not just for the help.
        EXPECT_FALSE(p.text.contains("platform")) << "Qt's own options stay out of the help";
    }
}

// --host takes an optional port after it, --join an address (a name, IPv4 or IPv6) with an optional port; both
// are checked before the window opens, and neither goes with the other or with --replay.
TEST(CommandLine, NetworkOptions)
{
    // There is no exit code field: the loop derives it from the arguments.
    struct Case {
        QStringList args;
        bool runs;
        // nullopt means that no game is hosted. A bare --host still holds a value, the default
        // port 47123.
        std::optional<int> host;
        QString join;
        QString text;
    };
    // A port belongs to --host only when it follows directly, so 5000 before it is refused. The
    // colons of a bare ::1 do not start a port; an IPv6 address with a port needs brackets, as in
    // [2001:db8::1]:47123.
    const std::vector<Case> cases = {
        {{"marvoke", "--host"}, true, 47123, "", ""},
        {{"marvoke", "--host", "5000"}, true, 5000, "", ""},
        {{"marvoke", "--host", "0"}, false, std::nullopt, "", "1..65535, not 0"},
        {{"marvoke", "--host", "70000"}, false, std::nullopt, "", "1..65535, not 70000"},
        {{"marvoke", "--host", "x"}, false, std::nullopt, "", "1..65535, not x"},
        {{"marvoke", "5000", "--host"}, false, std::nullopt, "", "unexpected argument 5000"},
        {{"marvoke", "--join", "192.168.1.20"}, true, std::nullopt, "192.168.1.20", ""},
        {{"marvoke", "--join", "box.lan:6000"}, true, std::nullopt, "box.lan:6000", ""},
        {{"marvoke", "--join", "box.lan:99999"}, false, std::nullopt, "", "not a port number"},
        {{"marvoke", "--join", "a;b"}, false, std::nullopt, "", "not a host name"},
        {{"marvoke", "--join", "::1"}, true, std::nullopt, "::1", ""},
        {{"marvoke", "--join", "[2001:db8::1]:47123"}, true, std::nullopt, "[2001:db8::1]:47123", ""},
        {{"marvoke", "--join", "[2001:db8::1"}, false, std::nullopt, "", "is not written [IPv6 address]:PORT"},
        {{"marvoke", "--join", "[2001:db8::1]:0"}, false, std::nullopt, "", "not a port number"},
        {{"marvoke", "--join", "2001:db8::zz"}, false, std::nullopt, "", "is not an IPv6 address"},
        {{"marvoke", "--join"}, false, std::nullopt, "", "Missing value"},
        {{"marvoke", "--host", "--join", "h"}, false, std::nullopt, "", "exclude each other"},
        {{"marvoke", "--join", "h", "--replay", "m.mvr"}, false, std::nullopt, "", "exclude each other"},
        {{"marvoke", "--help"}, false, std::nullopt, "", "--join <HOST[:PORT]|CODE>"},
        {{"marvoke", "--help"}, false, std::nullopt, "", "--server <HOST[:PORT]>"},
        {{"marvoke", "--join", "K7M-Q2P"}, true, std::nullopt, "K7M-Q2P", ""},
        {{"marvoke", "--invite", "--server", "chat.example.org:5223"}, true, std::nullopt, "", ""},
        {{"marvoke", "--invite", "--join", "K7M-Q2P"}, false, std::nullopt, "", "exclude each other"},
        {{"marvoke", "--invite", "--server", "192.0.2.7"}, false, std::nullopt, "", "by its name"},
        {{"marvoke", "--invite", "--server", "chat.example.org:0"}, false, std::nullopt, "", "not a port number"},
        // the optional port named in the help, its description in the column of the others
        {{"marvoke", "--help"}, false, std::nullopt, "", "\n  --host [PORT]              Host a network game"},
    };
    for (const Case& c : cases) {
        const CommandLineParse p = parsecommandline(c.args);
        const std::string what = c.args.join(' ').toStdString();
        // Stops at the first row with the wrong outcome and prints the parser's text, which holds
        // the reason when a line was refused unexpectedly.
        ASSERT_EQ(p.options.has_value(), c.runs) << what << ": " << p.text.toStdString();
        if (p.options) {
            EXPECT_EQ(p.options->host.has_value(), c.host.has_value()) << what;
            if (c.host) {
                EXPECT_EQ(*p.options->host, *c.host) << what;
            }
            // The address is expected exactly as typed, with its port and brackets still in it.
            EXPECT_EQ(p.options->join, c.join) << what;
        } else {
            // Of the rows that do not run, only those with --help end with 0; --host 70000, for
            // example, must give 2.
            EXPECT_EQ(p.exitcode, c.args.contains("--help") ? 0 : 2) << what;
        }
        EXPECT_TRUE(p.text.contains(c.text)) << what << ": " << p.text.toStdString();
    }
}

}  // namespace
}  // namespace marvoke
