// The key table, the translation of Qt keys into its codes, and the application-wide key preview.
#include "ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>

namespace marvoke {

namespace {

struct Binding {
    int key;
    int ship;
    bool TShip::*flag;
    bool clearedonrelease;  // the super-shot keys only request: the tick clears their flag
};

constexpr Binding keytable[] = {
    {vk::Q, 1, &TShip::keyup, true},
    {vk::A, 1, &TShip::keydown, true},
    {vk::X, 1, &TShip::keyleft, true},
    {vk::C, 1, &TShip::keyright, true},
    {vk::V, 1, &TShip::keycharge, true},
    {vk::Z, 1, &TShip::keysuper, false},
    {vk::numpad7, 2, &TShip::keyup, true},
    {vk::numpad4, 2, &TShip::keydown, true},
    {vk::numpad2, 2, &TShip::keyleft, true},
    {vk::numpad3, 2, &TShip::keyright, true},
    {vk::add, 2, &TShip::keycharge, true},
    {vk::numpad1, 2, &TShip::keysuper, false},
};

const Binding* find(int key)
{
    for (const Binding& b : keytable) {
        if (b.key == key) {
            return &b;
        }
    }
    return nullptr;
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

void FormKeyDown(GameState& s, int key)
{
    if (const Binding* b = find(key)) {
        s.ships[b->ship].*b->flag = true;
    }
}

void FormKeyUp(GameState& s, int key)
{
    const Binding* b = find(key);
    if (b != nullptr && b->clearedonrelease) {
        s.ships[b->ship].*b->flag = false;
    }
}

KeyPreview::KeyPreview(GameState& state, QObject* parent) : QObject(parent), state_(state) {}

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
            FormKeyDown(state_, code);
        } else {
            FormKeyUp(state_, code);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace marvoke
