// The store's thread: each request runs there in the order asked, and its answer comes back as a queued call.
#include "replay/storethread.h"

#include <QCoreApplication>

namespace marvoke::replay {

StoreThread::StoreThread(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), store_(folder), worker_(new QObject)
{
    thread_.setObjectName("replay store");
    worker_->moveToThread(&thread_);
    thread_.start();
}

StoreThread::~StoreThread()
{
    // Queued behind everything asked for so far, so that work is done before the thread stops.
    QMetaObject::invokeMethod(worker_, [this] { thread_.quit(); }, Qt::QueuedConnection);
    thread_.wait();
    delete worker_;
}

template <typename Work>
void StoreThread::post(Work work)
{
    QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

void StoreThread::keep(std::vector<std::uint8_t> bytes)
{
    // Shared, so that the file is not copied on its way to the thread.
    auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    post([this, file] {
        const StoreResult result = store_.keep(*file);
        QMetaObject::invokeMethod(this, [this, result] { emit kept(result); }, Qt::QueuedConnection);
    });
}

void StoreThread::list()
{
    post([this] {
        auto matches = std::make_shared<const std::vector<KeptMatch>>(store_.matches());
        QMetaObject::invokeMethod(this, [this, matches] { emit listed(*matches); }, Qt::QueuedConnection);
    });
}

void StoreThread::read(const QString& path)
{
    post([this, path] {
        auto read = std::make_shared<ReplayRead>(readreplayfile(path));
        QMetaObject::invokeMethod(this, [this, path, read] { emit wasread(path, read); }, Qt::QueuedConnection);
    });
}

void StoreThread::settle()
{
    QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

}  // namespace marvoke::replay
