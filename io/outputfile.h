// Writing a file whole: it appears under its name only once it is complete, with the system's reason for a
// failure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace marvoke {

// What a name may be for a file written whole.
enum class OutputTarget : std::uint8_t {
    // A regular file or a new name goes through a temporary file; anything else (a pipe, a terminal, a
    // device) is opened and written as it is, which suits command-line tools ("--trace /dev/stdout").
    Any,
    // A regular file (also through a link) or a new name; anything else is refused before it is opened, so a
    // pipe cannot block and a link to /dev/null cannot swallow the data.
    RegularOnly,
    // A new name only: the file is linked into place without ever replacing one that appeared meanwhile.
    NewOnly,
};

// Why a file was not written.
enum class WriteFault : std::uint8_t {
    None,
    Exists,    // OutputTarget::NewOnly and the name is taken
    NotAFile,  // a folder, or not a regular file where only one will do
    Failed,    // the system's error (no space, no permission, ...)
};

struct [[nodiscard]] FileWritten {
    WriteFault fault = WriteFault::None;
    std::string error;  // the reason in words ("it is a folder", the system's text); empty when ok()
    bool ok() const { return fault == WriteFault::None; }
};

// A regular file or a new name is written under a temporary name in the same folder and renamed over the
// target only by commit(), after the data reached the disk (fsync), so a failed run leaves whatever was there
// and no half-written file. A link to a file is followed: the file is replaced, the link stays.
class OutputFile {
public:
    explicit OutputFile(std::string name, OutputTarget target = OutputTarget::Any);
    // An uncommitted temporary file is removed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    FileWritten open();
    // Valid between a successful open() and commit().
    std::FILE* stream() const { return stream_; }
    // Flushes, brings the data to disk, closes and renames. Any write that failed before (the stream's error
    // flag) fails the commit, and the target is left as it was.
    FileWritten commit();

private:
    FileWritten openTemporary(const std::string& target, unsigned mode);
    FileWritten publish();

    std::string name_;
    OutputTarget rule_;
    std::string target_;
    std::string temp_;
    std::FILE* stream_ = nullptr;
};

// The whole of bytes to the file, through OutputFile: complete, or not at all.
FileWritten writefile(const std::string& path, std::span<const std::uint8_t> bytes,
                      OutputTarget target = OutputTarget::RegularOnly);
FileWritten writefile(const std::string& path, std::string_view text, OutputTarget target = OutputTarget::RegularOnly);

// Both names exist and are the same file: the same device and inode, so also through a link. An output that is
// one of the inputs is refused with it before anything is written.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace marvoke
