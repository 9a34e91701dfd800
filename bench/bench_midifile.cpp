// MIDI file check figures: the time to check and normalise a file grows with its size alone, for one long track,
// for many tracks merged into the last one the player holds, and for SMPTE time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "music/midicheck.h"

namespace marvoke {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// A file of about `size` bytes in `tracks` tracks of notes on all channels, in running status where it can.
Bytes notes(std::size_t size, int tracks, int division)
{
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    file.push_back(static_cast<std::uint8_t>(tracks >> 8));
    file.push_back(static_cast<std::uint8_t>(tracks));
    file.push_back(static_cast<std::uint8_t>(division >> 8));
    file.push_back(static_cast<std::uint8_t>(division));
    const std::size_t perTrack = size / static_cast<std::size_t>(tracks);
    for (int t = 0; t < tracks; ++t) {
        Bytes body;
        for (int i = 0; body.size() + 8 < perTrack; ++i) {
            if (i % 64 == 0) {
                body.insert(body.end(), {0x00, static_cast<std::uint8_t>(0x90 | (i / 64 % 16))});
                body.insert(body.end(), {0x3C, 0x40});
            } else {
                body.insert(body.end(), {0x01, static_cast<std::uint8_t>(0x20 + i % 64), static_cast<std::uint8_t>(i % 2 * 0x40)});
            }
        }
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        put32(file, static_cast<std::uint32_t>(body.size()));
        file.insert(file.end(), body.begin(), body.end());
    }
    return file;
}

void check(benchmark::State& state, const Bytes& file)
{
    for (auto _ : state) {
        const MidiCheck c = checkMidi(file);
        if (!c.ok()) {
            state.SkipWithError(c.detail.c_str());
            return;
        }
        benchmark::DoNotOptimize(c.normalised.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}

void BM_OneTrack(benchmark::State& state) { check(state, notes(static_cast<std::size_t>(state.range(0)) << 20, 1, 480)); }
BENCHMARK(BM_OneTrack)->Arg(1)->Arg(4)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_ManyTracksMerged(benchmark::State& state)
{
    check(state, notes(static_cast<std::size_t>(state.range(0)) << 20, 1000, 480));
}
BENCHMARK(BM_ManyTracksMerged)->Arg(1)->Arg(4)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_SmpteTime(benchmark::State& state)
{
    check(state, notes(static_cast<std::size_t>(state.range(0)) << 20, 16, 0xE728));
}
BENCHMARK(BM_SmpteTime)->Arg(1)->Arg(4)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvoke
