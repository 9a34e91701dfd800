// The lockstep schedule: both sides' inputs by tick, and the rule that a tick runs only when both are there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace marvoke::net {

// Inputs are kept from the next tick to run up to at most maxDelay ticks ahead of it, on each side.
constexpr int maxDelay = 32;

enum class Accept { ok, outOfOrder, tooFarAhead };

// In: the input of one side for one tick, any value type. Ticks count from 1. Nothing here guesses an input: a
// tick whose input is missing on either side is not ready.
template <typename In>
class Lockstep {
public:
    // The ring of kept inputs. Each side holds inputs from the next tick up to maxDelay ahead of it, so it needs
    // more than maxDelay slots; twice that leaves room and keeps the slot a cheap power-of-two remainder.
    static constexpr long window = 2 * maxDelay;

    // The next tick to run.
    long next() const { return next_; }
    long lastLocal() const { return lastLocal_; }
    long lastRemote() const { return lastRemote_; }

    // The tick the local side should stamp now with the given delay, if any: stamping runs up to next + delay.
    std::optional<long> toStamp(int delay) const
    {
        if (delay < 1) {
            delay = 1;
        }
        if (delay > maxDelay) {
            delay = maxDelay;
        }
        if (lastLocal_ < next_ + delay) {
            return lastLocal_ + 1;
        }
        return std::nullopt;
    }

    // Keeps the local input for the tick toStamp named.
    void stampLocal(const In& in)
    {
        ++lastLocal_;
        local_[slot(lastLocal_)] = in;
    }

    // Keeps the other side's input for `tick`, which must be the one after its last; a reliable ordered channel
    // never delivers anything else, so anything else is the peer's fault.
    Accept receiveRemote(long tick, const In& in)
    {
        if (tick != lastRemote_ + 1) {
            return Accept::outOfOrder;
        }
        if (tick > next_ + maxDelay) {
            return Accept::tooFarAhead;
        }
        lastRemote_ = tick;
        remote_[slot(tick)] = in;
        return Accept::ok;
    }

    bool ready() const { return lastLocal_ >= next_ && lastRemote_ >= next_; }

    // The inputs kept for a tick from next() on (and a few before it): to send again after a reconnect.
    const In& localAt(long tick) const { return local_[slot(tick)]; }
    const In& remoteAt(long tick) const { return remote_[slot(tick)]; }
    // A game that caught up on ticks 1..ran elsewhere goes on from the tick after them, with nothing kept.
    void restart(long ran)
    {
        next_ = ran + 1;
        lastLocal_ = ran;
        lastRemote_ = ran;
    }

    // Both inputs of the next tick, local first; the schedule moves on by one. Only when ready().
    std::pair<In, In> take()
    {
        std::pair<In, In> both{local_[slot(next_)], remote_[slot(next_)]};
        ++next_;
        return both;
    }

private:
    static std::size_t slot(long tick) { return static_cast<std::size_t>(tick % window); }

    long next_ = 1;
    long lastLocal_ = 0;
    long lastRemote_ = 0;
    std::array<In, window> local_{};
    std::array<In, window> remote_{};
};

// The input delay for a round trip: half of it in 50 ms ticks, plus one.
constexpr int delayForRoundTrip(std::uint32_t rttMs)
{
    const long d = static_cast<long>(rttMs) / 2 / 50 + 1;
    return d > maxDelay ? maxDelay : static_cast<int>(d);
}

}  // namespace marvoke::net
