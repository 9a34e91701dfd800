// Drives the music engine as the media player's timer does, for tests of its audio output.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "music/musicengine.h"

namespace marvoke::test {

// Polls the engine every 20 ms until until() holds or limit passes; returns the failures it told, in order.
inline std::vector<std::string> pollFor(MusicEngine& engine, std::chrono::milliseconds limit,
    const std::function<bool()>& until = {})
{
    std::vector<std::string> told;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const MusicEvent event = engine.poll();
        if (!event.status.ok()) {
            told.push_back(event.status.text);
        }
        if (until && until()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return told;
}

// How long f took.
template <typename F>
std::chrono::milliseconds timed(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

}  // namespace marvoke::test
