// What the audio output renders from: the engine's synthesiser while a tune is open, silence otherwise.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <memory>
#include <mutex>

#include "music/audiooutput.h"

namespace marvoke {

// Shared by the engine and the render it hands to the audio output, since an output left to close by itself may
// outlive the engine.
//
// Lock order: the render mutex comes first, the audio output's own mutexes (AudioLink's job and worker mutexes)
// after it. The engine holds the render mutex while it calls the output (play() opens the output under it), and
// the output's threads take the render mutex only in the render, holding none of theirs: a worker holds its job
// mutex only to hand over what it opened and the worker mutex only to count itself. A sink, whose close joins a
// thread that may be waiting for the render mutex, is closed only on a worker, never under the render mutex.
struct RenderTarget {
    std::mutex mutex;                // the render mutex
    fluid_synth_t* synth = nullptr;  // none: the render writes silence
    std::uint64_t frames = 0;        // rendered, for the end of the tune's ring-out
};

// Renders stereo float frames from the target's synthesiser under its mutex, counting them.
AudioRender renderFrom(std::shared_ptr<RenderTarget> target);

}  // namespace marvoke
