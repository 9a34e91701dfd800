// The normalised copy of a MIDI file: the form the synthesiser's player takes, written event by event.
#include "music/midinormaliser.h"

#include <array>

#include "music/mergedorder.h"

namespace marvoke {
namespace {

using namespace midiformat;

// Takes seven bits at a time from the low end, then writes the groups in reverse, with the top bit
// set on all but the last. 480 splits into 0x60 and 0x03 and is written as 83 60. The do loop runs
// once even for zero, which must still give one byte.
void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // One byte more than a delta in a file may have: leaving events out joins their deltas, and a
    // sum near 2^31 needs five groups of seven bits.
    std::array<std::uint8_t, maxVarLenBytes + 1> bytes{};
    std::size_t n = 0;
    do {
        bytes[n++] = static_cast<std::uint8_t>(value & 0x7FU);
        value >>= 7;
    } while (value != 0 && n < bytes.size());
    while (n > 1) {
        out.push_back(static_cast<std::uint8_t>(bytes[--n] | 0x80U));
    }
    out.push_back(bytes[0]);
}

void appendBe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

// The track count is written before any track, so the caller must then begin exactly that many.
void TuneWriter::header(int format, int tracks, int division)
{
    out_.insert(out_.end(), {'M', 'T', 'h', 'd'});
    appendBe(out_, knownHeaderBytes, 4);
    appendBe(out_, static_cast<std::uint32_t>(format), 2);
    appendBe(out_, static_cast<std::uint32_t>(tracks), 2);
    appendBe(out_, static_cast<std::uint32_t>(division), 2);
}

void TuneWriter::beginTrack()
{
    // The four zeros hold the place of the length, which endTrack fills in once the size is known.
    out_.insert(out_.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});
    trackStart_ = out_.size();
    tick_ = 0;
    // Running status does not carry over between tracks, so the first event must write its status
    // byte.
    running_ = 0;
}

void TuneWriter::event(const MidiEvent& e)
{
    // Events must come in time order: a tick below the last one would wrap to a huge delta in the
    // cast. Going from tick 100 to 480 writes 380.
    appendVarLen(out_, static_cast<std::uint32_t>(e.tick - tick_));
    tick_ = e.tick;
    if (e.status != running_) {
        out_.push_back(e.status);
    }
    // Zero matches no status byte, so after a meta event or SysEx the next event writes its status
    // in full.
    running_ = e.status < sysExEvent ? e.status : 0;
    out_.insert(out_.end(), e.rest.begin(), e.rest.end());
}

// The three bytes hold the tempo, high byte first: 1001000 is written as 0F 46 28.
void TuneWriter::tempo(int microsecondsPerQuarter)
{
    const std::array<std::uint8_t, 5> body{metaTempo, 3, static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
        static_cast<std::uint8_t>(microsecondsPerQuarter >> 8), static_cast<std::uint8_t>(microsecondsPerQuarter)};
    event({tick_, metaEvent, body});
}

void TuneWriter::endOfTrack(std::int64_t tick)
{
    static constexpr std::array<std::uint8_t, 2> body{metaEndOfTrack, 0};
    event({tick, metaEvent, body});
}

void TuneWriter::endTrack()
{
    const auto length = static_cast<std::uint32_t>(out_.size() - trackStart_);
    for (int i = 0; i < 4; ++i) {
        out_[trackStart_ - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * (3 - i)));
    }
}

void TuneWriter::mergedTrack(
    const std::vector<MidiEvent>& events, const std::vector<std::size_t>& starts, std::int64_t end)
{
    beginTrack();
    inMergedOrder(events, starts, [](const MidiEvent& e) { return e.tick; }, [&](const MidiEvent& e) {
        // Only events the player drops can lie past the end the tracks had; they must not move it.
        if (e.tick > end) {
            return false;
        }
        event(e);
        return true;
    });
    // The surplus holds no end-of-track events, so the single one is written here. The visit
    // stopped before anything later than end, so this delta cannot be negative.
    endOfTrack(end);
    endTrack();
}

}  // namespace marvoke
