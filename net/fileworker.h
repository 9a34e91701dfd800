// A session's file work (seat tokens, out-of-step reports) on a thread of its own, so that the thread that plays
// the match never waits for a disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace marvoke::net {

// Jobs run one at a time, in the order given; the thread starts with the first job, so a session that touches no
// file has none. A job must not use its giver's members: it may run after the giver has moved on.
class FileWorker {
public:
    FileWorker() = default;
    // The jobs already given are done first: a seat forgotten or a report written as the session closes is on disk.
    ~FileWorker();
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;

    void post(std::function<void()> job);
    // A job whose result the giver looks for later (std::future::wait_for(0) polls it without waiting).
    template <typename F>
    auto run(F job) -> std::future<decltype(job())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result;
    }
    // Blocks until every job given so far is done (tests and tools).
    void settle();

private:
    void work();

    std::mutex mutex_;  // guards everything below
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// A result given by FileWorker::run is there (and get() will not wait).
template <typename T>
bool arrived(const std::future<T>& f)
{
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace marvoke::net
