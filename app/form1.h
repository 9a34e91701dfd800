// The main window: every control of both pages, the timer, and the handlers that drive the game. Its parts by
// job: form1.cpp the window and its handlers, formpages.cpp the pages, formsettings.cpp the settings reader,
// formview.cpp what the window shows of a match.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

#include "app/layout.h"
#include "app/matchdriver.h"
#include "game/settings.h"
#include "input/controlsconfig.h"
#include "input/filesaver.h"
#include "input/gamepads.h"
#include "render/sheets.h"
#include "music/musicengine.h"
#include "replay/tape.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimer;

namespace marvoke {

class KeyPreview;
class PlayerInput;
class TControlsPage;
class TGauge;
class NetSection;
class TMediaPlayer;
class TNetworkBox;
class TMusicErrors;
class TOpenDialog;
class TSpinEdit;
class TWinMessages;
class ReplaySection;

// The game area: its paint event shows the off-screen picture.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

signals:
    void paint();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The "Right Player" radio group: a bold-captioned group of two radio buttons.
class TRadioGroup : public QWidget {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    int ItemIndex() const;
    void setItemIndex(int index);
    QRadioButton* button(int index) const;

signals:
    void clicked();

private:
    QButtonGroup* group_;
};

class TForm1 : public QWidget, public ReportSink {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    static constexpr int clientWidth = layout::clientWidth;
    static constexpr int clientHeight = layout::clientHeight;
    static constexpr int gameWidth_ = layout::gameWidth;
    static constexpr int gameHeight_ = layout::gameHeight;

    // The captions of the two controls with a mnemonic; the help names the keys that their '&' gives.
    static constexpr const char* startNewCaption = QT_TR_NOOP("Start &New!");
    static constexpr const char* pauseCaption = QT_TR_NOOP("&Pause");

    // The eight controls and the game area's size as they stand now.
    SettingValues settingvalues() const;

    // Shows a start's, new game's or tick's report: the status panel, the wins, the tune and the repaint.
    void showreport(const TickReport& report) override;
    // The status panel's part of it: the ships' figures and each win's label and message.
    void aggiornabarre(const TickReport& report);

    // Event handlers.
    void FormShow();
    void FormHide();
    void BitBtn1Click();
    void BitBtn2Click();
    void RadioGroup1Click();
    void Timer1Timer();
    void PaintBox1Paint();

    bool started() const { return started_; }
    // Where start-up looks for "wildcat.mid": the program's folder unless a test names another.
    void setTuneFolder(const QString& folder) { tuneFolder_ = folder; }
    GameState& game() { return driver_.state(); }
    MatchDriver& driver() { return driver_; }
    // The kept matches and watching them.
    ReplaySection& replays() { return *replays_; }
    // A replay to watch as soon as start-up has run (marvoke --replay FILE).
    void setStartReplay(const QString& path) { startreplay_ = path; }
    // Where the replays page puts the network box.
    QWidget* NetworkArea;
    PlayerInput& input() { return *input_; }
    Gamepads& gamepads() { return gamepads_; }
    ControlsSaver& controlssaver() { return *controlssaver_; }
    // Drains the pads' events; the pad timer calls it every few milliseconds.
    void pollpads();

    // Controls, named as the game refers to them.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet4;  // "Network and replays"

    TPaintBox* PaintBox1;
    QFrame* Panel1;
    QProgressBar* ProgressBar3;
    TGauge* Gauge1;
    QPushButton* BitBtn1;
    TGauge* Gauge2;
    QProgressBar* ProgressBar4;
    QLabel* Label1;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label6;
    QCheckBox* CheckBox2;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label3;
    QLabel* Label8;

    QGroupBox* GroupBox1;
    TRadioGroup* RadioGroup1;
    QLabel* Label10;
    QSlider* TrackBar1;
    QLabel* Label12;
    QLabel* Label11;
    QLabel* Label13;
    TSpinEdit* SpinEdit1;
    QLabel* Label17;
    TSpinEdit* SpinEdit2;
    QLabel* Label22;
    TSpinEdit* SpinEdit3;
    QCheckBox* CheckBox1;
    QLabel* Label14;
    QSlider* TrackBar2;
    QLabel* Label15;
    QLabel* Label16;

    QGroupBox* GroupBox2;
    QLabel* Label19;
    QLabel* Label18;
    QLabel* Label20;
    QLabel* Label21;

    QGroupBox* GroupBox3;
    QPushButton* BitBtn2;
    TMediaPlayer* MediaPlayer1;
    TOpenDialog* OpenDialog1;

    QGroupBox* GroupBox4;
    QLabel* Image1;
    QLabel* Label9;
    QLabel* Label23;

    QPlainTextEdit* Memo1;

    QTimer* Timer1;

    QWidget* TabSheet3;
    TControlsPage* ControlsPage;

    TNetworkBox* NetworkBox1;
    QLabel* NetMessage;  // over the game area: the network game is waiting, or has ended and why
    QLabel* NetPath;     // a corner of the game area, over the Internet: the kind of path and the round trip
    NetSection* network() const { return netsection_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildGamePage();
    void buildSettingsPage();
    void buildReplaysPage();
    void nameControls();
    // Room for translated texts: moves and widens the few controls whose text has outgrown its place.
    void fitTexts();

    // The network game's effects on the window: who owns the controls, and what the game area says.
    void networkStarted();
    void networkShared(bool pause);
    void networkEnded(const QString& why);
    void networkStall(bool stalled);
    void buildNetworkPage();
    void setNetworkControls(bool network);
    void stopwatchingfornetwork();
    void placeNetMessage();

    replay::TappedRandom random_;  // the game's generator, which the match recorder looks back into
    SpriteSheets sheets_ = loadspritesheets();  // loaded with the window, unchanged for the whole run
    MatchDriver driver_;                        // the match and its picture, from the first show to the hide
    NetSection* netsection_ = nullptr;
    QTimer* netMessageTimer_ = nullptr;
    bool started_ = false;  // FormShow has run to its end
    bool hidden_ = false;   // FormHide has run: no tick or repaint any more
    TWinMessages* winmessages_;  // the open win message boxes, owned by the window
    KeyPreview* keypreview_;     // the players' keys, whatever control has the focus; owned by the window
    TMusicErrors* musicerrors_;  // the music's error box, owned by the window
    PlayerInput* input_;         // keys and pads routed to the ships' flags; owned by the window
    Gamepads gamepads_;
    QTimer* padtimer_;
    ControlsSaver* controlssaver_ = nullptr;  // writes the file off the game's thread; owned by the window
    QString controlsproblem_;    // why the controls file was not used, told once when the window shows
    void buildControlsPage();
    void controlschanged(const Controls& controls);
    QString tuneFolder_;
    ReplaySection* replays_;
    QString startreplay_;

    // Shows a failed music operation's text; true when it succeeded.
    bool musicOk(const MusicStatus& status);
    // The new game's music step: rewind the tune, then play it.
    void rewindAndPlayMusic();
    // Repaints the parts of the game area the last steps changed, unless a part holds what it held last time.
    void present();
    // The parts of the game area as the last present left them: the same part with the same pixels again is
    // not repainted, so a game at rest costs no painting and nothing sent to the display.
    std::vector<std::pair<QRect, QImage>> shown_;
    bool replayedpast_ = false;  // the last ticks shown were of a network match's past, replayed silently
};

// The help text shown on the settings page, naming the keys in force.
QString helpText(const KeyMap& keys = defaultkeys());

}  // namespace marvoke
