// The replay file: what is written reads back the same, idle ticks cost next to nothing, and a truncated,
// damaged or foreign file gives its own error instead of a crash or a half-read match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "replay/replayfile.h"

namespace marvoke::replay {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives a valid header whose neighbouring numbers mostly differ, such as wins 3 and 7, so that
// swapped fields or a wrong byte order would show when it is read back. The tick count is left
// unset because the writer counts the ticks itself. A value changed here must stay in range, or
// the tests that expect a good file fail in the header check.
ReplayHeader sampleheader()
{
    ReplayHeader h;
    h.gameVersion = "1.1";
    h.start = StartKind::newgame;
    h.seed = 0x0123456789ABCDEFULL;
    h.random = 0xFEDCBA9876543210ULL;
    h.wins1 = 3;
    h.wins2 = 7;
    h.aimovetime = 42;
    h.aimovedir = 2;
    h.settings = {10000, 0, 5, 0, 10, 1, 0, 1};
    return h;
}

// `flag` runs from 0 to 11 over both ships' keys. In the file the event is one byte, twice the
// flag plus one when set, so flag 0 set is 0x01, flag 11 cleared is 0x16, and 0x18 (flag 12) is
// already an unknown record.
ReplayEvent key(int flag, bool set)
{
    return ReplayEvent{EventKind::key, flag, set ? 1 : 0};
}

// In the file this becomes 0x20 plus the index, then the value as a zigzag varint: setting 2 with
// value 5 is 0x22 0x0A. Each index has its own range, and the reader refuses a value outside it.
ReplayEvent setting(int index, int value)
{
    return ReplayEvent{EventKind::setting, index, value};
}

using Ticks = std::vector<std::vector<ReplayEvent>>;

// Each inner vector is one tick, and an empty one is an idle tick, so it still has to be handed to
// the writer to be counted.
Bytes write(const ReplayHeader& h, const Ticks& ticks)
{
    ReplayWriter w(h);
    for (const auto& t : ticks) {
        w.tick(t);
    }
    return w.finish();
}

// Decodes the whole match through a cursor. The events are copied out because the same `t` is
// handed to the next call to be filled again.
Ticks playall(const Replay& r)
{
    Ticks out;
    Replay::Cursor c = r.cursor();
    TickEvents t;
    while (c.next(t)) {
        out.emplace_back(t.view().begin(), t.view().end());
    }
    return out;
}

std::uint32_t le32(const Bytes& b, std::size_t at)
{
    // The first three bytes fit an int after shifting, but a top byte of 0x80 or more shifted by
    // 24 would not, hence the cast to an unsigned type before that shift.
    return b[at] | (b[at + 1] << 8U) | (b[at + 2] << 16U) | (static_cast<std::uint32_t>(b[at + 3]) << 24U);
}

void setle32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// A file with the header of `h`, the given raw body and header tick count, with length and checksum made to
// match, so that the checks behind the checksum are reached.
Bytes sealed(const ReplayHeader& h, const Bytes& body, std::uint32_t ticks)
{
    // An empty match supplies a well-formed header, and cutting to the header size drops its end
    // mark and checksum to make room for the raw body.
    Bytes out = write(h, {});
    out.resize(format::headerSize);
    out.insert(out.end(), body.begin(), body.end());
    // The end mark that closes the records, placed before the length is worked out so that it is
    // counted.
    out.push_back(0xFF);
    setle32(out, 102, ticks);
    // The length field covers the whole file, so the 4 checksum bytes still to come are added. It
    // has to be set before the checksum is taken, which covers the header too.
    setle32(out, 12, static_cast<std::uint32_t>(out.size() + 4));
    const std::uint32_t sum = crc32(out);
    out.resize(out.size() + 4);
    setle32(out, out.size() - 4, sum);
    return out;
}

// Changes header bytes of a good file and seals it again.
Bytes patched(Bytes file, std::size_t at, std::vector<std::uint8_t> with)
{
    // `with` must fit inside the header, since neither the length field nor the records are
    // adjusted here. Only the checksum is dropped and computed again, so the reader objects to the
    // changed field and not to the checksum.
    std::memcpy(file.data() + at, with.data(), with.size());
    file.resize(file.size() - 4);
    const std::uint32_t sum = crc32(file);
    file.resize(file.size() + 4);
    setle32(file, file.size() - 4, sum);
    return file;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTickForTick)
{
    Ticks ticks;
    ticks.push_back({key(0, true), key(11, true)});
    ticks.push_back({});
    ticks.push_back({setting(6, 1)});  // Pause
    // A long idle stretch right after a tick with input makes the writer close a tick and then
    // count a run, which the reader must expand to exactly 5000 empty ticks.
    ticks.insert(ticks.end(), 5000, std::vector<ReplayEvent>{});
    ticks.push_back({setting(6, 0), key(4, false), key(5, true)});
    ticks.push_back({ReplayEvent{EventKind::startnew, 0, 0}, key(6, true)});
    ticks.push_back({setting(0, 10000), setting(1, 0), setting(2, 5), setting(3, 10), setting(7, 0)});
    ticks.push_back({});
    ticks.push_back({});
    const ReplayHeader h = sampleheader();
    const Bytes file = write(h, ticks);

    const ReplayRead read = Replay::read(file);
    ASSERT_TRUE(read.ok()) << read.error;
    ReplayHeader expected = h;
    // The sample header carries no count, so the expected one takes the number of ticks written,
    // idle ones included.
    expected.ticks = static_cast<std::uint32_t>(ticks.size());
    EXPECT_EQ(read.replay->header(), expected);
    EXPECT_EQ(playall(*read.replay), ticks);
}

// A match followed while it is written: a stream sealed at odd moments and cut into pieces of every size must
// give the same ticks as the finished file, never a tick before all its records are in, and a damaged record
// must stop it instead of being played.
TEST(ReplayFile, AStreamSealedAnyTimeAndCutAnywhereGivesTheFilesTicks)
{
    Ticks ticks;
    for (int t = 0; t < 400; ++t) {
        std::vector<ReplayEvent> events;
        // Most ticks stay idle, so the seals below fall in the middle of idle runs. The value 300
        // + t is at least 305, which zigzag turns into 610, too large for one varint byte; pieces
        // of one byte therefore cut such a record in two.
        if (t % 37 == 5) {
            events = {key(t % 12, true), setting(1, 300 + t)};  // a two-byte varint
        } else if (t % 53 == 0) {
            events = {ReplayEvent{EventKind::startnew, 0, 0}};
        }
        ticks.push_back(events);
    }
    const ReplayHeader h = sampleheader();
    // One byte at a time cuts every record longer than a byte, 2 and 7 shift the cuts about, and
    // 4096 takes in the header and whatever is waiting in one piece.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{4096}}) {
        ReplayWriter w(h);
        ReplayStream stream;
        Bytes sent = w.streamhead();
        std::size_t fed = 0;
        Ticks got;
        for (std::size_t t = 0; t < ticks.size(); ++t) {
            w.tick(ticks[t]);
            // Sealing every eleventh tick leaves up to ten ticks recorded but not yet sealed,
            // which is the state the check on `sealedticks` needs.
            if (t % 11 == 3) {
                w.seal();
            }
            // The body is copied afresh behind the header on each tick, while `fed` keeps its
            // place. This works only if the writer appends: bytes of the body that were already
            // fed must never change later.
            sent.resize(format::headerSize);
            sent.insert(sent.end(), w.body().begin(), w.body().end());
            while (fed < sent.size()) {
                const std::size_t n = std::min(piece, sent.size() - fed);
                ASSERT_EQ(stream.feed({sent.data() + fed, n}), "");
                fed += n;
                TickEvents e;
                while (stream.next(e)) {
                    got.emplace_back(e.view().begin(), e.view().end());
                }
            }
            // The stream may lag behind the writer but not run ahead of it: a tick counts as
            // playable only once the writer has sealed it.
            ASSERT_LE(got.size(), w.sealedticks()) << "a tick was played before its records were in";
        }
        // The last tick, 399, was already sealed in the loop, as 399 % 11 is 3. This is a second
        // seal in a row, and it must not add or change a tick.
        w.seal();
        sent.resize(format::headerSize);
        sent.insert(sent.end(), w.body().begin(), w.body().end());
        ASSERT_EQ(stream.feed({sent.data() + fed, sent.size() - fed}), "");
        TickEvents e;
        while (stream.next(e)) {
            got.emplace_back(e.view().begin(), e.view().end());
        }
        EXPECT_TRUE(stream.started());
        EXPECT_EQ(stream.header(), h);
        EXPECT_EQ(got, ticks) << "pieces of " << piece;
        EXPECT_EQ(stream.played(), ticks.size());
        // Sealing along the way may split idle runs into several records, yet the finished file
        // must still be valid and hold the same ticks.
        EXPECT_EQ(playall(*Replay::read(w.finish()).replay), ticks);
    }

    struct Bad {
        const char* what;
        Bytes after;  // the bytes after a good header
        bool headerbad = false;
    };
    // Only the first entry starts with a good tick, which is why up to one played tick is accepted
    // below. In the second, 0x7F is zigzag for -64, below the range of setting 2.
    const Bad bad[] = {
        {"an unknown record", {0x40, 0x99, 0x40}},
        {"a setting out of its range", {0x22, 0x7F, 0x40}},
        {"inputs before a run of idle ticks", {0x01, 0x41, 0x05}},
        {"a run of idle ticks shorter than two", {0x41, 0x01}},
        {"a run of 2^32 - 1 idle ticks, past the longest match", {0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const Bad& b : bad) {
        ReplayStream stream;
        Bytes bytes = ReplayWriter(h).streamhead();
        bytes.insert(bytes.end(), b.after.begin(), b.after.end());
        // The header is good, so this feed reports nothing. The damage is met when `next` decodes
        // the records, and it comes out as the error of the following feed, although that one
        // brings only a valid idle tick.
        ASSERT_EQ(stream.feed(bytes), "") << b.what;
        TickEvents e;
        int played = 0;
        while (stream.next(e)) {
            ++played;
        }
        EXPECT_LE(played, 1) << b.what;
        EXPECT_NE(stream.feed(Bytes{0x40}), "") << b.what << " did not stop the stream";
    }
    ReplayStream foreign;
    // As long as a whole header, so the stream has enough bytes to judge and cannot put the
    // refusal off while waiting for more.
    Bytes notreplay(format::headerSize, 0x41);
    EXPECT_NE(foreign.feed(notreplay), "");
    ReplayStream wrongarea;
    ReplayHeader big = h;
    big.width = 800;
    EXPECT_NE(wrongarea.feed(ReplayWriter(big).streamhead()), "");
}

TEST(ReplayFile, IdleTicksCostAFewBytesAndAnEmptyMatchIsValid)
{
    // A window left open with nobody at the keys: an hour of ticks is one count.
    const Ticks hour(72000);
    const Bytes file = write(sampleheader(), hour);
    // The 4 spare bytes are exactly the run: 0x41 and the varint of 72000, which needs three bytes
    // because it lies between 2^14 and 2^21.
    EXPECT_LE(file.size(), format::headerSize + format::trailerSize + 4);
    ASSERT_TRUE(Replay::read(file).ok());
    EXPECT_EQ(Replay::read(file).replay->header().ticks, 72000U);

    const Bytes none = write(sampleheader(), {});
    const ReplayRead read = Replay::read(none);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(playall(*read.replay).empty());
}

TEST(ReplayFile, TheWriterKnowsItsSizeBeforeFinishing)
{
    ReplayWriter w(sampleheader());
    for (int i = 0; i < 300; ++i) {
        std::vector<ReplayEvent> e;
        if (i % 7 == 0) {
            e.push_back(key(i % 12, i % 2 == 0));
        }
        w.tick(e);
        // `finish` is called after every tick and recording then goes on, so it must not close the
        // writer or disturb the idle run being counted. `size` has to include that pending run,
        // whose length in bytes changes as it grows: one idle tick is 0x40, two or more are 0x41
        // and a count.
        ASSERT_EQ(w.size(), w.finish().size()) << "after tick " << i;
    }
}

TEST(ReplayFile, EveryCutOfAFileIsRefusedAsTruncated)
{
    const Bytes file = write(sampleheader(), {{key(1, true)}, {}, {}, {setting(4, 3)}, {key(1, false)}});
    // Starts at 1 because a file of no bytes has an error of its own, "empty". Cuts inside the
    // magic must already count as truncated and not as a foreign file.
    for (std::size_t n = 1; n < file.size(); ++n) {
        const ReplayRead read = Replay::read(std::span(file).first(n));
        ASSERT_FALSE(read.ok()) << n;
        EXPECT_NE(read.error.find("truncated"), std::string::npos) << n << ": " << read.error;
    }
}

TEST(ReplayFile, EveryChangedByteIsNoticed)
{
    const Bytes file = write(sampleheader(), {{key(1, true)}, {}, {}, {setting(4, 3)}, {key(1, false)}});
    for (std::size_t i = 0; i < file.size(); ++i) {
        // The lowest bit, the highest bit and all bits at once. None of the masks is zero, so the
        // byte always changes, be it in the magic, the header, the records or the checksum itself.
        for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            Bytes bad = file;
            bad[i] ^= flip;
            EXPECT_FALSE(Replay::read(bad).ok()) << "byte " << i << " ^ " << int(flip);
        }
    }
}

TEST(ReplayFile, DamagedOrForeignFilesGiveTheirOwnError)
{
    const ReplayHeader h = sampleheader();
    const Bytes good = write(h, {{key(0, true)}, {}});
    Bytes midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96};
    Bytes longer = good;
    longer.push_back(0);
    Bytes flipped = good;
    // The body starts at byte 106 with the key, so byte 107 is the 0x40 that ends the first tick.
    // It becomes 0x41, an idle run, but the checksum must be what reports it.
    flipped[107] ^= 1U;
    // One byte over the limit, with the right magic in front so that the size is refused and not
    // the kind of file.
    Bytes big(format::maxFileSize + 1, 0);
    std::memcpy(big.data(), format::magic.data(), format::magic.size());
    Bytes tooManyInputs;
    // The bound is inclusive on purpose: it makes 65 inputs, one more than a tick may hold.
    for (int i = 0; i <= format::maxEventsPerTick; ++i) {
        tooManyInputs.push_back(0x01);
    }
    tooManyInputs.push_back(0x40);

    // A run of idle ticks of the largest length a varint holds, 2^32 - 1: 117 bytes that once played for years.
    const Bytes endless = {0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    // The fifth varint byte carries the bits from 28 up, so 0x08 there gives 2^31, the first count
    // that a signed 32-bit number cannot hold.
    const Bytes halfendless = {0x41, 0x80, 0x80, 0x80, 0x80, 0x08};  // 2^31 ticks

    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;  // a part of the message
        bool inheader;      // the header alone tells, so the list says so without reading the rest
    };
    // Each entry is otherwise valid, so that only the named fault can answer. The patched offsets
    // follow the header: format at 8, header size at 10, start kind at 16, length of the version
    // text at 17 and its first character at 18, area width at 36, wins from 54, walk direction at
    // 66, and settings of 4 bytes each from 70, which puts setting 2 at 78. The longest match is
    // 432000 ticks, and 0x81 0xAF 0x1A is 432001.
    const std::vector<Case> cases = {
        {"empty", {}, "empty", true},
        {"a MIDI file", midi, "not a Marvoke replay file", true},
        {"only the magic", Bytes(format::magic.begin(), format::magic.end()), "truncated", true},
        {"a byte past the end", longer, "1 bytes after the end", true},
        {"over 16 MiB", big, "too large", true},
        {"a newer format", patched(good, 8, {2, 0}), "newer Marvoke (file format 2", true},
        {"format 0", patched(good, 8, {0, 0}), "damaged", true},
        {"another header size", patched(good, 10, {90, 0}), "header of the wrong size", true},
        {"an unknown start", patched(good, 16, {2}), "unknown kind of start", true},
        {"a long version text", patched(good, 17, {17}), "game version longer", true},
        {"no version text", patched(good, 17, {0}), "no game version", true},
        {"a control character in the version", patched(good, 18, {'\n'}), "not plain text", true},
        {"another game area", patched(good, 36, {0x00, 0x02}), "785 x 372", true},
        {"negative wins", patched(good, 54, {0xFF, 0xFF, 0xFF, 0xFF}), "win count", true},
        {"a walk out of range", patched(good, 66, {3, 0, 0, 0}), "computer's walk", true},
        {"a start setting out of range", patched(good, 78, {6, 0, 0, 0}), "SpinEdit3 at the start is out of range",
         true},
        {"a changed byte", flipped, "checksum", false},
        {"an unknown record", sealed(h, {0x18, 0x40}, 1), "unknown record 0x18 at byte 106", false},
        {"a setting out of range", sealed(h, {0x23, 0x16, 0x40}, 1), "TrackBar1 has the value 11 outside 0..10",
         false},
        {"a setting's value cut", sealed(h, {0x20, 0x80}, 0), "cut or too long", false},
        {"a varint of six bytes", sealed(h, {0x20, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x40}, 1), "too long", false},
        {"a varint over 32 bits", sealed(h, {0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0), "idle ticks", false},
        {"an idle run of one", sealed(h, {0x41, 0x01}, 1), "shorter than 2", false},
        {"inputs before an idle run", sealed(h, {0x01, 0x41, 0x05}, 5), "inputs before a run", false},
        {"inputs after the last tick", sealed(h, {0x40, 0x01}, 1), "inputs after the last tick", false},
        {"too few ticks in the header", sealed(h, {0x40, 0x41, 0x03}, 3), "says 3 ticks, its records hold 4", false},
        {"too many inputs in one tick", sealed(h, tooManyInputs, 1), "more than 64 inputs", false},
        {"2^32 - 1 idle ticks", sealed(h, endless, 0xFFFFFFFFU), "too long (3579139 minutes", true},
        {"2^31 idle ticks", sealed(h, halfendless, 0x80000000U), "too long", true},
        {"2^32 - 1 idle ticks, a header of none", sealed(h, endless, 0), "too long", false},
        {"one tick more than the longest match", sealed(h, {0x41, 0x81, 0xAF, 0x1A}, format::maxTicks + 1),
         "up to 6 hours", true},
    };
    // 106 bytes of header, 6 of body, the end mark and 4 of checksum.
    ASSERT_EQ(sealed(h, endless, 0xFFFFFFFFU).size(), 117U);
    for (const Case& c : cases) {
        const ReplayRead read = Replay::read(c.bytes);
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_FALSE(read.replay.has_value()) << c.name;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
        // Some cases are shorter than a header, so the span is cut to what there is. The full size
        // is passed beside it, which lets the header reader compare it with the length field
        // without seeing the rest.
        const std::span<const std::uint8_t> start(c.bytes.data(), std::min(c.bytes.size(), format::headerSize));
        const HeaderRead head = Replay::readheader(start, c.bytes.size());
        // Both readers must word a header fault alike. For the other cases the header has to pass
        // by itself, which shows that the fault was found in the checksum or the records.
        if (c.inheader) {
            EXPECT_EQ(head.error, read.error) << c.name;
        } else {
            EXPECT_TRUE(head.ok()) << c.name << ": " << head.error;
        }
    }
}

// Guards against a bound on a match's length that refuses what the game itself records: a match of exactly the
// longest length reads back, and its header alone reads the same.
TEST(ReplayFile, TheLongestMatchIsRead)
{
    ReplayWriter w(sampleheader());
    w.tick({{key(3, true)}});
    // Starts at 1 because the tick with the key is already in, which makes `maxTicks` in all. One
    // tick more is refused in the table of damaged files.
    for (std::uint32_t t = 1; t < format::maxTicks; ++t) {
        w.tick({});
    }
    const Bytes file = w.finish();
    const ReplayRead read = Replay::read(file);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.replay->header().ticks, format::maxTicks);
    const HeaderRead head = Replay::readheader(std::span(file).first(format::headerSize), file.size());
    ASSERT_TRUE(head.ok()) << head.error;
    EXPECT_EQ(head.header, read.replay->header());
}

TEST(ReplayFile, HandSealedBodiesOfEveryRecordKindAreRead)
{
    // The same body the writer would make, assembled by hand: the layout is the documented one.
    const Bytes body = {0x01, 0x16, 0x40,        // ships[1] keyup set, ships[2] keysuper clear; a tick
                        0x41, 0x83, 0x01,        // 131 idle ticks
                        0x26, 0x02, 0x30, 0x40,  // Pause ticked (zigzag 2 is 1), Start New; a tick
                        0x22, 0x0A, 0x40};       // Tank Speed 5; a tick
    // 134 is 1 tick with keys, 131 idle ones (0x83 0x01 is 3 + 128), 1 with Pause and Start New,
    // and 1 with the speed. The idle run thus fills ticks 1 to 131, and Pause lands on tick 132.
    const ReplayRead read = Replay::read(sealed(sampleheader(), body, 134));
    ASSERT_TRUE(read.ok()) << read.error;
    const Ticks ticks = playall(*read.replay);
    ASSERT_EQ(ticks.size(), 134U);
    EXPECT_EQ(ticks[0], (std::vector<ReplayEvent>{key(0, true), key(11, false)}));
    EXPECT_TRUE(ticks[1].empty());
    EXPECT_TRUE(ticks[132].size() == 2 && ticks[132][0] == setting(6, 1) &&
                ticks[132][1].kind == EventKind::startnew);
    EXPECT_EQ(ticks[133], (std::vector<ReplayEvent>{setting(2, 5)}));
    EXPECT_EQ(le32(write(sampleheader(), ticks), 102), 134U);
    // The way back: writing the decoded ticks must give the same bytes, which pins down the
    // writer's choice of records as well as the reader's understanding of them.
    EXPECT_EQ(write(sampleheader(), ticks), sealed(sampleheader(), body, 134));
}

TEST(ReplayFile, Crc32IsTheStandardOne)
{
    const std::string text = "123456789";
    // 0xCBF43926 is the usual check value of CRC-32 for these nine digits. The other tests seal
    // files with the same `crc32` that the reader is checked against, so a wrong but consistent
    // sum would pass them and show only here.
    EXPECT_EQ(crc32(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())), 0xCBF43926U);
}

}  // namespace
}  // namespace marvoke::replay
