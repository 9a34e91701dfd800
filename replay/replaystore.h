// The folder of kept matches ($XDG_DATA_HOME/marvoke/replays): each match one file, the newest 20 kept; and
// reading a replay file from disk without blocking on a pipe or device.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "replay/replayfile.h"

namespace marvoke::replay {

struct [[nodiscard]] StoreResult {
    QString path;   // the file written
    QString error;  // empty when it was written
    bool ok() const { return error.isEmpty(); }
};

class ReplayStore {
public:
    static constexpr int kept = 20;
    static constexpr const char* suffix = ".mvr";

    // The folder under the user's data folder, from QStandardPaths.
    static QString defaultFolder();
    explicit ReplayStore(QString folder = defaultFolder(), int keep = kept);

    const QString& folder() const { return folder_; }
    // Writes a finished match as a new file (never over another), then removes the oldest kept matches beyond
    // the newest `kept`. Files that are not kept matches are left alone.
    StoreResult keep(const std::vector<std::uint8_t>& bytes);
    // The kept matches' file paths, newest first.
    QStringList list() const;

private:
    QString folder_;
    int keep_;
};

// Reads and checks a replay file; a missing, unreadable or non-regular file, one over the size limit, or a
// damaged one gives an error that names the file.
ReplayRead readreplayfile(const QString& path);

}  // namespace marvoke::replay
