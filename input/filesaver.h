// Writing a settings file away from the game's thread, so that a slow disk never holds up a tick.
#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "input/controlsconfig.h"

class QTimer;

namespace marvoke {

// write() hands a job that writes one file to a worker thread of its own and returns at once; when jobs come
// faster than the disk takes them only the last one waiting is run, since each writes the whole file. saved()
// follows on the owner's thread, looked for every few milliseconds while a write is under way.
class FileSaver : public QObject {
    Q_OBJECT
public:
    explicit FileSaver(QString path, QObject* parent = nullptr);
    // Writes what is still waiting and then ends the worker: a choice made just before closing is kept.
    ~FileSaver() override;

    // The job returns its problem ("... could not be written: ..."), or an empty text when the file was written.
    void write(std::function<QString()> job);
    const QString& path() const { return path_; }

signals:
    // The problem, or an empty text when the file was written whole.
    void saved(const QString& problem);

private:
    void work();
    void tell();

    const QString path_;
    QTimer* poll_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::function<QString()>> waiting_;  // the last job not yet taken by the worker
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<QString> outcomes_;  // written or not, not yet told
    std::thread worker_;
};

// The controls file's own: save() writes the whole controls through savecontrols().
class ControlsSaver final : public FileSaver {
public:
    using FileSaver::FileSaver;
    void save(const Controls& controls);
};

}  // namespace marvoke
