// Seat tokens as one line of 32 hex digits in a file named for the host, created with mode 0600.
#include "net/seatstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace marvoke::net {

namespace {

// Two 64-bit halves of 16 digits each; the newline that ends the line is not counted, so a whole
// file is 33 bytes.
constexpr std::size_t tokenText = 32;

}  // namespace

std::string stateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // An unset, empty or relative value falls through to HOME, so the folder never depends on the
    // working directory.
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/marvoke";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/state/marvoke";
    }
    // With an empty folder a SeatStore keeps nothing: load finds no seat, save and touch return
    // false, forget does nothing.
    return {};
}

std::string SeatStore::path(const std::string& where) const
{
    // Only the characters of an address and a port go into the name; anything else becomes '_'.
    std::string name = "seat-";
    for (const char c : where.substr(0, 270)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-';
        name += plain ? c : '_';
    }
    return folder_ + "/" + name;
}

std::optional<SeatToken> SeatStore::load(const std::string& where, long maxAge) const
{
    if (folder_.empty()) {
        return std::nullopt;
    }
    const std::string p = path(where);
    struct stat st {};
    // Age counts from the modification time, which save sets and touch renews.
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(tokenText + 1) ||
        std::time(nullptr) - st.st_mtime > maxAge) {
        return std::nullopt;
    }
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (f == nullptr) {
        return std::nullopt;
    }
    char text[tokenText + 2] = {};
    const std::size_t n = std::fread(text, 1, tokenText + 1, f);
    std::fclose(f);
    if (n != tokenText + 1 || text[tokenText] != '\n') {
        return std::nullopt;
    }
    SeatToken t;
    for (std::size_t i = 0; i < tokenText; ++i) {
        const char c = text[i];
        unsigned v = 0;
        if (c >= '0' && c <= '9') {
            v = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            v = static_cast<unsigned>(c - 'a' + 10);
        } else {
            return std::nullopt;
        }
        // The first 16 digits fill high and the rest low, the order save prints them in; each
        // digit shifts the half by four bits, so "1f" goes 1, then 31.
        std::uint64_t& half = i < 16 ? t.high : t.low;
        half = (half << 4U) | v;
    }
    if (t.empty()) {
        return std::nullopt;
    }
    return t;
}

bool SeatStore::save(const std::string& where, const SeatToken& token) const
{
    if (folder_.empty()) {
        return false;
    }
    std::error_code ec;
    // An error here is not looked at: without the folder the open below fails and save returns
    // false.
    std::filesystem::create_directories(folder_, ec);
    const std::string p = path(where);
    // Written beside the real file and renamed over it only when complete, so a failed save leaves
    // the earlier seat as it was.
    const std::string part = p + ".part";
    ::unlink(part.c_str());
    // O_EXCL fails if the name exists, hence the unlink of any leftover just before.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    char text[tokenText + 2];
    std::snprintf(text, sizeof text, "%016" PRIx64 "%016" PRIx64 "\n", token.high, token.low);
    const bool written = ::write(fd, text, tokenText + 1) == static_cast<ssize_t>(tokenText + 1);
    // The close comes first so that the descriptor is released even after a short write.
    if (::close(fd) != 0 || !written || std::rename(part.c_str(), p.c_str()) != 0) {
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

bool SeatStore::touch(const std::string& where) const
{
    // Null times mean now. No file is created, so a late touch from Session's detached thread
    // cannot bring back a forgotten seat.
    return !folder_.empty() && ::utimensat(AT_FDCWD, path(where).c_str(), nullptr, AT_SYMLINK_NOFOLLOW) == 0;
}

void SeatStore::forget(const std::string& where) const
{
    if (!folder_.empty()) {
        ::unlink(path(where).c_str());
    }
}

}  // namespace marvoke::net
