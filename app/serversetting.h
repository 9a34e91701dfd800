// The server the network page last went online through, kept between runs in the user's configuration folder.
#pragma once

#include <QString>

#include <cstddef>

namespace marvoke {

// The file holds one line, "server=HOST[:PORT]"; anything much larger is refused before it is read.
constexpr std::size_t maxServerSettingBytes = 1024;

// marvoke/online.conf in $XDG_CONFIG_HOME (~/.config when it is not set).
QString serversettingpath();

struct [[nodiscard]] LoadedServer {
    QString server;   // as the player typed it, checked; empty when there is none or it was not used
    QString problem;  // why the file was not used; empty when it was, or when there is no file
    bool ok() const { return problem.isEmpty(); }
};

// A missing file gives no server and no problem. A file that is not a regular file, is too large, cannot be
// read, holds anything but the one line, or names a server the network page would refuse gives no server and
// says why. The file is opened without blocking.
LoadedServer loadserver(const QString& path);

// Writes the one line through a temporary file renamed into place (the folder made if missing); the problem
// ("PATH could not be written: REASON"), or an empty text when the file was written whole.
QString saveserver(const QString& path, const QString& server);

}  // namespace marvoke
