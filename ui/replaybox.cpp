// The kept matches as a list with a "Watch" button, a file picker for other replay files, and a status line.
#include "ui/replaybox.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "replay/replaystore.h"
#include "ui/plaintext.h"

namespace marvoke {

// Lists kept matches by a one-line summary and emits watch with a file's path, taken from the list
// or from a file dialog; it does not play the replay. Each list item carries its path under
// Qt::UserRole, and the selection is read from there, not from the row number. setmatches replaces
// the list and can be called again at any time, while setfolder has to come before pickfile for
// the dialog to open in the right place.
QString matchsummary(const replay::KeptMatch& match, const QDate& today)
{
    const QDateTime when = match.kept.toLocalTime();
    const QString kept = QCoreApplication::translate("ReplayList", "kept %1")
                             .arg(when.date() == today ? when.toString("HH:mm") : when.toString("yyyy-MM-dd HH:mm"));
    // A damaged match returns here, before its header is used for the length and the score.
    if (!match.error.isEmpty()) {
        return QCoreApplication::translate("ReplayList", "%1, damaged").arg(kept);
    }
    const replay::ReplayHeader& h = match.header;
    // Part seconds are dropped; 125 seconds read "2 min 5 s", and exactly 60 read "1 min 0 s".
    const std::uint32_t seconds = h.ticks / replay::format::ticksPerSecond;
    const QString length = seconds >= 60
        ? QCoreApplication::translate("ReplayList", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60)
        : QCoreApplication::translate("ReplayList", "%1 s").arg(seconds);
    return QCoreApplication::translate("ReplayList", "%1, %2, %3–%4 at the start")
        .arg(kept, length)
        .arg(h.wins1)
        .arg(h.wins2);
}

TReplayBox::TReplayBox(QWidget* parent)
    : QGroupBox(tr("Replays:"), parent), list_(new QListWidget(this)), watch_(new QPushButton(tr("&Watch"), this)),
      file_(new QPushButton(tr("Watch a &file..."), this)), status_(new QLabel(this))
{
    list_->setObjectName("ReplayList");
    watch_->setObjectName("WatchButton");
    file_->setObjectName("WatchFileButton");
    status_->setObjectName("ReplayStatus");
    status_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The last 20 matches are kept for watching again."), this));
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(watch_);
    buttons->addWidget(file_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    watch_->setEnabled(false);
    // The row is -1 when no item is current, as after the list is cleared.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { watch_->setEnabled(row >= 0); });
    connect(watch_, &QPushButton::clicked, this, [this] {
        if (!selected().isEmpty()) {
            emit watch(selected());
        }
    });
    // Activating an item, by a double click or Enter depending on the platform, watches that item
    // without going through the Watch button.
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        emit watch(item->data(Qt::UserRole).toString());
    });
    connect(file_, &QPushButton::clicked, this, &TReplayBox::pickfile);
}

void TReplayBox::setmatches(const std::vector<replay::KeptMatch>& matches)
{
    // Read before clear(), which deletes the items. The path is remembered and not the row, since
    // a newly kept match can shift the rows; if the path is no longer listed, the old choice is
    // simply not restored.
    const QString keep = selected();
    const QDate today = QDate::currentDate();
    list_->clear();
    for (const replay::KeptMatch& match : matches) {
        // Passing the list to the constructor appends the item and gives the list its ownership.
        auto* item = new QListWidgetItem(matchsummary(match, today), list_);
        item->setData(Qt::UserRole, match.path);
        if (match.path == keep) {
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

// The path of the current item, or an empty string when there is none; callers test for that
// before they emit watch.
QString TReplayBox::selected() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
}

void TReplayBox::setfolder(const QString& folder)
{
    folder_ = folder;
}

void TReplayBox::pickfile()
{
    // The dialog opens in the replays folder with no name typed; the folder is made first, since the dialog
    // would otherwise fall back to the working folder and offer the folder's name as the file's.
    QDir().mkpath(folder_);
    QFileDialog dialog(this, tr("Watch a replay"), folder_,
                       tr("Marvoke replays (*%1);;All files (*)").arg(replay::ReplayStore::suffix));
    dialog.setObjectName("WatchFileDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(folder_);
    dialog.selectFile(QString());
    // A chooser takes the place of exec() and works on the same dialog, so it has to finish it
    // with accept() for the result below to count; otherwise it is treated as a cancel and nothing
    // is emitted.
    if (chooser_) {
        chooser_(dialog);
    } else {
        dialog.exec();
    }
    if (dialog.result() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        emit watch(dialog.selectedFiles().constFirst());
    }
}

}  // namespace marvoke
