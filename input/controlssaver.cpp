// ControlsSaver: one worker thread writing the controls file, its outcome posted back.
#include "input/controlssaver.h"

#include <QMetaObject>

namespace marvoke {

ControlsSaver::ControlsSaver(QString path, QObject* parent) : QObject(parent), path_(std::move(path))
{
    pool_.setMaxThreadCount(1);
}

ControlsSaver::~ControlsSaver()
{
    pool_.waitForDone();
}

void ControlsSaver::save(const Controls& controls)
{
    pool_.start([this, controls] {
        const SavedControls result = savecontrols(path_, controls);
        QMetaObject::invokeMethod(this, [this, problem = result.problem] { emit saved(problem); },
                                  Qt::QueuedConnection);
    });
}

}  // namespace marvoke
