/*
 * Turns a game state into one fixed sequence of bytes and either stores the bytes or folds them
 * into a 64-bit hash. Both public functions run the same Encoder over the state and differ only in
 * the sink that takes each byte, so the hash covers exactly the bytes encodestate would append.
 * The order and width of the writes are the format: moving, adding or dropping one gives the same
 * state different bytes, and its hash no longer matches one made before.
 */
#include "game/hash.h"

namespace marvoke {

namespace {

// Writes the canonical bytes to a sink: a byte vector or the running hash.
template <typename Sink>
class Encoder {
public:
    explicit Encoder(Sink& sink) : sink_(sink) {}

    // Shifting the unsigned value makes the byte order independent of the machine: 258 becomes 02
    // 01 00 00, and -1 becomes four ff bytes.
    void i32(int v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (unsigned shift = 0; shift < 32; shift += 8) {
            sink_(static_cast<std::uint8_t>(u >> shift));
        }
    }
    void b(bool v) { sink_(static_cast<std::uint8_t>(v ? 1 : 0)); }

    void state(const GameState& s)
    {
        for (const int h : s.terrain) {
            i32(h);
        }
        for (const TPoint& p : s.terrainpoints) {
            i32(p.x);
            i32(p.y);
        }
        for (const TPoint& p : s.mountainpoints) {
            i32(p.x);
            i32(p.y);
        }
        trees(s.fronttrees);
        trees(s.backtrees);
        for (const TShip& ship : s.ships) {
            i32(ship.x);
            i32(ship.y);
            i32(ship.pos);
            i32(ship.energy);
            i32(ship.charge);
            i32(ship.angle);
            i32(ship.sprite);
            i32(ship.supershots);
            i32(ship.recharge);
            b(ship.keyup);
            b(ship.keydown);
            b(ship.keyleft);
            b(ship.keyright);
            b(ship.keycharge);
            b(ship.keysuper);
        }
        // Only the live shots: the slots beyond a list's count are never read again, and hold whatever
        // earlier games left there, which would make two windows playing the same match look different.
        for (const TColpoList& list : s.colpi) {
            // The count goes out as stored while live() caps the loop: a count of 25 writes 25,
            // then 20 shots.
            i32(list.count);
            for (int d = 1; d <= list.live(); ++d) {
                const TColpo& c = list.items[d];
                i32(c.x);
                i32(c.y);
                i32(c.vx);
                i32(c.vy);
                i32(c.frame);
            }
        }
        i32(s.curcolpi);
        i32(s.nextcolpi);
        b(s.newscene);
        i32(s.aimovetime);
        i32(s.aimovedir);
        i32(s.aifiredelay);
        i32(s.wins1);
        i32(s.wins2);
    }

private:
    void trees(const TreeRow& row)
    {
        for (const TTree& t : row) {
            b(t.visible);
            i32(t.x);
            i32(t.y);
            i32(t.kind);
        }
    }

    // A reference, so that hashState can read the finished hash from its own Fnv1a after the pass.
    Sink& sink_;
};

struct Fnv1a {
    std::uint64_t h = 14695981039346656037ULL;
    void operator()(std::uint8_t byte)
    {
        h ^= byte;
        h *= 1099511628211ULL;
    }
};

struct Bytes {
    std::vector<std::uint8_t>& out;
    void operator()(std::uint8_t byte) { out.push_back(byte); }
};

}  // namespace

void encodestate(const GameState& s, std::vector<std::uint8_t>& out)
{
    // Bytes go after whatever out already holds; it is not cleared here.
    Bytes bytes{out};
    Encoder<Bytes>(bytes).state(s);
}

std::uint64_t hashState(const GameState& s)
{
    Fnv1a fnv;
    Encoder<Fnv1a>(fnv).state(s);
    return fnv.h;
}

}  // namespace marvoke
