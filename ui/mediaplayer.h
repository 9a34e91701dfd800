// The media player control: a row of five buttons driving one MIDI device, enabled to match the device's state.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "music/musicengine.h"

class QPushButton;
class QTimer;

namespace marvoke {

namespace tunefiles {
inline constexpr const char* startup = "wildcat.mid";
// Installed, the tune is the game's data: <prefix>/share/games/marvoke beside <prefix>/games.
inline constexpr const char* installedFolder = MARVOKE_DATA_FROM_PROGRAMS;
}  // namespace tunefiles

// The start-up tune in the program's folder or, when it is not there, in the installed data folder; the
// program's folder when neither has it, so that the error names where the tune belongs.
QString startupTunePath(const QString& programFolder);

class TMediaPlayer : public QWidget {
    Q_OBJECT
public:
    enum class Button { Play, Pause, Stop, Step, Back };
    static constexpr int buttonCount = 5;
    static constexpr int buttonWidth = 28;
    static constexpr int buttonHeight = 30;
    // How often the device is asked whether the tune has ended or its audio output failed.
    static constexpr int pollMilliseconds = 100;
    // The step and back buttons move by one bar of the tune.
    static constexpr int stepBars = 1;

    explicit TMediaPlayer(QWidget* parent = nullptr);
    ~TMediaPlayer() override;

    QString FileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // These take effect at the next Open; they close the device.
    void setOutput(MusicOutput output);
    void setSoundFontFolders(std::vector<std::string> folders);
    // Where the sound card output goes: the desktop's sound server unless a test gives a stand-in.
    void setAudio(std::shared_ptr<AudioBackend> audio);

    MusicStatus Open();
    void Close();
    MusicStatus Play();
    MusicStatus Rewind();

    // What the buttons do when clicked; errors go to failed().
    void click(Button button);

    QPushButton* button(Button b) const { return buttons_[static_cast<std::size_t>(b)]; }
    MusicEngine& engine() { return *engine_; }

    // Checks the device now, as the timer does: notices the end of the tune and a failure of the audio output.
    void checkDevice();

signals:
    // Playing ended at the end of the tune.
    void notify();
    // A button's action failed, with the error text.
    void failed(const QString& text);

private:
    void updateButtons();
    void newEngine();

    QString fileName_;
    MusicOutput output_ = MusicOutput::AudioDevice;
    std::vector<std::string> soundFontFolders_;
    std::shared_ptr<AudioBackend> audio_ = systemAudio();
    std::unique_ptr<MusicEngine> engine_;
    std::array<QPushButton*, buttonCount> buttons_{};
    QTimer* poll_;
};

}  // namespace marvoke
