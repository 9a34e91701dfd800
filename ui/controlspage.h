// The "Controls" page: each player's actions with their keys and pad controls, the pads connected, a new
// key for an action by pressing it, and the default controls back.
#pragma once

#include <QPushButton>
#include <QWidget>

#include <array>

#include "input/controlsconfig.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace marvoke {

class Gamepads;

// A button that, once clicked, takes the next key pressed as its new key; Escape or a click elsewhere
// gives up.
class TKeyButton final : public QPushButton {
    Q_OBJECT
public:
    explicit TKeyButton(QWidget* parent = nullptr);
    bool listening() const { return listening_; }
    void setkey(KeyId key);

signals:
    void pressed(KeyId key);

protected:
    bool event(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void listen();
    void stop();
    KeyId key_{};
    bool listening_ = false;
};

class TControlsPage final : public QWidget {
    Q_OBJECT
public:
    explicit TControlsPage(QWidget* parent = nullptr);

    void setcontrols(const Controls& controls);
    const Controls& controls() const { return controls_; }
    // Lists the pads connected now.
    void showpads(const Gamepads& pads);
    // A line of text under the tables: why a key was refused, or why the file was not used.
    void say(const QString& text);

    TKeyButton* keybutton(int ship, KeyFlag a, int slot) const { return keys_[ship - 1][index(a)][slot]; }
    QComboBox* padchoice(int ship) const { return padchoice_[ship - 1]; }
    QPushButton* restorebutton() const { return restore_; }
    QLabel* message() const { return message_; }
    QLabel* padlist() const { return padlist_; }

signals:
    // The player changed the controls: they are in force from now on.
    void changed(const Controls& controls);

private:
    QGroupBox* buildplayerbox(int ship);
    void buildkeyrow(int ship, KeyFlag a, QGridLayout* grid, int row);
    QComboBox* buildpadchoice(int ship, QWidget* box);
    void buildbottom(QVBoxLayout* layout);
    // A key pressed for an action's slot: refused with its reason, or in force, a swap within the player said.
    void choose(int ship, KeyFlag a, int slot, KeyId key);
    void choosepad(int ship, int pad);
    void refresh();

    Controls controls_;
    std::array<std::array<std::array<TKeyButton*, keySlots>, flagCount>, players> keys_{};
    std::array<QComboBox*, players> padchoice_{};
    QPushButton* restore_;
    QLabel* message_;
    QLabel* padlist_;
};

}  // namespace marvoke
