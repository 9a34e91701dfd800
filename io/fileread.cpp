// readfile and readstart: a non-blocking open, a check of what the name is, and a read bounded before and during.
#include "io/fileread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace marvoke {

namespace {

FileBytes refused(ReadFault fault, std::string error, std::uintmax_t size = 0)
{
    FileBytes file;
    file.fault = fault;
    file.error = std::move(error);
    file.size = size;
    return file;
}

std::string largerthan(std::size_t maxBytes)
{
    return "it is larger than " + std::to_string(maxBytes) + " bytes";
}

struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Reads into bytes[got..] until the buffer is full or the file ends, moving got on; false on a read error, with
// errno telling which.
bool fill(int fd, std::vector<std::uint8_t>& bytes, std::size_t& got)
{
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads to the end of a regular file of `size` bytes when it was looked at, refusing it once it holds more
// than maxBytes (it grew meanwhile).
FileBytes readbounded(int fd, std::size_t size, std::size_t maxBytes)
{
    FileBytes file;
    // One byte more than the file held, so that a file that grew since fstat is noticed.
    file.bytes.resize(size + 1);
    std::size_t got = 0;
    for (;;) {
        if (!fill(fd, file.bytes, got)) {
            return refused(ReadFault::Unreadable, std::strerror(errno));
        }
        if (got < file.bytes.size()) {
            break;  // the file ended
        }
        if (got > maxBytes) {
            return refused(ReadFault::TooLarge, largerthan(maxBytes), got);
        }
        file.bytes.resize(std::min(file.bytes.size() * 2, maxBytes + 1));
    }
    file.bytes.resize(got);
    file.bytes.shrink_to_fit();
    file.size = got;
    return file;
}

// Opens without blocking and checks that the name is a regular file; the refusal when it cannot be read.
std::optional<FileBytes> openregular(const std::string& path, Descriptor& d, struct stat& info)
{
    d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (d.fd < 0) {
        const int error = errno;
        return refused(error == ENOENT || error == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable,
                       std::strerror(error));
    }
    if (::fstat(d.fd, &info) != 0) {
        return refused(ReadFault::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return refused(ReadFault::NotAFile, S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a plain file");
    }
    return std::nullopt;
}

}  // namespace

FileBytes readfile(const std::string& path, std::size_t maxBytes)
{
    Descriptor d{-1};
    struct stat info {};
    if (std::optional<FileBytes> refusal = openregular(path, d, info)) {
        return std::move(*refusal);
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        return refused(ReadFault::TooLarge, largerthan(maxBytes), size);
    }
    return readbounded(d.fd, static_cast<std::size_t>(size), maxBytes);
}

FileBytes readstart(const std::string& path, std::size_t count)
{
    Descriptor d{-1};
    struct stat info {};
    if (std::optional<FileBytes> refusal = openregular(path, d, info)) {
        return std::move(*refusal);
    }
    FileBytes file;
    file.size = static_cast<std::uintmax_t>(info.st_size);
    file.bytes.resize(count);
    std::size_t got = 0;
    if (!fill(d.fd, file.bytes, got)) {
        return refused(ReadFault::Unreadable, std::strerror(errno));
    }
    file.bytes.resize(got);
    return file;
}

}  // namespace marvoke
