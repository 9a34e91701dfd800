// libFuzzer target: any bytes through the replay file's checks; a file they accept plays to its end and, written
// again from what was read, reads back the same, and its header alone reads as the whole file does. Each input is
// tried as it is and sealed with the right length and checksum in its last four bytes, so that the checks behind
// the checksum are reached too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "replay/replayfile.h"

namespace {

using namespace marvoke::replay;

std::vector<std::vector<ReplayEvent>> playall(const Replay& replay)
{
    std::vector<std::vector<ReplayEvent>> ticks;
    Replay::Cursor cursor = replay.cursor();
    TickEvents t;
    while (cursor.next(t)) {
        ticks.emplace_back(t.view().begin(), t.view().end());
    }
    return ticks;
}

void check(std::span<const std::uint8_t> bytes)
{
    const ReplayRead read = Replay::read(bytes);
    if (read.ok() != read.replay.has_value() || (!read.ok() && read.error.empty())) {
        std::abort();
    }
    // The list reads the header alone: what it refuses the whole read refuses, and a file that reads whole has
    // the header the list shows.
    const HeaderRead head = Replay::readheader(bytes.first(std::min(bytes.size(), format::headerSize)), bytes.size());
    if ((!head.ok() && read.ok()) || (read.ok() && !(head.header == read.replay->header()))) {
        std::abort();
    }
    if (!read.ok()) {
        return;
    }
    const auto ticks = playall(*read.replay);
    if (ticks.size() != read.replay->header().ticks) {
        std::abort();
    }
    ReplayWriter writer(read.replay->header());
    for (const auto& t : ticks) {
        writer.tick(t);
    }
    const std::vector<std::uint8_t> again = writer.finish();
    const ReplayRead reread = Replay::read(again);
    if (!reread.ok() || !(reread.replay->header() == read.replay->header()) || playall(*reread.replay) != ticks) {
        std::abort();
    }
}

// The input with its length field and its last four bytes, the checksum, made right.
std::vector<std::uint8_t> sealed(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> out(data, data + size);
    if (out.size() < 20) {
        return out;
    }
    const auto put32 = [&out](std::size_t at, std::uint32_t v) {
        for (std::size_t i = 0; i < 4; ++i) {
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    put32(12, static_cast<std::uint32_t>(size));
    put32(size - 4, crc32(std::span(out).first(size - 4)));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(std::span(data, size));
    check(sealed(data, size));
    return 0;
}
