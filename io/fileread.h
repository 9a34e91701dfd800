// Reading a whole file of bounded size without ever waiting on it: pipes, devices and terminals are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace marvoke {

// Why a file was not read; callers that word their own messages tell the cases apart by it.
enum class ReadFault : std::uint8_t {
    None,
    Missing,     // no such file (or a folder on the way is missing)
    NotAFile,    // a folder, a named pipe, a device, a socket
    TooLarge,    // more than the caller's bound, before or while reading
    Unreadable,  // the system refused to open or read it
};

struct [[nodiscard]] FileBytes {
    std::vector<std::uint8_t> bytes;  // the whole file when ok(), empty otherwise
    ReadFault fault = ReadFault::None;
    std::string error;       // the reason in words ("it is a folder", the system's text); empty when ok()
    std::uintmax_t size = 0;  // the size seen: the file's, or what was read when it grew past the bound
    bool ok() const { return fault == ReadFault::None; }
};

// Opens without blocking (O_NONBLOCK, O_NOCTTY), so a named pipe or a terminal cannot stop the caller, checks
// that it is a regular file of at most maxBytes and reads it whole. A file that grows past the bound while it
// is read is refused all the same; nothing of a refused file is kept.
FileBytes readfile(const std::string& path, std::size_t maxBytes);

// The first `count` bytes of a regular file (all of it when it is shorter), opened and checked as readfile does;
// size is the file's whole size, for a reader that needs only a file's header.
FileBytes readstart(const std::string& path, std::size_t count);

}  // namespace marvoke
