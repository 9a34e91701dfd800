// The media player control: a row of five buttons driving one MIDI device, enabled to match the device's state.
#include "ui/mediaplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QTimer>

#include "music/soundfont.h"
#include "ui/librarytexts.h"

namespace marvoke {
namespace {

// Drives one MusicEngine from five buttons. A click or a public call goes to the engine, after
// which updateButtons() reads the engine's mode back, enables the buttons to suit and starts or
// stops the poll timer. While that runs, checkDevice() collects what changed in the meantime and
// signals the end of a tune or an error. Open(), Play() and Rewind() hand their status to the
// caller, while clicks and polls report errors through failed(), in the player's language.
// Changing the output, the audio or the SoundFont folders replaces the engine.
constexpr int glyph = 16;

struct Look {
    const char* name;
    const char* tip;
    QColor color;
};

// Indexed by the value of Button: the constructor gives entry i to the button that sends
// Button(i), so the order here must follow the enumeration or a button would show another one's
// picture and tip.
const std::array<Look, TMediaPlayer::buttonCount> looks{{
    {"btPlay", QT_TRANSLATE_NOOP("marvoke::TMediaPlayer", "Play"), QColor(0, 150, 0)},
    {"btPause", QT_TRANSLATE_NOOP("marvoke::TMediaPlayer", "Pause"), QColor(190, 150, 0)},
    {"btStop", QT_TRANSLATE_NOOP("marvoke::TMediaPlayer", "Stop"), QColor(190, 0, 0)},
    {"btStep", QT_TRANSLATE_NOOP("marvoke::TMediaPlayer", "Step"), QColor(0, 70, 190)},
    {"btBack", QT_TRANSLATE_NOOP("marvoke::TMediaPlayer", "Back"), QColor(0, 70, 190)},
}};

QIcon drawIcon(TMediaPlayer::Button b, const QColor& color)
{
    // The shapes below are drawn in fixed coordinates for a square of 16 pixels; changing glyph
    // alone would leave them off centre or cut.
    QPixmap pixmap(glyph, glyph);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    switch (b) {
    case TMediaPlayer::Button::Play:
        p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(12, 8), QPoint(4, 14)}));
        break;
    case TMediaPlayer::Button::Pause:
        p.drawRect(4, 3, 3, 10);
        p.drawRect(9, 3, 3, 10);
        break;
    case TMediaPlayer::Button::Stop:
        p.drawRect(4, 4, 8, 8);
        break;
    case TMediaPlayer::Button::Step:
        p.drawPolygon(QPolygon({QPoint(3, 3), QPoint(9, 8), QPoint(3, 13)}));
        p.drawRect(10, 3, 3, 10);
        break;
    case TMediaPlayer::Button::Back:
        p.drawRect(3, 3, 3, 10);
        p.drawPolygon(QPolygon({QPoint(13, 3), QPoint(7, 8), QPoint(13, 13)}));
        break;
    }
    return QIcon(pixmap);
}

}  // namespace

// The installed tune is chosen only if it exists and none lies beside the program. If neither
// exists, the path beside the program is returned, so a result does not prove that there is a
// file.
QString startupTunePath(const QString& programFolder)
{
    const QDir program(programFolder);
    const QString beside = program.filePath(tunefiles::startup);
    const QString installed = QDir::cleanPath(program.filePath(QString(tunefiles::installedFolder) + "/" + tunefiles::startup));
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

TMediaPlayer::TMediaPlayer(QWidget* parent)
    : QWidget(parent),
      soundFontFolders_(soundFontFolders(QCoreApplication::applicationDirPath().toStdString())),
      poll_(new QTimer(this))
{
    for (int i = 0; i < buttonCount; ++i) {
        const auto b = static_cast<Button>(i);
        auto* button = new QPushButton(this);
        button->setObjectName(looks[static_cast<std::size_t>(i)].name);
        button->setToolTip(tr(looks[static_cast<std::size_t>(i)].tip));
        button->setIcon(drawIcon(b, looks[static_cast<std::size_t>(i)].color));
        button->setGeometry(i * buttonWidth, 0, buttonWidth, buttonHeight);
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, b] { click(b); });
        buttons_[static_cast<std::size_t>(i)] = button;
    }
    poll_->setInterval(pollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &TMediaPlayer::checkDevice);
    // Comes last because it ends in updateButtons(), which uses all five buttons and the timer.
    newEngine();
}

// The buttons and the timer are children, deleted only later by the base class, so Close() can
// still update them here.
TMediaPlayer::~TMediaPlayer() { Close(); }

void TMediaPlayer::newEngine()
{
    // The old engine goes before the new one is built; assignment alone would have both alive for
    // a moment, sharing audio_. Whatever the old one had open is not opened again here.
    engine_.reset();
    engine_ = std::make_unique<MusicEngine>(output_, soundFontFolders_, audio_);
    updateButtons();
}

void TMediaPlayer::setOutput(MusicOutput output)
{
    output_ = output;
    newEngine();
}

void TMediaPlayer::setAudio(std::shared_ptr<AudioBackend> audio)
{
    audio_ = std::move(audio);
    newEngine();
}

void TMediaPlayer::setSoundFontFolders(std::vector<std::string> folders)
{
    soundFontFolders_ = std::move(folders);
    newEngine();
}

MusicStatus TMediaPlayer::Open()
{
    MusicStatus status = engine_->open(fileName_.toStdString());
    updateButtons();
    return status;
}

void TMediaPlayer::Close()
{
    engine_->close();
    updateButtons();
}

MusicStatus TMediaPlayer::Play()
{
    MusicStatus status = engine_->play();
    updateButtons();
    return status;
}

MusicStatus TMediaPlayer::Rewind()
{
    MusicStatus status = engine_->rewind();
    updateButtons();
    return status;
}

void TMediaPlayer::click(Button button)
{
    MusicStatus status;
    switch (button) {
    case Button::Play:
        status = engine_->play();
        break;
    case Button::Pause:
        status = engine_->pause();
        break;
    case Button::Stop:
        status = engine_->stop();
        break;
    case Button::Step:
        status = engine_->step(stepBars);
        break;
    case Button::Back:
        status = engine_->step(-stepBars);
        break;
    }
    updateButtons();
    // Told after the buttons are updated, so a receiver finds them matching the engine's state.
    if (!status.ok()) {
        emit failed(librarytext("Music", status.text));
    }
}

void TMediaPlayer::checkDevice()
{
    const MusicEvent event = engine_->poll();
    if (event.changed) {
        updateButtons();
    }
    // One poll can bring a change, an end and an error together, so each is tested by itself.
    if (event.ended) {
        emit notify();
    }
    if (!event.status.ok()) {
        emit failed(librarytext("Music", event.status.text));
    }
}

// Not open: all five are off. Playing: all but Play are on. Paused: all are on. Open but neither:
// Play, Step and Back are on.
void TMediaPlayer::updateButtons()
{
    const MusicMode mode = engine_->mode();
    const bool open = mode != MusicMode::NotOpen;
    const bool playing = mode == MusicMode::Playing;
    const bool paused = mode == MusicMode::Paused;
    button(Button::Play)->setEnabled(open && !playing);
    button(Button::Pause)->setEnabled(playing || paused);
    button(Button::Stop)->setEnabled(playing || paused);
    button(Button::Step)->setEnabled(open);
    button(Button::Back)->setEnabled(open);
    // While the audio output opens the device is watched too, so that a failure to open it is told.
    if (playing || engine_->outputOpening()) {
        poll_->start();
    } else {
        poll_->stop();
    }
}

}  // namespace marvoke
