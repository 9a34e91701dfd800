// Kept matches on disk: each written whole under a new number, pruned to the newest, read without blocking.
#include "replay/replaystore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace marvoke::replay {

namespace {

// Kept matches are numbered: match-000042.mvr. Names of the older form, match-20261225-211400-123-000.mvr, held
// the time they were written; they count as kept, before every numbered one.
constexpr std::uint64_t highestNumber = 999'999'999'999'999'999ULL;
constexpr int numberWidth = 6;

const QRegularExpression& numbered()
{
    static const QRegularExpression re(QStringLiteral("^match-(\\d{1,18})\\.mvr$"));
    return re;
}

const QRegularExpression& timed()
{
    static const QRegularExpression re(QStringLiteral("^match-\\d{8}-\\d{6}-\\d{3}-\\d{3}\\.mvr$"));
    return re;
}

struct KeptName {
    QString name;
    std::optional<std::uint64_t> number;  // none for the older, timed names
};

// The kept matches of a folder, oldest first.
std::vector<KeptName> keptnames(const QDir& dir)
{
    std::vector<KeptName> names;
    for (const QString& name : dir.entryList({"match-*" + QString(ReplayStore::suffix)}, QDir::Files, QDir::Name)) {
        if (const QRegularExpressionMatch m = numbered().match(name); m.hasMatch()) {
            names.push_back({name, m.captured(1).toULongLong()});
        } else if (timed().match(name).hasMatch()) {
            names.push_back({name, std::nullopt});
        }
    }
    // Timed names sort by their time (the listing is by name), and before the numbered ones.
    std::stable_sort(names.begin(), names.end(), [](const KeptName& a, const KeptName& b) {
        if (a.number.has_value() != b.number.has_value()) {
            return !a.number.has_value();
        }
        return a.number.has_value() && *a.number < *b.number;
    });
    return names;
}

QString numberedname(std::uint64_t n)
{
    return QString("match-%1%2").arg(n, numberWidth, 10, QChar('0')).arg(ReplayStore::suffix);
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

enum class Placed { done, taken, failed };

// Writes bytes to a temporary file in the folder, brings them to disk and links the file in under `name` only
// then: a taken name is never replaced, and a failed write leaves nothing. `error` holds the reason.
Placed writenew(const QString& folder, const QString& name, std::span<const std::uint8_t> bytes, QString& error)
{
    QByteArray temp = QFile::encodeName(folder + "/.keeping-XXXXXX");
    Fd f;
    f.fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (f.fd < 0) {
        error = oserror(errno);
        return Placed::failed;
    }
    int failure = 0;
    std::size_t done = 0;
    while (failure == 0 && done < bytes.size()) {
        const ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) {
            failure = errno;
        } else if (n > 0) {
            done += static_cast<std::size_t>(n);
        }
    }
    if (failure == 0 && ::fsync(f.fd) != 0) {
        failure = errno;
    }
    if (failure == 0 && ::close(f.fd) != 0) {
        failure = errno;
    }
    f.fd = -1;
    Placed placed = Placed::done;
    if (failure == 0 && ::link(temp.constData(), QFile::encodeName(folder + "/" + name).constData()) != 0) {
        failure = errno;
    }
    if (failure == EEXIST) {
        placed = Placed::taken;
    } else if (failure != 0) {
        placed = Placed::failed;
        error = oserror(failure);
    }
    ::unlink(temp.constData());
    return placed;
}

// Opens a file for reading without waiting on a pipe or device, and checks that it is a plain file.
std::string openplain(const QString& path, Fd& f, struct stat& st)
{
    f.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f.fd < 0) {
        return "cannot open " + path.toStdString() + ": " + oserror(errno).toStdString();
    }
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return path.toStdString() + " is not a replay file (not a regular file)";
    }
    return {};
}

// Reads up to bytes.size() bytes from the start; the number read, or nothing with the reason in error.
std::optional<std::size_t> readsome(int fd, std::span<std::uint8_t> bytes, const QString& path, std::string& error)
{
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = "cannot read " + path.toStdString() + ": " + oserror(errno).toStdString();
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace

QString ReplayStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/marvoke/replays";
}

ReplayStore::ReplayStore(QString folder, int keep) : folder_(std::move(folder)), keep_(keep) {}

StoreResult ReplayStore::keep(std::span<const std::uint8_t> bytes)
{
    StoreResult result;
    QDir dir(folder_);
    if (!dir.mkpath(".")) {
        result.error = "cannot make the folder " + folder_;
        return result;
    }
    std::vector<KeptName> names = keptnames(dir);
    std::uint64_t next = 1;
    if (!names.empty() && names.back().number) {
        next = *names.back().number + 1;
    }
    // Another game keeping a match at the same moment may take the number first: then the next one is tried.
    for (;;) {
        if (next > highestNumber) {
            result.error = "no number is left for a new match in " + folder_;
            return result;
        }
        const QString name = numberedname(next);
        const Placed placed = writenew(folder_, name, bytes, result.error);
        if (placed == Placed::failed) {
            return result;
        }
        if (placed == Placed::done) {
            result.path = dir.filePath(name);
            break;
        }
        ++next;
    }
    names = keptnames(dir);
    for (std::size_t i = 0; i + static_cast<std::size_t>(keep_) < names.size(); ++i) {
        dir.remove(names[i].name);
    }
    return result;
}

QStringList ReplayStore::list() const
{
    const QDir dir(folder_);
    QStringList paths;
    const std::vector<KeptName> names = keptnames(dir);
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        paths << dir.filePath(it->name);
    }
    return paths;
}

std::vector<KeptMatch> ReplayStore::matches() const
{
    std::vector<KeptMatch> out;
    for (const QString& path : list()) {
        KeptMatch m;
        m.path = path;
        m.kept = QFileInfo(path).lastModified();
        const HeaderRead read = readreplayheader(path);
        m.header = read.header;
        m.error = QString::fromStdString(read.error);
        out.push_back(std::move(m));
    }
    return out;
}

ReplayRead readreplayfile(const QString& path)
{
    ReplayRead result;
    Fd f;
    struct stat st {};
    result.error = openplain(path, f, st);
    if (!result.ok()) {
        return result;
    }
    std::vector<std::uint8_t> bytes(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), format::maxFileSize + 1));
    const std::optional<std::size_t> got = readsome(f.fd, bytes, path, result.error);
    if (!got) {
        return result;
    }
    bytes.resize(*got);
    result = Replay::read(bytes);
    if (!result.ok()) {
        result.error = path.toStdString() + ": " + result.error;
    }
    return result;
}

HeaderRead readreplayheader(const QString& path)
{
    HeaderRead result;
    Fd f;
    struct stat st {};
    result.error = openplain(path, f, st);
    if (!result.ok()) {
        return result;
    }
    std::array<std::uint8_t, format::headerSize> start{};
    const std::optional<std::size_t> got = readsome(f.fd, start, path, result.error);
    if (!got) {
        return result;
    }
    result = Replay::readheader(std::span(start).first(*got), static_cast<std::uint64_t>(st.st_size));
    if (!result.ok()) {
        result.error = path.toStdString() + ": " + result.error;
    }
    return result;
}

}  // namespace marvoke::replay
