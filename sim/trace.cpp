// JSON lines of a run, written by hand: integers, booleans, arrays and objects with fixed member names.
#include "sim/trace.h"

#include <cerrno>
#include <charconv>
#include <string_view>

namespace marvoke::sim {

namespace {

// Appends v in decimal. The longest long long, -9223372036854775808, takes 20 characters, so the
// 24-byte buffer cannot overflow and ec needs no check. to_chars writes no terminating zero, hence
// the append up to end.
void number(std::string& out, long long v)
{
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

void boolean(std::string& out, bool v)
{
    out += v ? "true" : "false";
}

// "name": followed by the value the caller appends; a comma first unless it opens its object.
void member(std::string& out, std::string_view name, bool first = false)
{
    if (!first) {
        out += ',';
    }
    out += '"';
    // Names go out unescaped, so they must hold no quote, backslash or control character.
    out += name;
    out += "\":";
}

void intmember(std::string& out, std::string_view name, long long v, bool first = false)
{
    member(out, name, first);
    number(out, v);
}

void boolmember(std::string& out, std::string_view name, bool v, bool first = false)
{
    member(out, name, first);
    boolean(out, v);
}

void ship(std::string& out, const TShip& s)
{
    out += '{';
    intmember(out, "x", s.x, true);
    intmember(out, "y", s.y);
    intmember(out, "pos", s.pos);
    intmember(out, "energy", s.energy);
    intmember(out, "charge", s.charge);
    intmember(out, "angle", s.angle);
    intmember(out, "sprite", s.sprite);
    intmember(out, "supershots", s.supershots);
    intmember(out, "recharge", s.recharge);
    // The flags follow the order of keyTable, which appendkeys() walks too, so a ship's flags and
    // the line's keys share their names and order.
    for (const KeyFlagInfo& k : keyTable) {
        boolmember(out, k.name, s.*k.member);
    }
    out += '}';
}

void shotlist(std::string& out, const TColpoList& list)
{
    out += '{';
    // The count is written as it stands, even when out of range, while the items are limited to
    // real slots: a count of -1 gives "count":-1 with an empty array.
    intmember(out, "count", list.count, true);
    member(out, "items");
    out += '[';
    // A count outside 0..20 would be a fault; only slots that exist are written.
    const int live = list.count < 0 ? 0 : (list.count > limits::shotsPerList ? limits::shotsPerList : list.count);
    // Slots are numbered from 1, so the list's count is also the index of its last live slot.
    for (int d = 1; d <= live; ++d) {
        const TColpo& c = list.items[d];
        if (d > 1) {
            out += ',';
        }
        out += '{';
        intmember(out, "x", c.x, true);
        intmember(out, "y", c.y);
        intmember(out, "vx", c.vx);
        intmember(out, "vy", c.vy);
        intmember(out, "frame", c.frame);
        out += '}';
    }
    out += "]}";
}

// Writes every tree of the row, fallen ones included with visible false, so a tree's place in the
// array does not shift when another is knocked down.
void trees(std::string& out, const TreeRow& row)
{
    out += '[';
    for (int i = TreeRow::first; i <= TreeRow::last; ++i) {
        const TTree& t = row[i];
        if (i > TreeRow::first) {
            out += ',';
        }
        out += '{';
        boolmember(out, "visible", t.visible, true);
        intmember(out, "x", t.x);
        intmember(out, "y", t.y);
        intmember(out, "kind", t.kind);
        out += '}';
    }
    out += ']';
}

}  // namespace

// Writes an array of two objects, one per ship. The ships are numbered from 1 and the flags from
// 0, so flag 0 opens each object and takes no comma.
void appendkeys(std::string& out, const KeyFlags& keys)
{
    out += '[';
    for (int j = 1; j <= 2; ++j) {
        if (j > 1) {
            out += ',';
        }
        out += '{';
        for (std::size_t k = 0; k < keyTable.size(); ++k) {
            boolmember(out, keyTable[k].name, keys[j][k], k == 0);
        }
        out += '}';
    }
    out += ']';
}

// Writes the draws in call order as pairs of argument and result: Random(10) giving 3, then
// Random(5) giving 0, becomes [[10,3],[5,0]]. With no draws the array is empty.
void appendrandom(std::string& out, std::span<const RandomCall> random)
{
    out += '[';
    bool first = true;
    for (const RandomCall& call : random) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '[';
        number(out, call.n);
        out += ',';
        number(out, call.result);
        out += ']';
    }
    out += ']';
}

void appendstate(std::string& out, const GameState& s)
{
    out += '{';
    member(out, "terrain", true);
    out += '[';
    // terrainLast is itself a valid index, so the array holds terrainLast + 1 heights.
    for (int c = 0; c <= limits::terrainLast; ++c) {
        if (c > 0) {
            out += ',';
        }
        number(out, s.terrain[c]);
    }
    out += ']';
    member(out, "fronttrees");
    trees(out, s.fronttrees);
    member(out, "backtrees");
    trees(out, s.backtrees);
    member(out, "ships");
    out += '[';
    // Ships and shot lists are numbered 1 and 2 in the state but land at places 0 and 1 of their
    // JSON arrays.
    ship(out, s.ships[1]);
    out += ',';
    ship(out, s.ships[2]);
    out += ']';
    member(out, "colpi");
    out += '[';
    shotlist(out, s.colpi[1]);
    out += ',';
    shotlist(out, s.colpi[2]);
    out += ']';
    intmember(out, "curcolpi", s.curcolpi);
    intmember(out, "nextcolpi", s.nextcolpi);
    boolmember(out, "newscene", s.newscene);
    intmember(out, "aimovetime", s.aimovetime);
    intmember(out, "aimovedir", s.aimovedir);
    intmember(out, "aifiredelay", s.aifiredelay);
    intmember(out, "wins1", s.wins1);
    intmember(out, "wins2", s.wins2);
    out += '}';
}

void TraceWriter::start(const SimConfig& config, long ticks, const KeyFlags& keys, std::span<const RandomCall> random,
                        const GameState& after)
{
    const SettingValues& v = config.settings;
    line_.clear();
    // The brace opened here is closed by finish(). The type member comes first, so every later
    // member can take its leading comma.
    line_ += "{\"type\":\"start\"";
    intmember(line_, "format", traceformat::version);
    // number() takes a signed value and would write a seed of 2^63 or more as negative, so the
    // seed bypasses it.
    member(line_, "seed");
    // Seeds are unsigned 64-bit; written as a decimal number of their own.
    line_ += std::to_string(config.seed);
    intmember(line_, "ticks", ticks);
    member(line_, "settings");
    // With nothing to compare against, every setting is written, which gives the later ticks'
    // partial settings their base.
    appendsettings(line_, v, nullptr);
    finish(keys, random, after);
}

void TraceWriter::tick(long tick, const KeyFlags& keys, std::span<const RandomCall> random, const GameState& after,
                       const TickControls& controls)
{
    line_.clear();
    line_ += "{\"type\":\"tick\"";
    intmember(line_, "tick", tick);
    // Both pointers are null by default, so a caller with no changes to report passes nothing.
    // Equal settings leave the member out altogether rather than writing an empty object.
    if (controls.before != nullptr && controls.now != nullptr && *controls.before != *controls.now) {
        member(line_, "settings");
        appendsettings(line_, *controls.now, controls.before);
    }
    if (controls.newgame) {
        boolmember(line_, "newgame", true);
    }
    finish(keys, random, after);
}

void appendsettings(std::string& out, const SettingValues& v, const SettingValues* before)
{
    out += '{';
    bool first = true;
    for (const SettingInfo& setting : settingTable) {
        const int value = setting.get(v);
        // A setting equal to its earlier value is skipped. If only the third differs, the object
        // holds that one member.
        if (before != nullptr && setting.get(*before) == value) {
            continue;
        }
        if (setting.kind == SettingKind::onoff) {
            boolmember(out, setting.control, value != 0, first);
        } else {
            intmember(out, setting.control, value, first);
        }
        // Cleared only once a member has been written. Skipped settings must not count, or the
        // object could open with a comma.
        first = false;
    }
    out += '}';
}

void TraceWriter::finish(const KeyFlags& keys, std::span<const RandomCall> random, const GameState& after)
{
    member(line_, "keys");
    appendkeys(line_, keys);
    member(line_, "random");
    appendrandom(line_, random);
    member(line_, "state");
    appendstate(line_, after);
    line_ += "}\n";
    // A short write counts as a failure. After the first one good_ stays false and nothing more is
    // written, so the trace does not resume after a gap and error_ keeps the first failure's
    // number.
    if (good_ && std::fwrite(line_.data(), 1, line_.size(), out_) != line_.size()) {
        good_ = false;
        error_ = errno;
    }
}

}  // namespace marvoke::sim
