// An output file that appears under its name only once it is complete, with the system's reason for a failure.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace marvoke {

// A regular file, or a name not yet taken, is written under a temporary name in the same folder and renamed
// over the target only by commit(), so a failed run leaves whatever was there and no half-written file. A link
// to a file is followed: the file is replaced, the link stays. Anything else (a pipe, a terminal, a device) is
// opened and written as it is.
class OutputFile {
public:
    explicit OutputFile(std::string name);
    // An uncommitted temporary file is removed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The reason when the file cannot be written ("it is a folder", or the system's error text).
    [[nodiscard]] std::optional<std::string> open();
    // Valid between a successful open() and commit().
    std::FILE* stream() const { return stream_; }
    // Flushes, brings the data to disk, closes and renames; the reason when any of it fails.
    [[nodiscard]] std::optional<std::string> commit();

private:
    std::optional<std::string> openTemporary(const std::string& target, std::optional<unsigned> mode);

    std::string name_;
    std::string target_;
    std::string temp_;
    std::FILE* stream_ = nullptr;
};

// Both names exist and are the same file: the same device and inode, so also through a link. An output that is
// one of the inputs is refused with it before anything is written.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace marvoke
