// The players' keys and pads routed to their ships' actions, by the controls in force.
#pragma once

#include <QObject>

#include "input/controlsconfig.h"
#include "input/gamepads.h"
#include "input/held.h"

namespace marvoke {

class PlayerInput final : public QObject, public PadListener {
    Q_OBJECT
public:
    // The presses and releases go into keys, for the next tick.
    explicit PlayerInput(KeyChanges& keys, QObject* parent = nullptr);

    const Controls& controls() const { return controls_; }
    // New controls let go of everything held under the old ones first.
    void setcontrols(const Controls& controls);

    // A key's press and release; keys that hold no action do nothing.
    void keypress(KeyId key);
    void keyrelease(KeyId key);
    // Lets go of every key seen pressed and not seen let go, as a key-up each.
    void releasekeys();
    void releasepads();

    // The ship a pad slot plays, or 0.
    int shipofpad(int slot) const;

    void padaction(int slot, KeyFlag flag, bool pressed) override;
    void padpause(int slot) override;
    void padschanged() override;

    const HeldActions& heldactions() const { return held_; }

signals:
    void pausepressed();
    void padsupdated();

private:
    HeldActions held_;
    Controls controls_;
};

}  // namespace marvoke
