// marvoke-midi2wav: renders a MIDI file through the game's music engine to a 16-bit stereo WAV file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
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

std::string cannotWrite(const std::string& name, const std::string& reason)
{
    return "Cannot write the file \"" + name + "\": " + reason + ".";
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat x {};
    struct stat y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// Where the WAV goes. A regular file (or a name not yet taken) is written under a temporary name in the same
// folder and renamed over the target only once it is complete, so a failed run leaves whatever was there.
// Anything else (a pipe, a terminal, a device) is opened and written as it is.
class WavOutput {
public:
    explicit WavOutput(std::string name) : name_(std::move(name)) {}
    ~WavOutput()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!temp_.empty()) {
            ::unlink(temp_.c_str());
        }
    }
    WavOutput(const WavOutput&) = delete;
    WavOutput& operator=(const WavOutput&) = delete;

    // On failure returns the text to show.
    std::optional<std::string> open()
    {
        struct stat info {};
        if (::stat(name_.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return cannotWrite(name_, std::strerror(errno));
            }
            return openTemporary(name_, std::nullopt);
        }
        if (S_ISDIR(info.st_mode)) {
            return cannotWrite(name_, "it is a folder");
        }
        if (!S_ISREG(info.st_mode)) {
            fd_ = ::open(name_.c_str(), O_WRONLY | O_CLOEXEC);
            return fd_ < 0 ? std::optional(cannotWrite(name_, std::strerror(errno))) : std::nullopt;
        }
        // A link to a file is followed: the file is replaced, the link stays.
        char resolved[PATH_MAX];
        if (::realpath(name_.c_str(), resolved) == nullptr) {
            return cannotWrite(name_, std::strerror(errno));
        }
        return openTemporary(resolved, static_cast<mode_t>(info.st_mode & 07777));
    }

    std::optional<std::string> write(std::span<const char> bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                return cannotWrite(name_, std::strerror(errno));
            }
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        return std::nullopt;
    }

    // Flushes and closes; a regular file then takes its place under the target's name.
    std::optional<std::string> commit()
    {
        if (!temp_.empty() && ::fsync(fd_) != 0) {
            return cannotWrite(name_, std::strerror(errno));
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            return cannotWrite(name_, std::strerror(errno));
        }
        if (!temp_.empty()) {
            if (::rename(temp_.c_str(), target_.c_str()) != 0) {
                return cannotWrite(name_, std::strerror(errno));
            }
            temp_.clear();
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> openTemporary(const std::filesystem::path& target, std::optional<mode_t> mode)
    {
        target_ = target.string();
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) {
            return cannotWrite(name_, std::strerror(errno));
        }
        temp_ = pattern;
        // A new file gets the usual permissions rather than mkstemp's private ones; a replaced file keeps its own.
        if (!mode) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = static_cast<mode_t>(0666 & ~mask);
        }
        if (::fchmod(fd_, *mode) != 0) {
            return cannotWrite(name_, std::strerror(errno));
        }
        return std::nullopt;
    }

    std::string name_;
    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

// The whole tune as interleaved samples, at most maxSeconds of it; a pipe needs its length before the header.
std::vector<std::int16_t> renderTune(MusicEngine& engine)
{
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> block(blockFrames * channels);
    std::uint64_t frames = 0;
    while (frames < maxFrames && engine.mode() == marvoke::MusicMode::Playing) {
        const std::size_t n = engine.render(block);
        if (n == 0) {
            break;
        }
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
    if (sameFile(in, out)) {
        return fail("marvoke-midi2wav: \"" + out + "\" is the MIDI file itself; it is left as it is.", usage);
    }
    // A reader that goes away, or a file size limit, gives an error from write() to report, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    MusicEngine engine(MusicOutput::Offline, marvoke::soundFontFolders(programFolder()));
    if (marvoke::MusicStatus status = engine.open(in); !status.ok()) {
        return fail(status.text, refused);
    }
    if (marvoke::MusicStatus status = engine.play(); !status.ok()) {
        return fail(status.text, refused);
    }
    WavOutput wav(out);
    if (const auto error = wav.open()) {
        return fail(*error, refused);
    }
    const std::vector<std::int16_t> samples = renderTune(engine);
    const std::vector<char> header = wavHeader(static_cast<std::uint32_t>(samples.size() / channels));
    std::optional<std::string> error = wav.write(header);
    if (!error) {
        error = wav.write({reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t)});
    }
    if (!error) {
        error = wav.commit();
    }
    return error ? fail(*error, refused) : success;
}
