// marvoke-midi2wav: the WAV it writes, and that it refuses what the game refuses with the same text.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

    ToolRun run(const std::vector<std::string>& args) const
    {
        std::string command = "'" + tool + "'";
        for (const std::string& a : args) {
            command += " '" + a + "'";
        }
        command += " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(path("out.txt")), slurp(path("err.txt"))};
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

// Guards against a WAV file with a wrong header, a cut-off tune or silence.
TEST_F(Midi2WavTest, RendersTheShippedTuneToA16BitStereoWav)
{
    const ToolRun r = run({tunePath, path("tune.wav")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string wav = slurp(path("tune.wav"));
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
        bad << "MThd\0\0\0\6";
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

}  // namespace
}  // namespace marvoke
