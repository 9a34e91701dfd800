// Writing the controls file away from the game's thread, so that a slow disk never holds up a tick.
#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "input/controlsconfig.h"

class QTimer;

namespace marvoke {

// save() hands the controls to a worker thread of its own and returns at once; the worker writes the whole
// file, and when choices come faster than the disk takes them only the last one waiting is written. saved()
// follows on the owner's thread, looked for every few milliseconds while a write is under way.
class ControlsSaver final : public QObject {
    Q_OBJECT
public:
    explicit ControlsSaver(QString path, QObject* parent = nullptr);
    // Writes what is still waiting and then ends the worker: a choice made just before closing is kept.
    ~ControlsSaver() override;

    void save(const Controls& controls);
    const QString& path() const { return path_; }

signals:
    // The problem ("... could not be written: ..."), or an empty text when the file was written whole.
    void saved(const QString& problem);

private:
    void work();
    void tell();

    const QString path_;
    QTimer* poll_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Controls> waiting_;  // the last choice not yet taken by the worker
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<QString> outcomes_;  // written or not, not yet told
    std::thread worker_;
};

}  // namespace marvoke
