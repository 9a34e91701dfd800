// X25519 key exchange and ChaCha20-Poly1305 sealing with libsodium.
#include "net/online/seal.h"

#include <sodium.h>

#include <cstring>

namespace marvoke::online {

namespace {

constexpr std::uint8_t kindData = 1;
// The kind byte and the 8-byte sequence number. The buffer sizes in seal() and open() hold only
// while sealOverhead equals these 9 bytes plus the 16-byte tag, 25 in all.
constexpr std::size_t headerBytes = 1 + 8;

// Four zero bytes, then the sequence number with its highest byte first: 258 puts 1 in byte 10 and
// 2 in byte 11. A nonce must not repeat under one key.
void nonceFor(std::uint64_t seq, std::array<std::uint8_t, crypto_aead_chacha20poly1305_IETF_NPUBBYTES>& nonce)
{
    nonce.fill(0);
    for (int i = 0; i < 8; ++i) {
        nonce[4 + i] = static_cast<std::uint8_t>(seq >> (56 - 8 * i));
    }
}

}  // namespace

KeyPair::KeyPair()
{
    crypto_kx_keypair(public_.data(), secret_.data());
}

KeyPair::~KeyPair()
{
    sodium_memzero(secret_.data(), secret_.size());
}

// Bit n of seen_ stands for highest_ - n. After a first 10, number 13 shifts by 3 and leaves
// binary 1001; 11 is then two back and accepted, while a second 10 finds bit 3 set and is refused.
bool ReplayWindow::accept(std::uint64_t seq)
{
    if (!any_) {
        any_ = true;
        highest_ = seq;
        seen_ = 1;
        return true;
    }
    if (seq > highest_) {
        const std::uint64_t shift = seq - highest_;
        // Shifting a 64-bit value by 64 or more is undefined, and a jump that far leaves nothing
        // of the old window anyway.
        seen_ = shift >= 64 ? 1 : (seen_ << shift) | 1;
        highest_ = seq;
        return true;
    }
    const std::uint64_t back = highest_ - seq;
    // Numbers 64 or more back can no longer be checked, so they count as seen.
    if (back >= 64 || (seen_ >> back & 1) != 0) {
        return false;
    }
    seen_ |= std::uint64_t{1} << back;
    return true;
}

std::optional<Sealer> Sealer::make(const KeyPair& mine, const PublicKey& theirs, bool host)
{
    Sealer s;
    // The two sides must take opposite roles, so that one's sending key is the other's receiving
    // key.
    const int r = host ? crypto_kx_server_session_keys(s.rx_.data(), s.tx_.data(), mine.public_.data(),
                                                       mine.secret_.data(), theirs.data())
                       : crypto_kx_client_session_keys(s.rx_.data(), s.tx_.data(), mine.public_.data(),
                                                       mine.secret_.data(), theirs.data());
    if (r != 0) {
        return std::nullopt;
    }
    return s;
}

Sealer::~Sealer()
{
    sodium_memzero(rx_.data(), rx_.size());
    sodium_memzero(tx_.data(), tx_.size());
}

// The counter moves along with the keys, so no number is used twice, and the source's keys are
// wiped.
Sealer::Sealer(Sealer&& o) noexcept : rx_(o.rx_), tx_(o.tx_), next_(o.next_), window_(o.window_)
{
    sodium_memzero(o.rx_.data(), o.rx_.size());
    sodium_memzero(o.tx_.data(), o.tx_.size());
}

std::vector<std::uint8_t> Sealer::seal(std::span<const std::uint8_t> plain)
{
    // Checked before a number is taken; the empty result tells the caller nothing was sealed.
    if (plain.size() + sealOverhead > maxDatagram) {
        return {};
    }
    const std::uint64_t seq = next_++;
    std::vector<std::uint8_t> out(plain.size() + sealOverhead);
    out[0] = kindData;
    for (int i = 0; i < 8; ++i) {
        out[1 + i] = static_cast<std::uint8_t>(seq >> (56 - 8 * i));
    }
    std::array<std::uint8_t, crypto_aead_chacha20poly1305_IETF_NPUBBYTES> nonce{};
    nonceFor(seq, nonce);
    unsigned long long written = 0;
    // The header travels readable but is authenticated, so a changed kind or number makes open()
    // fail.
    crypto_aead_chacha20poly1305_ietf_encrypt(out.data() + headerBytes, &written, plain.data(), plain.size(),
                                              out.data(), headerBytes, nullptr, nonce.data(), tx_.data());
    out.resize(headerBytes + written);
    return out;
}

std::optional<std::vector<std::uint8_t>> Sealer::open(std::span<const std::uint8_t> sealed)
{
    // The lower bound also keeps the header reads and the size subtraction below in range.
    if (sealed.size() < sealOverhead || sealed.size() > maxDatagram || sealed[0] != kindData) {
        return std::nullopt;
    }
    std::uint64_t seq = 0;
    for (int i = 0; i < 8; ++i) {
        seq = seq << 8 | sealed[1 + i];
    }
    std::array<std::uint8_t, crypto_aead_chacha20poly1305_IETF_NPUBBYTES> nonce{};
    nonceFor(seq, nonce);
    std::vector<std::uint8_t> plain(sealed.size() - sealOverhead);
    unsigned long long got = 0;
    if (crypto_aead_chacha20poly1305_ietf_decrypt(plain.data(), &got, nullptr, sealed.data() + headerBytes,
                                                  sealed.size() - headerBytes, sealed.data(), headerBytes,
                                                  nonce.data(), rx_.data()) != 0) {
        return std::nullopt;
    }
    // Only a datagram whose seal held may move the window, so forged sequence numbers cannot shift it.
    if (!window_.accept(seq)) {
        return std::nullopt;
    }
    plain.resize(got);
    return plain;
}

}  // namespace marvoke::online
