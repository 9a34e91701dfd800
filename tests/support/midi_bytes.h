// MIDI files byte by byte for the music tests, and files the player cannot take beside their plain equivalents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/smfwriter.h"

namespace marvoke::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline Bytes be(std::uint32_t v, int bytes)
{
    Bytes out;
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    return out;
}

inline Bytes header(int format, int tracks, int division, std::uint32_t length = 6)
{
    return text("MThd") + be(length, 4) + be(static_cast<std::uint32_t>(format), 2)
        + be(static_cast<std::uint32_t>(tracks), 2) + be(static_cast<std::uint32_t>(division), 2);
}

inline Bytes chunk(const std::string& id, const Bytes& body)
{
    return text(id) + be(static_cast<std::uint32_t>(body.size()), 4) + body;
}

inline Bytes track(const Bytes& body) { return chunk("MTrk", body); }

// A valid file that was once refused, and the file it must sound like: the same notes at the same times.
struct NormalisedCase {
    const char* name;
    Bytes file;
    Bytes plain;
    bool mustNormalise = true;  // the player cannot take the file as it stands
};

inline std::vector<NormalisedCase> normalisedCases()
{
    const auto melody = [](int beat) {
        smf::Track t;
        t.program(0, 0, 24);
        t.note(0, beat, 0, 60, 100);
        t.note(beat, beat, 0, 64, 90);
        t.note(2 * beat, 2 * beat, 0, 67, 110);
        return t;
    };
    smf::Track drums;
    drums.note(0, 40, 9, 36, 120);
    drums.note(200, 40, 9, 38, 120);

    smf::Track escaped = melody(96);
    escaped.raw(48, {0xF7, 0x02, 0xF8, 0xF8});
    escaped.raw(200, {0xF7, 0x00});

    // 25 frames of 40 ticks a second: ticks of a millisecond, as at 500 ticks a quarter note of half a second.
    smf::Track smpte = melody(500);
    smpte.tempo(0, 250000);  // SMPTE time has no tempo: the player must not take this one
    // 30 drop-frame at 40 ticks a frame: 1200 ticks a quarter note of 1.001 s.
    smf::Track dropFrame = melody(600);
    smf::Track dropFrameTempo = dropFrame;
    dropFrameTempo.tempo(0, 1001000);

    std::vector<smf::Track> many;
    for (int i = 0; i < 130; ++i) {
        smf::Track t;
        t.note(7 * i, 30, i % 8, 40 + i % 40, 100);
        many.push_back(t);
    }
    std::vector<smf::Track> merged(many.begin(), many.begin() + 126);
    smf::Track last;
    for (int i = 126; i < 130; ++i) {
        last.note(7 * i, 30, i % 8, 40 + i % 40, 100);
    }
    merged.push_back(last);

    // Surplus tracks whose events share a tick: merged, the earlier track's go first. Track 127's note sounds
    // the program in force (0), then track 128 changes it and its own note sounds the new one.
    std::vector<smf::Track> oneTick(130);
    oneTick[0].name("one tick");
    oneTick[127].note(96, 96, 0, 60, 100);
    oneTick[128].program(96, 0, 40);
    oneTick[128].note(96, 96, 0, 67, 100);
    oneTick[129].raw(192, {0xFF, 0x01, 1, 'x'});  // a text, after the earlier tracks' note-offs at its tick
    std::vector<smf::Track> oneTickMerged(oneTick.begin(), oneTick.begin() + 127);
    smf::Track byHand;  // raw events keep the order they are written in at one tick
    byHand.raw(96, {0x90, 60, 100});
    byHand.raw(96, {0xC0, 40});
    byHand.raw(96, {0x90, 67, 100});
    byHand.raw(192, {0x80, 60, 0});
    byHand.raw(192, {0x80, 67, 0});
    byHand.raw(192, {0xFF, 0x01, 1, 'x'});
    oneTickMerged[126] = byHand;

    smf::Track big = melody(96);
    const std::uint32_t padding = 3 * 1024 * 1024;
    Bytes sequencerData = Bytes{0xFF, 0x7F} + smf::varLen(padding);
    sequencerData.resize(sequencerData.size() + padding, 0x11);
    big.raw(0, sequencerData);

    const Bytes melodyTrack = melody(96).chunk();
    return {
        {"header longer than six bytes", header(0, 1, 96, 10) + Bytes{1, 2, 3, 4} + melodyTrack,
            smf::file(0, 96, {melody(96)})},
        {"chunks of other types between the tracks",
            header(1, 2, 96) + chunk("XFIH", {1, 2, 3}) + melodyTrack + chunk("JUNK", Bytes(1000, 0x90)) + drums.chunk(),
            smf::file(1, 96, {melody(96), drums})},
        {"F7 escapes", smf::file(0, 96, {escaped}), smf::file(0, 96, {melody(96)})},
        {"130 tracks", smf::file(1, 96, many), smf::file(1, 96, merged)},
        {"SMPTE time at 25 frames a second", smf::file(0, 0xE728, {smpte}), smf::file(0, 500, {melody(500)})},
        {"SMPTE time at 30 drop-frame", smf::file(0, 0xE328, {dropFrame}), smf::file(0, 1200, {dropFrameTempo})},
        {"over 1 MiB", smf::file(0, 96, {big}), smf::file(0, 96, {melody(96)}), false},
        {"130 tracks with events at one tick", smf::file(1, 96, oneTick), smf::file(1, 96, oneTickMerged)},
    };
}

}  // namespace marvoke::test
