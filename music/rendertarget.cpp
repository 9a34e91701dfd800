// What the audio output renders from: the engine's synthesiser while a tune is open, silence otherwise.
#include "music/rendertarget.h"

#include <algorithm>

namespace marvoke {

AudioRender renderFrom(std::shared_ptr<RenderTarget> target)
{
    return [target = std::move(target)](float* interleaved, int frames) {
        const std::lock_guard lock(target->mutex);
        target->frames += static_cast<std::uint64_t>(std::max(frames, 0));
        if (target->synth == nullptr
            || fluid_synth_write_float(target->synth, frames, interleaved, 0, 2, interleaved, 1, 2) != FLUID_OK) {
            std::fill_n(interleaved, static_cast<std::size_t>(frames) * 2, 0.0F);
        }
    };
}

}  // namespace marvoke
