// Reading one track of a MIDI file: every event checked as the synthesiser's player would read it, kept for
// the normalised copy and noted for the presets.
#include "music/miditrack.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "music/midiformat.h"

namespace marvoke {
namespace {

using namespace midiformat;

std::string hexByte(unsigned value)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "0x%02X", value & 0xFFU);
    return text.data();
}

}  // namespace

// Empty when the track is sound, else what is wrong with it.
MidiCheck TrackReader::read()
{
    // Reading stops at the end-of-track event, so bytes after it in the chunk are neither checked
    // nor copied.
    while (pos_ < data_.size() && !ended_) {
        if (auto bad = readEvent(); !bad.ok()) {
            return bad;
        }
    }
    // The cast loses nothing, because readEvent refuses ticks beyond the range of int.
    reading_.tune.lengthTicks = std::max(reading_.tune.lengthTicks, static_cast<int>(lastKept_));
    if (merged_) {
        // The merged track has to last as long as the longest of the surplus tracks, and
        // mergedTrack leaves out events after this tick.
        reading_.surplusEnd = std::max(reading_.surplusEnd, lastKept_);
    }
    return {};
}

MidiCheck TrackReader::cut() const
{
    return midiFailure(MidiFault::Truncated, "track " + trackName() + " ends in the middle of an event");
}

MidiCheck TrackReader::readEvent()
{
    std::uint32_t delta = 0;
    if (auto bad = varLen(delta, "delta time"); !bad.ok()) {
        return bad;
    }
    tick_ += delta;
    // Checked at each event, before the tick is used: the tune's length is an int, and PresetUsage
    // stores ticks in 32 bits.
    if (tick_ > std::numeric_limits<int>::max()) {
        return midiFailure(MidiFault::Unsupported, "it lasts too many ticks");
    }
    if (pos_ >= data_.size()) {
        return cut();
    }
    int status = data_[pos_];
    // A byte below 0x80 is already the first data byte of an event that repeats the last channel
    // status. pos_ stays on it so that channelEvent reads it: in 90 3C 40 00 3E 40 the second note
    // starts at 3E, with 90 carried over.
    if (status < 0x80) {
        if (running_ == 0) {
            return fail(MidiFault::Damaged, "a data byte without a status byte");
        }
        status = running_;
    } else {
        ++pos_;
    }
    // Meta events, SysEx and escapes end running status, so a data byte straight after one is
    // refused.
    if (status >= sysExEvent) {
        running_ = 0;
    }
    switch (status) {
    case metaEvent:
        return meta();
    case sysExEvent:
        return sysEx();
    case sysExEscape:
        return escape();
    default:
        break;
    }
    if (status > sysExEvent) {
        return fail(MidiFault::Damaged, "an unknown event " + hexByte(static_cast<unsigned>(status)));
    }
    // Only the channel statuses 0x80 to 0xEF get this far, so running_ never holds another kind.
    running_ = status;
    return channelEvent(static_cast<std::uint8_t>(status));
}

// Keeps the event for the normalised copy; kept says whether the player keeps it, so that it counts in the length.
void TrackReader::deliver(std::uint8_t status, std::size_t from, bool kept)
{
    if (kept) {
        lastKept_ = tick_;
    }
    // The caller must have moved pos_ past the event, with from just after the status byte. The
    // span only views the track's bytes, so they must outlive the surplus list until mergedTrack
    // has written it.
    const MidiEvent e{tick_, status, data_.subspan(from, pos_ - from)};
    if (!merged_) {
        reading_.writer.event(e);
    } else if (!e.endOfTrack()) {
        reading_.surplus.push_back(e);
    }
}

// Each byte adds seven bits, and a clear top bit marks the last: 81 48 gives 1 * 128 + 72 = 200.
// Four bytes hold at most 28 bits, so value cannot overflow.
MidiCheck TrackReader::varLen(std::uint32_t& value, const char* what)
{
    value = 0;
    for (int i = 0; i < maxVarLenBytes; ++i) {
        if (pos_ >= data_.size()) {
            return cut();
        }
        const std::uint8_t byte = data_[pos_++];
        value = (value << 7) | (byte & 0x7FU);
        if ((byte & 0x80U) == 0) {
            return {};
        }
    }
    return fail(MidiFault::Damaged, std::string("a ") + what + " longer than four bytes");
}

// A length and that many bytes after it: the body of a meta event, SysEx or escape.
MidiCheck TrackReader::body(std::span<const std::uint8_t>& out, const char* what)
{
    std::uint32_t length = 0;
    if (auto bad = varLen(length, what); !bad.ok()) {
        return bad;
    }
    // Comparing with what is left, rather than adding length to pos_, keeps a huge length from
    // wrapping; pos_ never exceeds the size here.
    if (length > data_.size() - pos_) {
        return cut();
    }
    out = data_.subspan(pos_, length);
    pos_ += length;
    return {};
}

MidiCheck TrackReader::channelEvent(std::uint8_t status)
{
    const std::size_t from = pos_;
    const int type = status & 0xF0;
    const int channel = status & 0x0F;
    // Program change and channel pressure carry one data byte, the other channel events two.
    const int dataBytes = (type == 0xC0 || type == 0xD0) ? 1 : 2;
    if (data_.size() - pos_ < static_cast<std::size_t>(dataBytes)) {
        return cut();
    }
    const int first = data_[pos_];
    const int second = dataBytes == 2 ? data_[pos_ + 1] : 0;
    if (first >= 0x80 || second >= 0x80) {
        return fail(MidiFault::Damaged, "a bad data byte");
    }
    pos_ += static_cast<std::size_t>(dataBytes);
    PresetUsage& usage = reading_.usage;
    if (type == controlChange && first == bankSelect) {
        usage.bankSelect(channel, second);
    } else if (type == programChange) {
        usage.programChange(channel, tick_, track_, first);
    } else if (type == noteOn && second > 0) {
        // A note-on with velocity zero is a note-off, so it does not get here and does not count
        // as a note.
        usage.noteOn(channel, tick_, track_, first);
    }
    deliver(status, from, true);
    return {};
}

MidiCheck TrackReader::sysEx()
{
    // Taken before the length is read, so the copy gets the length bytes just as the file has
    // them.
    const std::size_t from = pos_;
    std::span<const std::uint8_t> message;
    if (auto bad = body(message, "SysEx length"); !bad.ok()) {
        return bad;
    }
    // The player drops an empty one.
    if (!message.empty()) {
        reading_.tune.hasSysEx = true;
    }
    deliver(sysExEvent, from, !message.empty());
    return {};
}

// An F7 escape carries bytes the player cannot read: the normalised copy leaves it out.
MidiCheck TrackReader::escape()
{
    std::span<const std::uint8_t> skipped;
    if (auto bad = body(skipped, "SysEx escape length"); !bad.ok()) {
        return bad;
    }
    // The escape's delta is not lost: tick_ has already moved on, and the writer counts from the
    // last event it wrote. An escape after 10 ticks and a note 5 later give the note a delta of
    // 15.
    reading_.mustNormalise = true;
    return {};
}

MidiCheck TrackReader::meta()
{
    const std::size_t from = pos_;
    if (pos_ >= data_.size()) {
        return cut();
    }
    const std::uint8_t type = data_[pos_++];
    std::span<const std::uint8_t> bytes;
    if (auto bad = body(bytes, "meta event length"); !bad.ok()) {
        return bad;
    }
    // Must come before the switch, whose cases index into bytes without checking its size.
    if (auto bad = metaLength(type, bytes.size()); !bad.ok()) {
        return bad;
    }
    // An event that is not kept is still written to the copy, but it does not make the tune
    // longer.
    bool kept = false;
    switch (type) {
    case metaEndOfTrack:
        ended_ = true;
        kept = true;
        break;
    case metaTempo:
        if ((bytes[0] | bytes[1] | bytes[2]) == 0) {
            return fail(MidiFault::Damaged, "a tempo of zero");
        }
        // SMPTE time needs no tempo: the copy keeps the one that times it.
        if (reading_.smpte) {
            // Returning before deliver is what drops the tempo from the copy. A zero tempo is
            // refused even in SMPTE time, since that check comes first.
            return {};
        }
        kept = true;
        break;
    case metaTimeSignature:
        if (auto bad = timeSignature(bytes); !bad.ok()) {
            return bad;
        }
        break;
    case metaText:
    case metaLyric:
        kept = true;
        break;
    default:
        break;
    }
    deliver(metaEvent, from, kept);
    return {};
}

// The player refuses these meta events at any other length.
MidiCheck TrackReader::metaLength(std::uint8_t type, std::size_t length) const
{
    struct Fixed {
        std::uint8_t type;
        std::size_t length;
        const char* name;
    };
    static constexpr std::array<Fixed, 5> fixed{{
        {metaEndOfTrack, 0, "end-of-track"},
        {metaTempo, 3, "tempo"},
        {metaSmpteOffset, 5, "SMPTE offset"},
        {metaTimeSignature, 4, "time signature"},
        {metaKeySignature, 2, "key signature"},
    }};
    // Types that are not in the table pass at any length.
    for (const Fixed& f : fixed) {
        if (f.type == type && f.length != length) {
            return fail(MidiFault::Damaged, std::string("a ") + f.name + " event of the wrong length");
        }
    }
    return {};
}

MidiCheck TrackReader::timeSignature(std::span<const std::uint8_t> bytes)
{
    // The player turns 2^exponent into an int.
    constexpr int maxExponent = 30;
    const int numerator = bytes[0];
    const int exponent = bytes[1];
    if (exponent > maxExponent) {
        return fail(MidiFault::Damaged, "a bad time signature");
    }
    TuneInfo& tune = reading_.tune;
    // Zero means that no bar has been set yet, so the first signature with a numerator above zero
    // wins. That is the first in reading order, track by track, not the earliest in time.
    if (tune.barTicks == 0 && numerator > 0) {
        // The exponent gives the beat as a power of two, and the product is formed before the
        // shift: 6/8 at 480 ticks has numerator 6 and exponent 3, so 480 * 4 * 6 = 11520, shifted
        // by 3, is 1440.
        const std::int64_t bar = std::int64_t{tune.division} * 4 * numerator >> exponent;
        // A tiny bar can shift down to zero, which would read as no signature and be replaced by
        // 4/4 in checkMidi, so it is raised to one tick.
        tune.barTicks = static_cast<int>(std::clamp<std::int64_t>(bar, 1, std::numeric_limits<int>::max()));
    }
    return {};
}

}  // namespace marvoke
