// Serving spectators: the stream in pieces, paced by a byte budget and by what each has acknowledged.
#include "net/watchers.h"

#include <enet/enet.h>

#include <algorithm>

namespace marvoke::net {

namespace {

// The interval is measured from the last send of either kind, so a steady flow of stream pieces
// holds the keep-alives back.
constexpr auto keepAlive = std::chrono::milliseconds(200);

void sendMessage(ENetPeer* peer, const Message& m, bool reliable)
{
    const Encoded e = encode(m);
    // ENet copies the bytes into the packet here, so the local buffer may end with this call.
    // Stream pieces and the end go reliably; a keep-alive does not, since the next one makes up
    // for a lost one.
    enet_peer_send(peer, 0,
                   enet_packet_create(e.bytes.data(), e.size,
                                      reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED));
}

}  // namespace

bool Watchers::owns(const ENetPeer* peer) const
{
    return std::any_of(seats_.begin(), seats_.end(), [peer](const Seat& s) { return s.peer == peer; });
}

Watchers::Seat* Watchers::find(const ENetPeer* peer)
{
    for (Seat& s : seats_) {
        // A free seat has a null peer, so without the second test a null argument would match it
        // and gone() would lower count_ for nobody.
        if (s.peer == peer && peer != nullptr) {
            return &s;
        }
    }
    return nullptr;
}

void Watchers::add(ENetPeer* peer, Clock::time_point now)
{
    for (Seat& s : seats_) {
        if (s.peer == nullptr) {
            s = Seat{};
            s.peer = peer;
            // The clocks start at now because a default time point would make the first serve()
            // see a long silence and drop the newcomer.
            s.heard = now;
            s.moved = now;
            s.second = now;
            s.lastSend = now;
            ++count_;
            return;
        }
    }
    enet_peer_disconnect_later(peer, static_cast<std::uint32_t>(WatchDrop::tooSlow));
}

void Watchers::receive(ENetPeer* peer, std::span<const std::uint8_t> bytes, Clock::time_point now)
{
    Seat* s = find(peer);
    if (s == nullptr) {
        return;
    }
    if (now - s->second >= std::chrono::seconds(1)) {
        s->second = now;
        s->messages = 0;
    }
    // Counted before decoding, in a window that opens with the first message a second or more
    // after the last one opened. With the default limit the 40th message passes and the 41st
    // drops.
    if (++s->messages > limits_.messagesPerSecond) {
        drop(*s, WatchDrop::misbehaved, "a spectator sent too many messages and was dropped");
        return;
    }
    const Decoded d = decode(bytes);
    if (!d.ok()) {
        drop(*s, WatchDrop::misbehaved, "a spectator sent a malformed message (" + d.error + ") and was dropped");
        return;
    }
    const WatchAck* ack = std::get_if<WatchAck>(&d.message);
    if (ack == nullptr) {
        drop(*s, WatchDrop::misbehaved, "a spectator sent what only a player may send and was dropped");
        return;
    }
    // Keeps acked <= sent. serve() subtracts the two as unsigned numbers, and a larger acked would
    // wrap round to a huge count in flight.
    if (ack->offset > s->sent) {
        drop(*s, WatchDrop::misbehaved, "a spectator acknowledged bytes it was never sent and was dropped");
        return;
    }
    s->heard = now;
    // A repeated or older offset still proves the spectator alive, but only a higher one counts as
    // progress.
    if (ack->offset > s->acked) {
        s->acked = ack->offset;
        s->moved = now;
    }
}

void Watchers::gone(ENetPeer* peer)
{
    // A seat already cleared by drop(), end() or dropAll() is not found, so a late disconnect
    // cannot lower count_ twice.
    if (Seat* s = find(peer)) {
        *s = Seat{};
        --count_;
    }
}

void Watchers::drop(Seat& s, WatchDrop why, const std::string& what)
{
    // ENet raises no local disconnect event after this call, so the seat and count_ are settled
    // here. The peer must be used before the seat is cleared.
    enet_peer_disconnect_now(s.peer, static_cast<std::uint32_t>(why));
    s = Seat{};
    --count_;
    ++dropped_;
    lastDrop_ = what;
}

void Watchers::sendTo(Seat& s, std::span<const std::uint8_t> head, std::span<const std::uint8_t> body,
                      std::size_t upto)
{
    // Head and body count as one run of bytes, and upto is a position in it, not a length. With a
    // 100-byte head, sent 90 and upto 110, the piece takes head[90..99] and then body[0..9].
    const std::size_t total = head.size() + body.size();
    upto = std::min(upto, total);
    while (s.sent < upto) {
        StreamData piece;
        piece.offset = static_cast<std::uint32_t>(s.sent);
        const std::size_t n = std::min(maxStreamPiece, upto - s.sent);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = s.sent + i;
            piece.bytes[i] = at < head.size() ? head[at] : body[at - head.size()];
        }
        piece.size = static_cast<std::uint16_t>(n);
        sendMessage(s.peer, piece, true);
        s.sent += n;
    }
}

void Watchers::serve(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body, Clock::time_point now)
{
    const std::size_t total = head.size() + body.size();
    for (Seat& s : seats_) {
        if (s.peer == nullptr) {
            continue;
        }
        if (now - s.heard > limits_.silence) {
            drop(s, WatchDrop::tooSlow, "a spectator stopped answering and was dropped");
            continue;
        }
        if (s.sent > s.acked && now - s.moved > limits_.stuck) {
            drop(s, WatchDrop::tooSlow, "a spectator fell too far behind and was dropped");
            continue;
        }
        // The budget fills at the catch-up rate up to one window; what is sent spends it.
        const double elapsed = std::chrono::duration<double>(now - s.lastSend).count();
        s.budget = std::min(static_cast<double>(limits_.window),
                            s.budget + elapsed * static_cast<double>(limits_.rate));
        const std::size_t inflight = s.sent - s.acked;
        // With a window of 32768, sent 40000 and acked 20000, 20000 bytes are in flight and 12768
        // more may go.
        const std::size_t room = inflight >= limits_.window ? 0 : limits_.window - inflight;
        // The smallest of what remains, the room and the whole bytes of budget. The inner min
        // gives 0 instead of wrapping when the stream is shorter than sent.
        const std::size_t n = std::min({total - std::min(total, s.sent), room, static_cast<std::size_t>(s.budget)});
        if (n > 0) {
            sendTo(s, head, body, s.sent + n);
            s.budget -= static_cast<double>(n);
            s.lastSend = now;
        } else if (now - s.lastSend >= keepAlive) {
            sendMessage(s.peer, StillHere{}, false);
            s.lastSend = now;
        }
    }
}

void Watchers::end(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body, std::uint32_t ticks)
{
    for (Seat& s : seats_) {
        if (s.peer == nullptr) {
            continue;
        }
        // The rest goes at once, regardless of budget and window. StreamEnd follows reliably on
        // the same channel, so it arrives after the last piece.
        sendTo(s, head, body, head.size() + body.size());
        sendMessage(s.peer, StreamEnd{ticks}, true);
        enet_peer_disconnect_later(s.peer, static_cast<std::uint32_t>(WatchDrop::matchOver));
        // The seat is freed while ENet still delivers the queue; receive() ignores whatever the
        // peer sends meanwhile.
        s = Seat{};
        --count_;
    }
}

void Watchers::dropAll(WatchDrop why)
{
    for (Seat& s : seats_) {
        if (s.peer != nullptr) {
            // Unlike end(), this does not wait for queued packets, and unlike drop() it leaves
            // dropped_ and lastDrop_ alone.
            enet_peer_disconnect_now(s.peer, static_cast<std::uint32_t>(why));
            s = Seat{};
            --count_;
        }
    }
}

}  // namespace marvoke::net
