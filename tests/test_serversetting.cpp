// The server the network page went online through, kept between runs: read back as written, every unusable
// file refused with its reason (never read past its bound, never waited on), and the window showing and keeping it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/form1.h"
#include "app/netsection.h"
#include "app/serversetting.h"
#include "net/online/link.h"
#include "ui/mediaplayer.h"
#include "ui/networkbox.h"

namespace marvoke {
namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Guards against a saved server that does not come back as written, and a file of any other shape (another
// entry, a second line, a name the page would refuse, markup, a huge file, a pipe) taken as a server.
TEST(ServerSetting, WhatIsWrittenComesBackAndNothingElseIsTaken)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("marvoke/online.conf");
    const LoadedServer none = loadserver(path);
    EXPECT_TRUE(none.ok()) << "no file is no problem";
    EXPECT_TRUE(none.server.isEmpty());
    ASSERT_EQ(saveserver(path, "chat.example.org:5300"), "");
    const LoadedServer back = loadserver(path);
    EXPECT_TRUE(back.ok()) << back.problem.toStdString();
    EXPECT_EQ(back.server, "chat.example.org:5300");

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"an empty file", ""},
        {"another entry", "port=5222\n"},
        {"a second line", "server=a.example\nserver=b.example\n"},
        {"an address, not a name", "server=203.0.113.10\n"},
        {"markup", "server=<img src=/dev/zero>\n"},
        {"a port out of range", "server=chat.example.org:99999\n"},
        {"control characters", "server=chat.example.org\x1b[2J\n"},
        {"a file past the bound", "server=" + QByteArray(int(maxServerSettingBytes), 'a') + "\n"},
    };
    for (const Case& c : cases) {
        put(path, c.bytes);
        const LoadedServer got = loadserver(path);
        EXPECT_FALSE(got.ok()) << c.what;
        EXPECT_TRUE(got.server.isEmpty()) << c.what << ": " << got.server.toStdString();
    }
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(loadserver(path).ok()) << "a named pipe was read as the file";
    EXPECT_EQ(saveserver(path, "chat.example.org"), path + " could not be written: it is not a plain file");
}

struct Window {
    TForm1 form;
    Window()
    {
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.show();
    }
    std::string server() const { return form.NetworkBox1->serverEdit()->text().toStdString(); }
};

// Guards against the field forgetting its server between runs: a window starts with the saved server (the
// default without one), and the server it goes online through is there for the next window, written off the
// window's thread and finished when the window closes.
TEST(ServerSetting, TheWindowStartsWithTheSavedServerAndKeepsTheOneUsed)
{
    const QString path = serversettingpath();
    QFile::remove(path);
    {
        Window w;
        EXPECT_EQ(w.server(), online::defaultServer);
    }
    ASSERT_EQ(saveserver(path, "chat.example.org:5300"), "");
    {
        Window w;
        EXPECT_EQ(w.server(), "chat.example.org:5300");
        // Nothing listens on port 1 of this machine: going online fails there at once, and nowhere else is asked.
        w.form.NetworkBox1->serverEdit()->setText(" localhost:1 ");
        w.form.NetworkBox1->inviteButton()->click();
        w.form.network()->leave();
    }
    EXPECT_EQ(loadserver(path).server.toStdString(), "localhost:1");
    {
        Window w;
        EXPECT_EQ(w.server(), "localhost:1");
    }
}

}  // namespace
}  // namespace marvoke
