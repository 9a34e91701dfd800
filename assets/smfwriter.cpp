// Writes Standard MIDI Files: tracks of timed events, serialised to the bytes of a file.
#include "assets/smfwriter.h"

#include <algorithm>

namespace marvoke::smf {
namespace {

// Builds a MIDI file as bytes in memory, leaving the writing to the caller. Each Track call
// encodes its event at once and stores it with an absolute tick and a rank, so calls may come in
// any order of time. Sorting and the change to delta times wait until chunk(), which file() runs
// for each track after the header. At one tick the ranks put note-offs first and note-ons last, so
// a repeated key ends before it sounds again and a program change precedes the notes it is for.
enum Rank { noteOffs, others, noteOns };

// Most significant byte first, as the format requires, whatever the machine's own byte order.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::uint8_t byte(int v) { return static_cast<std::uint8_t>(v); }

}  // namespace

// Seven bits a byte, high bit set on all but the last: 200 becomes 81 48 in hex. Zero still gives
// one byte.
std::vector<std::uint8_t> varLen(std::uint32_t value)
{
    std::vector<std::uint8_t> out{byte(value & 0x7FU)};
    for (value >>= 7; value != 0; value >>= 7) {
        out.insert(out.begin(), byte((value & 0x7FU) | 0x80U));
    }
    return out;
}

void Track::add(int tick, int rank, std::vector<std::uint8_t> bytes) { events_.push_back({tick, rank, std::move(bytes)}); }

// Values are not checked: a channel above 15 would spill into the status bits, and a key or
// velocity above 127 would read as a status byte.
void Track::note(int tick, int length, int channel, int key, int velocity)
{
    add(tick, noteOns, {byte(0x90 | channel), byte(key), byte(velocity)});
    add(tick + length, noteOffs, {byte(0x80 | channel), byte(key), 0});
}

void Track::program(int tick, int channel, int program) { add(tick, others, {byte(0xC0 | channel), byte(program)}); }

void Track::control(int tick, int channel, int controller, int value)
{
    add(tick, others, {byte(0xB0 | channel), byte(controller), byte(value)});
}

// Three bytes hold the tempo: 500000, which is 120 beats a minute, is written 07 A1 20.
void Track::tempo(int tick, int microsecondsPerQuarter)
{
    add(tick, others, {0xFF, 0x51, 3, byte(microsecondsPerQuarter >> 16), byte(microsecondsPerQuarter >> 8),
                          byte(microsecondsPerQuarter)});
}

// The denominator is given as a power of two, so 6/8 is 6 and 3.
void Track::timeSignature(int tick, int numerator, int denominatorPower)
{
    add(tick, others, {0xFF, 0x58, 4, byte(numerator), byte(denominatorPower), 24, 8});
}

void Track::name(const std::string& text)
{
    std::vector<std::uint8_t> bytes{0xFF, 0x03};
    const auto length = varLen(static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), length.begin(), length.end());
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(0, others, std::move(bytes));
}

// The bytes must be one whole event without its delta time, which chunk() puts in front.
void Track::raw(int tick, std::vector<std::uint8_t> bytes) { add(tick, others, std::move(bytes)); }

std::vector<std::uint8_t> Track::chunk() const
{
    // A copy is sorted, so the track can still grow and be written again. The stable sort keeps
    // events of equal tick and rank in the order they were added.
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank; });
    std::vector<std::uint8_t> body;
    int now = 0;
    for (const Event& e : sorted) {
        const auto delta = varLen(static_cast<std::uint32_t>(e.tick - now));
        body.insert(body.end(), delta.begin(), delta.end());
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    // When the last event lies beyond end_, the end marker follows it at once instead of taking a
    // negative delta.
    const auto delta = varLen(static_cast<std::uint32_t>(std::max(0, end_ - now)));
    body.insert(body.end(), delta.begin(), delta.end());
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> out{'M', 'T', 'r', 'k'};
    put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::uint8_t> file(int format, int division, const std::vector<Track>& tracks)
{
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    // The header's length counts only the three 16-bit fields after it.
    put32(out, 6);
    put16(out, static_cast<std::uint32_t>(format));
    put16(out, static_cast<std::uint32_t>(tracks.size()));
    put16(out, static_cast<std::uint32_t>(division));
    for (const Track& t : tracks) {
        const auto c = t.chunk();
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

}  // namespace marvoke::smf
