// The canonical encoding of the game state and its FNV-1a hash.
#include "net/statehash.h"

namespace marvoke::net {

namespace {

// Folds a game state into one 64-bit number, so that two states can be compared by their hashes.
// statehash() walks the state in a fixed order and Hasher breaks each value into bytes, each of
// which changes the running hash. Changing the order, the width or the set of fields changes the
// result, so both sides of a comparison must use the same walk.
class Hasher {
public:
    void byte(std::uint8_t b)
    {
        h_ ^= b;
        h_ *= 0x100000001b3ULL;
    }
    void i32(int v)
    {
        // Going through unsigned and sending the low byte first gives the same bytes on any
        // machine: 258 becomes 2, 1, 0, 0 and -2 becomes 254, 255, 255, 255.
        const auto u = static_cast<std::uint32_t>(v);
        byte(static_cast<std::uint8_t>(u));
        byte(static_cast<std::uint8_t>(u >> 8));
        byte(static_cast<std::uint8_t>(u >> 16));
        byte(static_cast<std::uint8_t>(u >> 24));
    }
    void flag(bool b) { byte(b ? 1 : 0); }
    void point(const TPoint& p)
    {
        i32(p.x);
        i32(p.y);
    }
    void tree(const TTree& t)
    {
        flag(t.visible);
        i32(t.x);
        i32(t.y);
        i32(t.kind);
    }
    void ship(const TShip& s)
    {
        for (const int v : {s.x, s.y, s.pos, s.energy, s.charge, s.angle, s.sprite, s.supershots, s.recharge}) {
            i32(v);
        }
        for (const bool b : {s.keyup, s.keydown, s.keyleft, s.keyright, s.keycharge, s.keysuper}) {
            flag(b);
        }
    }
    void shots(const TColpoList& l)
    {
        i32(l.count);
        // All slots are hashed, not just the first count, so leftover values in unused slots must
        // match too.
        for (int i = 1; i <= limits::shotsPerList; ++i) {
            const TColpo& c = l.items[i];
            for (const int v : {c.x, c.y, c.vx, c.vy, c.frame}) {
                i32(v);
            }
        }
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t statehash(const GameState& s)
{
    Hasher h;
    for (int c = 0; c <= limits::terrainLast; ++c) {
        h.i32(s.terrain[c]);
    }
    for (int i = 0; i <= limits::outlineLast; ++i) {
        h.point(s.terrainpoints[i]);
    }
    for (int i = 0; i <= limits::outlineLast; ++i) {
        h.point(s.mountainpoints[i]);
    }
    // Trees, ships and shot lists are counted from 1, unlike the terrain arrays above, so slot 0
    // is left out of the hash.
    for (int i = 1; i <= limits::trees; ++i) {
        h.tree(s.fronttrees[i]);
    }
    for (int i = 1; i <= limits::trees; ++i) {
        h.tree(s.backtrees[i]);
    }
    h.ship(s.ships[1]);
    h.ship(s.ships[2]);
    h.shots(s.colpi[1]);
    h.shots(s.colpi[2]);
    for (const int v : {s.curcolpi, s.nextcolpi}) {
        h.i32(v);
    }
    h.flag(s.newscene);
    for (const int v : {s.aimovetime, s.aimovedir, s.aifiredelay, s.wins1, s.wins2}) {
        h.i32(v);
    }
    return h.value();
}

}  // namespace marvoke::net
