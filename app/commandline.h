// The marvoke command line: what the window is asked to do at start-up.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace marvoke {

struct CommandLine {
    QString replay;  // --replay FILE: watch this replay, then play on
    std::optional<std::uint16_t> host;  // --host [PORT]: wait for a network player on this UDP port
    QString join;    // --join HOST[:PORT] or CODE: play the host there over the network, or by invite code
    bool invite = false;  // --invite: host over the Internet, printing the invite code
    QString server;       // --server HOST[:PORT]: where to meet by code; empty: the page's setting
};

struct [[nodiscard]] CommandLineParse {
    std::optional<CommandLine> options;  // nothing: exit with `exitcode` after printing `text`
    QString text;                        // --help or --version to standard output, an error to standard error
    int exitcode = 0;
};

// Reads the arguments (the program's name first) without needing an application object, so that --help and
// --version work without a display.
CommandLineParse parsecommandline(const QStringList& arguments);

}  // namespace marvoke
