// Composes "wildcat.mid", the game's tune: a lively A-minor rock piece of about 70 seconds for lead, bass, pad,
// brass and drums. Run as: marvoke-compose-wildcat OUT.mid
#include <cstdio>
#include <fstream>
#include <vector>

#include "assets/smfwriter.h"

namespace {

using marvoke::smf::Track;

// Ticks to a quarter note, so a bar is 1920 ticks. The file header carries the same number, so
// changing it rescales the score but not the fixed gaps cut from note ends.
constexpr int division = 480;
constexpr int beat = division;
constexpr int bar = 4 * beat;
constexpr int microsecondsPerQuarter = 416667;  // 144 beats a minute

// General MIDI programs (counted from 0) and channels.
namespace gm {
constexpr int sawLead = 81;
constexpr int fingerBass = 33;
constexpr int warmPad = 89;
constexpr int brass = 61;
constexpr int lead = 0;
constexpr int bassChannel = 1;
constexpr int brassChannel = 2;
constexpr int padChannel = 3;
constexpr int drums = 9;
// On the drums channel the key picks an instrument, not a pitch.
constexpr int kick = 36;
constexpr int snare = 38;
constexpr int closedHat = 42;
constexpr int openHat = 46;
constexpr int crash = 49;
constexpr int lowTom = 45;
constexpr int midTom = 47;
constexpr int highTom = 50;
// These three are controller numbers; the levels sent to them stand in the setup table in main.
constexpr int volume = 7;
constexpr int pan = 10;
constexpr int reverb = 91;
}  // namespace gm

// A melody note: start and length in eighths of the phrase, MIDI key.
struct Note {
    int start;
    int length;
    int key;
};

enum class Chord { Am, F, G, Em, E, Dm, Bb };

struct Voicing {
    int root;  // bass key
    int pad[3];
};

// Pad keys stay between 50 and 64 so that neighbouring chords move by small steps. Bb therefore
// has its fifth at the bottom: 53, 58, 62.
Voicing voicing(Chord c)
{
    switch (c) {
    case Chord::Am: return {45, {57, 60, 64}};
    case Chord::F: return {41, {53, 57, 60}};
    case Chord::G: return {43, {55, 59, 62}};
    case Chord::Em: return {40, {52, 55, 59}};
    case Chord::E: return {40, {52, 56, 59}};
    case Chord::Dm: return {38, {50, 53, 57}};
    case Chord::Bb: return {46, {53, 58, 62}};
    }
    // Reached only by a value outside the enumerators; it falls back to A minor.
    return {45, {57, 60, 64}};
}

// One chord a bar, so eight entries cover the 64 eighths of the tune played over them. The closing
// E major leads back to A minor.
const std::vector<Chord> verseChords{Chord::Am, Chord::F, Chord::G, Chord::Em, Chord::Am, Chord::F, Chord::G, Chord::E};
const std::vector<Chord> bridgeChords{Chord::Dm, Chord::Am, Chord::F, Chord::E, Chord::Dm, Chord::Am, Chord::Bb, Chord::E};

// Eight bars each, in eighth notes.
const std::vector<Note> verseTune{
    {0, 2, 76}, {2, 1, 69}, {3, 1, 72}, {4, 2, 76}, {6, 1, 74}, {7, 1, 72},
    {8, 2, 72}, {10, 2, 69}, {12, 3, 77}, {15, 1, 76},
    {16, 2, 74}, {18, 1, 71}, {19, 1, 74}, {20, 2, 79}, {22, 1, 76}, {23, 1, 74},
    {24, 4, 76}, {28, 2, 71}, {30, 2, 67},
    {32, 1, 76}, {33, 1, 76}, {34, 2, 81}, {36, 1, 79}, {37, 1, 76}, {38, 2, 72},
    {40, 2, 77}, {42, 1, 76}, {43, 1, 72}, {44, 4, 69},
    {48, 1, 71}, {49, 1, 74}, {50, 2, 79}, {52, 1, 77}, {53, 1, 74}, {54, 2, 71},
    {56, 2, 68}, {58, 2, 71}, {60, 4, 76},
};
const std::vector<Note> bridgeTune{
    {0, 3, 74}, {3, 1, 77}, {4, 2, 81}, {6, 1, 79}, {7, 1, 77},
    {8, 4, 76}, {12, 2, 72}, {14, 2, 69},
    {16, 1, 77}, {17, 1, 77}, {18, 1, 76}, {19, 1, 77}, {20, 3, 81}, {23, 1, 79},
    {24, 4, 80}, {28, 2, 83}, {30, 2, 76},
    {32, 2, 81}, {34, 2, 77}, {36, 2, 74}, {38, 2, 77},
    {40, 2, 76}, {42, 2, 72}, {44, 2, 69}, {46, 2, 72},
    {48, 2, 74}, {50, 2, 77}, {52, 3, 82}, {55, 1, 81},
    {56, 2, 80}, {58, 2, 76}, {60, 2, 71}, {62, 2, 68},
};

constexpr int eighth = beat / 2;

// Places a phrase at tick `at`; shift is in semitones, so -12 plays it an octave lower.
void melody(Track& t, int channel, int at, const std::vector<Note>& tune, int shift, int velocity)
{
    for (const Note& n : tune) {
        // The 20 ticks cut off let a repeated key sound twice: the 76 at eighth 32 stops after 220
        // ticks and the next 76 starts at 240.
        t.note(at + n.start * eighth, n.length * eighth - 20, channel, n.key + shift, velocity);
    }
}

// Busy plays all eight eighths of the pattern. Otherwise only the even steps sound, as quarters:
// over A minor that is 45, 57, 45, 52.
void bassLine(Track& t, int at, const std::vector<Chord>& chords, bool busy)
{
    // Root in eighths, up an octave on the and of two, the fifth on four.
    static constexpr int pattern[8] = {0, 0, 12, 0, 0, 12, 7, 12};
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const int root = voicing(chords[b]).root;
        for (int e = 0; e < 8; ++e) {
            if (!busy && e % 2 == 1) {
                continue;
            }
            // For example, the second chord's third step lies 1920 + 480 = 2400 ticks after `at`.
            const int start = at + static_cast<int>(b) * bar + e * eighth;
            t.note(start, (busy ? eighth : beat) - 30, gm::bassChannel, root + pattern[e], e == 0 ? 104 : 92);
        }
    }
}

void pads(Track& t, int at, const std::vector<Chord>& chords)
{
    for (std::size_t b = 0; b < chords.size(); ++b) {
        for (int key : voicing(chords[b]).pad) {
            // Ends 10 ticks before the next bar, since neighbouring chords share keys (57 and 60
            // in A minor and F) that must be struck anew.
            t.note(at + static_cast<int>(b) * bar, bar - 10, gm::padChannel, key, 64);
        }
    }
}

void stabs(Track& t, int at, const std::vector<Chord>& chords)
{
    for (std::size_t b = 0; b < chords.size(); ++b) {
        // Three short hits a bar, grouping the eighths as 3 + 3 + 2: ticks 0, 720 and 1440.
        for (int offset : {0, 3 * eighth, 6 * eighth}) {
            for (int key : voicing(chords[b]).pad) {
                t.note(at + static_cast<int>(b) * bar + offset, eighth - 40, gm::brassChannel, key + 12, 88);
            }
        }
    }
}

// One bar of the rock beat; fills replace the last two beats with toms.
void drumBar(Track& t, int at, bool crashFirst, bool fill, bool hats)
{
    if (crashFirst) {
        t.note(at, beat, gm::drums, gm::crash, 110);
    }
    for (int e = 0; e < 8; ++e) {
        const int start = at + e * eighth;
        // From the third beat a fill plays sixteenths, two of 120 ticks for each eighth, falling
        // from high to low tom. The continue keeps kick, snare and hats out of those beats.
        if (fill && e >= 4) {
            static constexpr int toms[4] = {gm::highTom, gm::highTom, gm::midTom, gm::lowTom};
            t.note(start, eighth / 2, gm::drums, toms[e - 4], 100);
            t.note(start + eighth / 2, eighth / 2, gm::drums, toms[e - 4], 90);
            continue;
        }
        if (e == 0 || e == 3 || e == 4) {
            t.note(start, eighth, gm::drums, gm::kick, 112);
        }
        if (e == 2 || e == 6) {
            t.note(start, eighth, gm::drums, gm::snare, 104);
        }
        // The crash takes the place of the hat on the first eighth. The open hat on the last one
        // leads into the next bar.
        if (hats && !(crashFirst && e == 0)) {
            t.note(start, eighth, gm::drums, e == 7 ? gm::openHat : gm::closedHat, e % 2 == 0 ? 80 : 64);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.mid\n", argv[0]);
        return 2;
    }
    Track conductor;
    conductor.name("Wildcat");
    conductor.tempo(0, microsecondsPerQuarter);
    // The denominator is given as a power of two: 2 means quarters, so this is 4/4.
    conductor.timeSignature(0, 4, 2);

    Track lead;
    Track bass;
    Track pad;
    Track horns;
    Track kit;
    lead.name("Lead");
    bass.name("Bass");
    pad.name("Pad");
    horns.name("Brass");
    kit.name("Drums");
    struct Setup {
        // Points at the tracks above, so the loop fills those and not copies.
        Track* track;
        int channel;
        int program;
        int volume;
        int pan;
        int reverb;
    };
    // Pan 64 is the centre: the pad sits to the left at 40 and the brass to the right at 90.
    for (const Setup& s : {Setup{&lead, gm::lead, gm::sawLead, 96, 64, 40}, Setup{&bass, gm::bassChannel, gm::fingerBass, 110, 64, 10},
             Setup{&pad, gm::padChannel, gm::warmPad, 80, 40, 70}, Setup{&horns, gm::brassChannel, gm::brass, 88, 90, 50},
             Setup{&kit, gm::drums, 0, 110, 64, 30}}) {
        s.track->program(0, s.channel, s.program);
        s.track->control(0, s.channel, gm::volume, s.volume);
        s.track->control(0, s.channel, gm::pan, s.pan);
        s.track->control(0, s.channel, gm::reverb, s.reverb);
    }

    // Intro (4 bars), verse, bridge, verse with brass below the lead, break (4 bars), verse, ending (2 bars).
    int at = 0;
    // Kick and snare begin alone, hats join in the second bar, and the fourth ends in a fill.
    for (int b = 0; b < 4; ++b) {
        drumBar(kit, at + b * bar, false, b == 3, b >= 1);
    }
    bassLine(bass, at + 2 * bar, {Chord::Am, Chord::E}, false);
    at += 4 * bar;

    // Writes eight bars at the current position and then moves `at` past them, so the order of
    // calls is the order of the song. Each section written out below must advance `at` itself in
    // the same way.
    const auto verse = [&](bool withBrass) {
        melody(lead, gm::lead, at, verseTune, 0, 100);
        if (withBrass) {
            melody(horns, gm::brassChannel, at, verseTune, -12, 76);
        }
        bassLine(bass, at, verseChords, true);
        pads(pad, at, verseChords);
        for (int b = 0; b < 8; ++b) {
            drumBar(kit, at + b * bar, b == 0, b == 7, true);
        }
        at += 8 * bar;
    };
    verse(false);

    melody(lead, gm::lead, at, bridgeTune, 0, 100);
    stabs(horns, at, bridgeChords);
    bassLine(bass, at, bridgeChords, true);
    pads(pad, at, bridgeChords);
    for (int b = 0; b < 8; ++b) {
        // The second crash marks the halfway point, where the chords start again from D minor.
        drumBar(kit, at + b * bar, b == 0 || b == 4, b == 7, true);
    }
    at += 8 * bar;

    verse(true);

    const std::vector<Chord> breakChords{Chord::Am, Chord::Am, Chord::F, Chord::E};
    bassLine(bass, at, breakChords, false);
    for (int b = 0; b < 4; ++b) {
        // Hats stay out for two bars and return to build towards the last verse.
        drumBar(kit, at + b * bar, b == 0, b == 3, b >= 2);
    }
    at += 4 * bar;

    verse(false);

    // The final A minor chord: the pad rings for nearly two bars while lead, bass and brass stop
    // after three beats.
    for (int key : voicing(Chord::Am).pad) {
        pad.note(at, 2 * bar - 10, gm::padChannel, key, 70);
        horns.note(at, beat * 3, gm::brassChannel, key + 12, 90);
    }
    lead.note(at, beat * 3, gm::lead, 81, 104);
    bass.note(at, beat * 3, gm::bassChannel, 33, 110);
    kit.note(at, beat, gm::drums, gm::crash, 120);
    kit.note(at, beat, gm::drums, gm::kick, 120);
    // The sections add up to 4 + 8 + 8 + 8 + 4 + 8 + 2 = 42 bars, 168 quarters, which is 70
    // seconds at this tempo.
    at += 2 * bar;

    // The vector holds copies, so notes must be complete by now. The conductor goes first because
    // a format 1 file keeps its tempo map in the first track.
    std::vector<Track> tracks{conductor, lead, bass, pad, horns, kit};
    for (Track& t : tracks) {
        // Gives the tracks one common end; the conductor's last event is at tick 0, and the lead's
        // last note stops before the final bars are over.
        t.endAt(at);
    }
    const std::vector<std::uint8_t> bytes = marvoke::smf::file(1, division, tracks);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out.good() ? 0 : 1;
}
