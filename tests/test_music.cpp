// Music: the MIDI file checks, the trimmed SoundFont and the FluidSynth device, rendered offline.
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets/smfwriter.h"
#include "support/midi_bytes.h"
#include "support/temp_dir.h"
#include "music/midicheck.h"
#include "music/musicengine.h"
#include "music/soundfont.h"

namespace marvoke {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::be;
using test::operator+;
using test::chunk;
using test::header;
using test::text;
using test::track;

// Tests the path from the bytes of a MIDI file to sound: checkMidi() judges them and yields the
// tune's facts and a normalised copy, trimSoundFont() cuts a SoundFont down to the presets found,
// and MusicEngine plays the result. Hand-built byte strings and smf::Track tunes supply the good
// and bad input. The engine mostly runs offline, so its time advances only when a test renders,
// and poll() is what reports the end. Some tests drive FluidSynth directly, as a reference that
// does not depend on the engine. A SoundFont has to be installed for the tests that open a tune.
const std::string tunePath = MARVOKE_TUNE;
constexpr int frameRate = musicsettings::sampleRate;

const Bytes noteC = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00};
// Kept apart from the notes so that a test can leave it out, follow it with stray bytes or put a
// faulty event before it.
const Bytes endOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// One channel, one note, division 96.
Bytes single(const Bytes& body) { return header(0, 1, 96) + track(body); }

Bytes shippedTune()
{
    std::ifstream in(tunePath, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

using test::TempDir;

MusicEngine offlineEngine() { return MusicEngine(MusicOutput::Offline, soundFontFolders("")); }

// Renders the given seconds and returns the loudest sample.
int renderPeak(MusicEngine& engine, double seconds)
{
    // One block is 1024 stereo frames, two samples each. The loop renders whole blocks, so up to
    // 1023 frames more than asked for may pass.
    std::vector<std::int16_t> block(1024 * 2);
    int peak = 0;
    for (long frames = 0; frames < static_cast<long>(seconds * frameRate); frames += 1024) {
        // An engine that renders nothing gives -1, which no real peak can be, so silence and a
        // refusal stay distinguishable.
        if (engine.render(block) == 0) {
            return -1;
        }
        for (std::int16_t s : block) {
            // The sample is widened before abs(), because -32768 has no positive counterpart in 16
            // bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
    }
    return peak;
}

int ticksPerSecondOfShippedTune(const MusicEngine& engine)
{
    // 144 quarters a minute.
    return engine.barTicks() / 4 * 144 / 60;
}

// The name doubles as the name of the file written to disk, and says is a fragment to be found in
// the engine's message, not the whole of it.
struct BadFile {
    const char* name;
    Bytes bytes;
    MidiFault fault;
    const char* says;
};

std::vector<BadFile> badFiles()
{
    // One byte over the cap behind a valid header: the size must be refused before the zeros that
    // follow are judged as a missing track.
    Bytes tooLarge = header(0, 1, 96);
    tooLarge.resize(tunelimits::maxFileBytes + 1, 0);
    // Each entry names the first fault the check should meet. Where a count is declared, the
    // message points at the first track not found: 128 declared with one present gives "track 2 of
    // 128". In the "smpte rate" entry the division's high byte 0xE9 is -23 as a signed byte, hence
    // 23 frames.
    return {
        {"empty", {}, MidiFault::Empty, "is empty"},
        {"text", text("hello, this is not music"), MidiFault::NotMidi, "is not a MIDI file"},
        {"riff midi", text("RIFF") + be(100, 4) + text("RMIDdata"), MidiFault::NotMidi, "is not a MIDI file"},
        {"header cut", text("MThd") + be(6, 4) + Bytes{0}, MidiFault::Truncated, "ends inside its header"},
        {"short header", header(0, 1, 96, 4) + track(noteC + endOfTrack), MidiFault::Damaged, "header is too short"},
        {"header past the end", header(0, 1, 96, 100) + track(endOfTrack), MidiFault::Truncated,
            "ends inside its header"},
        {"format 3", header(3, 1, 96) + track(endOfTrack), MidiFault::Damaged, "unknown format 3"},
        {"no track", header(1, 0, 96), MidiFault::Damaged, "declares no track"},
        {"128 tracks, one there", header(1, 128, 96) + track(endOfTrack), MidiFault::Truncated,
            "track 2 of 128 is missing"},
        {"smpte rate", header(0, 1, 0xE928) + track(endOfTrack), MidiFault::Damaged, "SMPTE rate of 23 frames"},
        {"smpte no ticks", header(0, 1, 0xE700) + track(endOfTrack), MidiFault::Damaged, "zero ticks per frame"},
        {"division 0", header(0, 1, 0) + track(endOfTrack), MidiFault::Damaged, "division of zero"},
        {"missing track", header(1, 2, 96) + track(noteC + endOfTrack), MidiFault::Truncated, "track 2 of 2 is missing"},
        {"track past end", header(0, 1, 96) + text("MTrk") + be(100, 4) + noteC, MidiFault::Truncated,
            "ends inside track 1 of 1"},
        {"chunk header cut", header(0, 1, 96) + text("MTr"), MidiFault::Truncated, "header of track 1"},
        {"alien chunk past end", header(0, 1, 96) + text("XTRA") + be(100, 4) + track(endOfTrack),
            MidiFault::Truncated, "ends inside a chunk before track 1 of 1"},
        {"garbage after alien chunk", header(0, 1, 96) + chunk("XTRA", {1}) + Bytes{0, 0xFF, 3, 4, 0, 0, 0, 0},
            MidiFault::Damaged, "no track header"},
        {"garbage chunk", header(0, 1, 96) + Bytes{1, 2, 3, 4, 0, 0, 0, 0}, MidiFault::Damaged, "no track header"},
        {"event cut", single({0x00, 0x90, 0x3C}), MidiFault::Truncated, "middle of an event"},
        {"no status", single(Bytes{0x00, 0x3C, 0x64} + endOfTrack), MidiFault::Damaged, "without a status byte"},
        {"high data byte", single(Bytes{0x00, 0x90, 0x3C, 0xE4} + endOfTrack), MidiFault::Damaged, "bad data byte"},
        {"sysex escape cut", single(Bytes{0x00, 0xF7, 0x09, 0x00} + endOfTrack), MidiFault::Truncated,
            "middle of an event"},
        {"data after escape", single(noteC + Bytes{0x00, 0xF7, 0x01, 0xF8, 0x00, 0x3C, 0x00} + endOfTrack),
            MidiFault::Damaged, "without a status byte"},
        {"system common", single(Bytes{0x00, 0xF2, 0x00, 0x00} + endOfTrack), MidiFault::Damaged, "unknown event 0xF2"},
        {"five byte delta", single(Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64} + endOfTrack),
            MidiFault::Damaged, "delta time longer than four bytes"},
        {"tempo length", single(Bytes{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1} + endOfTrack), MidiFault::Damaged,
            "tempo event of the wrong length"},
        {"tempo zero", single(Bytes{0x00, 0xFF, 0x51, 0x03, 0, 0, 0} + endOfTrack), MidiFault::Damaged, "tempo of zero"},
        {"time signature", single(Bytes{0x00, 0xFF, 0x58, 0x04, 4, 99, 24, 8} + endOfTrack), MidiFault::Damaged,
            "bad time signature"},
        {"end with data", single({0x00, 0xFF, 0x2F, 0x01, 0x00}), MidiFault::Damaged, "end-of-track event"},
        {"meta past chunk", single({0x00, 0xFF, 0x01, 0x20, 'a'}), MidiFault::Truncated, "middle of an event"},
        {"data after meta", single(Bytes{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x3C, 0x00} + endOfTrack),
            MidiFault::Damaged, "without a status byte"},
        {"too large", tooLarge, MidiFault::TooLarge, "too large to be a MIDI tune"},
    };
}

// Guards against a broken file that the player would accept, misread or choke on once it renders.
TEST(MidiCheckTest, EachBrokenFileGivesItsErrorAndLeavesNoDeviceOpen)
{
    TempDir dir;
    MusicEngine engine = offlineEngine();
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        // The bytes are checked directly first and then through a file, so that both ways must
        // arrive at the same fault.
        const MidiCheck check = checkMidi(bad.bytes);
        EXPECT_EQ(check.fault, bad.fault) << check.detail;
        const std::string path = dir.file(std::string(bad.name) + ".mid", bad.bytes);
        // A good tune is opened before each bad one. Without it, NotOpen below would hold even if
        // a refused file left the earlier device open.
        ASSERT_TRUE(engine.open(tunePath).ok());
        const MusicStatus status = engine.open(path);
        EXPECT_EQ(status.fault, MusicFault::BadFile);
        // The status carries two faults: the engine's general one, BadFile, and the check's
        // precise one in file.
        EXPECT_EQ(status.file, bad.fault);
        EXPECT_NE(status.text.find(bad.says), std::string::npos) << status.text;
        EXPECT_NE(status.text.find(path), std::string::npos) << status.text;
        EXPECT_EQ(engine.mode(), MusicMode::NotOpen);
        EXPECT_EQ(engine.play().text, musictexts::noDeviceOpen);
    }
}

// Guards against file-system trouble passing for a tune, a large file being read before it is refused, or a
// pipe hanging the game.
TEST(MidiCheckTest, FilesThatCannotBeReadAreRefused)
{
    TempDir dir;
    const std::string empty = dir.file("empty.mid", {});
    const std::string huge = (dir.path() / "huge.mid").string();
    {
        // The stream only creates the file; it is closed at the end of the block, before
        // resize_file() needs the file to exist.
        std::ofstream grow(huge, std::ios::binary);
    }
    // 64 * 1024 * 1024 is 67108864, the number expected in the message below, so the refusal has
    // to report the file's real size. Growing it this way writes no data from the test.
    fs::resize_file(huge, 64 * 1024 * 1024);
    // Opening a named pipe must not wait for a writer.
    const std::string pipe = (dir.path() / "pipe.mid").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path;
        MidiFault fault;
        const char* says;
    };
    // The plain-file rule is tried with a pipe, which would block a reader with no writer, and
    // with /dev/zero, which never reaches an end.
    const std::vector<Case> cases{
        {(dir.path() / "absent.mid").string(), MidiFault::Missing, "Cannot find the file"},
        {(dir.path() / "absent" / "x.mid").string(), MidiFault::Missing, "Cannot find the file"},
        {dir.path().string(), MidiFault::Unreadable, "it is a folder"},
        {pipe, MidiFault::Unreadable, "it is not a plain file"},
        {"/dev/zero", MidiFault::Unreadable, "it is not a plain file"},
        {empty, MidiFault::Empty, "is empty"},
        {huge, MidiFault::TooLarge, "67108864 bytes"},
        {"", MidiFault::NoFileName, "No MIDI file was named"},
    };
    MusicEngine engine = offlineEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const TuneFile file = readTuneFile(c.path);
        EXPECT_EQ(file.fault, c.fault);
        // A refused file hands over no bytes, so a caller cannot go on with part of it.
        EXPECT_TRUE(file.bytes.empty());
        const MusicStatus status = engine.open(c.path);
        EXPECT_EQ(status.file, c.fault);
        EXPECT_NE(status.text.find(c.says), std::string::npos) << status.text;
        EXPECT_FALSE(engine.isOpen());
    }
}

// Guards against the checks and the synthesiser's player reading an accepted file differently.
TEST(MidiCheckTest, AcceptedFilesLoadInTheSynthesiserWithTheSameLength)
{
    // Two tempos in a track of their own: they change how long a tick lasts, but must not change
    // the length counted in ticks.
    smf::Track conductor;
    conductor.tempo(0, 400000);
    conductor.tempo(960, 700000);
    smf::Track melody;
    melody.program(0, 0, 40);
    for (int i = 0; i < 12; ++i) {
        melody.note(i * 240, 200, 0, 60 + i, 90);
    }
    // The drums decide the length of the three-track file: their last note starts at tick 5000,
    // the melody's at 11 * 240 = 2640. A length taken from one of the earlier tracks would be too
    // short.
    smf::Track drums;
    drums.note(0, 100, 9, 36, 120);
    drums.note(5000, 100, 9, 38, 120);
    // These are unusual but acceptable files, several of them the near neighbours of a broken one
    // above: a track without its end event passes where a cut-off event does not. The long delta
    // is the largest that four bytes can hold, 0x0FFFFFFF or 268435455 ticks.
    std::vector<std::pair<std::string, Bytes>> files{
        {"plain", single(noteC + endOfTrack)},
        {"running status", single(Bytes{0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00, 0x00, 0x3E, 0x64, 0x60, 0x3E, 0x00}
                                 + endOfTrack)},
        {"sysex and texts", single(Bytes{0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x10, 0xFF, 0x01, 0x02, 'h', 'i',
                                       0x10, 0xFF, 0x05, 0x01, 'x', 0x10, 0xFF, 0x06, 0x01, 'm', 0x10, 0xFF, 0x7F, 0x01, 0x00}
                                 + noteC + Bytes{0x30, 0xF0, 0x00} + endOfTrack)},
        {"bytes after end of track", single(noteC + endOfTrack + Bytes{0xDE, 0xAD, 0xBE})},
        {"no end of track", single(noteC)},
        {"chunk after the tracks", single(noteC + endOfTrack) + chunk("XTRA", {1, 2, 3})},
        {"three tracks", smf::file(1, 480, {conductor, melody, drums})},
        {"nothing in it", single(endOfTrack)},
        {"one long delta", single(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x64} + endOfTrack)},
        {"other channel events", single(Bytes{0x00, 0xC0, 0x05, 0x10, 0x07, 0x00, 0xE0, 0x00, 0x50, 0x00, 0xD0, 0x40,
                                           0x00, 0xA0, 0x3C, 0x10, 0x00, 0xB0, 0x40, 0x7F, 0x00, 0x90, 0x3C, 0x40, 0x30,
                                           0x3C, 0x00}
                                      + endOfTrack)},
        {"shipped tune", shippedTune()},
    };
    for (const test::NormalisedCase& c : test::normalisedCases()) {
        files.emplace_back(c.name, c.file);
    }
    MusicEngine engine = offlineEngine();
    std::vector<std::int16_t> block(512 * 2);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const MidiCheck check = checkMidi(bytes);
        ASSERT_TRUE(check.ok()) << check.detail;
        const MusicStatus opened = engine.openBytes(bytes, name);
        ASSERT_TRUE(opened.ok()) << opened.text;
        ASSERT_TRUE(engine.play().ok());
        // Playing and rendering a block come before loadedLength(), since FluidSynth's player
        // parses a tune only when it starts on it.
        ASSERT_EQ(engine.render(block), 512U);
        // Two lengths are compared with the check's own: the one the player found for itself and
        // the one the engine goes by.
        EXPECT_EQ(engine.loadedLength(), check.tune.lengthTicks);
        EXPECT_EQ(engine.length(), check.tune.lengthTicks);
    }
}

// Guards against a normalised copy that the check would refuse, read differently or change again: the player
// is given it in place of the file, and the length and presets the engine uses come from the file.
TEST(MidiCheckTest, TheNormalisedCopyIsTakenAsItStandsAndReadTheSame)
{
    struct File {
        std::string name;
        Bytes bytes;
        bool mustNormalise;
    };
    // The shipped tune and the plain equivalents must be found fit for the player as they stand,
    // so their flag is false; the other cases bring their own.
    std::vector<File> files{{"shipped tune", shippedTune(), false}};
    for (const test::NormalisedCase& c : test::normalisedCases()) {
        files.push_back({c.name, c.file, c.mustNormalise});
        files.push_back({std::string(c.name) + ", plain", c.plain, false});
    }
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        const MidiCheck first = checkMidi(f.bytes);
        ASSERT_TRUE(first.ok()) << first.detail;
        EXPECT_EQ(first.mustNormalise, f.mustNormalise);
        // The copy goes through the same check again. It must need no further change, give the
        // same tune facts and come out byte for byte equal, so normalising twice is the same as
        // once. This also holds for files that needed no change, so normalised is filled for them
        // too.
        const MidiCheck again = checkMidi(first.normalised);
        ASSERT_TRUE(again.ok()) << again.detail;
        EXPECT_FALSE(again.mustNormalise);
        EXPECT_TRUE(again.tune == first.tune);
        EXPECT_EQ(again.normalised, first.normalised);
    }
    // The indexes 3 and 4 rest on the order in which normalisedCases() lists its cases; inserting
    // one before them means changing these numbers.
    const TuneInfo smpte = checkMidi(test::normalisedCases()[4].file).tune;
    EXPECT_EQ(smpte.division, 1000);
    EXPECT_EQ(smpte.tracks, 1);
    EXPECT_EQ(checkMidi(test::normalisedCases()[3].file).tune.tracks, tunelimits::maxTracks);
}

// Guards against a wrong bar (the step buttons' unit) or a preset the tune sounds being left out.
TEST(MidiCheckTest, FindsTheBarAndThePresetsTheTuneSounds)
{
    // The power is the exponent of two of the lower number, as a MIDI file stores it, and a bar is
    // division * 4 * numerator / 2^power. So 3/4 at 96 gives 96 * 4 * 3 / 4 = 288, and 6/8 gives
    // 96 * 4 * 6 / 8 = 288 as well.
    const auto barOf = [](int division, int numerator, int power) {
        smf::Track t;
        t.timeSignature(0, numerator, power);
        t.note(0, 10, 0, 60, 100);
        return checkMidi(smf::file(0, division, {t})).tune.barTicks;
    };
    EXPECT_EQ(barOf(96, 3, 2), 288);
    EXPECT_EQ(barOf(96, 6, 3), 288);
    EXPECT_EQ(barOf(480, 4, 2), 1920);
    // Without a time signature the bar is 4/4: four quarters of 120 ticks make 480.
    smf::Track plain;
    plain.note(0, 10, 0, 60, 100);
    EXPECT_EQ(checkMidi(smf::file(0, 120, {plain})).tune.barTicks, 480);

    smf::Track a;
    a.program(0, 0, 5);
    a.note(10, 10, 0, 60, 100);
    // Controller 0 selects the bank, so channel 1 plays program 3 of bank 8 rather than of bank 0.
    a.control(0, 1, 0, 8);
    a.program(0, 1, 3);
    a.note(10, 10, 1, 60, 100);
    a.note(0, 10, 2, 60, 100);  // before its program change: program 0
    a.program(20, 2, 7);
    a.note(30, 10, 2, 60, 100);
    a.program(0, 3, 50);  // no note on channel 3
    a.raw(40, {0x94, 0x40, 0x00});  // a note-on of velocity 0 is a note-off
    a.program(0, 9, 25);
    a.note(10, 10, 9, 38, 100);
    smf::Track b;
    b.note(0, 10, 4, 60, 100);  // an earlier track at the same tick as the change in a later one
    smf::Track c;
    c.program(0, 4, 12);
    c.note(50, 10, 4, 60, 100);
    const TuneInfo tune = checkMidi(smf::file(1, 96, {a, b, c})).tune;
    // The list is sorted and free of duplicates: channels 2 and 4 both begin on program 0, yet {0,
    // 0} appears once. Channel 2 adds 7 and channel 4 adds 12 after their changes, channel 0 gives
    // 5 and channel 1 gives {8, 3}. Channel 9 is the drum channel, found in bank 128. Program 50
    // is absent because no note uses it.
    const std::vector<MidiPreset> expected{{0, 0}, {0, 3}, {0, 5}, {0, 7}, {0, 12}, {8, 3}, {128, 25}};
    EXPECT_EQ(tune.presets, expected);
    EXPECT_FALSE(tune.hasSysEx);
}

// Guards against events at one tick in different tracks being taken in another order than the player sends
// them (the earlier track first), both where tracks past the 127th are merged into one and in the presets the
// SoundFont is trimmed to: a note before a program change at its tick sounds the old program.
TEST(MidiCheckTest, EventsAtOneTickGoInTrackOrderIntoTheMergedTrackAndThePresets)
{
    const auto cases = test::normalisedCases();
    const auto merged = std::find_if(cases.begin(), cases.end(),
        [](const test::NormalisedCase& c) { return std::string(c.name) == "130 tracks with events at one tick"; });
    // The case is looked up by its name, so a renamed case stops the test here, before the end
    // iterator would be dereferenced.
    ASSERT_NE(merged, cases.end());
    const MidiCheck check = checkMidi(merged->file);
    ASSERT_TRUE(check.ok()) << check.detail;
    smf::Track first;
    first.note(0, 96, 5, 60, 100);
    // The change to program 12 stands at the same tick as the first track's note. In track order
    // that note still sounds program 0, so both presets are needed; with the change taken first,
    // {0, 0} would be missing from the trimmed SoundFont.
    smf::Track second;
    second.program(0, 5, 12);
    second.note(0, 96, 5, 64, 100);
    struct Case {
        const char* name;
        Bytes file;
        std::vector<MidiPreset> presets;
    };
    // The merged file and its normalised copy must give equal presets, which shows that merging
    // has kept the order at the shared tick.
    const Case table[] = {
        {"130 tracks, the last four merged", merged->file, {{0, 0}, {0, 40}}},
        {"their normalised copy, one merged track", check.normalised, {{0, 0}, {0, 40}}},
        {"two tracks the player holds", smf::file(1, 96, {first, second}), {{0, 0}, {0, 12}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        const MidiCheck read = checkMidi(c.file);
        ASSERT_TRUE(read.ok()) << read.detail;
        EXPECT_EQ(read.tune.presets, c.presets);
    }
}

// Guards against a normalised copy past the size cap reaching the player, or one at the cap being refused: a
// file within the cap grows when two merged tracks with running status each need their status bytes back.
TEST(MidiCheckTest, ANormalisedCopyPastTheSizeCapIsRefusedAndOneAtItIsTaken)
{
    constexpr int tracks = 128;  // the last two are merged into one
    // In running status a note takes three bytes here: delta, key and velocity. Merged, the
    // channels alternate, so each of the 1,200,000 notes needs its status byte again: about 3.6
    // million bytes grow to 4.8 million.
    constexpr int eventsPerMergedTrack = 600'000;
    const auto fileWith = [](std::uint32_t padding) {
        Bytes file = header(1, tracks, 96);
        const auto append = [&file](const Bytes& body) {
            const Bytes head = text("MTrk") + be(static_cast<std::uint32_t>(body.size()), 4);
            file.insert(file.end(), head.begin(), head.end());
            file.insert(file.end(), body.begin(), body.end());
        };
        // The padding sits in one meta event of the first track, so each further byte of it makes
        // both the file and its copy one byte longer, as long as the width of the length field
        // stays the same.
        Bytes first = Bytes{0x00, 0xFF, 0x7F} + smf::varLen(padding);
        first.resize(first.size() + padding, 0x11);
        append(first + endOfTrack);
        // Fills the middle with 125 empty tracks; with the padded one and the two busy ones that
        // makes the 128 declared.
        for (int t = 1; t < tracks - 2; ++t) {
            append(endOfTrack);
        }
        for (std::uint8_t channel : {0, 1}) {
            // A note a tick, in running status; merged, the two channels alternate.
            Bytes body{0x00, static_cast<std::uint8_t>(0x90 | channel), 0x3C, 0x64};
            for (int i = 1; i < eventsPerMergedTrack; ++i) {
                body.insert(body.end(), {0x01, 0x3C, 0x64});
            }
            append(body + endOfTrack);
        }
        return file;
    };
    // 2 * 1024 * 1024 is 2097152, the smallest length that needs four bytes in MIDI's
    // seven-bits-a-byte form. A smaller trial would use a shorter length field, and the size
    // worked out from it would be off by a byte.
    constexpr std::uint32_t someMegabytes = 2 * 1024 * 1024;  // its length takes four bytes, as the cap's does
    const MidiCheck measured = checkMidi(fileWith(someMegabytes));
    ASSERT_TRUE(measured.ok()) << measured.detail;
    ASSERT_TRUE(measured.mustNormalise);
    // Adds to the trial padding just what its copy falls short of the cap. The sum is taken before
    // the subtraction, and the trial was accepted, so the unsigned result cannot wrap.
    const auto padding
        = static_cast<std::uint32_t>(someMegabytes + tunelimits::maxFileBytes - measured.normalised.size());

    const Bytes atCap = fileWith(padding);
    // The file itself stays under the cap, so whatever is refused below is refused for the size of
    // its copy. That is also why the fault is Unsupported and not TooLarge.
    ASSERT_LT(atCap.size(), tunelimits::maxFileBytes);
    const MidiCheck taken = checkMidi(atCap);
    ASSERT_TRUE(taken.ok()) << taken.detail;
    EXPECT_EQ(taken.normalised.size(), tunelimits::maxFileBytes);

    const Bytes overCap = fileWith(padding + 1);
    ASSERT_LT(overCap.size(), tunelimits::maxFileBytes);
    const MidiCheck refused = checkMidi(overCap);
    EXPECT_EQ(refused.fault, MidiFault::Unsupported);
    EXPECT_EQ(refused.detail, "in the form the player takes it would be larger than 16777216 bytes");
    // A refused tune leaves no copy behind that could be handed to the player.
    EXPECT_TRUE(refused.normalised.empty());
}

// Plays a tune with FluidSynth alone, so that two SoundFonts can be compared without the engine in
// between. If the SoundFont does not load, the result is all zeros, which callers have to tell
// apart from a real render.
std::vector<std::int16_t> renderWithPlayer(const std::string& soundFont, const Bytes& midi, int frames)
{
    fluid_settings_t* settings = new_fluid_settings();
    // All samples are loaded with the SoundFont, not when a preset is first chosen.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    if (fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add_mem(player, midi.data(), midi.size());
        fluid_player_play(player);
        // The player is driven by the synth's own rendering, so this one call also advances the
        // tune. Left goes to the even samples and right to the odd ones, which gives interleaved
        // stereo.
        fluid_synth_write_s16(synth, frames, out.data(), 0, 2, out.data(), 1, 2);
        // The player goes before the synth it plays on, and the synth before the settings it was
        // made from.
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}

std::set<MidiPreset> presetsIn(const std::string& soundFont)
{
    fluid_settings_t* settings = new_fluid_settings();
    // Only the preset list is wanted, so with dynamic loading the samples stay on disk.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::set<MidiPreset> presets;
    const int id = fluid_synth_sfload(synth, soundFont.c_str(), 0);
    // A SoundFont that failed to load has no entry under the returned id, so the result is then an
    // empty set.
    if (fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth, id)) {
        fluid_sfont_iteration_start(sfont);
        while (fluid_preset_t* p = fluid_sfont_iteration_next(sfont)) {
            presets.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
        }
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return presets;
}

// Guards against a trimmed SoundFont that sounds different from the whole one, or keeps too much of it.
TEST(SoundFontTest, TrimmedSoundFontSoundsExactlyLikeTheWhole)
{
    const std::string whole = findSoundFont(soundFontFolders(""));
    ASSERT_FALSE(whole.empty()) << "install timgm6mb-soundfont";
    const Bytes tune = shippedTune();
    const MidiCheck check = checkMidi(tune);
    ASSERT_TRUE(check.ok());
    const auto trimmed = trimSoundFont(whole, check.tune.presets);
    ASSERT_TRUE(trimmed.has_value());
    TempDir dir;
    const std::string part = dir.file("part.sf2", trimmed->bytes);
    // The trimmed SoundFont must be less than a quarter of the whole, and the next check wants the
    // tune's presets in it and no others.
    EXPECT_LT(trimmed->bytes.size() * 4, fs::file_size(whole));
    EXPECT_EQ(presetsIn(part), std::set<MidiPreset>(check.tune.presets.begin(), check.tune.presets.end()));

    const int frames = 20 * frameRate;
    const auto fromWhole = renderWithPlayer(whole, tune, frames);
    const auto fromPart = renderWithPlayer(part, tune, frames);
    // Two failed renders would both be silent and so equal; this makes sure there is sound before
    // the samples are compared one by one.
    EXPECT_GT(*std::max_element(fromWhole.begin(), fromWhole.end()), 1000);
    EXPECT_TRUE(fromWhole == fromPart);
}

// Guards against a missing preset leaving a channel silent where the whole SoundFont would stand in another.
TEST(SoundFontTest, KeepsThePresetsTheSynthesiserFallsBackTo)
{
    const std::string whole = findSoundFont(soundFontFolders(""));
    ASSERT_FALSE(whole.empty());
    const std::set<MidiPreset> all = presetsIn(whole);
    ASSERT_TRUE(all.count({0, 40}) == 1 && all.count({128, 0}) == 1 && all.count({77, 40}) == 0
        && all.count({128, 99}) == 0);
    // A missing melodic bank falls back to the same program in bank 0, so {77, 40} brings in {0,
    // 40}. A missing drum kit falls back to the standard one, so {128, 99} brings in {128, 0}. {0,
    // 0} exists and stays itself.
    const std::vector<MidiPreset> wanted{{77, 40}, {128, 99}, {0, 0}};
    const auto trimmed = trimSoundFont(whole, wanted);
    ASSERT_TRUE(trimmed.has_value());
    TempDir dir;
    EXPECT_EQ(presetsIn(dir.file("part.sf2", trimmed->bytes)), (std::set<MidiPreset>{{0, 0}, {0, 40}, {128, 0}}));

    EXPECT_FALSE(trimSoundFont(dir.file("junk.sf2", text("RIFF....sfbk not really")), wanted).has_value());
    EXPECT_FALSE(trimSoundFont((dir.path() / "absent.sf2").string(), wanted).has_value());
}

// Guards against a SoundFont in the program's folder being ignored, or a missing or broken one being opened.
TEST(SoundFontTest, ProgramFolderFirstAndClearErrorsWithoutOne)
{
    const std::string system = findSoundFont(soundFontFolders(""));
    ASSERT_FALSE(system.empty());
    TempDir program;
    // An empty program folder must not hide the system's SoundFont. Once the link below stands in
    // it, the program's own comes first, and under the link's path rather than its target's.
    EXPECT_EQ(findSoundFont(soundFontFolders(program.path().string())), system);
    fs::create_symlink(system, program.path() / "FluidR3_GM.sf2");
    EXPECT_EQ(findSoundFont(soundFontFolders(program.path().string())), (program.path() / "FluidR3_GM.sf2").string());

    TempDir bare;
    MusicEngine none(MusicOutput::Offline, {bare.path().string()});
    MusicStatus status = none.open(tunePath);
    EXPECT_EQ(status.fault, MusicFault::NoSoundFont);
    // The message names the package to install, so the user can act on it.
    EXPECT_NE(status.text.find("timgm6mb-soundfont"), std::string::npos) << status.text;
    EXPECT_FALSE(none.isOpen());

    // A RIFF header that promises 16 bytes of SoundFont and holds only the start of its first list.
    bare.file("TimGM6mb.sf2", text(std::string("RIFF\x10\x00\x00\x00sfbkLIST", 16)));
    MusicEngine broken(MusicOutput::Offline, {bare.path().string()});
    // FluidSynth writes its complaints to stderr unless told otherwise; the capture shows that the
    // fault reaches the caller as a status alone.
    testing::internal::CaptureStderr();
    status = broken.open(tunePath);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status.fault, MusicFault::BadSoundFont);
    EXPECT_NE(status.text.find("TimGM6mb.sf2\" is damaged"), std::string::npos) << status.text;
    EXPECT_FALSE(broken.isOpen());
    EXPECT_EQ(printed, "");
}

// Guards against a damaged SoundFont silencing the music while a good one stands beside it, the same file
// being tried twice under two names, or the fault being told in the words of a loader for another format.
TEST(SoundFontTest, ADamagedSoundFontIsPassedOverForTheNext)
{
    const std::string good = findSoundFont(soundFontFolders(""));
    ASSERT_FALSE(good.empty());
    std::ifstream in(good, std::ios::binary);
    Bytes cutShort(std::istreambuf_iterator<char>(in), {});
    // Keeps the first 64 KiB of a good SoundFont: the beginning is genuine, but the data it
    // announces is missing, so the fault shows on reading further and not from the name or the
    // first bytes.
    cutShort.resize(64 * 1024);
    TempDir dir;
    const std::string damaged = dir.file("TimGM6mb.sf2", cutShort);
    const fs::path defaultGm = dir.path() / "default-GM.sf2";
    fs::create_symlink(good, defaultGm);
    // Both links lead to the same file, so the list below holds only the first of them. The
    // damaged file is still listed, since finding SoundFonts does not load them; it is passed over
    // when the engine opens the tune.
    fs::create_symlink(good, dir.path() / "FluidR3_GM.sf2");
    EXPECT_EQ(findSoundFonts({dir.path().string()}), (std::vector<std::string>{damaged, defaultGm.string()}));

    MusicEngine engine(MusicOutput::Offline, {dir.path().string()});
    testing::internal::CaptureStderr();
    const MusicStatus opened = engine.open(tunePath);
    ASSERT_TRUE(opened.ok()) << opened.text;
    EXPECT_EQ(engine.soundFont(), defaultGm.string());
    EXPECT_TRUE(engine.soundFontTrimmed());
    ASSERT_TRUE(engine.play().ok());
    EXPECT_GT(renderPeak(engine, 3.0), 1000);

    // Both links have to go: with one removed, the other would be found in its place and the tune
    // would still open.
    fs::remove(defaultGm);
    fs::remove(dir.path() / "FluidR3_GM.sf2");
    MusicStatus status = engine.open(tunePath);
    EXPECT_EQ(status.fault, MusicFault::BadSoundFont);
    EXPECT_EQ(status.text, "The SoundFont \"" + damaged + "\" is damaged: it cannot be loaded.");
    EXPECT_FALSE(engine.isOpen());

    TempDir second;
    // A second damaged file in another folder, so that the message has to list both and change to
    // its plural form.
    const std::string alsoDamaged = second.file("FluidR3_GM.sf2", Bytes(cutShort.begin(), cutShort.begin() + 1000));
    status = MusicEngine(MusicOutput::Offline, {dir.path().string(), second.path().string()}).open(tunePath);
    EXPECT_EQ(status.fault, MusicFault::BadSoundFont);
    EXPECT_EQ(status.text, "The SoundFonts \"" + damaged + "\", \"" + alsoDamaged
            + "\" are damaged: none of them can be loaded.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Guards against a tune that opens but renders silence (no SoundFont presets, no notes reaching the synth).
TEST(MusicEngineTest, ShippedTuneRendersAudibleSound)
{
    MusicEngine engine = offlineEngine();
    ASSERT_TRUE(engine.open(tunePath).ok());
    EXPECT_TRUE(engine.soundFontTrimmed());
    // The level before Play is the synth's own floor. It must be at least 0, which also rules out
    // the -1 of an engine that renders nothing.
    const int floor = renderPeak(engine, 1.0);
    ASSERT_TRUE(engine.play().ok());
    const int tune = renderPeak(engine, 10.0);
    EXPECT_GE(floor, 0);
    EXPECT_GT(tune, 3000);
    // The one added keeps the factor useful over a perfectly silent floor: a floor of 0 still asks
    // for a peak above 100, a floor of 2 for one above 300.
    EXPECT_GT(tune, 100 * (floor + 1));
    const double seconds = static_cast<double>(engine.length()) / ticksPerSecondOfShippedTune(engine);
    EXPECT_GT(seconds, 60.0);
    EXPECT_LT(seconds, 120.0);
}

// Guards against Rewind leaving the position where it was, or not waiting for the device.
TEST(MusicEngineTest, RewindAfterSomePlayReturnsToTheStart)
{
    MusicEngine engine = offlineEngine();
    ASSERT_TRUE(engine.open(tunePath).ok());
    ASSERT_TRUE(engine.play().ok());
    renderPeak(engine, 5.0);
    const int tps = ticksPerSecondOfShippedTune(engine);
    // At 1152 ticks a second, five seconds come to 5760 ticks. The tolerance of 230 ticks, a fifth
    // of a second, covers the rounding to blocks and the player's start.
    EXPECT_NEAR(engine.position(), 5 * tps, tps / 5);
    ASSERT_TRUE(engine.rewind().ok());
    // No block is rendered between the rewind and this line, so the position has to be right as
    // soon as the call returns.
    EXPECT_EQ(engine.position(), 0);
    EXPECT_EQ(engine.mode(), MusicMode::Stopped);
    ASSERT_TRUE(engine.play().ok());
    renderPeak(engine, 0.5);
    EXPECT_LT(engine.position(), tps);
    EXPECT_GT(renderPeak(engine, 2.0), 1000);
}

// Guards against the tune repeating by itself, or Play at the end doing nothing instead of starting over.
TEST(MusicEngineTest, PlaysOnceAndPlayAtTheEndStartsOver)
{
    MusicEngine engine = offlineEngine();
    ASSERT_TRUE(engine.open(tunePath).ok());
    ASSERT_TRUE(engine.play().ok());
    bool ended = false;
    for (int second = 0; second < 120 && !ended; ++second) {
        renderPeak(engine, 1.0);
        // Rendering alone does not tell of the end; poll() has to be asked. The limit of 120
        // seconds stops the loop for a tune that repeats.
        ended = engine.poll().ended;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(engine.mode(), MusicMode::Stopped);
    EXPECT_TRUE(engine.atEnd());
    EXPECT_EQ(engine.position(), engine.length());
    EXPECT_LE(renderPeak(engine, 3.0), 2);
    // The end is reported once: after three more seconds of near silence, poll() finds nothing new
    // and the tune has not begun again.
    EXPECT_FALSE(engine.poll().changed);
    EXPECT_TRUE(engine.atEnd());

    ASSERT_TRUE(engine.play().ok());
    EXPECT_EQ(engine.mode(), MusicMode::Playing);
    EXPECT_GT(renderPeak(engine, 3.0), 1000);
    // Three seconds after a fresh start the position is below four seconds' worth of ticks, so
    // Play began at the front and not at the end.
    EXPECT_LT(engine.position(), 4 * ticksPerSecondOfShippedTune(engine));
}

// Guards against a tune that never ends: 55 note-ons of one key at one time overflow the synthesiser's event
// queue, the release of a voice is lost, it rings for ever and the player never reports the end.
TEST(MusicEngineTest, EndsSecondsAfterTheLastEventEvenWithAVoiceLeftRinging)
{
    smf::Track stuck;
    for (int i = 0; i < 55; ++i) {
        stuck.note(0, 96, 0, 60, 100);
    }
    MusicEngine engine = offlineEngine();
    ASSERT_TRUE(engine.openBytes(smf::file(0, 96, {stuck}), "stuck.mid").ok());
    ASSERT_TRUE(engine.play().ok());
    std::vector<std::int16_t> block(1024 * 2);
    long frames = 0;
    bool ended = false;
    // The limit of 60 seconds of sound makes a voice that rings for ever a failed test and not an
    // endless one.
    while (!ended && frames < 60L * frameRate) {
        ASSERT_EQ(engine.render(block), 1024U);
        frames += 1024;
        ended = engine.poll().ended;
    }
    ASSERT_TRUE(ended);
    const double seconds = static_cast<double>(frames) / frameRate;
    // The release lies at tick 96, one quarter at division 96, and a quarter lasts 0.5 s at MIDI's
    // default tempo of 120 a minute.
    const double lastEvent = 0.5;
    EXPECT_GE(seconds, lastEvent + musicsettings::ringOutSeconds);
    // The engine is polled after each block of 1024 frames, so the end may be seen a little late;
    // the 0.1 s leaves room for that.
    EXPECT_LT(seconds, lastEvent + musicsettings::ringOutSeconds + 0.1);
    EXPECT_TRUE(engine.atEnd());
    // The voice that lost its release must be silenced with the end, not left sounding under a
    // stopped tune.
    EXPECT_LE(renderPeak(engine, 0.5), 2);
}

// Guards against operations on a closed device doing something, or failing without the system's text.
TEST(MusicEngineTest, WithoutAnOpenDeviceEveryOperationSaysNoDeviceOpen)
{
    MusicEngine engine = offlineEngine();
    // Run twice, on an engine never opened and on one closed in mid-tune, because both must refuse
    // alike.
    const auto expectRefused = [&engine] {
        EXPECT_EQ(engine.play().text, musictexts::noDeviceOpen);
        EXPECT_EQ(engine.rewind().text, musictexts::noDeviceOpen);
        EXPECT_EQ(engine.pause().text, musictexts::noDeviceOpen);
        EXPECT_EQ(engine.stop().text, musictexts::noDeviceOpen);
        EXPECT_EQ(engine.step(1).fault, MusicFault::NotOpen);
        std::vector<std::int16_t> block(64);
        EXPECT_EQ(engine.render(block), 0U);
        EXPECT_EQ(engine.mode(), MusicMode::NotOpen);
    };
    expectRefused();
    ASSERT_TRUE(engine.open(tunePath).ok());
    ASSERT_TRUE(engine.play().ok());
    renderPeak(engine, 1.0);
    engine.close();
    expectRefused();
}

// Guards against the pause, stop, step and back buttons moving the tune other than by what they say.
TEST(MusicEngineTest, PauseStopAndStepsMoveTheTuneAsTheButtonsSay)
{
    MusicEngine engine = offlineEngine();
    ASSERT_TRUE(engine.open(tunePath).ok());
    const int bar = engine.barTicks();
    ASSERT_EQ(bar, 1920);
    ASSERT_TRUE(engine.play().ok());
    renderPeak(engine, 4.0);
    ASSERT_TRUE(engine.pause().ok());
    EXPECT_EQ(engine.mode(), MusicMode::Paused);
    const int paused = engine.position();
    // Three seconds let the notes already sounding die away; only then is silence expected. The
    // position must not move although sound is still being rendered.
    renderPeak(engine, 3.0);
    EXPECT_LE(renderPeak(engine, 0.5), 2);
    EXPECT_EQ(engine.position(), paused);

    ASSERT_TRUE(engine.pause().ok());
    EXPECT_EQ(engine.mode(), MusicMode::Playing);
    renderPeak(engine, 0.1);
    EXPECT_GE(engine.position(), paused);
    // A tenth of a second is about 115 ticks, so a quarter of a bar, 480 ticks, is ample room
    // while still catching a jump.
    EXPECT_LT(engine.position(), paused + bar / 4);

    ASSERT_TRUE(engine.stop().ok());
    EXPECT_EQ(engine.mode(), MusicMode::Stopped);
    const int stopped = engine.position();
    ASSERT_TRUE(engine.step(1).ok());
    // A step is counted from where the tune stands and not from the nearest bar line, so the
    // position is exactly one bar further on.
    EXPECT_EQ(engine.position(), stopped + bar);
    // Steps stop at the ends of the tune: too many back give 0, too many forward give the length.
    ASSERT_TRUE(engine.step(-100).ok());
    EXPECT_EQ(engine.position(), 0);
    ASSERT_TRUE(engine.step(100000).ok());
    EXPECT_EQ(engine.position(), engine.length());
    EXPECT_TRUE(engine.atEnd());
    ASSERT_TRUE(engine.step(-2).ok());
    EXPECT_EQ(engine.position(), engine.length() - 2 * bar);
    // Stepping back from the end clears the way for Play to go on from there; it must not start
    // over as it does at the end.
    ASSERT_TRUE(engine.play().ok());
    renderPeak(engine, 0.1);
    EXPECT_GE(engine.position(), engine.length() - 2 * bar);

    ASSERT_TRUE(engine.rewind().ok());
    ASSERT_TRUE(engine.play().ok());
    renderPeak(engine, 1.0);
    const int before = engine.position();
    // Two steps in a row while playing, with nothing rendered between them. The bounds accept a
    // move of one bar or of two, plus up to 480 ticks for the 0.1 s of sound, and the tune must
    // still be playing.
    ASSERT_TRUE(engine.step(1).ok());
    ASSERT_TRUE(engine.step(1).ok());
    renderPeak(engine, 0.1);
    EXPECT_EQ(engine.mode(), MusicMode::Playing);
    EXPECT_GE(engine.position(), before + bar);
    EXPECT_LT(engine.position(), before + 2 * bar + bar / 4);
}

// Guards against the sound card path leaving a half-open device on failure or printing on the terminal.
TEST(MusicEngineTest, SoundCardOpensOrFailsQuietlyAsNoAudioDevice)
{
    MusicEngine engine(MusicOutput::AudioDevice, soundFontFolders(""));
    testing::internal::CaptureStderr();
    const MusicStatus status = engine.open(tunePath);
    // The machine may or may not have a sound card, so either outcome passes as long as it is a
    // whole one: a device that plays, or NoAudioDevice with nothing left open.
    if (status.ok()) {
        EXPECT_TRUE(engine.play().ok());
        EXPECT_EQ(engine.mode(), MusicMode::Playing);
        std::vector<std::int16_t> block(64);
        // With a sound card, the device takes the sound itself, so render() has nothing to give
        // and returns 0.
        EXPECT_EQ(engine.render(block), 0U);
        engine.close();
    } else {
        EXPECT_EQ(status.fault, MusicFault::NoAudioDevice);
        // rfind() from position 0 can match only at the start, so this tests that the message
        // begins with the text.
        EXPECT_EQ(status.text.rfind("No audio device could be opened (tried pulseaudio, alsa", 0), 0U) << status.text;
    }
    EXPECT_FALSE(engine.isOpen());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Guards against a new Open leaving the previous tune open when the new file is refused.
TEST(MusicEngineTest, OpenClosesTheTuneBeforeIt)
{
    TempDir dir;
    MusicEngine engine = offlineEngine();
    ASSERT_TRUE(engine.open(tunePath).ok());
    ASSERT_TRUE(engine.play().ok());
    EXPECT_GT(renderPeak(engine, 2.0), 1000);
    // The first tune is still playing when the bad file is refused; it must be closed all the
    // same.
    EXPECT_FALSE(engine.open(dir.file("bad.mid", text("MThd"))).ok());
    EXPECT_FALSE(engine.isOpen());
    // The same engine opens again after the refusal, and starts stopped at tick 0 with nothing
    // carried over from the earlier play.
    ASSERT_TRUE(engine.open(tunePath).ok());
    EXPECT_EQ(engine.mode(), MusicMode::Stopped);
    EXPECT_EQ(engine.position(), 0);
}

}  // namespace
}  // namespace marvoke
