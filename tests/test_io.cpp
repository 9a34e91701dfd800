// Files read whole within a bound without blocking, and files written whole (complete, or not at all).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "io/fileread.h"
#include "io/outputfile.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using marvoke::FileBytes;
using marvoke::FileWritten;
using marvoke::OutputFile;
using marvoke::OutputTarget;
using marvoke::ReadFault;
using marvoke::WriteFault;

namespace {

std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string text(const FileBytes& f)
{
    return {f.bytes.begin(), f.bytes.end()};
}

// Only the named files are in the folder: no temporary file was left behind.
std::size_t entries(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

}  // namespace

// Guards against a pipe or a device blocking or flooding the reader, and against a file over its bound being
// read (or kept) at all.
TEST(ReadFileTest, ReadsRegularFilesWithinTheBoundAndRefusesTheRest)
{
    const marvoke::test::TempDir dir;
    constexpr std::size_t bound = 16;
    const std::string exact = dir.file("exact", std::vector<std::uint8_t>(bound, 'x'));
    const std::string over = dir.file("over", std::vector<std::uint8_t>(bound + 1, 'x'));
    const std::string empty = dir.file("empty", {});
    const std::string pipe = (dir.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string link = (dir.path() / "link").string();
    fs::create_symlink(exact, link);
    struct Case {
        std::string path;
        ReadFault fault;
        std::string error;
        std::size_t bytes;
    };
    const Case cases[] = {
        {exact, ReadFault::None, "", bound},
        {link, ReadFault::None, "", bound},
        {empty, ReadFault::None, "", 0},
        {over, ReadFault::TooLarge, "it is larger than 16 bytes", 0},
        {(dir.path() / "absent").string(), ReadFault::Missing, "No such file or directory", 0},
        {(dir.path() / "absent" / "x").string(), ReadFault::Missing, "No such file or directory", 0},
        {exact + "/x", ReadFault::Missing, "Not a directory", 0},
        {dir.path().string(), ReadFault::NotAFile, "it is a folder", 0},
        {pipe, ReadFault::NotAFile, "it is not a plain file", 0},
        {"/dev/zero", ReadFault::NotAFile, "it is not a plain file", 0},
        {"/dev/null", ReadFault::NotAFile, "it is not a plain file", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileBytes f = marvoke::readfile(c.path, bound);
        EXPECT_EQ(f.fault, c.fault);
        EXPECT_EQ(f.error, c.error);
        EXPECT_EQ(f.bytes.size(), c.bytes);
        EXPECT_EQ(f.ok(), c.fault == ReadFault::None);
    }
    EXPECT_EQ(marvoke::readfile(over, bound).size, bound + 1) << "the size seen goes into messages";
    EXPECT_EQ(text(marvoke::readfile(exact, bound)), std::string(bound, 'x'));
    // A file that holds more than its size said (it grew, or it is one of /proc's, which say 0) is read to its
    // end, and refused all the same once it passes the bound.
    const FileBytes status = marvoke::readfile("/proc/self/status", 1 << 20);
    EXPECT_TRUE(status.ok()) << status.error;
    EXPECT_NE(text(status).find("VmRSS"), std::string::npos);
    EXPECT_EQ(marvoke::readfile("/proc/self/status", bound).fault, ReadFault::TooLarge);

    // The start of a file alone (a header) is refused in the same cases, except that a file of any size gives
    // its first bytes and its whole size.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileBytes f = marvoke::readstart(c.path, 4);
        const bool read = c.fault == ReadFault::None || c.fault == ReadFault::TooLarge;
        EXPECT_EQ(f.ok(), read);
        EXPECT_EQ(f.error, read ? "" : c.error);
        EXPECT_EQ(f.bytes.size(), read ? std::min<std::size_t>(4, fs::file_size(c.path)) : 0);
    }
    const FileBytes start = marvoke::readstart(over, 4);
    EXPECT_EQ(text(start), "xxxx");
    EXPECT_EQ(start.size, bound + 1);
}

// Guards against each rule letting through what it should refuse: a pipe that would block the game, a link to
// /dev/null that swallows the data, a taken name overwritten where only a new one will do.
TEST(WriteFileTest, EachTargetRuleWritesOrRefusesEachKindOfName)
{
    const marvoke::test::TempDir dir;
    const fs::path d = dir.path();
    const std::string pipe = (d / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", d / "tonull");
    fs::create_symlink(d / "nowhere", d / "dangling");
    struct Case {
        const char* name;
        OutputTarget rule;
        WriteFault fault;
        std::string error;
    };
    const Case cases[] = {
        {"new", OutputTarget::Any, WriteFault::None, ""},
        {"new", OutputTarget::RegularOnly, WriteFault::None, ""},
        {"new", OutputTarget::NewOnly, WriteFault::None, ""},
        {"old", OutputTarget::RegularOnly, WriteFault::None, ""},
        {"old", OutputTarget::NewOnly, WriteFault::Exists, "it already exists"},
        {"dangling", OutputTarget::NewOnly, WriteFault::Exists, "it already exists"},
        {"pipe", OutputTarget::RegularOnly, WriteFault::NotAFile, "it is not a plain file"},
        {"pipe", OutputTarget::NewOnly, WriteFault::Exists, "it already exists"},
        {"tonull", OutputTarget::RegularOnly, WriteFault::NotAFile, "it is not a plain file"},
        {"folder", OutputTarget::Any, WriteFault::NotAFile, "it is a folder"},
        {"folder", OutputTarget::RegularOnly, WriteFault::NotAFile, "it is a folder"},
        {"nofolder/x", OutputTarget::RegularOnly, WriteFault::Failed, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " rule " + std::to_string(static_cast<int>(c.rule)));
        fs::remove(d / "new");
        fs::create_directory(d / "folder");
        std::ofstream(d / "old") << "before";
        const FileWritten w = marvoke::writefile((d / c.name).string(), std::string_view("after"), c.rule);
        EXPECT_EQ(w.fault, c.fault);
        EXPECT_EQ(w.error, c.error);
        if (w.ok()) {
            EXPECT_EQ(contents(d / c.name), "after");
        } else {
            EXPECT_EQ(contents(d / "old"), "before");
        }
        EXPECT_EQ(entries(d), c.fault == WriteFault::None && std::string(c.name) == "new" ? 6u : 5u)
            << "a temporary file was left behind";
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Guards against replacing a file through a link losing the link or the file's permissions.
TEST(WriteFileTest, AFileBehindALinkIsReplacedKeepingTheLinkAndItsMode)
{
    const marvoke::test::TempDir dir;
    const fs::path file = dir.path() / "real";
    const fs::path link = dir.path() / "link";
    std::ofstream(file) << "before";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file, link);
    ASSERT_TRUE(marvoke::writefile(link.string(), std::string_view("after")).ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(file), "after");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Guards against a write that failed earlier going unnoticed at the commit when errno no longer says so (the
// stream's error flag alone records it): the half-written file must not be renamed over the good one.
TEST(WriteFileTest, AnEarlierFailedWriteFailsTheCommitAndKeepsTheOldFile)
{
    const marvoke::test::TempDir dir;
    const fs::path target = dir.path() / "out";
    std::ofstream(target) << "before";
    OutputFile out(target.string());
    ASSERT_TRUE(out.open().ok());
    std::fputs("half", out.stream());
    std::fgetc(out.stream());  // reading a stream opened for writing fails and sets its error flag
    ASSERT_NE(std::ferror(out.stream()), 0);
    errno = 0;
    const FileWritten w = out.commit();
    EXPECT_EQ(w.fault, WriteFault::Failed);
    EXPECT_FALSE(w.error.empty());
    EXPECT_EQ(contents(target), "before");
    EXPECT_EQ(entries(dir.path()), 1u);
}

// Guards against a device's refusal (a full disk) being reported as success.
TEST(WriteFileTest, AFullDeviceFailsWithTheSystemsReason)
{
    const FileWritten w = marvoke::writefile("/dev/full", std::string_view("data"), OutputTarget::Any);
    EXPECT_EQ(w.fault, WriteFault::Failed);
    EXPECT_EQ(w.error, "No space left on device");
}

// Guards against two writers of one new name overwriting each other: the second finds it taken at the commit
// although it was free when both opened.
TEST(WriteFileTest, ANewOnlyNameTakenMeanwhileIsNotReplaced)
{
    const marvoke::test::TempDir dir;
    const std::string name = (dir.path() / "kept").string();
    OutputFile first(name, OutputTarget::NewOnly);
    OutputFile second(name, OutputTarget::NewOnly);
    ASSERT_TRUE(first.open().ok());
    ASSERT_TRUE(second.open().ok());
    std::fputs("first", first.stream());
    std::fputs("second", second.stream());
    ASSERT_TRUE(first.commit().ok());
    const FileWritten w = second.commit();
    EXPECT_EQ(w.fault, WriteFault::Exists);
    EXPECT_EQ(contents(name), "first");
    EXPECT_EQ(entries(dir.path()), 1u);
}
