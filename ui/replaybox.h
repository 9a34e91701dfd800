// The replays part of the "Network and replays" page: the kept matches, newest first, with "Watch", a way to
// watch any replay file, and a line that says what happened.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace marvoke {

class TReplayBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TReplayBox(QWidget* parent = nullptr);

    // Lists the kept matches of these files, newest first; files that cannot be read are listed as damaged.
    void setmatches(const QStringList& paths);
    // The line under the list.
    void setstatus(const QString& text);
    QString status() const;
    // The file of the selected match, empty when none is selected.
    QString selected() const;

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
};

// One line of the list: when the match was kept, how long it runs and the score it began with.
QString matchsummary(const QString& path);

}  // namespace marvoke
