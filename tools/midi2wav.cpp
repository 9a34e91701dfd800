// marvoke-midi2wav: renders a MIDI file through the game's music engine to a 16-bit stereo WAV file.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "music/musicengine.h"
#include "music/soundfont.h"

namespace {

using marvoke::MusicEngine;
using marvoke::MusicOutput;
namespace musicsettings = marvoke::musicsettings;

constexpr int maxSeconds = 5 * 60;
constexpr std::size_t blockFrames = 4096;
constexpr int channels = 2;
constexpr int bitsPerSample = 16;

enum Exit { success = 0, refused = 1, usage = 2 };

void printHelp(std::FILE* to)
{
    std::fprintf(to,
        "Usage: marvoke-midi2wav IN.mid OUT.wav\n"
        "Renders IN.mid with the music engine of Marvoke (the same checks and SoundFont as the game) to OUT.wav,\n"
        "16-bit stereo at %d Hz. Rendering stops where the game's player notices the end of the tune, once its\n"
        "last notes have died away or at most %d seconds after its last event, and in any case after %d minutes\n"
        "of sound.\n"
        "Exit status: 0 when OUT.wav was written; 1 when the game would refuse IN.mid (its error text is\n"
        "printed) or OUT.wav cannot be written; 2 for wrong arguments.\n",
        musicsettings::sampleRate, musicsettings::ringOutSeconds, maxSeconds / 60);
}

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

std::string programFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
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
    MusicEngine engine(MusicOutput::Offline, marvoke::soundFontFolders(programFolder()));
    if (marvoke::MusicStatus status = engine.open(argv[1]); !status.ok()) {
        std::fprintf(stderr, "%s\n", status.text.c_str());
        return refused;
    }
    if (marvoke::MusicStatus status = engine.play(); !status.ok()) {
        std::fprintf(stderr, "%s\n", status.text.c_str());
        return refused;
    }
    std::ofstream out(argv[2], std::ios::binary);
    const std::vector<char> placeholder = wavHeader(0);
    out.write(placeholder.data(), static_cast<std::streamsize>(placeholder.size()));

    constexpr std::uint64_t maxFrames = std::uint64_t{musicsettings::sampleRate} * maxSeconds;
    std::uint64_t frames = 0;
    std::vector<std::int16_t> block(blockFrames * channels);
    while (frames < maxFrames && out && engine.mode() == marvoke::MusicMode::Playing) {
        const std::size_t n = engine.render(block);
        if (n == 0) {
            break;
        }
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(n * channels * sizeof(std::int16_t)));
        frames += n;
        static_cast<void>(engine.poll());
    }
    const std::vector<char> header = wavHeader(static_cast<std::uint32_t>(frames));
    out.seekp(0);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "Cannot write the file \"%s\".\n", argv[2]);
        return refused;
    }
    return success;
}
