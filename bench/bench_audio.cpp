// The music through the sound server for a long run, as the game plays it: the tune again at every end, as new
// games start it. Prints how often the stream ran dry and what the engine told; a figure, not a test.
//
// usage: bench_audio [seconds, default 600] [tune, default wildcat.mid beside the program]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "music/musicengine.h"
#include "music/soundfont.h"

int main(int argc, char** argv)
{
    using namespace std::chrono;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 600.0;
    const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    const std::string tune = argc > 2 ? argv[2] : folder + "/wildcat.mid";
    marvoke::MusicEngine engine(marvoke::MusicOutput::AudioDevice, marvoke::soundFontFolders(folder));
    if (const marvoke::MusicStatus status = engine.open(tune); !status.ok()) {
        std::fprintf(stderr, "%s\n", status.text.c_str());
        return 1;
    }
    static_cast<void>(engine.play());
    const auto start = steady_clock::now();
    int told = 0;
    int restarts = 0;
    while (steady_clock::now() - start < duration<double>(seconds)) {
        const marvoke::MusicEvent event = engine.poll();
        if (!event.status.ok()) {
            ++told;
            std::printf("told after %.1f s: %s\n", duration<double>(steady_clock::now() - start).count(),
                event.status.text.c_str());
        }
        if (event.ended) {
            ++restarts;
            static_cast<void>(engine.rewind());
            static_cast<void>(engine.play());
        }
        std::this_thread::sleep_for(milliseconds(100));
    }
    std::printf("%.0f s of music through the sound server: %d underflows, %d failures told, the tune started "
                "again %d times\n",
        seconds, engine.underflows(), told, restarts);
    return 0;
}
