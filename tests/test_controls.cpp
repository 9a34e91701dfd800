// The controls: the file kept between runs, damaged files, and the "Controls" page that changes them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/form1.h"
#include "input/controlsconfig.h"
#include "input/playerinput.h"
#include "ui/controlspage.h"
#include "ui/spinedit.h"

namespace marvoke {
namespace {

QString write(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("controls.conf");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
}

// Guards against a file written that does not read back the same, a key name (comma, keypad plus, an
// empty second key) lost on the way, the folder not made when it is missing, and a failed write reported
// as done.
TEST(ControlsFileTest, WrittenControlsReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("marvoke/controls.conf");
    Controls c;
    ASSERT_TRUE(assign(c.keys, 1, KeyFlag::keysuper, 1, {Qt::Key_Comma, false}));
    ASSERT_TRUE(assign(c.keys, 2, KeyFlag::keycharge, 1, {Qt::Key_Plus, false}));
    ASSERT_TRUE(assign(c.keys, 2, KeyFlag::keyup, 0, {Qt::Key_Up, false}));
    c.pads = {0, 1};
    EXPECT_TRUE(savecontrols(path, c).ok());
    const LoadedControls back = loadcontrols(path);
    EXPECT_EQ(back.problem, "");
    EXPECT_TRUE(back.controls == c);

    EXPECT_FALSE(savecontrols("/dev/null/marvoke/controls.conf", c).ok()) << "a file that cannot be made says so";

    const LoadedControls none = loadcontrols(dir.filePath("nothing.conf"));
    EXPECT_EQ(none.problem, "") << "no file is no problem";
    EXPECT_TRUE(none.controls == Controls{});
}

// Guards against a damaged or hand-edited file that is half used, crashes, or is used without a word: each
// gives exactly the defaults and a reason. A partial file that makes sense is used.
TEST(ControlsFileTest, DamagedFilesFallBackToTheDefaults)
{
    struct Case {
        const char* what;
        QByteArray text;
        const char* reason;  // part of the problem; null: the file is good
    };
    static constexpr char garbage[] = "\xff\xfe[\x00\x01=\n[[[";
    const Case cases[] = {
        {"a partial file", "[player1]\nkeyup=W\n", nullptr},
        {"a keypad key with Num Lock off", "[player2]\nkeyup=Num+Home\nkeyup2=\n", nullptr},
        {"Windows line ends and a byte order mark", "\xef\xbb\xbf[player1]\r\nkeyup = W \r\n", nullptr},
        {"a list for a key", "[player1]\nkeyup=Q, W\n", "not one key"},
        {"a number type", "[player1]\nkeycharge=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n", "not one key"},
        {"a byte array", "[player1]\nkeycharge=@ByteArray(V)\n", "not one key"},
        {"no such key", "[player1]\nkeyup=Bogus\n", "names no key"},
        {"two keys at once", "[player1]\nkeyup=Ctrl+Q\n", "names no key"},
        {"a modifier alone", "[player1]\nkeyup=Shift\n", "names no key"},
        {"an empty first key", "[player1]\nkeyup=\n", "names no key"},
        {"an unknown action", "[player1]\njump=W\n", "unknown entry player1/jump"},
        {"an unknown player", "[player3]\nkeyup=W\n", "unknown entry"},
        {"an entry outside the groups", "keyup=W\n", "unknown entry"},
        {"the same key twice", "[player1]\nkeyup=W\nkeydown=W\n", "given twice"},
        {"a key of the other player", "[player1]\nkeyup=I\n", "given twice"},
        {"the other player's keypad key", "[player1]\nkeysuper2=Num+1\n", "given twice"},
        {"a mnemonic", "[player2]\nkeysuper2=N\n", "Start New!"},
        {"the other mnemonic", "[player1]\nkeycharge2=P\n", "Pause"},
        {"a pad out of range", "[pads]\nplayer1=7\n", "not a pad"},
        {"a pad that is no number", "[pads]\nplayer2=first\n", "not a pad"},
        {"one pad for both", "[pads]\nplayer1=2\nplayer2=2\n", "both players have pad 2"},
        {"bytes that are no settings", QByteArray(garbage, sizeof garbage - 1), "not a settings file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const LoadedControls loaded = loadcontrols(write(dir, c.text));
        if (c.reason == nullptr) {
            EXPECT_EQ(loaded.problem, "");
            continue;
        }
        EXPECT_TRUE(loaded.problem.contains(QString::fromUtf8(c.reason))) << loaded.problem.toStdString();
        EXPECT_TRUE(loaded.controls == Controls{});
    }

    QTemporaryDir dir;
    const LoadedControls partial = loadcontrols(write(dir, "[player1]\nkeyup=W\n[pads]\nplayer1=0\n"));
    ASSERT_EQ(partial.problem, "");
    Controls expected;
    expected.keys.at(1, KeyFlag::keyup, 0) = {Qt::Key_W, false};
    expected.pads = {0, 2};
    EXPECT_TRUE(partial.controls == expected);
    const LoadedControls offkeypad = loadcontrols(write(dir, "[player2]\nkeyup=Num+Home\n"));
    EXPECT_TRUE(offkeypad.controls == Controls{}) << "Num+Home is keypad 7 itself";

    const LoadedControls folder = loadcontrols(dir.path());
    EXPECT_FALSE(folder.problem.isEmpty()) << "a folder where the file should be";
}

// Guards against a file that is no plain file blocking the start (a named pipe waits for a writer, /dev/zero
// never ends), a huge file parsed (seconds of start-up, hundreds of MB kept), and a message that repeats an
// entry whole or with its markup and control characters: each is refused at once with its reason, the
// defaults in force, and at most a bounded, printable piece of the file in the message.
TEST(ControlsFileTest, HostileFilesAreRefusedAtOnceWithABoundedReason)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.conf");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const auto file = [&dir](const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    };
    const QByteArray head = "[player1]\nkeyup=W\n;";
    const QByteArray padded = head + QByteArray(qsizetype(maxControlsBytes) - head.size() - 1, 'x') + "\n";
    ASSERT_EQ(padded.size(), qsizetype(maxControlsBytes));
    struct Case {
        const char* what;
        QString path;
        const char* reason;  // part of the problem; null: the file is used
    };
    const Case cases[] = {
        {"a named pipe", pipe, "cannot be read (it is not a plain file)"},
        {"a link to /dev/zero", zero, "cannot be read (it is not a plain file)"},
        {"a folder", dir.path(), "cannot be read (it is a folder)"},
        {"a file at the bound", file("bound.conf", padded), nullptr},
        {"a byte over the bound", file("over.conf", padded + ";"), "it is larger than 64 KiB"},
        {"a 1 MB value", file("long.conf", "[player1]\nkeyup=" + QByteArray(1 << 20, 'A') + "\n"),
         "it is larger than 64 KiB"},
        {"markup in a value", file("img.conf", "[player1]\nkeyup=<img src=/dev/zero>\n"),
         "player1/keyup = <img src=/dev/zero> names no key"},
        {"a long value", file("value.conf", "[player1]\nkeyup=" + QByteArray(5000, 'A') + "\n"),
         "player1/keyup = AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA… names no key"},
        {"a long unknown entry", file("name.conf", "[player1]\n" + QByteArray(5000, 'k') + "=Q\n"),
         "unknown entry player1/kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk…"},
        {"control characters", file("escape.conf", "[player1]\nkeyup=\"\x1b[2J\\t\"\n"),
         "player1/keyup = \xef\xbf\xbd[2J\xef\xbf\xbd names no key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedControls loaded = loadcontrols(c.path);
        if (c.reason == nullptr) {
            EXPECT_EQ(loaded.problem, "");
            EXPECT_EQ(loaded.controls.keys.at(1, KeyFlag::keyup, 0), (KeyId{Qt::Key_W, false}));
            continue;
        }
        EXPECT_TRUE(loaded.problem.contains(QString::fromUtf8(c.reason))) << loaded.problem.toStdString();
        EXPECT_LT(loaded.problem.size(), 120) << "the message repeats a bounded piece of the file";
        EXPECT_TRUE(loaded.controls == Controls{});
    }
}

// Guards against losing the file format the controls file always had: what the game writes reads back in
// QSettings' INI reader with every key's text, and a file QSettings wrote (quoted separators, escaped quotes
// and backslashes, a doubled @) reads back as the same controls.
TEST(ControlsFileTest, TheFileStaysInTheIniFormItAlwaysHad)
{
    Controls c;
    const std::pair<KeyFlag, Qt::Key> own[] = {
        {KeyFlag::keyup, Qt::Key_Comma},      {KeyFlag::keydown, Qt::Key_Semicolon}, {KeyFlag::keyleft, Qt::Key_Equal},
        {KeyFlag::keyright, Qt::Key_Backslash}, {KeyFlag::keycharge, Qt::Key_QuoteDbl}, {KeyFlag::keysuper, Qt::Key_At},
    };
    for (const auto& [flag, key] : own) {
        ASSERT_TRUE(assign(c.keys, 1, flag, 1, {key, false})) << key;
    }
    ASSERT_TRUE(assign(c.keys, 2, KeyFlag::keycharge, 1, {Qt::Key_Plus, true}));
    c.pads = {0, 3};
    QTemporaryDir dir;
    const QString ours = dir.filePath("ours.conf");
    ASSERT_TRUE(savecontrols(ours, c).ok());
    const QString theirs = dir.filePath("theirs.conf");
    {
        const QSettings read(ours, QSettings::IniFormat);
        ASSERT_EQ(read.status(), QSettings::NoError);
        QSettings written(theirs, QSettings::IniFormat);
        for (const QString& name : read.allKeys()) {
            EXPECT_EQ(read.value(name).typeId(), QMetaType::QString) << name.toStdString();
            written.setValue(name, read.value(name));
        }
        for (const auto& [flag, key] : own) {
            const QString name = QStringLiteral("player1/") + QString::fromLatin1(keyinfo(flag).name.data()) + "2";
            EXPECT_EQ(read.value(name).toString(), keytext({key, false})) << name.toStdString();
        }
        EXPECT_EQ(read.value("player2/keycharge2").toString(), "Num++");
        EXPECT_EQ(read.value("pads/player2").toString(), "3");
        EXPECT_EQ(read.allKeys().size(), 2 * (2 * flagCount + 1));
    }
    const LoadedControls back = loadcontrols(theirs);
    EXPECT_EQ(back.problem, "");
    EXPECT_TRUE(back.controls == c);
    QFile text(ours);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray bytes = text.readAll();
    EXPECT_TRUE(bytes.startsWith("[pads]\nplayer1=0\nplayer2=3\n\n[player1]\nkeycharge=V\nkeycharge2=\\\"\n"))
        << bytes.toStdString();
}

// Guards against a save that hangs the game on a named pipe, "saves" into /dev/null through a link without a
// word, or replaces a link to the real file with a file of its own.
TEST(ControlsFileTest, SavingRefusesWhatIsNoPlainFile)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString tonull = dir.filePath("null.conf");
    ASSERT_TRUE(QFile::link("/dev/null", tonull));
    const QString real = dir.filePath("real.conf");
    const QString link = dir.filePath("link.conf");
    ASSERT_TRUE(savecontrols(real, Controls{}).ok());
    ASSERT_TRUE(QFile::link(real, link));
    Controls c;
    c.pads = {2, 0};
    struct Case {
        QString path;
        QString problem;  // empty: written
    };
    const Case cases[] = {
        {pipe, pipe + " could not be written: it is not a plain file"},
        {tonull, tonull + " could not be written: it is not a plain file"},
        {dir.path(), dir.path() + " could not be written: it is a folder"},
        {link, ""},
        {dir.filePath("new/controls.conf"), ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path.toStdString());
        EXPECT_EQ(savecontrols(k.path, c).problem, k.problem);
        if (k.problem.isEmpty()) {
            EXPECT_TRUE(loadcontrols(k.path).controls == c);
        }
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(loadcontrols(real).controls == c) << "the file behind the link was written";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(".conf.").size(), 0)
        << "no temporary file is left";
}

// Guards against a key given to two players, to a mnemonic or to no key at all, and against a swap within
// one player that loses a key.
TEST(KeyMapTest, RefusesForeignKeysAndSwapsOwnOnes)
{
    KeyMap m = defaultkeys();
    EXPECT_EQ(mapproblem(m), "");
    EXPECT_TRUE(refusal(m, 1, {Qt::Key_I, false}).contains("player 2"));
    EXPECT_TRUE(refusal(m, 2, {Qt::Key_V, false}).contains("player 1"));
    EXPECT_TRUE(refusal(m, 1, {Qt::Key_7, true}).contains("player 2"));
    EXPECT_TRUE(refusal(m, 1, {Qt::Key_N, false}).contains("Alt+N"));
    EXPECT_TRUE(refusal(m, 2, {Qt::Key_P, false}).contains("Alt+P"));
    EXPECT_TRUE(refusal(m, 1, {Qt::Key_Shift, false}).contains("cannot be used"));
    EXPECT_TRUE(refusal(m, 1, {Qt::Key_Escape, false}).contains("cannot be used"));
    EXPECT_EQ(refusal(m, 1, {Qt::Key_7, false}), "") << "the main keyboard's 7 is no keypad key";
    EXPECT_FALSE(assign(m, 1, KeyFlag::keyup, 0, {Qt::Key_I, false}));
    EXPECT_TRUE(m == defaultkeys());

    ASSERT_TRUE(assign(m, 1, KeyFlag::keyup, 0, {Qt::Key_A, false}));
    EXPECT_EQ(m.at(1, KeyFlag::keyup, 0), (KeyId{Qt::Key_A, false}));
    EXPECT_EQ(m.at(1, KeyFlag::keydown, 0), (KeyId{Qt::Key_Q, false})) << "A's old action takes Q";
    ASSERT_TRUE(assign(m, 1, KeyFlag::keyleft, 1, {Qt::Key_C, false}));
    EXPECT_EQ(m.at(1, KeyFlag::keyleft, 1), (KeyId{Qt::Key_C, false}));
    EXPECT_EQ(m.at(1, KeyFlag::keyright, 0), KeyId{}) << "the empty second key went to C's place";
    EXPECT_TRUE(mapproblem(m).contains("no key")) << "a first key left empty is reported";
}

struct KeyPress {
    QWindow* window;
    void press(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) const { QTest::keyPress(window, key, m); }
    void release(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) const { QTest::keyRelease(window, key, m); }
};

struct WindowControls : testing::Test {
    std::unique_ptr<TForm1> form;

    void open()
    {
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->Timer1->stop();
    }
    void TearDown() override
    {
        form.reset();
        QFile::remove(controlspath());
    }
    // A ship's flags as the next tick will find them: the state with the key changes since the last tick.
    TShip held(int ship) const
    {
        GameState s = form->game();
        form->driver().keys().apply(s);
        return s.ships[ship];
    }
    // Clicks the key button and presses the key, as a player does.
    void choose(int ship, KeyFlag a, int slot, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        TKeyButton* b = form->ControlsPage->keybutton(ship, a, slot);
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(b->listening());
        QTest::keyClick(form->windowHandle(), key, m);
        EXPECT_FALSE(b->listening());
    }
};

// Guards against a new key that does not play, an old key that still does, a refusal without its reason,
// choices that are not kept for the next run, a help text that names old keys, and "Restore defaults"
// that does not bring back the defaults.
TEST_F(WindowControls, NewKeyPlaysIsKeptAndRestored)
{
    open();
    form->PageControl1->setCurrentWidget(form->TabSheet3);
    choose(1, KeyFlag::keyleft, 0, Qt::Key_B);
    const KeyPress keys{form->windowHandle()};
    keys.press(Qt::Key_B);
    EXPECT_TRUE(held(1).keyleft);
    keys.release(Qt::Key_B);
    EXPECT_FALSE(held(1).keyleft);
    keys.press(Qt::Key_X);
    EXPECT_FALSE(held(1).keyleft) << "X no longer moves left";
    keys.release(Qt::Key_X);
    EXPECT_TRUE(form->Memo1->toPlainText().contains("B = move left"));
    EXPECT_TRUE(form->Memo1->toPlainText().contains("either player's keys (Q, A, B, C,")) << "the network keys";

    choose(1, KeyFlag::keyup, 1, Qt::Key_J);
    EXPECT_TRUE(form->ControlsPage->message()->text().contains("player 2")) << "J belongs to player 2";
    choose(2, KeyFlag::keyup, 1, Qt::Key_N);
    EXPECT_TRUE(form->ControlsPage->message()->text().contains("Start New!"));
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_EQ(form->ControlsPage->keybutton(2, KeyFlag::keyup, 1)->text(), "I");
    // Escape gives up listening and keeps the key.
    QTest::mouseClick(form->ControlsPage->keybutton(2, KeyFlag::keyup, 1), Qt::LeftButton);
    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(form->ControlsPage->keybutton(2, KeyFlag::keyup, 1)->text(), "I");

    form.reset();
    EXPECT_TRUE(QFile::exists(controlspath()));
    open();
    EXPECT_EQ(form->input().controls().keys.at(1, KeyFlag::keyleft, 0), (KeyId{Qt::Key_B, false})) << "kept";
    EXPECT_EQ(form->ControlsPage->keybutton(1, KeyFlag::keyleft, 0)->text(), "B");
    QSignalSpy saved(&form->controlssaver(), &ControlsSaver::saved);
    QTest::mouseClick(form->ControlsPage->restorebutton(), Qt::LeftButton);
    EXPECT_TRUE(form->input().controls() == Controls{});
    ASSERT_TRUE(!saved.isEmpty() || saved.wait(5000));
    EXPECT_EQ(saved.front().front().toString(), "");
    EXPECT_TRUE(form->Memo1->toPlainText().contains("X = move left"));
    EXPECT_TRUE(loadcontrols(controlspath()).controls == Controls{});
}

// Guards against a damaged file that stops the game, is announced more than once, or is overwritten
// before the player changes anything.
TEST_F(WindowControls, DamagedFileIsToldOnceAndLeftAlone)
{
    QDir().mkpath(QFileInfo(controlspath()).path());
    QFile f(controlspath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[player1]\nkeyup=I\n");
    f.close();
    open();
    const auto boxes = form->findChildren<QMessageBox*>("ControlsError");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->text().contains("default controls"));
    EXPECT_FALSE(boxes.front()->isModal());
    EXPECT_TRUE(form->input().controls() == Controls{});
    const int before = form->game().ships[1].recharge;
    form->Timer1Timer();
    EXPECT_NE(form->game().ships[1].recharge, before) << "the game ticks with the box open";
    QFile again(controlspath());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "[player1]\nkeyup=I\n");
}

// Guards against a file's text that acts as markup in the message (an image from /dev/zero crashed every
// start, one from a named pipe blocked it) and a save into a named pipe that hangs the game: the message
// shows the text as it is, and the save fails with its reason while the game goes on with the new key.
TEST_F(WindowControls, HostileFileTextIsShownAsItIsAndAPipeIsNotWritten)
{
    QDir().mkpath(QFileInfo(controlspath()).path());
    {
        QFile f(controlspath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[player1]\nkeyup=<img src=/dev/zero>\n");
    }
    open();
    const auto boxes = form->findChildren<QMessageBox*>("ControlsError");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(boxes.front()->text().contains("keyup = <img src=/dev/zero> names no key"));
    QLabel* said = form->ControlsPage->message();
    EXPECT_EQ(said->textFormat(), Qt::PlainText);
    EXPECT_TRUE(said->text().contains("<img src=/dev/zero>"));

    ASSERT_TRUE(QFile::remove(controlspath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(controlspath()).constData(), 0600), 0);
    form->PageControl1->setCurrentWidget(form->TabSheet3);
    QSignalSpy saved(&form->controlssaver(), &ControlsSaver::saved);
    choose(1, KeyFlag::keyleft, 0, Qt::Key_B);
    ASSERT_TRUE(!saved.isEmpty() || saved.wait(5000));
    EXPECT_EQ(saved.front().front().toString(), controlspath() + " could not be written: it is not a plain file");
    EXPECT_TRUE(said->text().contains("The controls are in force, but")) << said->text().toStdString();
    EXPECT_EQ(form->input().controls().keys.at(1, KeyFlag::keyleft, 0), (KeyId{Qt::Key_B, false}));
    EXPECT_TRUE(QFileInfo(controlspath()).isFile() == false) << "the pipe is left as it was";
}

// Guards against a key pressed to choose it acting in the game while it is held (the cannon turned while
// the player chose), and against a swap within one player that happens without a word or leaves an action
// with no key. The cases run in order, each on the controls the one before left.
TEST_F(WindowControls, ChoosingAKeySaysWhatItTookAndDoesNotPlayWhileHeld)
{
    open();
    form->PageControl1->setCurrentWidget(form->TabSheet3);
    QWindow* window = form->windowHandle();
    TKeyButton* left = form->ControlsPage->keybutton(1, KeyFlag::keyleft, 0);
    QTest::mouseClick(left, Qt::LeftButton);
    ASSERT_TRUE(left->listening());
    QTest::keyPress(window, Qt::Key_A);  // cannon down's key until now
    EXPECT_FALSE(held(1).keydown) << "the key chosen does not turn the cannon";
    for (int k = 0; k < 3; ++k) {
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
        EXPECT_FALSE(held(1).keyleft) << "nor does its auto-repeat move the ship, repeat " << k;
    }
    QTest::keyRelease(window, Qt::Key_A);
    EXPECT_EQ(form->ControlsPage->message()->text(), "A now moves left; cannon down took X");
    QTest::keyPress(window, Qt::Key_A);
    EXPECT_TRUE(held(1).keyleft) << "pressed anew, the key plays";
    QTest::keyRelease(window, Qt::Key_A);
    EXPECT_FALSE(held(1).keyleft);

    struct Case {
        int ship;
        KeyFlag flag;
        int slot;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* says;
    };
    const Case cases[] = {
        {2, KeyFlag::keyup, 1, Qt::Key_K, Qt::NoModifier, "K now turns the cannon up; cannon down took I"},
        {2, KeyFlag::keyleft, 0, Qt::Key_J, Qt::NoModifier, "J now moves left; Keypad 2 took its other place"},
        {1, KeyFlag::keyup, 1, Qt::Key_B, Qt::NoModifier, ""},
        {1, KeyFlag::keydown, 1, Qt::Key_B, Qt::NoModifier, "B now turns the cannon down; cannon up has no second key now"},
        {1, KeyFlag::keyleft, 1, Qt::Key_C, Qt::NoModifier, "Not changed: C is the only key for move right."},
        {1, KeyFlag::keyleft, 0, Qt::Key_A, Qt::NoModifier, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        choose(c.ship, c.flag, c.slot, c.key, c.modifiers);
        EXPECT_EQ(form->ControlsPage->message()->text(), c.says);
    }
    const KeyMap& keys = form->input().controls().keys;
    EXPECT_EQ(keys.at(1, KeyFlag::keyleft, 0), (KeyId{Qt::Key_A, false}));
    EXPECT_EQ(keys.at(1, KeyFlag::keyright, 0), (KeyId{Qt::Key_C, false})) << "the refused swap changed nothing";
    EXPECT_EQ(keys.at(1, KeyFlag::keydown, 1), (KeyId{Qt::Key_B, false}));
    EXPECT_EQ(keys.at(1, KeyFlag::keyup, 1), KeyId{});
    EXPECT_EQ(keys.at(2, KeyFlag::keyleft, 0), (KeyId{Qt::Key_J, false}));
    EXPECT_EQ(keys.at(2, KeyFlag::keyleft, 1), (KeyId{Qt::Key_2, true}));
    EXPECT_EQ(keys.at(2, KeyFlag::keydown, 1), (KeyId{Qt::Key_I, false}));
    EXPECT_EQ(mapproblem(keys), "");
}

// Guards against player 2's keys that act only with Num Lock on, a second key set that does not play, and
// a key that does not reach the game, or reaches the focused spin box differently, whatever has the focus.
TEST_F(WindowControls, Player2KeysWithNumLockEitherWayAndTheSecondSet)
{
    open();
    struct Focus {
        const char* what;
        QWidget* page;
        QWidget* widget;
    };
    const Focus focuses[] = {
        {"a spin box on the settings page", form->TabSheet2, form->SpinEdit2},
        {"the new-game button on the game page", form->TabSheet1, form->BitBtn1},
        {"a key button on the controls page", form->TabSheet3,
         form->ControlsPage->keybutton(1, KeyFlag::keyup, 0)},
    };
    struct Set {
        const char* what;
        Qt::Key left, up, super;
        Qt::KeyboardModifiers modifiers;
    };
    const Set sets[] = {
        {"keypad, Num Lock on", Qt::Key_2, Qt::Key_7, Qt::Key_1, Qt::KeypadModifier},
        {"keypad, Num Lock off", Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::KeypadModifier},
        {"second set", Qt::Key_J, Qt::Key_I, Qt::Key_O, Qt::NoModifier},
    };
    GameState& g = form->game();
    form->SpinEdit1->setValue(100);
    form->BitBtn1Click();
    form->Timer1Timer();
    const KeyPress keys{form->windowHandle()};
    for (const Focus& f : focuses) {
        form->PageControl1->setCurrentWidget(f.page);
        f.widget->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f.widget) << f.what;
        for (const Set& s : sets) {
            SCOPED_TRACE(testing::Message() << f.what << ", " << s.what);
            const int pos = g.ships[2].pos;
            const int angle = g.ships[2].angle;
            const int supershots = g.ships[2].supershots;
            keys.press(s.left, s.modifiers);
            keys.press(s.up, s.modifiers);
            EXPECT_TRUE(held(2).keyleft);
            EXPECT_TRUE(held(2).keyup);
            form->Timer1Timer();
            keys.release(s.left, s.modifiers);
            keys.release(s.up, s.modifiers);
            EXPECT_FALSE(held(2).keyleft);
            EXPECT_FALSE(held(2).keyup);
            keys.press(s.super, s.modifiers);
            keys.release(s.super, s.modifiers);
            form->Timer1Timer();
            EXPECT_EQ(g.ships[2].pos, pos - 1);
            EXPECT_EQ(g.ships[2].angle, angle + 1);
            EXPECT_EQ(g.ships[2].supershots, supershots - 1);
        }
    }
    form->SpinEdit2->setFocus();
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    form->SpinEdit2->selectAll();
    keys.press(Qt::Key_7, Qt::KeypadModifier);
    keys.release(Qt::Key_7, Qt::KeypadModifier);
    keys.press(Qt::Key_J);
    keys.release(Qt::Key_J);
    EXPECT_EQ(form->SpinEdit2->text(), "7") << "the box gets the digit it always got, and no letter";
}

}  // namespace
}  // namespace marvoke
