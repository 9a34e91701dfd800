// A fixed-size array indexed over an inclusive range First..Last, so the ships, shots and trees count from 1.
#pragma once

#include <array>
#include <cassert>

namespace marvoke {

template <typename T, int First, int Last>
struct FixedArray {
    static_assert(Last >= First);
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr int size = Last - First + 1;

    std::array<T, size> cells{};

    constexpr T& operator[](int i)
    {
        assert(i >= First && i <= Last);
        return cells[static_cast<std::size_t>(i - First)];
    }
    constexpr const T& operator[](int i) const
    {
        assert(i >= First && i <= Last);
        return cells[static_cast<std::size_t>(i - First)];
    }

    constexpr auto begin() { return cells.begin(); }
    constexpr auto end() { return cells.end(); }
    constexpr auto begin() const { return cells.begin(); }
    constexpr auto end() const { return cells.end(); }

    friend constexpr bool operator==(const FixedArray&, const FixedArray&) = default;
};

}  // namespace marvoke
