// Kept matches on disk: written whole through a temporary file, pruned to the newest, read without blocking.
#include "replay/replaystore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace marvoke::replay {

namespace {

const QString prefix = QStringLiteral("match-");

// The kept matches of a folder, oldest first: their names hold the time they were written, so they sort by it.
QStringList keptnames(const QDir& dir)
{
    QStringList names = dir.entryList({prefix + "*" + ReplayStore::suffix}, QDir::Files, QDir::Name);
    return names;
}

QString oserror(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

QString ReplayStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/marvoke/replays";
}

ReplayStore::ReplayStore(QString folder, int keep) : folder_(std::move(folder)), keep_(keep) {}

StoreResult ReplayStore::keep(const std::vector<std::uint8_t>& bytes)
{
    StoreResult result;
    QDir dir(folder_);
    if (!dir.mkpath(".")) {
        result.error = "cannot make the folder " + folder_;
        return result;
    }
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    // A running number after the time keeps two matches of one millisecond apart and in order.
    QString name;
    for (int n = 0; name.isEmpty() || dir.exists(name); ++n) {
        name = prefix + stamp + QString("-%1").arg(n, 3, 10, QChar('0')) + suffix;
    }
    result.path = dir.filePath(name);
    QSaveFile file(result.path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        result.error = "cannot write " + result.path + ": " + file.errorString();
        return result;
    }
    const QStringList names = keptnames(dir);
    for (qsizetype i = 0; i + keep_ < names.size(); ++i) {
        dir.remove(names[i]);
    }
    return result;
}

QStringList ReplayStore::list() const
{
    const QDir dir(folder_);
    QStringList paths;
    const QStringList names = keptnames(dir);
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        paths << dir.filePath(*it);
    }
    return paths;
}

ReplayRead readreplayfile(const QString& path)
{
    ReplayRead result;
    const QByteArray name = QFile::encodeName(path);
    // Opened without blocking, then checked to be a plain file: a named pipe or a device is refused, not waited on.
    Fd f;
    f.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (f.fd < 0) {
        result.error = "cannot open " + path.toStdString() + ": " + oserror(errno).toStdString();
        return result;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = path.toStdString() + " is not a replay file (not a regular file)";
        return result;
    }
    std::vector<std::uint8_t> bytes;
    const std::size_t limit = format::maxFileSize + 1;
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.error = "cannot read " + path.toStdString() + ": " + oserror(errno).toStdString();
            return result;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    result = Replay::read(bytes);
    if (!result.ok()) {
        result.error = path.toStdString() + ": " + result.error;
    }
    return result;
}

}  // namespace marvoke::replay
