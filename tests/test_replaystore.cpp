// The folder of kept matches: the newest 20 stay, nothing else in the folder is touched, a write that fails says
// so; a replay file that is missing, not a plain file, too large or damaged is refused by name without waiting.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include <chrono>

#include "replay/replaystore.h"
#include "support/temp_dir.h"

namespace marvoke::replay {
namespace {

std::vector<std::uint8_t> match(int ticks)
{
    ReplayHeader h;
    h.gameVersion = "1.1";
    ReplayWriter w(h);
    for (int i = 0; i < ticks; ++i) {
        w.tick({});
    }
    return w.finish();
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
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << c.path;
        EXPECT_FALSE(read.ok()) << c.path;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.path), std::string::npos) << read.error;
    }
    const ReplayRead good = readreplayfile(QString::fromStdString(tmp.file("good.mvr", match(7))));
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.replay->header().ticks, 7U);
}

}  // namespace
}  // namespace marvoke::replay
