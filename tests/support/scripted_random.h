// Test random sources: one that replays a script of results and records every call in order.
#pragma once

#include <utility>
#include <vector>

#include "game/random.h"

namespace marvoke::test {

// Returns the scripted results in turn (each held to 0..n-1), then a fallback; records every (n, result).
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> script) : script_(std::move(script)) {}

    int Random(int n) override;

    void setFallback(int value) { fallback_ = value; }
    const std::vector<std::pair<int, int>>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::vector<int> script_;
    std::size_t next_ = 0;
    int fallback_ = 0;
    std::vector<std::pair<int, int>> calls_;
};

}  // namespace marvoke::test
