// The two players' keys: Qt key events turned into key changes for the next tick, whatever control has the focus.
#pragma once

#include <QEvent>
#include <QObject>

#include "game/keys.h"

namespace marvoke {

// The code of a Qt key: letters by key() whatever the case and modifiers, keypad digits and plus (which
// carry Qt::KeypadModifier) apart from the main keyboard's; 0 for every other key.
int virtualkey(int key, Qt::KeyboardModifiers modifiers);

// Key-down sets the key's flag; key-up clears it, except for the two super-shot keys (KeyChanges::release).
// Other codes do nothing. The changes wait for the next tick.
void FormKeyDown(KeyChanges& keys, int key);
void FormKeyUp(KeyChanges& keys, int key);

// Key preview for the whole application: install on qApp. It acts once per physical key event although it
// sees each one several times (the window handle, the focus widget, its parents), never consumes one,
// treats auto-repeat as repeated key-downs, and lets no key reach the game while a modal box is open.
class KeyPreview final : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(KeyChanges& keys, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What tells one delivery of a key event from the next physical event.
    struct Sighting {
        const QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        int modifiers = 0;
        quint64 timestamp = 0;
        bool autorepeat = false;
        quint32 scancode = 0;
        friend bool operator==(const Sighting&, const Sighting&) = default;
    };

    KeyChanges& keys_;
    Sighting last_{};
    bool pressannounced_ = false;  // a ShortcutOverride came since the last key press
};

}  // namespace marvoke
