// The replays part of the "Network and replays" page: the kept matches, newest first, with "Watch", a way to
// watch any replay file, and a line that says what happened.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "replay/replaystore.h"

class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;

namespace marvoke {

class TReplayBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TReplayBox(QWidget* parent = nullptr);

    // Lists these kept matches, newest first; those whose header cannot be read are listed as damaged.
    void setmatches(const std::vector<replay::KeptMatch>& matches);
    // The line under the list.
    void setstatus(const QString& text);
    QString status() const;
    // The file of the selected match, empty when none is selected.
    QString selected() const;

    // The folder "Watch a file..." opens in.
    void setfolder(const QString& folder);
    // Shows the file dialog in place of exec(), for tests: it may accept the dialog with a file or not.
    void setchooser(std::function<void(QFileDialog&)> chooser) { chooser_ = std::move(chooser); }

    QListWidget* list() const { return list_; }
    QPushButton* watchbutton() const { return watch_; }
    QPushButton* filebutton() const { return file_; }

signals:
    // "Watch" with a match selected (or a double click on it), or a file picked with "Watch a file...".
    void watch(const QString& path);

private:
    void pickfile();

    QListWidget* list_;
    QPushButton* watch_;
    QPushButton* file_;
    QLabel* status_;
    QString folder_ = replay::ReplayStore::defaultFolder();
    std::function<void(QFileDialog&)> chooser_;
};

// One line of the list: when the match was kept, how long it runs and the score it began with, as in
// "kept 21:14, 3 min 12 s, 2–1 at the start"; the date comes first for a match kept on another day than `today`.
QString matchsummary(const replay::KeptMatch& match, const QDate& today);

}  // namespace marvoke
