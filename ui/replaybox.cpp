// The kept matches as a list with a "Watch" button, a file picker for other replay files, and a status line.
#include "ui/replaybox.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "replay/replaystore.h"
#include "ui/plaintext.h"

namespace marvoke {

namespace {
constexpr int ticksPerSecond = 20;
}  // namespace

QString matchsummary(const QString& path)
{
    const QFileInfo info(path);
    const QString when = info.lastModified().toString("yyyy-MM-dd HH:mm:ss");
    const replay::ReplayRead read = replay::readreplayfile(path);
    if (!read.ok()) {
        return when + "   damaged";
    }
    const replay::ReplayHeader& h = read.replay->header();
    const std::uint32_t seconds = h.ticks / ticksPerSecond;
    return QString("%1   %2:%3   score at its start %4 : %5")
        .arg(when)
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QChar('0'))
        .arg(h.wins1)
        .arg(h.wins2);
}

TReplayBox::TReplayBox(QWidget* parent)
    : QGroupBox("Replays:", parent), list_(new QListWidget(this)), watch_(new QPushButton("&Watch", this)),
      file_(new QPushButton("Watch a &file...", this)), status_(new QLabel(this))
{
    list_->setObjectName("ReplayList");
    watch_->setObjectName("WatchButton");
    file_->setObjectName("WatchFileButton");
    status_->setObjectName("ReplayStatus");
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("The last 20 matches are kept for watching again.", this));
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(watch_);
    buttons->addWidget(file_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    watch_->setEnabled(false);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { watch_->setEnabled(row >= 0); });
    connect(watch_, &QPushButton::clicked, this, [this] {
        if (!selected().isEmpty()) {
            emit watch(selected());
        }
    });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        emit watch(item->data(Qt::UserRole).toString());
    });
    connect(file_, &QPushButton::clicked, this, &TReplayBox::pickfile);
}

void TReplayBox::setmatches(const QStringList& paths)
{
    const QString keep = selected();
    list_->clear();
    for (const QString& path : paths) {
        auto* item = new QListWidgetItem(matchsummary(path), list_);
        item->setData(Qt::UserRole, path);
        if (path == keep) {
            list_->setCurrentItem(item);
        }
    }
    watch_->setEnabled(list_->currentRow() >= 0);
}

void TReplayBox::setstatus(const QString& text)
{
    showPlainText(status_, text);
}

QString TReplayBox::status() const
{
    return status_->text();
}

QString TReplayBox::selected() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
}

void TReplayBox::pickfile()
{
    const QString path = QFileDialog::getOpenFileName(this, "Watch a replay", replay::ReplayStore::defaultFolder(),
                                                      QString("Marvoke replays (*%1);;All files (*)")
                                                          .arg(replay::ReplayStore::suffix));
    if (!path.isEmpty()) {
        emit watch(path);
    }
}

}  // namespace marvoke
