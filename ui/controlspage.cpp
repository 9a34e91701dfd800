// The "Controls" page and its key buttons.
#include "ui/controlspage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "input/gamepads.h"
#include "ui/plaintext.h"

namespace marvoke {

namespace {

// Shows and edits both players' controls, with controls_ as the state that the widgets mirror. A
// key caught by TKeyButton::event travels through the pressed signal to choose, which tries it on
// a copy of the key map. An accepted change is stored in controls_, then shown by refresh, then
// described on the message line, then announced with changed; pad choices and the restore button
// take the same path. The build methods have to fill keys_ and padchoice_ before refresh runs,
// because it goes through those pointers.
constexpr int padNameShown = 60;  // a pad's name comes from the device: at most this many characters of it

// What a key does, as in "X now moves left".
QString keydoes(KeyFlag a)
{
    switch (a) {
    case KeyFlag::keyup:
        return QCoreApplication::translate("marvoke::TControlsPage", "turns the cannon up");
    case KeyFlag::keydown:
        return QCoreApplication::translate("marvoke::TControlsPage", "turns the cannon down");
    case KeyFlag::keyleft:
        return QCoreApplication::translate("marvoke::TControlsPage", "moves left");
    case KeyFlag::keyright:
        return QCoreApplication::translate("marvoke::TControlsPage", "moves right");
    case KeyFlag::keycharge:
        return QCoreApplication::translate("marvoke::TControlsPage", "charges and fires");
    // Leaves the switch for the return below it. With no default label, a compiler can still warn
    // when a new KeyFlag has no text here.
    case KeyFlag::keysuper:
        break;
    }
    return QCoreApplication::translate("marvoke::TControlsPage", "fires the super shot");
}

// A key the player already used elsewhere changed places with the chosen slot's key: both are said.
QString swapmessage(KeyFlag a, KeyId key, KeyFlag other, KeyId old)
{
    // The two-argument arg() fills both places at once, so a percent sign in a key's name is not
    // taken for a marker.
    const QString now = QCoreApplication::translate("marvoke::TControlsPage", "%1 now %2").arg(keyname(key), keydoes(a));
    // The key came from this action's other slot. With X and Y in the two slots, pressing Y for
    // the first one gives Y and X, and the message says that X took the other place.
    if (other == a) {
        return QCoreApplication::translate("marvoke::TControlsPage", "%1; %2 took its other place").arg(now, keyname(old));
    }
    return old.empty() ? QCoreApplication::translate("marvoke::TControlsPage", "%1; %2 has no second key now").arg(now, actionname(other))
                       : QCoreApplication::translate("marvoke::TControlsPage", "%1; %2 took %3").arg(now, actionname(other), keyname(old));
}

}  // namespace

TKeyButton::TKeyButton(QWidget* parent) : QPushButton(parent)
{
    // In a dialog an auto-default button answers Enter whenever it has the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!listening_) {
            listen();
        }
    });
}

void TKeyButton::setkey(KeyId key)
{
    key_ = key;
    // A button that is waiting keeps its prompt; stop() shows the new key later.
    if (!listening_) {
        setText(keyname(key));
    }
}

void TKeyButton::listen()
{
    listening_ = true;
    setText(tr("press a key"));
    // Key presses go to the widget with the focus, and losing it is what ends the wait in
    // focusOutEvent.
    setFocus();
}

void TKeyButton::stop()
{
    listening_ = false;
    setText(keyname(key_));
}

bool TKeyButton::event(QEvent* e)
{
    // Every key while listening, Tab and Space included, which would otherwise move the focus or click.
    if (listening_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(e);
        e->accept();
        // Accepting the ShortcutOverride makes Qt send the key on as a plain KeyPress instead of
        // running a shortcut, so the key is taken at that second event. Repeats from a key held
        // down are swallowed, so they cannot be taken as the choice.
        if (e->type() == QEvent::ShortcutOverride || k->isAutoRepeat()) {
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            stop();
            return true;
        }
        const KeyId key = keyid(k->key(), k->modifiers());
        // Listening ends before the signal goes out: choose may call refresh, and setkey writes
        // the label only on a button that is not listening. If the key is refused, the old label
        // is already back.
        stop();
        emit pressed(key);
        return true;
    }
    // Keeps the release of a key that was already down when listening began away from QPushButton,
    // which clicks on releases such as that of Space.
    if (listening_ && e->type() == QEvent::KeyRelease) {
        return true;
    }
    return QPushButton::event(e);
}

void TKeyButton::focusOutEvent(QFocusEvent* e)
{
    if (listening_) {
        stop();
    }
    QPushButton::focusOutEvent(e);
}

TControlsPage::TControlsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("ControlsPage");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* players_row = new QHBoxLayout;
    layout->addLayout(players_row);
    for (int ship = 1; ship <= players; ++ship) {
        players_row->addWidget(buildplayerbox(ship));
    }
    buildbottom(layout);
    refresh();
}

QGroupBox* TControlsPage::buildplayerbox(int ship)
{
    auto* box = new QGroupBox(ship == 1 ? tr("Player 1 (left ship)") : tr("Player 2 (right ship)"),
                              this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(tr("Key"), box), 0, 1);
    grid->addWidget(new QLabel(tr("Second key"), box), 0, 2);
    grid->addWidget(new QLabel(tr("Pad"), box), 0, 3);
    // Row 0 holds the headings. After the loop, row is the first free one: six actions fill rows 1
    // to 6, leaving 7 for the pause note and 8 for the pad choice.
    int row = 1;
    for (KeyFlag a : allFlags) {
        buildkeyrow(ship, a, grid, row++);
    }
    grid->addWidget(new QLabel(tr("Start = pause"), box), row, 3);
    grid->addWidget(new QLabel(tr("Plays with:"), box), row + 1, 0);
    grid->addWidget(buildpadchoice(ship, box), row + 1, 1, 1, 2);
    return box;
}

// One action: its name, its two key buttons and its pad control.
void TControlsPage::buildkeyrow(int ship, KeyFlag a, QGridLayout* grid, int row)
{
    // Works because the caller has already installed the grid on its box; a layout without a
    // widget would give null.
    QWidget* box = grid->parentWidget();
    grid->addWidget(new QLabel(actionname(a), box), row, 0);
    for (int slot = 0; slot < keySlots; ++slot) {
        auto* b = new TKeyButton(box);
        b->setObjectName(QStringLiteral("Key%1%2%3")
                             .arg(ship)
                             .arg(QString::fromLatin1(keyinfo(a).name.data(),
                                                      static_cast<qsizetype>(keyinfo(a).name.size())))
                             .arg(slot + 1));
        b->setMinimumWidth(70);
        // Ship, action and slot are captured by value, so each button carries its own place in the
        // key map to choose.
        connect(b, &TKeyButton::pressed, this, [this, ship, a, slot](KeyId key) { choose(ship, a, slot, key); });
        keys_[ship - 1][index(a)][slot] = b;
        grid->addWidget(b, row, slot + 1);
    }
    grid->addWidget(new QLabel(padcontrolname(a), box), row, 3);
}

QComboBox* TControlsPage::buildpadchoice(int ship, QWidget* box)
{
    auto* choice = new QComboBox(box);
    choice->setObjectName(QStringLiteral("Pad%1").arg(ship));
    // This entry has index 0, so every later entry's index equals its pad number. choosepad and
    // refresh use the index as the pad number without converting it.
    choice->addItem(tr("no pad"));
    for (int slot = 1; slot <= padSlots; ++slot) {
        choice->addItem(tr("pad %1").arg(slot));
    }
    // activated comes only from the user's choice, not from setCurrentIndex, so refresh cannot set
    // off choosepad.
    connect(choice, &QComboBox::activated, this, [this, ship](int pad) { choosepad(ship, pad); });
    padchoice_[ship - 1] = choice;
    return choice;
}

// The pads connected, the message line and "Restore defaults".
void TControlsPage::buildbottom(QVBoxLayout* layout)
{
    padlist_ = new QLabel(this);
    padlist_->setObjectName("PadList");
    padlist_->setTextFormat(Qt::PlainText);
    layout->addWidget(padlist_);
    message_ = new QLabel(this);
    message_->setObjectName("ControlsMessage");
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    layout->addWidget(message_);
    restore_ = new QPushButton(tr("Restore defaults"), this);
    restore_->setObjectName("RestoreDefaults");
    restore_->setAutoDefault(false);
    connect(restore_, &QPushButton::clicked, this, [this] {
        // Resets pads as well as keys, and changed goes out even if the defaults were already in
        // force.
        controls_ = Controls{};
        refresh();
        say({});
        emit changed(controls_);
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(restore_);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    layout->addStretch(1);
}

void TControlsPage::choosepad(int ship, int pad)
{
    Controls c = controls_;
    // Two players never share a pad: the other one takes this player's old pad.
    if (pad != 0 && c.pads[otherPlayer(ship) - 1] == pad) {
        c.pads[otherPlayer(ship) - 1] = c.pads[ship - 1];
    }
    c.pads[ship - 1] = pad;
    controls_ = c;
    refresh();
    say({});
    emit changed(controls_);
}

// Does not emit changed, so a listener that calls this from its handler starts no loop.
void TControlsPage::setcontrols(const Controls& controls)
{
    controls_ = controls;
    refresh();
}

void TControlsPage::showpads(const Gamepads& pads)
{
    QStringList lines;
    for (int slot = 1; slot <= padSlots; ++slot) {
        if (pads.connected(slot)) {
            // The name goes in with the last arg(), so a device name containing "%1" is shown as
            // it is.
            lines << tr("pad %1: %2").arg(slot).arg(pads.name(slot).left(padNameShown));
        }
    }
    // The pads' names are the devices' own.
    showPlainText(padlist_, tr("Pads connected: %1").arg(lines.isEmpty() ? tr("none") : lines.join(QStringLiteral("; "))));
}

void TControlsPage::say(const QString& text)
{
    showPlainText(message_, text);
}

void TControlsPage::choose(int ship, KeyFlag a, int slot, KeyId key)
{
    const QString why = refusal(controls_.keys, ship, key);
    if (!why.isEmpty()) {
        say(tr("Not changed: %1.").arg(why));
        return;
    }
    const KeyId old = controls_.keys.at(ship, a, slot);
    // Pressing the key the slot already has clears an earlier message and announces nothing.
    if (old == key) {
        say({});
        return;
    }
    // Looked up before assign, since afterwards the key would be found in its new slot.
    const std::optional<Binding> owner = controls_.keys.find(key);
    KeyMap keys = controls_.keys;
    assign(keys, ship, a, slot, key);
    // Only a key that was in use can leave another slot short. If X is the sole key of one action
    // and is pressed for an empty second slot of another, the swap would hand back the empty key;
    // the copy is then dropped and controls_ stays as it was.
    if (owner && !mapproblem(keys).isEmpty()) {
        // Only an empty second key would come back: the other action would be left without a key.
        say(tr("Not changed: %1 is the only key for %2.").arg(keyname(key), actionname(owner->flag)));
        return;
    }
    controls_.keys = keys;
    refresh();
    say(owner ? swapmessage(a, key, owner->flag, old) : QString());
    // Emitted last, so a listener reads the new controls_ and a message it sets with say()
    // replaces the one above.
    emit changed(controls_);
}

// Copies controls_ into the widgets and never the other way. Ships count from 1 and the arrays
// from 0, hence the subtraction.
void TControlsPage::refresh()
{
    for (int ship = 1; ship <= players; ++ship) {
        for (KeyFlag a : allFlags) {
            for (int slot = 0; slot < keySlots; ++slot) {
                keys_[ship - 1][index(a)][slot]->setkey(controls_.keys.at(ship, a, slot));
            }
        }
        padchoice_[ship - 1]->setCurrentIndex(controls_.pads[ship - 1]);
    }
}

}  // namespace marvoke
