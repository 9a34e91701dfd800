// OutputFile: a temporary file beside the target, brought to disk and renamed into place when complete.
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

FileWritten failed(WriteFault fault, std::string error)
{
    return FileWritten{fault, std::move(error)};
}

FileWritten systemfailure(int error)
{
    return failed(WriteFault::Failed, std::strerror(error));
}

FileWritten taken()
{
    return failed(WriteFault::Exists, "it already exists");
}

// The usual permissions of a new file rather than mkstemp's private ones.
unsigned newfilemode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<unsigned>(0666 & ~mask);
}

}  // namespace

OutputFile::OutputFile(std::string name, OutputTarget target) : name_(std::move(name)), rule_(target) {}

OutputFile::~OutputFile()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
    }
}

FileWritten OutputFile::open()
{
    struct stat info {};
    if (::stat(name_.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            return systemfailure(errno);
        }
        // A link that leads nowhere is a name taken all the same.
        struct stat link {};
        if (rule_ == OutputTarget::NewOnly && ::lstat(name_.c_str(), &link) == 0) {
            return taken();
        }
        return openTemporary(name_, newfilemode());
    }
    if (rule_ == OutputTarget::NewOnly) {
        return taken();
    }
    if (S_ISDIR(info.st_mode)) {
        return failed(WriteFault::NotAFile, "it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        if (rule_ == OutputTarget::RegularOnly) {
            return failed(WriteFault::NotAFile, "it is not a plain file");
        }
        const int fd = ::open(name_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 || (stream_ = ::fdopen(fd, "wb")) == nullptr) {
            const int error = errno;
            if (fd >= 0) {
                ::close(fd);
            }
            return systemfailure(error);
        }
        return {};
    }
    char resolved[PATH_MAX];
    if (::realpath(name_.c_str(), resolved) == nullptr) {
        return systemfailure(errno);
    }
    return openTemporary(resolved, static_cast<unsigned>(info.st_mode & 07777));
}

FileWritten OutputFile::openTemporary(const std::string& target, unsigned mode)
{
    const std::filesystem::path path(target);
    target_ = target;
    std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return systemfailure(errno);
    }
    temp_ = pattern;
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0 || (stream_ = ::fdopen(fd, "wb")) == nullptr) {
        const int error = errno;
        ::close(fd);
        return systemfailure(error);
    }
    return {};
}

FileWritten OutputFile::commit()
{
    std::FILE* stream = stream_;
    stream_ = nullptr;
    if (stream == nullptr) {
        return failed(WriteFault::Failed, "it is not open");
    }
    // The error flag stays set after a failed write whose errno is long gone: it fails the commit by itself.
    FileWritten result;
    if (std::fflush(stream) != 0) {
        result = systemfailure(errno != 0 ? errno : EIO);
    } else if (std::ferror(stream) != 0) {
        result = failed(WriteFault::Failed, "a write to it failed");
    } else if (!temp_.empty() && ::fsync(::fileno(stream)) != 0) {
        result = systemfailure(errno);
    }
    if (std::fclose(stream) != 0 && result.ok()) {
        result = systemfailure(errno);
    }
    if (result.ok() && !temp_.empty()) {
        result = publish();
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    return result;
}

// Renames the complete temporary file over the target, or for a new name only, puts it there without
// replacing anything (renameat2 where the file system has it, else a hard link that fails on a taken name).
FileWritten OutputFile::publish()
{
    if (rule_ != OutputTarget::NewOnly) {
        if (::rename(temp_.c_str(), target_.c_str()) != 0) {
            return systemfailure(errno);
        }
        temp_.clear();
        return {};
    }
    if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0) {
        temp_.clear();
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno == EEXIST ? taken() : systemfailure(errno);
    }
    if (::link(temp_.c_str(), target_.c_str()) != 0) {
        return errno == EEXIST ? taken() : systemfailure(errno);
    }
    return {};  // commit() removes the temporary name; the file stays under its own
}

FileWritten writefile(const std::string& path, std::span<const std::uint8_t> bytes, OutputTarget target)
{
    OutputFile file(path, target);
    if (FileWritten opened = file.open(); !opened.ok()) {
        return opened;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.stream()) != bytes.size()) {
        const int error = errno;
        (void)file.commit();  // closes the stream; the temporary file goes with the failure
        return systemfailure(error != 0 ? error : EIO);
    }
    return file.commit();
}

FileWritten writefile(const std::string& path, std::string_view text, OutputTarget target)
{
    return writefile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), target);
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat x {};
    struct stat y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}  // namespace marvoke
