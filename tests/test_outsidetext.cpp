// Texts from outside the game in the window: a peer's version in the status line, a report path over the game
// area, a file's name or content in an error box or status line. Each is shown as the very characters it holds,
// never read as markup (an <img> there makes Qt load the file it names: /dev/zero until memory runs out), and
// bounded in length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <chrono>
#include <functional>
#include <memory>

#include "app/form1.h"
#include "app/netsection.h"
#include "app/replaysection.h"
#include "input/controlsconfig.h"
#include "net/session.h"
#include "ui/controlspage.h"
#include "ui/mediaplayer.h"
#include "ui/networkbox.h"
#include "ui/plaintext.h"
#include "ui/replaybox.h"
#include "support/window_wait.h"

namespace marvoke {
namespace {

constexpr QChar zeroWidthSpace(0x200B);

// What the player sees of a text in a label or a box with this format: the text itself when Qt takes it as plain,
// the markup's rendering otherwise.
QString seen(const QString& text, Qt::TextFormat format)
{
    QString t = text;
    t.remove(zeroWidthSpace);
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) {
        return t;
    }
    QTextDocument doc;
    doc.setHtml(t.replace("src=", "data-src="));  // rendered without loading what it names
    return doc.toPlainText();
}

QString seen(const QLabel* label)
{
    return seen(label->text(), label->textFormat());
}

QString seen(const QMessageBox* box)
{
    return seen(box->text(), box->textFormat());
}

QMessageBox* openBox(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            return qobject_cast<QMessageBox*>(w);
        }
    }
    return nullptr;
}

struct OutsideText : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    std::unique_ptr<TForm1> window()
    {
        auto f = std::make_unique<TForm1>();
        showQuietly(*f);
        return f;
    }
};

const QStringList hostileVersions = {"<img src=/dev/zero>", "<font size=7 color=red>", "<b>1.1</b>&amp;"};

// Guards against a peer's version text read as markup in the host's status line: a joiner claiming the version
// "<img src=/dev/zero>" made the host read /dev/zero until it aborted; "<font ...>" restyled the status.
TEST_F(OutsideText, AJoinersVersionShowsLiterallyOnTheHost)
{
    const auto host = window();
    for (const QString& version : hostileVersions) {
        ASSERT_TRUE(host->network()->host(0)) << host->network()->status().toStdString();
        net::SessionConfig config;
        config.version = version.toStdString();
        std::string error;
        auto peer = net::Session::join("127.0.0.1", host->network()->session()->port(), config, error);
        ASSERT_TRUE(peer) << error;
        const QLabel* status = host->NetworkBox1->findChild<QLabel*>("NetworkStatus");
        ASSERT_TRUE(waitFor([&] {
            peer->service(0);
            return host->network()->status().contains("was turned away");
        })) << host->network()->status().toStdString();
        EXPECT_TRUE(seen(status).contains(version)) << seen(status).toStdString();
        host->network()->leave();
    }
}

// Guards against a host's version text read as markup on the joiner, where a Refuse with "<img src=/dev/zero>"
// crashed the joining window.
TEST_F(OutsideText, AHostsVersionShowsLiterallyOnTheJoiner)
{
    const auto join = window();
    for (const QString& version : hostileVersions) {
        net::SessionConfig config;
        config.version = version.toStdString();
        std::string error;
        auto peer = net::Session::host(0, [] { return net::StartInfo{}; }, config, error);
        ASSERT_TRUE(peer) << error;
        ASSERT_TRUE(join->network()->join(QString("127.0.0.1:%1").arg(peer->port())));
        const QLabel* status = join->NetworkBox1->findChild<QLabel*>("NetworkStatus");
        ASSERT_TRUE(waitFor([&] {
            peer->service(0);
            return !join->network()->active();
        })) << join->network()->status().toStdString();
        EXPECT_TRUE(seen(status).contains(version)) << seen(status).toStdString();
    }
}

// Guards against outside texts read as markup or shown at any length in the window's other labels and boxes:
// the message over the game area, the replays' status line and error box, the controls file's message and box,
// the music's error box.
TEST_F(OutsideText, FileNamesAndContentsShowLiterally)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/<i>games</i>";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marked = folder + "/<img src=zero><b>kept.mvr";
    QFile damaged(marked);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("MVR1 not a replay at all");
    damaged.close();
    // The controls file names an entry of its own making.
    const QString controls = controlspath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(controls).path()));
    QFile conf(controls);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[keys]\n<b>jump</b>=Space\n");
    conf.close();

    const auto f = window();
    QFile::remove(controls);
    const QString longText = "The other player left: " + QString(5000, QChar('<')) + "b>";

    struct Case {
        const char* where;
        std::function<void()> act;
        std::function<QString()> shown;
        QString expected;  // part of what must be seen, character for character
    };
    const std::vector<Case> cases = {
        {"the controls file's message", [] {},
         [&] { return seen(f->ControlsPage->findChild<QLabel*>("ControlsMessage")); }, "<b>jump</b>"},
        {"the controls file's box", [] {},
         [&] { return openBox("ControlsError") ? seen(openBox("ControlsError")) : QString("no box"); },
         "<b>jump</b>"},
        {"the message over the game area",
         [&] { emit f->network()->ended("Out of step; the report is in " + folder + "/report.jsonl"); },
         [&] { return seen(f->NetMessage); }, folder + "/report.jsonl"},
        {"the replays' error box", [&] { f->replays().watch(marked); },
         [&] { return f->replays().errorbox() ? seen(f->replays().errorbox()) : QString("no box"); }, marked},
        {"the replays' status line", [&] { f->replays().watch(marked); },
         [&] { return seen(f->replays().box()->findChild<QLabel*>("ReplayStatus")); }, marked},
        {"the music's error box",
         [&] {
             f->MediaPlayer1->setFileName(marked);
             emit f->MediaPlayer1->failed("Cannot play " + marked);
         },
         [&] { return openBox("MusicError") ? seen(openBox("MusicError")) : QString("no box"); }, marked},
    };
    for (const Case& c : cases) {
        c.act();
        QApplication::processEvents();
        EXPECT_TRUE(c.shown().contains(c.expected)) << c.where << ": " << c.shown().toStdString();
    }

    // A long text is cut in its middle, start and end kept.
    emit f->network()->ended(longText);
    const QString overlay = seen(f->NetMessage);
    EXPECT_LE(overlay.size(), shown::maxChars);
    EXPECT_TRUE(overlay.startsWith("The other player left: <<<")) << overlay.left(40).toStdString();
    EXPECT_TRUE(overlay.endsWith("<<b>")) << overlay.right(40).toStdString();
}

// Guards against a bound that splits a character in two, keeps a flood of line breaks or control characters,
// or touches a text that fits.
TEST(BoundedText, CutsInTheMiddleAndKeepsWholeCharacters)
{
    struct Case {
        QString in;
        int limit;
        QString out;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const std::vector<Case> cases = {
        {"short enough", 20, "short enough"},
        {"abcdefghij", 5, QString("ab") + QChar(0x2026) + "ij"},
        {"a" + emoji + emoji + "bcd" + emoji + "e", 6, "a" + QString(QChar(0x2026)) + emoji + "e"},
        {"one\ttwo\rthree\x1b[31m", 100, "one two three [31m"},
        {QString("x\n").repeated(12), 100, QString("x\n").repeated(8) + QString("x ").repeated(4)},
    };
    for (const Case& c : cases) {
        const QString got = boundedText(c.in, c.limit);
        EXPECT_EQ(got, c.out) << c.in.toStdString();
        EXPECT_LE(got.size(), c.limit);
    }
}

}  // namespace
}  // namespace marvoke
