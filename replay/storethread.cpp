// The store's thread: requests queue up and run there in order; their answers queue up for the window's thread,
// which takes them on a short timer while any are due. Both queues are guarded by one mutex, so every hand-over
// between the threads is visible to ThreadSanitizer.
#include "replay/storethread.h"

namespace marvoke::replay {

namespace {
constexpr int answerPollMs = 10;  // how soon an answer reaches the window once it is ready
}  // namespace

StoreThread::StoreThread(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), store_(folder), thread_([this] { work(); })
{
    answers_.setInterval(answerPollMs);
    connect(&answers_, &QTimer::timeout, this, &StoreThread::deliver);
}

StoreThread::~StoreThread()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();  // the queue is done first: a match kept as the window closes reaches the disk
}

void StoreThread::work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (requests_.empty()) {
            return;
        }
        std::function<Answer()> request = std::move(requests_.front());
        requests_.pop_front();
        busy_ = true;
        lock.unlock();
        Answer answer = request();
        lock.lock();
        busy_ = false;
        answers_due_.push_back(std::move(answer));
        idle_.notify_all();
    }
}

void StoreThread::ask(std::function<Answer()> request)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(std::move(request));
    }
    wake_.notify_one();
    if (!answers_.isActive()) {
        answers_.start();
    }
}

void StoreThread::deliver()
{
    std::deque<Answer> due;
    bool pending = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        due.swap(answers_due_);
        pending = busy_ || !requests_.empty();
    }
    if (!pending) {
        answers_.stop();
    }
    for (Answer& answer : due) {
        answer();
    }
}

void StoreThread::keep(ReplayWriter match)
{
    ask([this, match = std::move(match)]() -> Answer {
        StoreResult result = store_.keep(match.finish());
        return [this, result = std::move(result)] { emit kept(result); };
    });
}

void StoreThread::list()
{
    ask([this]() -> Answer {
        std::vector<KeptMatch> matches = store_.matches();
        return [this, matches = std::move(matches)] { emit listed(matches); };
    });
}

void StoreThread::read(const QString& path)
{
    ask([this, path]() -> Answer {
        auto read = std::make_shared<ReplayRead>(readreplayfile(path));
        return [this, path, read] { emit wasread(path, read); };
    });
}

void StoreThread::settle()
{
    // An answer may ask for more (a match kept, then the list read again): settled when none is left.
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            idle_.wait(lock, [this] { return !busy_ && requests_.empty(); });
            if (answers_due_.empty()) {
                return;
            }
        }
        deliver();
    }
}

}  // namespace marvoke::replay
