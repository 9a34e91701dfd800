// Keeps what FluidSynth and ALSA say instead of letting them print on the terminal, for the music's error texts.
#pragma once

#include <cstdint>
#include <string>

namespace marvoke::musiclog {

// Takes over both libraries' messages for the rest of the process; safe to call again and from any thread.
void install();

// How many messages have come so far: a mark to ask for the errors that follow it.
std::uint64_t mark();

// The last few error messages after the mark, joined by "; "; empty when there is none.
std::string errorsSince(std::uint64_t mark);

// While one lives, GLib messages without a log domain are kept here too: FluidSynth's DLS loader (libinstpatch)
// reports through them when it is handed a file that is not a SoundFont.
class GlibCapture {
public:
    GlibCapture();
    ~GlibCapture();
    GlibCapture(const GlibCapture&) = delete;
    GlibCapture& operator=(const GlibCapture&) = delete;

private:
    unsigned handler_ = 0;
};

}  // namespace marvoke::musiclog
