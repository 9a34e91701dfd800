// OutputFile: a temporary file beside the target renamed into place when complete, or a pipe or device as it is.
#include "io/outputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace marvoke {

namespace {

std::optional<std::string> systemError()
{
    return std::string(std::strerror(errno));
}

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {}

OutputFile::~OutputFile()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
    }
}

std::optional<std::string> OutputFile::open()
{
    struct stat info {};
    if (::stat(name_.c_str(), &info) != 0) {
        return errno == ENOENT ? openTemporary(name_, std::nullopt) : systemError();
    }
    if (S_ISDIR(info.st_mode)) {
        return std::string("it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        const int fd = ::open(name_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || (stream_ = ::fdopen(fd, "wb")) == nullptr) {
            const auto error = systemError();
            if (fd >= 0) {
                ::close(fd);
            }
            return error;
        }
        return std::nullopt;
    }
    char resolved[PATH_MAX];
    if (::realpath(name_.c_str(), resolved) == nullptr) {
        return systemError();
    }
    return openTemporary(resolved, static_cast<unsigned>(info.st_mode & 07777));
}

std::optional<std::string> OutputFile::openTemporary(const std::string& target, std::optional<unsigned> mode)
{
    const std::filesystem::path path(target);
    target_ = target;
    std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return systemError();
    }
    temp_ = pattern;
    // A new file gets the usual permissions rather than mkstemp's private ones; a replaced file keeps its own.
    if (!mode) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = static_cast<unsigned>(0666 & ~mask);
    }
    if (::fchmod(fd, static_cast<mode_t>(*mode)) != 0 || (stream_ = ::fdopen(fd, "wb")) == nullptr) {
        const auto error = systemError();
        ::close(fd);
        return error;
    }
    return std::nullopt;
}

std::optional<std::string> OutputFile::commit()
{
    std::FILE* stream = stream_;
    stream_ = nullptr;
    if (stream == nullptr) {
        return std::string("it is not open");
    }
    const bool flushed = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    int error = flushed ? 0 : errno;
    if (flushed && !temp_.empty() && ::fsync(::fileno(stream)) != 0) {
        error = errno;
    }
    if (std::fclose(stream) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && !temp_.empty()) {
        if (::rename(temp_.c_str(), target_.c_str()) != 0) {
            error = errno;
        } else {
            temp_.clear();
        }
    }
    if (error != 0) {
        return std::string(std::strerror(error));
    }
    return std::nullopt;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat x {};
    struct stat y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}  // namespace marvoke
