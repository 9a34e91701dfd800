// Writing the controls file away from the game's thread, so that a slow disk never holds up a tick.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include "input/controlsconfig.h"

namespace marvoke {

// Each save() writes the whole file on a worker of its own, one after the other in the order asked, so the
// last choice is the one kept; saved() follows each on the owner's thread.
class ControlsSaver final : public QObject {
    Q_OBJECT
public:
    explicit ControlsSaver(QString path, QObject* parent = nullptr);
    // Waits for the writes asked for: a choice made just before closing is kept.
    ~ControlsSaver() override;

    void save(const Controls& controls);
    const QString& path() const { return path_; }

signals:
    // The problem ("... could not be written: ..."), or an empty text when the file was written whole.
    void saved(const QString& problem);

private:
    QString path_;
    QThreadPool pool_;
};

}  // namespace marvoke
