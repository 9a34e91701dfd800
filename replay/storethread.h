// The replay store on a thread of its own: the window asks for a match to be kept, for the list of kept matches
// or for a file to be read, and hears back through signals, so no file work runs on the window's thread.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "replay/replaystore.h"

namespace marvoke::replay {

class StoreThread : public QObject {
    Q_OBJECT
public:
    explicit StoreThread(const QString& folder, QObject* parent = nullptr);
    // Everything asked for so far is done first (a match kept as the window closes reaches the disk).
    ~StoreThread() override;
    StoreThread(const StoreThread&) = delete;
    StoreThread& operator=(const StoreThread&) = delete;

    const QString& folder() const { return folder_; }

    // Each is done in the order asked, on the store's thread.
    // The match's file is made from its records on the store's thread too.
    void keep(ReplayWriter match);
    void list();
    void read(const QString& path);

    // Blocks until everything asked for is done and its signal has been sent, also what those signals asked
    // for in turn (for tests and tools).
    void settle();

signals:
    void kept(const marvoke::replay::StoreResult& result);
    void listed(const std::vector<marvoke::replay::KeptMatch>& matches);
    // A whole file, read and checked; shared because a replay may be large.
    void wasread(const QString& path, const std::shared_ptr<marvoke::replay::ReplayRead>& read);

private:
    using Answer = std::function<void()>;  // run on the window's thread: sends the request's signal

    void work();
    void ask(std::function<Answer()> request);
    void deliver();

    QString folder_;
    ReplayStore store_;  // used on the store's thread only
    QTimer answers_;     // takes the answers due while any request is out
    std::mutex mutex_;   // guards everything below
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<Answer()>> requests_;
    std::deque<Answer> answers_due_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything it uses is made
};

}  // namespace marvoke::replay
