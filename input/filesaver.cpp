// FileSaver: one worker thread writing a settings file, its outcomes collected on the owner's thread.
#include "input/filesaver.h"

#include <QTimer>

namespace marvoke {

namespace {

constexpr int pollMilliseconds = 10;  // how often the owner looks for a finished write while one is under way

}  // namespace

FileSaver::FileSaver(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), poll_(new QTimer(this)), worker_([this] { work(); })
{
    poll_->setInterval(pollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &FileSaver::tell);
}

FileSaver::~FileSaver()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void FileSaver::write(std::function<QString()> job)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
    }
    wake_.notify_one();
    poll_->start();
}

void FileSaver::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
        if (!waiting_) {
            return;  // stopping, and nothing left to write
        }
        const std::function<QString()> job = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        const QString problem = job();
        lock.lock();
        writing_ = false;
        outcomes_.push_back(problem);
    }
}

void FileSaver::tell()
{
    std::vector<QString> outcomes;
    {
        const std::lock_guard lock(mutex_);
        outcomes.swap(outcomes_);
        if (!writing_ && !waiting_) {
            poll_->stop();
        }
    }
    for (const QString& problem : outcomes) {
        emit saved(problem);
    }
}

void ControlsSaver::save(const Controls& controls)
{
    write([path = path(), controls] { return savecontrols(path, controls).problem; });
}

}  // namespace marvoke
