// The players' keys: Qt key events turned into key changes of the ships' actions, whatever control has the
// focus, and every held key let go when the window can no longer see its release.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QObject>

#include <vector>

#include "input/keymap.h"

class QWidget;

namespace marvoke {

class PlayerInput;

// Marks a field of the window's own that the player types into (an address, a port): the keys typed into it go
// to it alone and play nothing. Line edits are such fields without a mark; the settings page's spin edits are
// not, and their keys go both to the box and to the game.
void marktypingfield(QWidget* field);
// The widget is such a field, or a part of one.
bool typingfield(const QWidget* widget);

// Key preview for the whole application: install on qApp. It acts once per physical key event although it
// sees each one several times (the window handle, the focus widget, its parents), never consumes one,
// treats auto-repeat as repeated key-downs, and lets no key press reach the game while a modal box is open.
// A key let go while a box is open, or after a window of the game lost the focus, never reaches the game
// as a release: so at either moment every key seen pressed and not seen let go is let go.
// Under X11 Qt reports a window's loss of the keyboard only a moment after the focus moved, and not at all
// when the focus comes straight back; the X server's own focus-out is seen at once, so the preview also
// watches the native events for it. A key pressed to choose it on the "Controls" page is the chooser's: it
// does not reach the ships while it is held, auto-repeats included, nor when it is let go.
// A key pressed into a typing field is the field's: neither its press nor its release reaches the game, while a
// key held for the game before the focus moved there is still let go when it comes up. Which control a key
// goes to is told by the event's own way (the window it came to and that window's focus widget, or the widget
// it was sent to), not by the application's focus widget: while another window takes the activation (a box
// the game shows by itself) a key typed into the field is still delivered there, and still the field's.
class KeyPreview final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit KeyPreview(PlayerInput& input, QObject* parent = nullptr);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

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

    // Whether the chooser takes this key: a fresh press while a key button listens, or a repeat or the release
    // of a key it took.
    bool takenbychooser(QEvent::Type type, KeyId key, bool autorepeat, const QWidget* target);

    PlayerInput& input_;
    std::vector<KeyId> taken_;  // keys the chooser took and that were not seen let go
    std::vector<KeyId> typed_;  // pressed into a typing field and not let go yet
    Sighting last_{};
    bool pressannounced_ = false;  // a ShortcutOverride came since the last key press
};

}  // namespace marvoke
