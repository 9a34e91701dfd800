// Scripted random source for tests.
#include "support/scripted_random.h"

#include <algorithm>

namespace marvoke::test {

int ScriptedRandom::Random(int n)
{
    int value = next_ < script_.size() ? script_[next_++] : fallback_;
    value = n <= 0 ? 0 : std::clamp(value, 0, n - 1);
    calls_.emplace_back(n, value);
    return value;
}

}  // namespace marvoke::test
