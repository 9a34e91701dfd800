// The trace of a run as JSON lines: one line for the start, then one per tick with its keys, its random draws
// and the whole game state after it.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "game/state.h"
#include "sim/keys.h"
#include "sim/simulator.h"

namespace marvoke::sim {

namespace traceformat {
constexpr int version = 1;
}  // namespace traceformat

// What the controls did just before a tick: the settings that changed (before and now) and "Start New!".
struct TickControls {
    const SettingValues* before = nullptr;
    const SettingValues* now = nullptr;
    bool newgame = false;
};

class TraceWriter {
public:
    explicit TraceWriter(std::FILE* out) : out_(out) {}

    void start(const SimConfig& config, long ticks, const KeyFlags& keys, std::span<const RandomCall> random,
               const GameState& after);
    // A tick's line; its settings member (the settings that changed) and newgame member appear only when the
    // controls did something before it.
    void tick(long tick, const KeyFlags& keys, std::span<const RandomCall> random, const GameState& after,
              const TickControls& controls = {});
    // False once any write has failed.
    [[nodiscard]] bool good() const { return good_; }
    // The system's error number of the first failed write.
    int error() const { return error_; }

private:
    // Appends the members every line ends with, closes the line and writes it.
    void finish(const KeyFlags& keys, std::span<const RandomCall> random, const GameState& after);

    std::FILE* out_;
    std::string line_;
    bool good_ = true;
    int error_ = 0;
};

// The JSON values of a line's keys, random and state members.
void appendkeys(std::string& out, const KeyFlags& keys);
void appendrandom(std::string& out, std::span<const RandomCall> random);
void appendstate(std::string& out, const GameState& s);
// The settings as an object of the controls' names; with `before`, only those that differ from it.
void appendsettings(std::string& out, const SettingValues& v, const SettingValues* before);

}  // namespace marvoke::sim
