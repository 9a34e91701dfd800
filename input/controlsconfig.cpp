// Reading, checking and writing the controls file: a small INI file read and written whole through io/.
#include "input/controlsconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <map>
#include <optional>
#include <string_view>

#include "io/fileread.h"
#include "io/outputfile.h"

namespace marvoke {

namespace {

// One entry's value as the INI form has it: a plain text, or something else (a list, a typed @Variant).
struct IniValue {
    QString text;
    bool single = true;
};

// "group/name" to its value, in the order the file is written.
using IniEntries = std::map<QString, IniValue>;

struct [[nodiscard]] IniParse {
    IniEntries entries;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

QString playergroup(int ship)
{
    return QStringLiteral("player%1").arg(ship);
}

QString flagname(KeyFlag a)
{
    return QString::fromLatin1(keyinfo(a).name.data(), static_cast<qsizetype>(keyinfo(a).name.size()));
}

QString slotkey(int ship, KeyFlag a, int slot)
{
    return playergroup(ship) + QLatin1Char('/') + flagname(a) + (slot == 0 ? QString() : QStringLiteral("2"));
}

QString padkey(int ship)
{
    return QStringLiteral("pads/") + playergroup(ship);
}

// The file's own text as a message repeats it: what cannot be printed replaced, and cut after shownFileText
// characters, so that a long or strange entry neither floods the message nor does anything in it.
QString shown(const QString& text)
{
    QString out;
    for (const QChar c : text.left(shownFileText)) {
        out += c.isPrint() ? c : QChar(QChar::ReplacementCharacter);
    }
    return text.size() > shownFileText ? out + QStringLiteral("…") : out;
}

// A value as the INI form writes it: quotes and backslashes escaped, quoted when a separator or an outer space
// would change it, a leading @ doubled.
QString inivalue(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) {
            escaped += QLatin1Char('\\');
        }
        escaped += c;
    }
    if (escaped.startsWith(QLatin1Char('@'))) {
        escaped.prepend(QLatin1Char('@'));
    }
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char(';')) ||
                        text.contains(QLatin1Char('=')) || text.startsWith(QLatin1Char(' ')) ||
                        text.endsWith(QLatin1Char(' '));
    return quoted ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped;
}

// The value after "name=": quotes group, a backslash escapes the next character, ';' outside quotes starts a
// comment, ',' outside quotes makes a list, and "@Type(...)" is a typed value; spaces outside quotes around it
// do not count.
IniValue parsevalue(QStringView raw)
{
    IniValue value;
    raw = raw.trimmed();
    if (raw.startsWith(QLatin1Char('@'))) {
        if (!raw.startsWith(QStringLiteral("@@"))) {
            value.single = false;
            return value;
        }
        raw = raw.mid(1);
    }
    bool inquotes = false;
    qsizetype kept = 0;  // the length without trailing spaces outside quotes
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QLatin1Char('"')) {
            inquotes = !inquotes;
            kept = value.text.size();
        } else if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar next = raw[++i];
            value.text += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('t') ? QChar('\t') : next;
            kept = value.text.size();
        } else if (!inquotes && c == QLatin1Char(';')) {
            break;
        } else if (!inquotes && c == QLatin1Char(',')) {
            value.single = false;
            return value;
        } else {
            value.text += c;
            if (inquotes || !c.isSpace()) {
                kept = value.text.size();
            }
        }
    }
    value.text.truncate(kept);
    return value;
}

// The file's text as entries: "[group]" lines, "name=value" lines, ';' comments and blank lines; anything
// else (a NUL byte, an unclosed group, a line without '=') is no settings file.
IniParse parseini(std::string_view bytes)
{
    IniParse parse;
    if (bytes.find('\0') != std::string_view::npos) {
        parse.problem = QCoreApplication::translate("Controls", "it is not a settings file");
        return parse;
    }
    // A file saved by an editor that marks UTF-8 may start with the byte order mark.
    constexpr std::string_view bom = "\xef\xbb\xbf";
    if (bytes.substr(0, bom.size()) == bom) {
        bytes.remove_prefix(bom.size());
    }
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString group;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) {
                parse.problem = QCoreApplication::translate("Controls", "it is not a settings file");
                return parse;
            }
            group = line.mid(1, line.size() - 2).trimmed().toString();
            if (group.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) {
                group.clear();
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            parse.problem = QCoreApplication::translate("Controls", "it is not a settings file");
            return parse;
        }
        const QString name = line.left(equals).trimmed().toString();
        parse.entries[group.isEmpty() ? name : group + QLatin1Char('/') + name] = parsevalue(line.mid(equals + 1));
    }
    return parse;
}

// The whole file within its bound, or why not; a missing file is no problem and gives no bytes.
struct [[nodiscard]] ControlsBytes {
    std::vector<std::uint8_t> bytes;
    bool missing = false;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

ControlsBytes readcontrolsfile(const QString& path)
{
    ControlsBytes file;
    FileBytes read = readfile(QFile::encodeName(path).toStdString(), maxControlsBytes);
    if (read.fault == ReadFault::Missing) {
        file.missing = true;
    } else if (read.fault == ReadFault::TooLarge) {
        file.problem = QCoreApplication::translate("Controls", "it is larger than %1 KiB").arg(maxControlsBytes / 1024);
    } else if (!read.ok()) {
        file.problem = QCoreApplication::translate("Controls", "it cannot be read (%1)").arg(QString::fromStdString(read.error));
    } else {
        file.bytes = std::move(read.bytes);
    }
    return file;
}

// Every entry's name is one the game writes.
QString unknownentry(const IniEntries& entries)
{
    for (const auto& [name, value] : entries) {
        bool known = false;
        for (int ship = 1; ship <= players && !known; ++ship) {
            known = name == padkey(ship);
            for (KeyFlag a : allFlags) {
                for (int slot = 0; slot < keySlots; ++slot) {
                    known = known || name == slotkey(ship, a, slot);
                }
            }
        }
        if (!known) {
            return QCoreApplication::translate("Controls", "unknown entry %1").arg(shown(name));
        }
    }
    return {};
}

QString readkeys(const IniEntries& entries, Controls& c)
{
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                const QString name = slotkey(ship, a, slot);
                const auto entry = entries.find(name);
                if (entry == entries.end()) {
                    continue;
                }
                const IniValue& value = entry->second;
                if (!value.single) {
                    return QCoreApplication::translate("Controls", "%1 is not one key").arg(name);
                }
                if (value.text.isEmpty() && slot == 1) {
                    c.keys.at(ship, a, slot) = {};
                    continue;
                }
                const std::optional<KeyId> key = parsekey(value.text);
                if (!key) {
                    return QCoreApplication::translate("Controls", "%1 = %2 names no key to play with").arg(name, shown(value.text));
                }
                c.keys.at(ship, a, slot) = *key;
            }
        }
    }
    return {};
}

QString readpads(const IniEntries& entries, Controls& c)
{
    for (int ship = 1; ship <= players; ++ship) {
        const QString name = padkey(ship);
        const auto entry = entries.find(name);
        if (entry == entries.end()) {
            continue;
        }
        bool ok = false;
        const int pad = entry->second.single ? entry->second.text.toInt(&ok) : 0;
        if (!ok || pad < 0 || pad > padSlots) {
            return QCoreApplication::translate("Controls", "%1 is not a pad from 0 to %2").arg(name).arg(padSlots);
        }
        c.pads[ship - 1] = pad;
    }
    if (c.pads[0] != 0 && c.pads[0] == c.pads[1]) {
        return QCoreApplication::translate("Controls", "both players have pad %1").arg(c.pads[0]);
    }
    return {};
}

// The controls the entries give, or the first reason they make no sense.
LoadedControls readcontrols(const IniEntries& entries)
{
    LoadedControls loaded;
    Controls c;
    loaded.problem = unknownentry(entries);
    if (loaded.ok()) {
        loaded.problem = readkeys(entries, c);
    }
    if (loaded.ok()) {
        loaded.problem = mapproblem(c.keys);
    }
    if (loaded.ok()) {
        loaded.problem = readpads(entries, c);
    }
    if (loaded.ok()) {
        loaded.controls = c;
    }
    return loaded;
}

QString controlstext(const Controls& controls)
{
    IniEntries entries;
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                entries[slotkey(ship, a, slot)].text = keytext(controls.keys.at(ship, a, slot));
            }
        }
        entries[padkey(ship)].text = QString::number(controls.pads[ship - 1]);
    }
    QString text;
    QString group;
    for (const auto& [name, value] : entries) {
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        const QString entrygroup = name.left(slash);
        if (entrygroup != group) {
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + QLatin1Char('[') + entrygroup +
                    QStringLiteral("]\n");
            group = entrygroup;
        }
        text += name.mid(slash + 1) + QLatin1Char('=') + inivalue(value.text) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

QString controlspath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/marvoke/controls.conf");
}

LoadedControls loadcontrols(const QString& path)
{
    const ControlsBytes file = readcontrolsfile(path);
    if (file.missing || !file.ok()) {
        return LoadedControls{Controls{}, file.problem};
    }
    const IniParse parse =
        parseini(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    if (!parse.ok()) {
        return LoadedControls{Controls{}, parse.problem};
    }
    return readcontrols(parse.entries);
}

SavedControls savecontrols(const QString& path, const Controls& controls)
{
    const auto failed = [&path](const QString& reason) {
        return SavedControls{QCoreApplication::translate("Controls", "%1 could not be written: %2").arg(path, reason)};
    };
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        return failed(QCoreApplication::translate("Controls", "the folder %1 cannot be made").arg(folder));
    }
    const FileWritten written =
        writefile(QFile::encodeName(path).toStdString(), controlstext(controls).toStdString(), OutputTarget::RegularOnly);
    if (!written.ok()) {
        return failed(QString::fromStdString(written.error));
    }
    return {};
}

QString controlsmessage(const QString& path, const QString& problem)
{
    return QCoreApplication::translate("Controls", "The controls in %1 were not used: %2. The default controls are in force.")
        .arg(path, problem);
}

}  // namespace marvoke
