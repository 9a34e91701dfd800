// The folder of kept matches: the newest 20 stay, nothing else in the folder is touched, a write that fails says
// so and leaves nothing, two games keeping matches at once lose none, a clock that was wrong cannot push out the
// newest match; a replay file that is missing, not a plain file, too large or damaged is refused by name without
// waiting, whether read whole or only its header.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <memory>
#include <set>

#include <array>
#include <cstring>

#include "replay/replaystore.h"
#include "replay/storethread.h"
#include "support/temp_dir.h"

namespace marvoke::replay {
namespace {

// A match of idle ticks as its writer has it, and as its file.
ReplayWriter recorded(int ticks, std::uint64_t seed = 0)
{
    ReplayHeader h;
    h.gameVersion = "1.1";
    h.seed = seed;
    ReplayWriter w(h);
    for (int i = 0; i < ticks; ++i) {
        w.tick({});
    }
    return w;
}

std::vector<std::uint8_t> match(int ticks, std::uint64_t seed = 0)
{
    return recorded(ticks, seed).finish();
}

QString qpath(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

TEST(ReplayStore, KeepsTheNewestTwentyAndLeavesOtherFilesAlone)
{
    test::TempDir tmp;
    const QString folder = qpath(tmp.path() / "data" / "marvoke" / "replays");
    ReplayStore store(folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile other(folder + "/notes.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("mine");
    other.close();

    QStringList written;
    for (int i = 1; i <= 25; ++i) {
        const StoreResult r = store.keep(match(i));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        written << r.path;
    }
    const QStringList kept = store.list();
    ASSERT_EQ(kept.size(), 20);
    // Newest first, and exactly the last twenty written, each still what was written.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(kept[i], written[24 - i]);
        const ReplayRead read = readreplayfile(kept[i]);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.replay->header().ticks, static_cast<std::uint32_t>(25 - i));
    }
    EXPECT_TRUE(QFile::exists(folder + "/notes.txt"));
}

std::vector<std::uint8_t> contents(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray b = f.readAll();
    return {b.begin(), b.end()};
}

// The names in a folder, hidden ones (temporary files) included.
QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Guards against pruning by the time in a name: 20 matches kept while the clock was years ahead sorted after
// every new one, so each new match was written and removed at once. Numbers that only grow put the new match
// last in line; the old timed names count as older than any numbered one, and a gap in the numbers is kept.
TEST(ReplayStore, AClockThatWasAheadCannotPushOutTheNewestMatch)
{
    test::TempDir tmp;
    const QString folder = qpath(tmp.path() / "replays");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < 20; ++i) {
        const std::string name = "replays/match-20991231-2359" + std::to_string(10 + i) + "-000-000.mvr";
        tmp.file(name, match(100 + i));
    }
    tmp.file("replays/match-000500.mvr", match(99));
    ReplayStore store(folder);
    QStringList written;
    for (int i = 1; i <= 3; ++i) {
        const StoreResult r = store.keep(match(i));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        written << r.path;
    }
    const auto names = [](QStringList paths) {
        for (QString& path : paths) {
            path = QFileInfo(path).fileName();
        }
        return paths;
    };
    EXPECT_EQ(names(written).join(' ').toStdString(), "match-000501.mvr match-000502.mvr match-000503.mvr");
    const QStringList kept = names(store.list());
    // Newest first; the four oldest timed names went, the rest stay in their order.
    ASSERT_EQ(kept.size(), 20);
    EXPECT_EQ(kept.mid(0, 5).join(' ').toStdString(),
              "match-000503.mvr match-000502.mvr match-000501.mvr match-000500.mvr match-20991231-235929-000-000.mvr");
    EXPECT_EQ(kept[19].toStdString(), "match-20991231-235914-000-000.mvr");
}

// Guards against two games keeping matches into one folder at once: a check that the name was free, then a
// rename over it, lost about 600 of 2000 matches per process. Names are taken exclusively, so every match of
// both processes is there, each under a name of its own.
TEST(ReplayStore, TwoProcessesKeepingAtOnceLoseNothing)
{
    test::TempDir tmp;
    const QString folder = qpath(tmp.path() / "replays");
    constexpr int each = 300;
    std::array<pid_t, 2> children{};
    for (std::size_t p = 0; p < children.size(); ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            ReplayStore store(folder, 10 * each);
            int failed = 0;
            for (int i = 0; i < each; ++i) {
                failed += store.keep(match(1, p << 16U | static_cast<std::uint64_t>(i))).ok() ? 0 : 1;
            }
            ::_exit(failed == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a keep reported a failure";
    }
    const QStringList kept = ReplayStore(folder).list();
    std::set<std::uint64_t> seeds;
    for (const QString& path : kept) {
        const ReplayRead read = readreplayfile(path);
        ASSERT_TRUE(read.ok()) << read.error;
        seeds.insert(read.replay->header().seed);
    }
    EXPECT_EQ(kept.size(), 2 * each);
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(2 * each)) << "matches overwrote each other";
    EXPECT_EQ(everything(folder).size(), 2 * each) << "temporary files were left";
}

// What the store does on a disk that fills up, run in a child with a tmpfs of its own; "" when all held, or what
// went wrong.
std::string onafulldisk(const QString& folder)
{
    ReplayStore store(folder);
    std::vector<QString> kept;
    for (int i = 1; i <= ReplayStore::kept; ++i) {
        const StoreResult r = store.keep(match(i, static_cast<std::uint64_t>(i)));
        if (!r.ok()) {
            return "a match on an empty disk: " + r.error.toStdString();
        }
        kept.push_back(r.path);
    }
    const QStringList before = everything(folder);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool fill;  // the disk filled to its last byte first
    };
    std::vector<std::uint8_t> large = match(1);
    large.resize(2U << 20U, 0);  // far more than the disk holds; what is written does not matter
    const std::vector<Case> cases = {
        {"a match larger than the space left", large, false},
        {"a small match on a disk filled to the last byte", match(7), true},
    };
    const std::string filler = (folder + "/../filler").toStdString();
    std::string problems;
    for (const Case& c : cases) {
        if (c.fill) {
            const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const std::vector<char> block(4096, 'x');
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            ::close(fd);
        }
        const StoreResult r = store.keep(c.bytes);
        const std::string name = std::string(c.name) + ": ";
        if (r.ok()) {
            problems += name + "reported as kept in " + r.path.toStdString() + "; ";
        } else if (r.error != "No space left on device") {
            problems += name + "the reason given is \"" + r.error.toStdString() + "\"; ";
        }
        if (everything(folder) != before) {
            problems += name + "the folder holds " + everything(folder).join(' ').toStdString() + "; ";
        }
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (contents(kept[i]) != match(static_cast<int>(i) + 1, i + 1)) {
                problems += name + "a kept match changed; ";
            }
        }
        ::unlink(filler.c_str());
        // What a failed case left is cleared, so that the next case starts from the same folder.
        for (const QString& file : everything(folder)) {
            if (!before.contains(file)) {
                QFile::remove(folder + "/" + file);
            }
        }
    }
    if (!problems.empty()) {
        return problems;
    }
    // With room again the next match is kept and the oldest goes.
    const StoreResult r = store.keep(match(30));
    if (!r.ok() || store.list().size() != ReplayStore::kept || QFile::exists(kept[0])) {
        return "keeping with room again: " + r.error.toStdString();
    }
    return {};
}

// Guards against a full disk turning a kept match into an empty file that is linked into place, reported as
// kept and counted among the 20 (pushing out a good match), and against "Unknown error" for a larger one: a
// match that does not fit leaves nothing, gives the system's reason and removes no kept match. On a real full
// disk: a tmpfs of 256 KiB in a mount namespace of the test's own.
TEST(ReplayStore, AFullDiskKeepsNothingAndRemovesNothing)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a private tmpfs needs root (unshare and mount); run the tests as root to check a full disk";
    }
    test::TempDir tmp;
    const std::string mountpoint = (tmp.path() / "disk").string();
    ASSERT_EQ(::mkdir(mountpoint.c_str(), 0700), 0);
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        std::string problem;
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountpoint.c_str(), "tmpfs", 0, "size=256k") != 0) {
            problem = std::string("cannot make a private tmpfs: ") + std::strerror(errno);
        } else {
            problem = onafulldisk(QString::fromStdString(mountpoint) + "/replays");
        }
        [[maybe_unused]] const ssize_t n = ::write(pipe[1], problem.data(), problem.size());
        ::_exit(problem.empty() ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string problem;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        problem.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(ReplayStore, AFolderThatCannotBeMadeGivesAnError)
{
    test::TempDir tmp;
    const std::string blocker = tmp.file("plain-file", {1, 2, 3});
    ReplayStore store(QString::fromStdString(blocker) + "/replays");
    const StoreResult r = store.keep(match(3));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains("cannot make the folder"));
    EXPECT_TRUE(store.list().isEmpty());
}

TEST(ReplayStore, TheDefaultFolderIsUnderTheUsersDataFolder)
{
    test::TempDir tmp;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tmp.path().string()));
    EXPECT_EQ(ReplayStore::defaultFolder(), qpath(tmp.path()) + "/marvoke/replays");
}

// Guards against the store's thread losing or reordering work: matches asked to be kept arrive in order, the
// list gives the newest with their headers, a read gives the whole file, and a match asked to be kept just
// before the thread is stopped (the window closing) is on disk all the same.
TEST(StoreThread, DoesEverythingAskedInOrderAndFinishesBeforeItStops)
{
    int argc = 1;
    char name[] = "test_replaystore";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    test::TempDir tmp;
    const QString folder = qpath(tmp.path() / "replays");
    std::vector<StoreResult> kept;
    std::vector<KeptMatch> listed;
    std::shared_ptr<ReplayRead> read;
    {
        StoreThread store(folder);
        QObject::connect(&store, &StoreThread::kept, [&](const StoreResult& r) { kept.push_back(r); });
        QObject::connect(&store, &StoreThread::listed, [&](const std::vector<KeptMatch>& m) { listed = m; });
        QObject::connect(&store, &StoreThread::wasread,
                         [&](const QString&, const std::shared_ptr<ReplayRead>& r) { read = r; });
        for (int i = 1; i <= 25; ++i) {
            store.keep(recorded(i));
        }
        store.list();
        store.settle();
        ASSERT_EQ(kept.size(), 25U);
        for (const StoreResult& r : kept) {
            EXPECT_TRUE(r.ok()) << r.error.toStdString();
        }
        EXPECT_EQ(QFileInfo(kept.back().path).fileName(), "match-000025.mvr");
        ASSERT_EQ(listed.size(), 20U);
        EXPECT_EQ(listed.front().path, kept.back().path);
        EXPECT_EQ(listed.front().header.ticks, 25U);
        EXPECT_EQ(listed.back().header.ticks, 6U);
        EXPECT_TRUE(listed.front().error.isEmpty()) << listed.front().error.toStdString();

        store.read(kept.back().path);
        store.settle();
        ASSERT_NE(read, nullptr);
        ASSERT_TRUE(read->ok()) << read->error;
        EXPECT_EQ(read->replay->header().ticks, 25U);
        store.keep(recorded(26));
    }
    EXPECT_TRUE(QFile::exists(folder + "/match-000026.mvr"));
}

TEST(ReplayFileOnDisk, BadFilesAreRefusedByNameAndPipesDoNotBlock)
{
    test::TempDir tmp;
    std::vector<std::uint8_t> cut = match(5);
    cut.resize(cut.size() - 3);
    std::vector<std::uint8_t> huge(format::maxFileSize + 10, 0);
    std::copy(format::magic.begin(), format::magic.end(), huge.begin());
    const std::string fifo = (tmp.path() / "pipe.mvr").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::string path;
        const char* error;
    };
    const std::vector<Case> cases = {
        {(tmp.path() / "missing.mvr").string(), "cannot open"},
        {tmp.path().string(), "not a regular file"},
        {fifo, "not a regular file"},
        {tmp.file("cut.mvr", cut), "truncated"},
        {tmp.file("huge.mvr", huge), "too large"},
        {tmp.file("text.mvr", {'h', 'e', 'l', 'l', 'o'}), "not a Marvoke replay file"},
    };
    for (const Case& c : cases) {
        const auto began = std::chrono::steady_clock::now();
        const ReplayRead read = readreplayfile(QString::fromStdString(c.path));
        const HeaderRead head = readreplayheader(QString::fromStdString(c.path));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << c.path;
        EXPECT_FALSE(read.ok()) << c.path;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.path), std::string::npos) << read.error;
        EXPECT_EQ(head.error, read.error) << "the header alone tells " << c.path;
    }
    const QString goodpath = QString::fromStdString(tmp.file("good.mvr", match(7)));
    const ReplayRead good = readreplayfile(goodpath);
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.replay->header().ticks, 7U);
    const HeaderRead head = readreplayheader(goodpath);
    ASSERT_TRUE(head.ok()) << head.error;
    EXPECT_EQ(head.header, good.replay->header());
}

}  // namespace
}  // namespace marvoke::replay
