// Kept matches on disk: each written whole under a new number, pruned to the newest, read without blocking.
#include "replay/replaystore.h"

#include "io/fileread.h"
#include "io/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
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

// Why a replay file could not be read, naming it.
std::string openerror(const std::string& name, const FileBytes& file)
{
    switch (file.fault) {
    case ReadFault::NotAFile:
        return name + " is not a replay file (not a regular file)";
    case ReadFault::TooLarge:
        return name + ": the replay file is too large (over " + std::to_string(format::maxFileSize >> 20U) + " MiB)";
    case ReadFault::None:
    case ReadFault::Missing:
    case ReadFault::Unreadable:
        break;
    }
    return "cannot open " + name + ": " + file.error;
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
        const QString path = dir.filePath(numberedname(next));
        // Brought to disk under a temporary name and linked into place only when whole: a full disk leaves
        // nothing behind, and a taken name is never replaced.
        const FileWritten written = writefile(QFile::encodeName(path).toStdString(), bytes, OutputTarget::NewOnly);
        if (written.ok()) {
            result.path = path;
            break;
        }
        if (written.fault != WriteFault::Exists) {
            result.error = QString::fromStdString(written.error);
            return result;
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
    const std::string name = path.toStdString();
    const FileBytes file = readfile(QFile::encodeName(path).toStdString(), format::maxFileSize);
    if (!file.ok()) {
        result.error = openerror(name, file);
        return result;
    }
    result = Replay::read(file.bytes);
    if (!result.ok()) {
        result.error = path.toStdString() + ": " + result.error;
    }
    return result;
}

HeaderRead readreplayheader(const QString& path)
{
    HeaderRead result;
    const FileBytes start = readstart(QFile::encodeName(path).toStdString(), format::headerSize);
    if (!start.ok()) {
        result.error = openerror(path.toStdString(), start);
        return result;
    }
    result = Replay::readheader(start.bytes, start.size);
    if (!result.ok()) {
        result.error = path.toStdString() + ": " + result.error;
    }
    return result;
}

}  // namespace marvoke::replay
