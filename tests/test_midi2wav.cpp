// marvoke-midi2wav: the WAV it writes, that it refuses what the game refuses with the same text, and that it
// never destroys the user's files or leaves a half-written WAV behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/smfwriter.h"
#include "support/midi_bytes.h"
#include "support/temp_dir.h"
#include "music/musicengine.h"
#include "music/soundfont.h"

namespace marvoke {
namespace {

namespace fs = std::filesystem;

const std::string tool = MARVOKE_MIDI2WAV;
const std::string tunePath = MARVOKE_TUNE;

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Midi2WavTest : public testing::Test {
protected:
    std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

    // Runs the tool through the shell; `before` is shell text run first in the same shell (a limit, a reader).
    ToolRun run(const std::vector<std::string>& args, const std::string& before = "") const
    {
        std::string command = before + "'" + tool + "'";
        for (const std::string& a : args) {
            command += " '" + a + "'";
        }
        command += " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "'";
        const int status = std::system(("s=0; " + command + " || s=$?; wait; exit $s").c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(path("out.txt")), slurp(path("err.txt"))};
    }

    // A tune of one short note: a quick render of about 64 kB a second of sound.
    std::string shortTune() const
    {
        smf::Track t;
        t.note(0, 96, 0, 60, 100);
        return dir_.file("short.mid", smf::file(0, 96, {t}));
    }

    // The names in the folder, besides the tool's own out.txt and err.txt.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "out.txt" && name != "err.txt") {
                found.push_back(name);
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    test::TempDir dir_;
};

std::uint32_t le32(const std::string& s, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::uint32_t le16(const std::string& s, std::size_t at)
{
    return static_cast<unsigned char>(s[at]) | (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8);
}

int peakOf(const std::string& wav)
{
    int peak = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(le16(wav, i)))));
    }
    return peak;
}

// The header fields and lengths of a 16-bit stereo WAV file, checked against its size.
void expectWholeWav(const std::string& wav)
{
    ASSERT_GT(wav.size(), 44U);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le16(wav, 20), 1U);
    EXPECT_EQ(le16(wav, 22), 2U);
    EXPECT_EQ(le32(wav, 24), static_cast<std::uint32_t>(musicsettings::sampleRate));
    EXPECT_EQ(le16(wav, 34), 16U);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(le32(wav, 40), wav.size() - 44);
}

// Guards against a WAV file with a wrong header, a cut-off tune or silence.
TEST_F(Midi2WavTest, RendersTheShippedTuneToA16BitStereoWav)
{
    const ToolRun r = run({tunePath, path("tune.wav")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string wav = slurp(path("tune.wav"));
    expectWholeWav(wav);
    const double seconds = static_cast<double>(wav.size() - 44) / 4 / musicsettings::sampleRate;
    EXPECT_GT(seconds, 60.0);
    EXPECT_LT(seconds, 120.0);
    EXPECT_GT(peakOf(wav), 3000);
}

// Guards against a valid file being refused because the synthesiser's player does not take it as it stands,
// or being played with other notes or at other times than its plain equivalent.
TEST_F(Midi2WavTest, FilesOnceRefusedSoundLikeTheirPlainEquivalent)
{
    for (const test::NormalisedCase& c : test::normalisedCases()) {
        SCOPED_TRACE(c.name);
        const ToolRun file = run({dir_.file("file.mid", c.file), path("file.wav")});
        ASSERT_EQ(file.exitCode, 0) << file.err;
        const ToolRun plain = run({dir_.file("plain.mid", c.plain), path("plain.wav")});
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        const std::string played = slurp(path("file.wav"));
        const std::string expected = slurp(path("plain.wav"));
        EXPECT_GT(peakOf(expected), 1000);
        EXPECT_EQ(played.size(), expected.size());
        EXPECT_TRUE(played == expected);
    }
}

// Guards against the tool accepting a file the game refuses, or saying something else about it.
TEST_F(Midi2WavTest, RefusesWhatTheGameRefusesWithTheSameText)
{
    {
        std::ofstream bad(path("bad.mid"), std::ios::binary);
        // A header chunk that says it is 6 bytes long, and nothing after it.
        const std::string header("MThd\0\0\0\6", 8);
        bad << header;
    }
    MusicEngine engine(MusicOutput::Offline, soundFontFolders(""));
    for (const std::string& file : {path("bad.mid"), path("absent.mid")}) {
        SCOPED_TRACE(file);
        const MusicStatus game = engine.open(file);
        ASSERT_FALSE(game.ok());
        const ToolRun r = run({file, path("x.wav")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, game.text + "\n");
    }
    EXPECT_EQ(run({tunePath}).exitCode, 2);
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("5 minutes"), std::string::npos) << help.out;
}

// Guards against the tool rendering five minutes of near-silence for a tune whose last voice is never released
// (55 note-ons of one key at one time lose a release in the synthesiser's event queue).
TEST_F(Midi2WavTest, StopsSecondsAfterTheLastEventWithAVoiceLeftRinging)
{
    smf::Track stuck;
    for (int i = 0; i < 55; ++i) {
        stuck.note(0, 96, 0, 60, 100);
    }
    const ToolRun r = run({dir_.file("stuck.mid", smf::file(0, 96, {stuck})), path("stuck.wav")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string wav = slurp(path("stuck.wav"));
    const double seconds = static_cast<double>(wav.size() - 44) / 4 / musicsettings::sampleRate;
    const double lastEvent = 0.5;
    EXPECT_GE(seconds, lastEvent + musicsettings::ringOutSeconds);
    EXPECT_LT(seconds, lastEvent + musicsettings::ringOutSeconds + 0.2);
    EXPECT_GT(peakOf(wav.substr(0, 44 + 4 * musicsettings::sampleRate)), 3000);
}

// Guards against the tool running for hours on a tune whose notes lie hours apart.
TEST_F(Midi2WavTest, StopsAfterFiveMinutesOfSound)
{
    smf::Track t;
    t.tempo(0, 1000000);
    t.note(0, 96, 0, 60, 100);
    t.note(96 * 3600, 96, 0, 62, 100);
    const std::vector<std::uint8_t> bytes = smf::file(0, 96, {t});
    {
        std::ofstream out(path("long.mid"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const ToolRun r = run({path("long.mid"), path("long.wav")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const double seconds = static_cast<double>(fs::file_size(path("long.wav")) - 44) / 4 / musicsettings::sampleRate;
    EXPECT_GE(seconds, 300.0);
    EXPECT_LT(seconds, 301.0);
}


// Guards against the MIDI file being replaced by the WAV under another name for it, and against an output name
// the tool cannot use being ignored or failing only after the render.
TEST_F(Midi2WavTest, RefusesAnOutputThatIsTheInputOrCannotBeAFile)
{
    const std::string tune = shortTune();
    const std::string before = slurp(tune);
    fs::create_hard_link(tune, path("hard.mid"));
    fs::create_symlink(tune, path("soft.mid"));
    fs::create_directory(path("folder"));
    const struct {
        std::string out;
        int exitCode;
        std::string err;
    } cases[] = {
        {tune, 2, "marvoke-midi2wav: \"" + tune + "\" is the MIDI file itself; it is left as it is.\n"},
        {(dir_.path() / "." / "short.mid").string(), 2, "is the MIDI file itself"},
        {path("hard.mid"), 2, "is the MIDI file itself"},
        {path("soft.mid"), 2, "is the MIDI file itself"},
        {"", 2, "marvoke-midi2wav: the name of the WAV file is empty.\n"},
        {path("folder"), 1, "Cannot write the file \"" + path("folder") + "\": it is a folder.\n"},
        {path("absent/x.wav"), 1, "Cannot write the file \"" + path("absent/x.wav") + "\": No such file or directory.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const ToolRun r = run({tune, c.out});
        EXPECT_EQ(r.exitCode, c.exitCode);
        if (c.err.back() == '\n') {
            EXPECT_EQ(r.err, c.err);
        } else {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        }
        EXPECT_TRUE(slurp(tune) == before) << "the MIDI file was changed";
        EXPECT_EQ(names(), (std::vector<std::string>{"folder", "hard.mid", "short.mid", "soft.mid"}));
    }
}

// Guards against a failed write going unexplained, leaving a half-written WAV under the asked-for name, wiping
// the file that was there, or killing the tool with a signal instead of an exit status.
TEST_F(Midi2WavTest, AFailedWriteSaysWhyAndLeavesWhatWasThere)
{
    const std::string tune = shortTune();
    const std::string old = dir_.file("old.wav", {'k', 'e', 'e', 'p'});
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    const struct {
        std::string label;
        std::string out;
        std::string before;
        std::string reason;
    } cases[] = {
        {"full device", "/dev/full", "", "No space left on device"},
        {"file size limit, new name", path("new.wav"), "ulimit -f 64; ", "File too large"},
        {"file size limit, old file", old, "ulimit -f 64; ", "File too large"},
        {"reader gone", path("pipe"), "timeout 60 head -c 100 '" + path("pipe") + "' >/dev/null & ", "Broken pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolRun r = run({tune, c.out}, c.before);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "Cannot write the file \"" + c.out + "\": " + c.reason + ".\n");
        EXPECT_TRUE(slurp(old) == "keep") << "the old file was changed";
        EXPECT_EQ(names(), (std::vector<std::string>{"old.wav", "pipe", "short.mid"}));
    }
}

// Guards against a pipe getting a header that says no data (it cannot be fixed up afterwards), and against a
// replaced file losing its permissions or a symbolic link being replaced instead of the file it names.
TEST_F(Midi2WavTest, WritesWholeWavsToPipesAndThroughLinks)
{
    const std::string tune = shortTune();
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    const ToolRun piped = run({tune, path("pipe")}, "timeout 60 cat '" + path("pipe") + "' >'" + path("got.wav") + "' & ");
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    const std::string got = slurp(path("got.wav"));
    expectWholeWav(got);
    EXPECT_GT(got.size(), 100000U);

    const std::string file = dir_.file("file.wav", {'o', 'l', 'd'});
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file, path("link.wav"));
    const ToolRun linked = run({tune, path("link.wav")});
    ASSERT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(path("link.wav")));
    EXPECT_TRUE(slurp(file) == got) << "the linked file does not hold the WAV";
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), (std::vector<std::string>{"file.wav", "got.wav", "link.wav", "pipe", "short.mid"}));
}

}  // namespace
}  // namespace marvoke
