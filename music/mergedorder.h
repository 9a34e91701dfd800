// Visiting items made of runs that are each in time order already, in the time order of all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <queue>
#include <tuple>
#include <vector>

namespace marvoke {

// Visits the items of runs that are each in time order already (the events of one track, the runs in the order
// of their tracks) in the time order of all of them, the earlier run first at one time: a merge of the runs, in
// time n log(runs). starts holds where each run begins. Stops when visit returns false.
template <class T, class Tick, class Visit>
void inMergedOrder(const std::vector<T>& items, const std::vector<std::size_t>& starts, Tick tickOf, Visit visit)
{
    struct Head {
        std::int64_t tick;
        std::size_t run;
        std::size_t at;
        // The heap's top is the head that comes first.
        bool operator<(const Head& other) const { return std::tie(other.tick, other.run) < std::tie(tick, run); }
    };
    const auto end = [&](std::size_t run) { return run + 1 < starts.size() ? starts[run + 1] : items.size(); };
    std::priority_queue<Head> heads;
    for (std::size_t run = 0; run < starts.size(); ++run) {
        if (starts[run] < end(run)) {
            heads.push({tickOf(items[starts[run]]), run, starts[run]});
        }
    }
    while (!heads.empty()) {
        const Head h = heads.top();
        heads.pop();
        if (!visit(items[h.at])) {
            return;
        }
        if (h.at + 1 < end(h.run)) {
            heads.push({tickOf(items[h.at + 1]), h.run, h.at + 1});
        }
    }
}

}  // namespace marvoke
