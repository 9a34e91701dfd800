// The controls written off the game's thread: the last choice kept, each outcome told, nothing lost at the end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "input/filesaver.h"

namespace marvoke {
namespace {

Controls withpads(int left, int right)
{
    Controls c;
    c.pads = {left, right};
    return c;
}

// Guards against a burst of choices written out of order (an older one last on disk), a write whose outcome
// is never told, and a choice made just before the end lost because the worker was stopped first.
TEST(ControlsSaverTest, TheLastChoiceIsKeptAndEveryOutcomeTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("marvoke/controls.conf");
    auto saver = std::make_unique<ControlsSaver>(path);
    QSignalSpy saved(saver.get(), &ControlsSaver::saved);
    for (int k = 0; k < 40; ++k) {
        saver->save(withpads(k % 5, 0));
    }
    saver->save(withpads(3, 4));
    ASSERT_TRUE(saved.wait(5000));
    while (saved.wait(200)) {
    }
    for (const QList<QVariant>& outcome : saved) {
        EXPECT_EQ(outcome.front().toString(), "");
    }
    EXPECT_TRUE(loadcontrols(path).controls == withpads(3, 4));

    saver->save(withpads(2, 1));
    saver.reset();
    EXPECT_TRUE(loadcontrols(path).controls == withpads(2, 1)) << "written before the saver ended";
}

// Guards against a failed write told as done, or one that blocks the saver: a named pipe is refused with its
// reason, and the next choice goes to a file once the pipe is gone.
TEST(ControlsSaverTest, AFailedWriteIsToldAndTheNextOneGoesThrough)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("controls.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ControlsSaver saver(path);
    QSignalSpy saved(&saver, &ControlsSaver::saved);
    saver.save(withpads(0, 1));
    ASSERT_TRUE(saved.wait(5000));
    EXPECT_EQ(saved.takeFirst().front().toString(), path + " could not be written: it is not a plain file");
    ASSERT_TRUE(QFile::remove(path));
    saver.save(withpads(0, 1));
    ASSERT_TRUE(saved.wait(5000));
    EXPECT_EQ(saved.takeFirst().front().toString(), "");
    EXPECT_TRUE(loadcontrols(path).controls == withpads(0, 1));
}

}  // namespace
}  // namespace marvoke
