// The folder of kept matches ($XDG_DATA_HOME/marvoke/replays): each match one file, the newest 20 kept; and
// reading a replay file, or only its header, from disk without blocking on a pipe or device.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "replay/replayfile.h"

namespace marvoke::replay {

struct [[nodiscard]] StoreResult {
    QString path;   // the file written
    QString error;  // why the match was not kept (the system's reason); empty when it was
    bool ok() const { return error.isEmpty(); }
};

// A kept match as a list shows it: when it was kept and what its header says.
struct KeptMatch {
    QString path;
    QDateTime kept;      // the file's time, as the system gave it
    ReplayHeader header;
    QString error;       // why the header cannot be read; empty when it was
};

class ReplayStore {
public:
    static constexpr int kept = 20;
    static constexpr const char* suffix = ".mvr";

    // The folder under the user's data folder, from QStandardPaths.
    static QString defaultFolder();
    explicit ReplayStore(QString folder = defaultFolder(), int keep = kept);

    const QString& folder() const { return folder_; }
    // Writes a finished match as a new file under the next number, never over another file (another game may
    // keep matches into the same folder at the same time), then removes the oldest kept matches beyond the
    // newest `keep`. The numbers only grow, so a clock that was wrong cannot put the newest match first in line
    // for removal. A match that cannot be written leaves nothing behind and removes nothing. Files that are not
    // kept matches are left alone.
    StoreResult keep(std::span<const std::uint8_t> bytes);
    // The kept matches' file paths, newest first.
    QStringList list() const;
    // The kept matches with their headers, newest first; only the headers are read.
    std::vector<KeptMatch> matches() const;

private:
    QString folder_;
    int keep_;
};

// Reads and checks a replay file; a missing, unreadable or non-regular file, one over the size limit, or a
// damaged one gives an error that names the file.
ReplayRead readreplayfile(const QString& path);
// Reads a replay file's header alone, checked as far as the header and the file's size tell.
HeaderRead readreplayheader(const QString& path);

}  // namespace marvoke::replay
