// ControlsSaver: one worker thread writing the controls file, its outcomes collected on the owner's thread.
#include "input/controlssaver.h"

#include <QTimer>

namespace marvoke {

namespace {

constexpr int pollMilliseconds = 10;  // how often the owner looks for a finished write while one is under way

}  // namespace

ControlsSaver::ControlsSaver(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), poll_(new QTimer(this)), worker_([this] { work(); })
{
    poll_->setInterval(pollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &ControlsSaver::tell);
}

ControlsSaver::~ControlsSaver()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void ControlsSaver::save(const Controls& controls)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = controls;
    }
    wake_.notify_one();
    poll_->start();
}

void ControlsSaver::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
        if (!waiting_) {
            return;  // stopping, and nothing left to write
        }
        const Controls controls = *waiting_;
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        const SavedControls result = savecontrols(path_, controls);
        lock.lock();
        writing_ = false;
        outcomes_.push_back(result.problem);
    }
}

void ControlsSaver::tell()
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

}  // namespace marvoke
