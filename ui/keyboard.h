// The two players' keys: Qt key events turned into the ships' key flags, whatever control has the focus.
#pragma once

#include <QEvent>
#include <QObject>

#include "game/state.h"

namespace marvoke {

// The key codes of the key table (the codes of the keys on a PC keyboard).
namespace vk {
constexpr int Q = 0x51;
constexpr int A = 0x41;
constexpr int X = 0x58;
constexpr int C = 0x43;
constexpr int V = 0x56;
constexpr int Z = 0x5A;
constexpr int numpad0 = 0x60;  // keypad digits are numpad0 + digit
constexpr int numpad1 = 0x61;
constexpr int numpad2 = 0x62;
constexpr int numpad3 = 0x63;
constexpr int numpad4 = 0x64;
constexpr int numpad7 = 0x67;
constexpr int add = 0x6B;      // keypad +
constexpr int oemplus = 0xBB;  // the main keyboard's + key
}  // namespace vk

// The code of a Qt key: letters by key() whatever the case and modifiers, keypad digits and plus (which
// carry Qt::KeypadModifier) apart from the main keyboard's; 0 for every other key.
int virtualkey(int key, Qt::KeyboardModifiers modifiers);

// Key-down sets the key's flag; key-up clears it, except for the two super-shot keys. Other codes do nothing.
void FormKeyDown(GameState& s, int key);
void FormKeyUp(GameState& s, int key);

// Key preview for the whole application: install on qApp. It acts once per physical key event although it
// sees each one several times (the window handle, the focus widget, its parents), never consumes one,
// treats auto-repeat as repeated key-downs, and lets no key reach the game while a modal box is open.
class KeyPreview final : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(GameState& state, QObject* parent = nullptr);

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

    GameState& state_;
    Sighting last_{};
    bool pressannounced_ = false;  // a ShortcutOverride came since the last key press
};

}  // namespace marvoke
