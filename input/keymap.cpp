// The default keys, the Num Lock translation, and the rules and names of the keys.
#include "input/keymap.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>

namespace marvoke {

namespace {

// The window's mnemonics: Alt and these letters belong to its buttons.
struct Mnemonic {
    int key;
    const char* control;
};
// The labels are the window's own, translated with them.
constexpr Mnemonic mnemonics[] = {{Qt::Key_N, QT_TRANSLATE_NOOP("marvoke::TForm1", "Start &New!")},
                                  {Qt::Key_P, QT_TRANSLATE_NOOP("marvoke::TForm1", "&Pause")}};

// A button's label as a sentence names it: without its mnemonic, whether "&Pause" or "Пауза (&P)".
QString buttonlabel(const char* control)
{
    // Translated before the mnemonic is stripped, because the lookup needs the label exactly as
    // the window has it, ampersand included.
    QString label = QCoreApplication::translate("marvoke::TForm1", control);
    static const QRegularExpression appended(QStringLiteral("\\s*\\(&\\w\\)"));
    // The appended form has to go first: taking out the ampersand alone would turn "(&P)" into
    // "(P)", which the pattern no longer matches. "Start &New!" has no such suffix and just
    // becomes "Start New!".
    return label.remove(appended).remove(QLatin1Char('&'));
}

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
        // Arrows and function keys have codes below Key_Back, so they pass along with letters and
        // digits.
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
    // Without the keypad flag the code stands as it is, so the separate Left arrow stays
    // {Key_Left, false} while Left on the keypad becomes {Key_4, true}.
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
    // Digits sent with Num Lock on, and keys such as plus, keep their code. Key_7 from the keypad
    // gives {Key_7, true}, the same as Key_Home above.
    default:
        return {key, true};
    }
}

std::optional<Binding> KeyMap::find(KeyId key) const
{
    // An unused slot holds an empty KeyId, so a search for no key would otherwise return the first
    // unused slot as its binding.
    if (key.empty()) {
        return std::nullopt;
    }
    // The first match wins, in the order ship, flag, slot. mapproblem() walks the map in the same
    // order and relies on this to detect duplicates.
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                if (at(ship, a, slot) == key) {
                    return Binding{ship, a, slot};
                }
            }
        }
    }
    return std::nullopt;
}

namespace {

// The key of a code of the key table: letters have Qt's codes, keypad digits and plus carry the keypad flag.
KeyId fromcode(int code)
{
    // The offset from numpad0 is the digit: numpad0 + 7 becomes Key_0 + 7, which is Key_7, with
    // the keypad flag set.
    if (code >= vk::numpad0 && code <= vk::numpad0 + 9) {
        return {Qt::Key_0 + (code - vk::numpad0), true};
    }
    if (code == vk::add) {
        return {Qt::Key_Plus, true};
    }
    return {code, false};
}

}  // namespace

KeyMap defaultkeys()
{
    KeyMap m;
    // The table fills only slot 0 of both ships; player 1's second slots stay empty.
    for (const KeyFlagInfo& k : keyTable) {
        m.at(1, k.flag, 0) = fromcode(k.keys[0]);
        m.at(2, k.flag, 0) = fromcode(k.keys[1]);
    }
    // Player 2's second keys: for keyboards without a keypad, on the right of the letter block.
    const std::pair<KeyFlag, int> second[] = {
        {KeyFlag::keyup, Qt::Key_I},    {KeyFlag::keydown, Qt::Key_K},    {KeyFlag::keyleft, Qt::Key_J},
        {KeyFlag::keyright, Qt::Key_L}, {KeyFlag::keycharge, Qt::Key_U}, {KeyFlag::keysuper, Qt::Key_O},
    };
    for (const auto& [flag, key] : second) {
        m.at(2, flag, 1) = {key, false};
    }
    return m;
}

QString refusal(const KeyMap& map, int ship, KeyId key)
{
    // The checks run from the key itself to its owner, so a key that can never be used gets that
    // reason, whoever holds it in the map.
    if (!playable(key.key)) {
        return QCoreApplication::translate("KeyMap", "%1 cannot be used for playing").arg(keyname(key));
    }
    if (const Mnemonic* m = mnemonicof(key)) {
        return QCoreApplication::translate("KeyMap", "%1 is taken by “%2” (Alt+%1)").arg(keyname(key), buttonlabel(m->control));
    }
    const std::optional<Binding> owner = map.find(key);
    // A key the same ship already holds passes, which lets assign() swap it. Only the other ship's
    // keys are protected.
    if (owner && owner->ship != ship) {
        return QCoreApplication::translate("KeyMap", "%1 is taken by player %2 (%3)")
            .arg(keyname(key))
            .arg(owner->ship)
            .arg(actionname(owner->flag));
    }
    return {};
}

bool assign(KeyMap& map, int ship, KeyFlag flag, int slot, KeyId key)
{
    // After this check, an owner found below can only be the same ship, so a swap never takes a
    // key from the other player.
    if (!refusal(map, ship, key).isEmpty()) {
        return false;
    }
    KeyId& target = map.at(ship, flag, slot);
    // The owner must be looked up and given the old key before target is overwritten, since target
    // refers into the map. With Q on up and A on down, giving A to up first puts Q on down, then A
    // on up. A key given to the slot it is already in changes nothing, and an empty old slot
    // leaves the key's former place empty.
    if (const std::optional<Binding> owner = map.find(key)) {
        map.at(owner->ship, owner->flag, owner->slot) = target;
    }
    target = key;
    return true;
}

QString mapproblem(const KeyMap& map)
{
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                const KeyId key = map.at(ship, a, slot);
                if (key.empty()) {
                    // The first key of each action is required; only the second may be left out.
                    if (slot == 0) {
                        return QCoreApplication::translate("KeyMap", "player %1 has no key for %2").arg(ship).arg(actionname(a));
                    }
                    continue;
                }
                // These are the first two tests of refusal(), so the call returns one of their
                // texts and never gets as far as the owner check.
                if (!playable(key.key) || mnemonicof(key) != nullptr) {
                    return refusal(map, ship, key);
                }
                // The key was just read from the map, so find() always has a result here. It
                // returns the earliest place: with Q on two actions, the first one passes and the
                // second finds the first and is reported.
                const std::optional<Binding> first = map.find(key);
                if (first->ship != ship || first->flag != a || first->slot != slot) {
                    return QCoreApplication::translate("KeyMap", "%1 is given twice").arg(keyname(key));
                }
            }
        }
    }
    return {};
}

QString keyname(KeyId key)
{
    if (key.empty()) {
        return QCoreApplication::translate("KeyMap", "none");
    }
    // Native text follows the platform and language, so it is for display only; keytext() makes
    // the form that can be read back.
    const QString name = QKeySequence(key.key).toString(QKeySequence::NativeText);
    return key.keypad ? QStringLiteral("Keypad ") + name : name;
}

QString keytext(KeyId key)
{
    // parsekey() returns nothing for this empty text, so an unused slot does not come back as a
    // KeyId.
    if (key.empty()) {
        return {};
    }
    const Qt::KeyboardModifiers modifiers = key.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    // Portable text does not depend on the language, so a text written under one language can be
    // parsed under another.
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key)))
        .toString(QKeySequence::PortableText);
}

std::optional<KeyId> parsekey(const QString& text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // A sequence can hold several keys, as in "A, B"; a binding is a single key.
    if (sequence.count() != 1) {
        return std::nullopt;
    }
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Only the keypad flag may accompany the key: "Num+7" passes, "Ctrl+A" does not.
    if ((modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) {
        return std::nullopt;
    }
    // Going through keyid() makes "Num+Home" the same key as "Num+7", just as for key events.
    const KeyId key = keyid(combination.key(), modifiers);
    // Mnemonic letters are not refused here: "N" parses, and it is mapproblem() that reports it.
    if (!playable(key.key)) {
        return std::nullopt;
    }
    return key;
}

QString actionname(KeyFlag a)
{
    switch (a) {
    case KeyFlag::keyup:
        return QCoreApplication::translate("KeyMap", "cannon up");
    case KeyFlag::keydown:
        return QCoreApplication::translate("KeyMap", "cannon down");
    case KeyFlag::keyleft:
        return QCoreApplication::translate("KeyMap", "move left");
    case KeyFlag::keyright:
        return QCoreApplication::translate("KeyMap", "move right");
    case KeyFlag::keycharge:
        return QCoreApplication::translate("KeyMap", "charge and fire");
    // Leaves the switch for the return at the end, so every path yields a text. With no default, a
    // compiler can warn when a flag has no case.
    case KeyFlag::keysuper:
        break;
    }
    return QCoreApplication::translate("KeyMap", "super shot");
}

}  // namespace marvoke
