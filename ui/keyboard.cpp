// The application-wide key preview.
#include "ui/keyboard.h"

#include <QApplication>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <xcb/xcb.h>

#include "input/playerinput.h"
#include "ui/controlspage.h"

namespace marvoke {

namespace {
constexpr const char* typingProperty = "marvokeTypingField";

// The widget a key event seen at `watched` goes to. A window's handle hands it on as the window does: to the
// widget grabbing the keyboard, to an open popup's focus, or else to its own focus widget, whether or not the
// window is the active one. A widget sighting is the widget itself.
const QWidget* keytarget(QObject* watched)
{
    if (auto* widget = qobject_cast<const QWidget*>(watched)) {
        return widget;
    }
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        if (const QWidget* grabber = QWidget::keyboardGrabber()) {
            return grabber;
        }
        if (const QWidget* popup = QApplication::activePopupWidget()) {
            return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        }
        return qobject_cast<const QWidget*>(window->focusObject());
    }
    return QApplication::focusWidget();
}
}  // namespace

void marktypingfield(QWidget* field)
{
    field->setProperty(typingProperty, true);
}

bool typingfield(const QWidget* widget)
{
    if (widget == nullptr) {
        return false;
    }
    // A spin box's own line edit is part of the box, which decides.
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    if (edit != nullptr && qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) == nullptr) {
        return !edit->isReadOnly();
    }
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (w->property(typingProperty).toBool()) {
            return true;
        }
    }
    return false;
}

KeyPreview::KeyPreview(PlayerInput& input, QObject* parent) : QObject(parent), input_(input)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool KeyPreview::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_FOCUS_OUT) {
        return false;
    }
    // The focus moving to a child of the window, or only the pointer's focus, leaves the keys with us.
    const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
    if (focus->detail != XCB_NOTIFY_DETAIL_INFERIOR && focus->detail != XCB_NOTIFY_DETAIL_POINTER) {
        input_.releasekeys();
    }
    return false;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) {
        // Qt announces every key press this way, once per press, before delivering it.
        pressannounced_ = true;
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::WindowDeactivate || type == QEvent::ApplicationDeactivate) {
        // Keys let go from now on go to another window: let go of them all now.
        input_.releasekeys();
        taken_.clear();
        typed_.clear();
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
    if (!fresh || repeatrelease) {
        return QObject::eventFilter(watched, event);
    }
    const KeyId id = keyid(key->key(), key->modifiers());
    const QWidget* target = keytarget(watched);
    if (takenbychooser(type, id, key->isAutoRepeat(), target)) {
        return QObject::eventFilter(watched, event);
    }
    const bool boxopen = QApplication::activeModalWidget() != nullptr;
    const auto typed = std::find(typed_.begin(), typed_.end(), id);
    if (type == QEvent::KeyPress) {
        if (typed != typed_.end()) {
            typed_.erase(typed);
        }
        if (typingfield(target)) {
            typed_.push_back(id);
        } else if (!boxopen) {
            input_.keypress(id);
        }
    } else if (typed != typed_.end()) {
        // Typed into a field: its release is the field's too, wherever the focus is now.
        typed_.erase(typed);
    } else if (boxopen) {
        // The box takes the release; the game cannot tell which of its keys it was.
        input_.releasekeys();
    } else {
        input_.keyrelease(id);
    }
    return QObject::eventFilter(watched, event);
}

bool KeyPreview::takenbychooser(QEvent::Type type, KeyId key, bool autorepeat, const QWidget* target)
{
    const auto held = std::find(taken_.begin(), taken_.end(), key);
    if (type == QEvent::KeyRelease) {
        if (held == taken_.end()) {
            return false;
        }
        taken_.erase(held);
        return true;
    }
    if (held != taken_.end()) {
        if (autorepeat) {
            return true;
        }
        // Pressed anew: the release was not seen (it went elsewhere), and this press is the game's.
        taken_.erase(held);
    }
    // Seen here before the button it goes to gets it, while it still listens.
    const auto* chooser = qobject_cast<const TKeyButton*>(target);
    if (chooser == nullptr || !chooser->listening() || key.empty()) {
        return false;
    }
    taken_.push_back(key);
    return true;
}

}  // namespace marvoke
