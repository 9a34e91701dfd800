// The players' keys: which key holds which action of which ship, with the defaults and the rules for changing one.
#pragma once

#include <QString>
#include <Qt>

#include <array>
#include <optional>

#include "input/flags.h"

namespace marvoke {

// A key as the game tells keys apart: Qt's key code, and whether it lies on the numeric keypad. Letters are
// the same key whatever the case; a keypad key is the same key with Num Lock on or off.
struct KeyId {
    int key = 0;  // 0: no key
    bool keypad = false;
    bool empty() const { return key == 0; }
    friend constexpr bool operator==(const KeyId&, const KeyId&) = default;
};

// The key of a Qt key event. With Num Lock off the keypad sends navigation keys (Home for 7, Left for 4...):
// they are taken back to the digit at their place.
KeyId keyid(int key, Qt::KeyboardModifiers modifiers);

constexpr int keySlots = 2;  // each action has a first and a second key

struct Binding {
    int ship = 0;
    KeyFlag flag = KeyFlag::keyup;
    int slot = 0;  // 0 or 1
};

struct KeyMap {
    // keys[ship - 1][action][slot]
    std::array<std::array<std::array<KeyId, keySlots>, flagCount>, players> keys{};

    KeyId& at(int ship, KeyFlag a, int slot) { return keys[ship - 1][index(a)][slot]; }
    const KeyId& at(int ship, KeyFlag a, int slot) const { return keys[ship - 1][index(a)][slot]; }
    std::optional<Binding> find(KeyId key) const;
    friend bool operator==(const KeyMap&, const KeyMap&) = default;
};

// The key table's keys (player 1: Q A X C V Z, player 2: keypad 7 4 2 3 + 1), and I K J L U O as player
// 2's second keys.
KeyMap defaultkeys();

// Why this key cannot be given to the action of this ship, or an empty text when it can. Keys of the same
// ship are not refused: assign() swaps them.
QString refusal(const KeyMap& map, int ship, KeyId key);

// Gives the key to the action's slot; if the ship had it elsewhere, that place takes the slot's old key.
// Returns false, changing nothing, when refusal() has a reason.
bool assign(KeyMap& map, int ship, KeyFlag flag, int slot, KeyId key);

// What the map is missing to make sense (a key twice, a key of a mnemonic, a key no one can play with),
// or an empty text.
QString mapproblem(const KeyMap& map);

// The key's name for people ("Keypad 7", "I") and in the configuration file ("Num+7", "I").
QString keyname(KeyId key);
QString keytext(KeyId key);
// The key a text of keytext() names; nothing for a text that names no single playable key.
std::optional<KeyId> parsekey(const QString& text);

// What a flag does, for people.
QString actionname(KeyFlag a);

}  // namespace marvoke
