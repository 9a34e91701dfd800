// The translation of Qt keys into the key table's codes, and the application-wide key preview.
#include "ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>

namespace marvoke {

namespace {

struct Binding {
    int ship = 0;
    KeyFlag flag = KeyFlag::keyup;
};

// The player and flag of a key code; ship 0 for none.
Binding find(int key)
{
    for (const KeyFlagInfo& k : keyTable) {
        for (int j = 1; j <= 2; ++j) {
            if (k.keys[static_cast<std::size_t>(j - 1)] == key) {
                return Binding{j, k.flag};
            }
        }
    }
    return Binding{};
}

}  // namespace

int virtualkey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key;  // Qt's letter keys carry the upper-case code whatever Shift or Caps Lock say
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return keypad ? vk::numpad0 + (key - Qt::Key_0) : key;
    }
    if (key == Qt::Key_Plus) {
        return keypad ? vk::add : vk::oemplus;
    }
    return 0;
}

void FormKeyDown(KeyChanges& keys, int key)
{
    if (const Binding b = find(key); b.ship != 0) {
        keys.press(b.ship, b.flag);
    }
}

void FormKeyUp(KeyChanges& keys, int key)
{
    if (const Binding b = find(key); b.ship != 0) {
        keys.release(b.ship, b.flag);
    }
}

KeyPreview::KeyPreview(KeyChanges& keys, QObject* parent) : QObject(parent), keys_(keys) {}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) {
        // Qt announces every key press this way, once per press, before delivering it.
        pressannounced_ = true;
        return QObject::eventFilter(watched, event);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return QObject::eventFilter(watched, event);
    }

    const auto* key = static_cast<const QKeyEvent*>(event);
    // The same event object travels from the window handle to the focus widget and up its parents; a new
    // event may reuse the address (and, when synthesised, the timestamp), which the announcement tells apart.
    const Sighting seen{event,
                        type,
                        key->key(),
                        static_cast<int>(key->modifiers().toInt()),
                        key->timestamp(),
                        key->isAutoRepeat(),
                        key->nativeScanCode()};
    bool fresh = !(seen == last_);
    if (type == QEvent::KeyPress) {
        fresh = fresh || pressannounced_;
        pressannounced_ = false;
    }
    last_ = seen;

    // X11 sends a held key's auto-repeat as release + press pairs: the key is still held.
    const bool repeatrelease = type == QEvent::KeyRelease && key->isAutoRepeat();
    if (fresh && !repeatrelease && QApplication::activeModalWidget() == nullptr) {
        const int code = virtualkey(key->key(), key->modifiers());
        if (type == QEvent::KeyPress) {
            FormKeyDown(keys_, code);
        } else {
            FormKeyUp(keys_, code);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace marvoke
