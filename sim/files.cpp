// Reading the key script as a bounded regular file.
#include "sim/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace marvoke::sim {

ScriptFile readscriptfile(const std::string& path)
{
    ScriptFile file;
    // Not blocking: a named pipe would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.error = std::strerror(errno);
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        file.error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a plain file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxScriptBytes) {
        file.error = "it is larger than " + std::to_string(maxScriptBytes) + " bytes";
    }
    // One byte more than allowed, so a file that grew since fstat is still caught.
    std::size_t got = 0;
    if (file.ok()) {
        file.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    }
    while (file.ok()) {
        if (got == file.text.size()) {
            if (file.text.size() > maxScriptBytes) {
                file.error = "it is larger than " + std::to_string(maxScriptBytes) + " bytes";
                break;
            }
            file.text.resize(std::min(file.text.size() * 2, maxScriptBytes + 1));
        }
        const ssize_t n = ::read(fd, file.text.data() + got, file.text.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            file.error = std::strerror(errno);
        } else if (n == 0) {
            break;
        }
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    ::close(fd);
    file.text.resize(file.ok() ? got : 0);
    return file;
}

}  // namespace marvoke::sim
