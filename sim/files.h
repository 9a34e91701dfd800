// marvoke-sim's key script, read with its checks.
#pragma once

#include <cstddef>
#include <string>

namespace marvoke::sim {

// A script of one line per tick for millions of ticks fits; /dev/zero or a huge file is refused before reading.
inline constexpr std::size_t maxScriptBytes = 64 * 1024 * 1024;

struct [[nodiscard]] ScriptFile {
    std::string text;
    std::string error;  // why the file cannot be used; empty when it was read whole
    bool ok() const { return error.empty(); }
};

// Reads a regular file of at most maxScriptBytes.
ScriptFile readscriptfile(const std::string& path);

}  // namespace marvoke::sim
