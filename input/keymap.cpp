// The default keys, the Num Lock translation, and the rules and names of the keys.
#include "input/keymap.h"

#include <QKeySequence>

namespace marvoke {

namespace {

// The window's mnemonics: Alt and these letters belong to its buttons.
struct Mnemonic {
    int key;
    const char* control;
};
constexpr Mnemonic mnemonics[] = {{Qt::Key_N, "Start New!"}, {Qt::Key_P, "Pause"}};

// Keys that are no good for playing: modifiers change other keys, locks toggle, Escape and Tab belong to
// the window's own handling.
bool playable(int key)
{
    switch (key) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Menu:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return key < Qt::Key_Back;  // beyond are media and launcher keys that the desktop takes
    }
}

const Mnemonic* mnemonicof(KeyId key)
{
    for (const Mnemonic& m : mnemonics) {
        if (!key.keypad && key.key == m.key) {
            return &m;
        }
    }
    return nullptr;
}

}  // namespace

KeyId keyid(int key, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::KeypadModifier)) {
        return {key, false};
    }
    switch (key) {
    case Qt::Key_Insert:
        return {Qt::Key_0, true};
    case Qt::Key_End:
        return {Qt::Key_1, true};
    case Qt::Key_Down:
        return {Qt::Key_2, true};
    case Qt::Key_PageDown:
        return {Qt::Key_3, true};
    case Qt::Key_Left:
        return {Qt::Key_4, true};
    case Qt::Key_Clear:
        return {Qt::Key_5, true};
    case Qt::Key_Right:
        return {Qt::Key_6, true};
    case Qt::Key_Home:
        return {Qt::Key_7, true};
    case Qt::Key_Up:
        return {Qt::Key_8, true};
    case Qt::Key_PageUp:
        return {Qt::Key_9, true};
    case Qt::Key_Delete:
        return {Qt::Key_Period, true};
    default:
        return {key, true};
    }
}

std::optional<Binding> KeyMap::find(KeyId key) const
{
    if (key.empty()) {
        return std::nullopt;
    }
    for (int ship = 1; ship <= players; ++ship) {
        for (Action a : allActions) {
            for (int slot = 0; slot < keySlots; ++slot) {
                if (at(ship, a, slot) == key) {
                    return Binding{ship, a, slot};
                }
            }
        }
    }
    return std::nullopt;
}

KeyMap defaultkeys()
{
    KeyMap m;
    const auto set = [&m](Action a, int key1, KeyId pad, int key2) {
        m.at(1, a, 0) = {key1, false};
        m.at(2, a, 0) = pad;
        m.at(2, a, 1) = {key2, false};
    };
    set(Action::up, Qt::Key_Q, {Qt::Key_7, true}, Qt::Key_I);
    set(Action::down, Qt::Key_A, {Qt::Key_4, true}, Qt::Key_K);
    set(Action::left, Qt::Key_X, {Qt::Key_2, true}, Qt::Key_J);
    set(Action::right, Qt::Key_C, {Qt::Key_3, true}, Qt::Key_L);
    set(Action::charge, Qt::Key_V, {Qt::Key_Plus, true}, Qt::Key_U);
    set(Action::super, Qt::Key_Z, {Qt::Key_1, true}, Qt::Key_O);
    return m;
}

QString refusal(const KeyMap& map, int ship, KeyId key)
{
    if (!playable(key.key)) {
        return QStringLiteral("%1 cannot be used for playing").arg(keyname(key));
    }
    if (const Mnemonic* m = mnemonicof(key)) {
        return QStringLiteral("%1 is taken by \u201c%2\u201d (Alt+%1)").arg(keyname(key), m->control);
    }
    const std::optional<Binding> owner = map.find(key);
    if (owner && owner->ship != ship) {
        return QStringLiteral("%1 is taken by player %2 (%3)")
            .arg(keyname(key))
            .arg(owner->ship)
            .arg(actionname(owner->action));
    }
    return {};
}

bool assign(KeyMap& map, int ship, Action action, int slot, KeyId key)
{
    if (!refusal(map, ship, key).isEmpty()) {
        return false;
    }
    KeyId& target = map.at(ship, action, slot);
    if (const std::optional<Binding> owner = map.find(key)) {
        map.at(owner->ship, owner->action, owner->slot) = target;
    }
    target = key;
    return true;
}

QString mapproblem(const KeyMap& map)
{
    for (int ship = 1; ship <= players; ++ship) {
        for (Action a : allActions) {
            for (int slot = 0; slot < keySlots; ++slot) {
                const KeyId key = map.at(ship, a, slot);
                if (key.empty()) {
                    if (slot == 0) {
                        return QStringLiteral("player %1 has no key for %2").arg(ship).arg(actionname(a));
                    }
                    continue;
                }
                if (!playable(key.key) || mnemonicof(key) != nullptr) {
                    return refusal(map, ship, key);
                }
                const std::optional<Binding> first = map.find(key);
                if (first->ship != ship || first->action != a || first->slot != slot) {
                    return QStringLiteral("%1 is given twice").arg(keyname(key));
                }
            }
        }
    }
    return {};
}

QString keyname(KeyId key)
{
    if (key.empty()) {
        return QStringLiteral("none");
    }
    const QString name = QKeySequence(key.key).toString(QKeySequence::NativeText);
    return key.keypad ? QStringLiteral("Keypad ") + name : name;
}

QString keytext(KeyId key)
{
    if (key.empty()) {
        return {};
    }
    const Qt::KeyboardModifiers modifiers = key.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key)))
        .toString(QKeySequence::PortableText);
}

std::optional<KeyId> parsekey(const QString& text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1) {
        return std::nullopt;
    }
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if ((modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) {
        return std::nullopt;
    }
    const KeyId key = keyid(combination.key(), modifiers);
    if (!playable(key.key)) {
        return std::nullopt;
    }
    return key;
}

QString actionname(Action a)
{
    switch (a) {
    case Action::up:
        return QStringLiteral("cannon up");
    case Action::down:
        return QStringLiteral("cannon down");
    case Action::left:
        return QStringLiteral("move left");
    case Action::right:
        return QStringLiteral("move right");
    case Action::charge:
        return QStringLiteral("charge and fire");
    case Action::super:
        break;
    }
    return QStringLiteral("super shot");
}

const char* actionkey(Action a)
{
    switch (a) {
    case Action::up:
        return "turnup";
    case Action::down:
        return "turndown";
    case Action::left:
        return "left";
    case Action::right:
        return "right";
    case Action::charge:
        return "charge";
    case Action::super:
        break;
    }
    return "super";
}

}  // namespace marvoke
