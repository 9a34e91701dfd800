// Reading, checking and writing the controls file.
#include "input/controlsconfig.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

namespace marvoke {

namespace {

QString playergroup(int ship)
{
    return QStringLiteral("player%1").arg(ship);
}

QString slotkey(int ship, KeyFlag a, int slot)
{
    return playergroup(ship) + QLatin1Char('/') + QLatin1String(keyinfo(a).name.data(), static_cast<qsizetype>(keyinfo(a).name.size())) +
           (slot == 0 ? QString() : QStringLiteral("2"));
}

QString padkey(int ship)
{
    return QStringLiteral("pads/") + playergroup(ship);
}

QString readkeys(const QSettings& file, Controls& c)
{
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                const QString name = slotkey(ship, a, slot);
                if (!file.contains(name)) {
                    continue;
                }
                const QVariant value = file.value(name);
                if (value.typeId() != QMetaType::QString) {
                    return QCoreApplication::translate("Controls", "%1 is not one key").arg(name);
                }
                const QString text = value.toString();
                if (text.isEmpty() && slot == 1) {
                    c.keys.at(ship, a, slot) = {};
                    continue;
                }
                const std::optional<KeyId> key = parsekey(text);
                if (!key) {
                    return QCoreApplication::translate("Controls", "%1 = %2 names no key to play with").arg(name, text);
                }
                c.keys.at(ship, a, slot) = *key;
            }
        }
    }
    return {};
}

QString readpads(const QSettings& file, Controls& c)
{
    for (int ship = 1; ship <= players; ++ship) {
        const QString name = padkey(ship);
        if (!file.contains(name)) {
            continue;
        }
        const QVariant value = file.value(name);
        bool ok = false;
        const int pad = value.typeId() == QMetaType::QString ? value.toString().toInt(&ok) : 0;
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

}  // namespace

QString controlspath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/marvoke/controls.conf");
}

LoadedControls loadcontrols(const QString& path)
{
    LoadedControls loaded;
    const QFileInfo info(path);
    if (!info.exists()) {
        return loaded;
    }
    if (!info.isFile() || !info.isReadable()) {
        loaded.problem = QCoreApplication::translate("Controls", "it cannot be read");
        return loaded;
    }
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        loaded.problem = QCoreApplication::translate("Controls", "it is not a settings file");
        return loaded;
    }

    QSet<QString> known;
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                known.insert(slotkey(ship, a, slot));
            }
        }
        known.insert(padkey(ship));
    }
    for (const QString& name : file.allKeys()) {
        if (!known.contains(name)) {
            loaded.problem = QCoreApplication::translate("Controls", "unknown entry %1").arg(name);
            return loaded;
        }
    }

    Controls c;
    QString problem = readkeys(file, c);
    if (problem.isEmpty()) {
        problem = mapproblem(c.keys);
    }
    if (problem.isEmpty()) {
        problem = readpads(file, c);
    }
    if (problem.isEmpty()) {
        loaded.controls = c;
    } else {
        loaded.problem = problem;
    }
    return loaded;
}

QString savecontrols(const QString& path, const Controls& controls)
{
    QSettings file(path, QSettings::IniFormat);
    file.clear();
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                file.setValue(slotkey(ship, a, slot), keytext(controls.keys.at(ship, a, slot)));
            }
        }
        file.setValue(padkey(ship), QString::number(controls.pads[ship - 1]));
    }
    file.sync();
    if (file.status() != QSettings::NoError) {
        return QCoreApplication::translate("Controls", "%1 could not be written").arg(path);
    }
    return {};
}

QString controlsmessage(const QString& path, const QString& problem)
{
    return QCoreApplication::translate("Controls", "The controls in %1 were not used: %2. The default controls are in force.")
        .arg(path, problem);
}

}  // namespace marvoke
