// marvoke-midi2wav: renders a MIDI file through the game's music engine to a 16-bit stereo WAV file.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "io/outputfile.h"
#include "music/musicengine.h"
#include "music/soundfont.h"

namespace {

using marvoke::MusicEngine;
using marvoke::MusicOutput;
namespace musicsettings = marvoke::musicsettings;

// Renders a tune in one pass: main checks the arguments, has an offline engine open and play the
// MIDI file, opens the output, and gathers all the samples in memory before writing anything. The
// header is built from the number of samples gathered, then header and samples are written and
// committed. The engine has to accept the tune before the output is opened, and rendering has to
// finish before the header, which carries the lengths. Failures go through fail, whose return
// value becomes the exit status.
constexpr int maxSeconds = 5 * 60;
constexpr std::size_t blockFrames = 4096;
constexpr int channels = 2;
constexpr int bitsPerSample = 16;
// The cap also keeps the header's 32-bit sizes in range: 300 seconds at 4 bytes a frame is 1200
// bytes per hertz of sample rate, which fits for rates up to about 3.5 million.
constexpr std::uint64_t maxFrames = std::uint64_t{musicsettings::sampleRate} * maxSeconds;

enum Exit { success = 0, refused = 1, usage = 2 };

void printHelp(std::FILE* to)
{
    std::fprintf(to,
        "Usage: marvoke-midi2wav IN.mid OUT.wav\n"
        "Renders IN.mid with the music engine of Marvoke (the same checks and SoundFont as the game) to OUT.wav,\n"
        "16-bit stereo at %d Hz. Rendering stops where the game's player notices the end of the tune, once its\n"
        "last notes have died away or at most %d seconds after its last event, and in any case after %d minutes\n"
        "of sound.\n"
        "OUT.wav appears only once it is complete; a pipe or a device gets the whole WAV, its lengths known.\n"
        "Exit status: 0 when OUT.wav was written; 1 when the game would refuse IN.mid (its error text is\n"
        "printed) or OUT.wav cannot be written (the reason is printed); 2 for wrong arguments, an empty\n"
        "OUT.wav or an OUT.wav that is IN.mid itself.\n",
        musicsettings::sampleRate, musicsettings::ringOutSeconds, maxSeconds / 60);
}

// Low byte first, as RIFF wants, whatever the byte order of the host: 0x1234 goes out as 34 then
// 12. Bits above the lowest 16 are dropped.
void put16(std::vector<char>& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFFU));
    out.push_back(static_cast<char>((v >> 8) & 0xFFU));
}

void put32(std::vector<char>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFFU);
    put16(out, v >> 16);
}

std::vector<char> wavHeader(std::uint32_t frames)
{
    const std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const std::uint32_t dataBytes = frames * blockAlign;
    std::vector<char> h{'R', 'I', 'F', 'F'};
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's head, then the samples. For 1000 frames dataBytes is 4000 and this is 4036.
    put32(h, 36 + dataBytes);
    h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(h, 16);
    put16(h, 1);
    put16(h, channels);
    put32(h, musicsettings::sampleRate);
    put32(h, musicsettings::sampleRate * blockAlign);
    put16(h, blockAlign);
    put16(h, bitsPerSample);
    h.insert(h.end(), {'d', 'a', 't', 'a'});
    put32(h, dataBytes);
    return h;
}

// Follows Linux's /proc link to the running program, so the working directory plays no part; an
// unreadable link gives an empty string.
std::string programFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

std::string cannotWrite(const std::string& name, const std::string& reason)
{
    return "Cannot write the file \"" + name + "\": " + reason + ".";
}

// The whole tune as interleaved samples, at most maxSeconds of it; a pipe needs its length before the header.
std::vector<std::int16_t> renderTune(MusicEngine& engine)
{
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> block(blockFrames * channels);
    std::uint64_t frames = 0;
    while (frames < maxFrames && engine.mode() == marvoke::MusicMode::Playing) {
        const std::size_t n = engine.render(block);
        // Without this exit a block of no frames would leave the count where it is, and the loop
        // could run on without end.
        if (n == 0) {
            break;
        }
        // The last block may pass the cap: with 1000 frames left and 4096 rendered, 1000 are kept,
        // which is 2000 samples.
        const std::size_t keep = static_cast<std::size_t>(std::min<std::uint64_t>(n, maxFrames - frames));
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep * channels));
        frames += keep;
        static_cast<void>(engine.poll());
    }
    return samples;
}

int fail(const std::string& text, int status)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printHelp(stdout);
        return success;
    }
    if (argc != 3) {
        printHelp(stderr);
        return usage;
    }
    const std::string in = argv[1];
    const std::string out = argv[2];
    if (out.empty()) {
        return fail("marvoke-midi2wav: the name of the WAV file is empty.", usage);
    }
    // By device and inode: a second name, a hard link or a symbolic link of the input is the input too.
    if (marvoke::sameFile(in, out)) {
        return fail("marvoke-midi2wav: \"" + out + "\" is the MIDI file itself; it is left as it is.", usage);
    }
    // A reader that goes away, or a file size limit, gives an error from write() to report, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    MusicEngine engine(MusicOutput::Offline, marvoke::soundFontFolders(programFolder()));
    if (marvoke::MusicStatus status = engine.open(in); !status.ok()) {
        return fail(status.text, refused);
    }
    // renderTune gathers samples only while the engine's mode is Playing, so this has to succeed
    // first.
    if (marvoke::MusicStatus status = engine.play(); !status.ok()) {
        return fail(status.text, refused);
    }
    marvoke::OutputFile wav(out);
    if (const marvoke::FileWritten opened = wav.open(); !opened.ok()) {
        return fail(cannotWrite(out, opened.error), refused);
    }
    const std::vector<std::int16_t> samples = renderTune(engine);
    // renderTune appends whole frames, so the division leaves no remainder.
    const std::vector<char> header = wavHeader(static_cast<std::uint32_t>(samples.size() / channels));
    const std::size_t sampleBytes = samples.size() * sizeof(std::int16_t);
    // The samples are not tried once the header has failed, so errno still belongs to the write
    // that went wrong. Returning here skips commit().
    if (std::fwrite(header.data(), 1, header.size(), wav.stream()) != header.size()
        || std::fwrite(samples.data(), 1, sampleBytes, wav.stream()) != sampleBytes) {
        return fail(cannotWrite(out, std::strerror(errno)), refused);
    }
    // Stream writes are buffered and an error can surface late, so success is reported only after
    // this result.
    if (const marvoke::FileWritten written = wav.commit(); !written.ok()) {
        return fail(cannotWrite(out, written.error), refused);
    }
    return success;
}
