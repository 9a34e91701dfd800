// Sealing game datagrams end to end: keys from an X25519 exchange, each datagram encrypted and authenticated
// with its sequence number, and a window that drops replayed ones.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace marvoke::online {

constexpr std::size_t publicKeyBytes = 32;
using PublicKey = std::array<std::uint8_t, publicKeyBytes>;
// What sealing adds to each datagram: a kind byte, the sequence, the authentication tag.
constexpr std::size_t sealOverhead = 1 + 8 + 16;
constexpr std::size_t maxDatagram = 1400;

// This side's key pair for one link.
class KeyPair {
public:
    KeyPair();
    ~KeyPair();
    KeyPair(const KeyPair&) = delete;
    KeyPair& operator=(const KeyPair&) = delete;
    const PublicKey& publicKey() const { return public_; }

private:
    friend class Sealer;
    PublicKey public_{};
    std::array<std::uint8_t, 32> secret_{};
};

// Accepts each sequence number once, within the last 64 of the highest seen.
class ReplayWindow {
public:
    // True, and remembered, when `seq` is new.
    bool accept(std::uint64_t seq);

private:
    std::uint64_t highest_ = 0;
    std::uint64_t seen_ = 0;  // bit i: highest_ - i arrived
    bool any_ = false;
};

class Sealer {
public:
    // The host is the exchange's server side, the joiner its client; empty when the other key is unusable.
    static std::optional<Sealer> make(const KeyPair& mine, const PublicKey& theirs, bool host);
    ~Sealer();
    Sealer(Sealer&&) noexcept;
    Sealer& operator=(Sealer&&) = delete;
    Sealer(const Sealer&) = delete;

    // The sealed datagram, or empty when `plain` is too long.
    std::vector<std::uint8_t> seal(std::span<const std::uint8_t> plain);
    // The plain datagram, or nothing when it is forged, damaged or a replay.
    std::optional<std::vector<std::uint8_t>> open(std::span<const std::uint8_t> sealed);

private:
    Sealer() = default;
    std::array<std::uint8_t, 32> rx_{};
    std::array<std::uint8_t, 32> tx_{};
    std::uint64_t next_ = 0;
    ReplayWindow window_;
};

}  // namespace marvoke::online
