// Reading and writing the saved server: io's bounded, non-blocking reads and whole-file writes.
#include "app/serversetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "io/fileread.h"
#include "io/outputfile.h"
#include "net/online/link.h"

namespace marvoke {

namespace {

// Keeps one server address in a small text file: loading takes the line apart and checks it,
// saving puts it together again. A load passes through a size-limited read, the prefix below and
// the online code's address parser, and a failure at any of these comes back as text beside an
// empty server. Saving uses the same prefix, so both directions agree on the format. Nothing is
// remembered between calls.
constexpr std::string_view key = "server=";

}  // namespace

QString serversettingpath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/marvoke/online.conf");
}

LoadedServer loadserver(const QString& path)
{
    const FileBytes file = readfile(QFile::encodeName(path).toStdString(), maxServerSettingBytes);
    if (file.fault == ReadFault::Missing) {
        return {};
    }
    if (!file.ok()) {
        return {{}, QString::fromStdString(file.error)};
    }
    std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    // One newline at most is dropped, so further lines stay in the value and go to the parser with
    // it.
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    // substr stops at the end of a shorter text, so an empty file just compares unequal here.
    if (text.substr(0, key.size()) != key) {
        return {{}, QStringLiteral("it holds no line \"server=HOST[:PORT]\"")};
    }
    // The same check as a server typed into the page: a name of letters, digits, dots and dashes, a port.
    const std::string_view value = text.substr(key.size());
    const online::ServerAddress address = online::parseServer(std::string(value));
    if (!address.ok()) {
        return {{}, QString::fromStdString(address.error)};
    }
    // The text itself is returned, not the parsed parts, so it reads as it was typed.
    return {QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size())), {}};
}

// The server is written as given; its form is judged when loadserver reads it back.
QString saveserver(const QString& path, const QString& server)
{
    const auto failed = [&path](const QString& reason) {
        return QCoreApplication::translate("Controls", "%1 could not be written: %2").arg(path, reason);
    };
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        return failed(QCoreApplication::translate("Controls", "the folder %1 cannot be made").arg(folder));
    }
    const FileWritten written = writefile(QFile::encodeName(path).toStdString(),
                                          std::string(key) + server.toStdString() + "\n", OutputTarget::RegularOnly);
    return written.ok() ? QString() : failed(QString::fromStdString(written.error));
}

}  // namespace marvoke
