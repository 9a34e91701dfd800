// Writes Standard MIDI Files: tracks of timed events, serialised to the bytes of a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marvoke::smf {

// The bytes of a variable-length quantity (at most 0x0FFFFFFF).
std::vector<std::uint8_t> varLen(std::uint32_t value);

class Track {
public:
    void note(int tick, int length, int channel, int key, int velocity);
    void program(int tick, int channel, int program);
    void control(int tick, int channel, int controller, int value);
    void tempo(int tick, int microsecondsPerQuarter);
    void timeSignature(int tick, int numerator, int denominatorPower);
    void name(const std::string& text);
    // Any event bytes after the delta time, written as they are.
    void raw(int tick, std::vector<std::uint8_t> bytes);
    // Without it the end of track follows the last event.
    void endAt(int tick) { end_ = tick; }

    // The whole MTrk chunk: events in time order, note-offs before other events before note-ons at one tick.
    std::vector<std::uint8_t> chunk() const;

private:
    struct Event {
        int tick;
        int rank;
        std::vector<std::uint8_t> bytes;
    };
    void add(int tick, int rank, std::vector<std::uint8_t> bytes);
    std::vector<Event> events_;
    int end_ = -1;
};

std::vector<std::uint8_t> file(int format, int division, const std::vector<Track>& tracks);

}  // namespace marvoke::smf
