// marvoke's command line: each option reaches the window, Qt's own options pass through to it, help and version
// exit at once, and anything else is refused with a reason and exit status 2 instead of being ignored.
#include <gtest/gtest.h>

#include "app/commandline.h"

namespace marvoke {
namespace {

TEST(CommandLine, OptionsHelpAndRefusals)
{
    struct Case {
        QStringList args;
        bool runs;        // the window starts
        int exitcode;
        QString replay;
        QString text;     // a part of what is printed
    };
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
        EXPECT_EQ(p.options.has_value(), c.runs) << what;
        EXPECT_EQ(p.exitcode, c.exitcode) << what;
        if (p.options) {
            EXPECT_EQ(p.options->replay, c.replay) << what;
        }
        EXPECT_TRUE(p.text.contains(c.text)) << what << ": " << p.text.toStdString();
        EXPECT_FALSE(p.text.contains("platform")) << "Qt's own options stay out of the help";
    }
}

}  // namespace
}  // namespace marvoke
