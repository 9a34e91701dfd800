// Figures of the replay store: the longest stall of the window's event loop at a match end with the folder full of
// the largest replay files the game accepts, and the matches lost when two processes keep matches at once.
//
//   replay_figures stall [--files 20]   start-up, the replay page's first showing and three match ends, each
//                                       with the longest gap between two runs of the event loop
//   replay_figures race [--matches 2000] two processes keep that many matches each into one folder; the
//                                       files that survive, against those reported kept
//   replay_figures fullmatch            a window plays the longest match a recording holds (eight key records a
//                                       tick, about 3.9 MB), then "Start New!" ends it: the longest gap then
//   replay_figures startreplay          a window shown with the largest replay file to play from the command line
//                                       (marvoke --replay FILE): the longest gap until it plays
//
// It prints figures and asserts nothing but that the window played and the matches were written.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/form1.h"
#include "app/replaysection.h"
#include "game/keys.h"
#include "replay/replayfile.h"
#include "replay/replaystore.h"
#include "replay/tape.h"
#include "ui/mediaplayer.h"

namespace {

using namespace marvoke;

// A valid replay of the largest size the reader accepts: every tick holds as many key records as a tick may.
std::vector<std::uint8_t> largestreplay(std::uint64_t seed)
{
    replay::ReplayHeader h;
    h.gameVersion = "1.1";
    h.seed = seed;
    replay::ReplayWriter w(h);
    std::array<replay::ReplayEvent, replay::format::maxEventsPerTick> events{};
    for (int i = 0; i < replay::format::maxEventsPerTick; ++i) {
        events[static_cast<std::size_t>(i)] = {replay::EventKind::key, i % replay::format::keyFlags, i % 2};
    }
    const std::size_t perTick = events.size() + 1;
    while (w.size() + perTick <= replay::format::maxFileSize) {
        w.tick(events);
    }
    return w.finish();
}

// The longest gap between two runs of the event loop while `ms` milliseconds pass, with `action` run at the start.
double longeststall(int ms, const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    probe.start();
    QTimer::singleShot(0, &probe, [&] {
        const qint64 before = clock.nsecsElapsed();
        action();
        longest = std::max(longest, clock.nsecsElapsed() - before);
    });
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return static_cast<double>(longest) / 1e6;
}

int stall(int argc, char** argv, int files)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       ("marvoke-figures-" + std::to_string(::getpid()));
    const std::filesystem::path folder = home / "marvoke" / "replays";
    std::filesystem::create_directories(folder);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (std::getenv("DISPLAY") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    replay::ReplayStore store(QString::fromStdString(folder.string()));
    std::size_t bytes = 0;
    for (int i = 0; i < files; ++i) {
        const std::vector<std::uint8_t> file = largestreplay(static_cast<std::uint64_t>(i));
        bytes = file.size();
        if (!store.keep(file).ok()) {
            std::fprintf(stderr, "replay_figures: cannot fill %s\n", folder.c_str());
            return 1;
        }
    }
    std::printf("%d kept files of %zu bytes each (the reader's limit is %zu)\n", files, bytes,
                replay::format::maxFileSize);

    QElapsedTimer made;
    made.start();
    std::optional<TForm1> form;
    const double startup = longeststall(1500, [&] {
        form.emplace();
        form->MediaPlayer1->setOutput(MusicOutput::Offline);
        form->show();
    });
    std::printf("start-up: window made and shown, longest stall %.1f ms\n", startup);
    const double page = longeststall(1500, [&] { form->PageControl1->setCurrentWidget(form->TabSheet4); });
    std::printf("the replay page shown: longest stall %.1f ms\n", page);
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    for (int round = 1; round <= 3; ++round) {
        // A little play, so the match is kept, then "Start New!" ends it with the timer running.
        longeststall(300, [&] { form->driver().keys().press(1, KeyFlag::keyright); });
        const double end = longeststall(3000, [&] { form->BitBtn1->click(); });
        std::printf("match end %d: longest stall %.1f ms\n", round, end);
        form->driver().keys().release(1, KeyFlag::keyright);
    }
    form.reset();
    std::filesystem::remove_all(home);

    // What stays on the window's thread at a match end: the recorder makes the file in memory (its bytes and
    // checksum) before the store's thread writes it; the largest the recorder makes is 4 MiB.
    replay::TapeWriter tape(replay::headerof(replay::StartKind::startup, 1, 2, replay::Counters{}, SettingValues{}),
                            replay::MatchRecorder::defaultLimit);
    for (int t = 0; !tape.full(); ++t) {
        TickInput in{{}, SettingValues{}, false};
        for (int k = 0; k < 6; ++k) {  // every flag of both ships changes at every tick
            in.keys.write(1, static_cast<KeyFlag>(k), t % 2 == 0);
            in.keys.write(2, static_cast<KeyFlag>(k), t % 2 == 0);
        }
        tape.record(in);
    }
    QElapsedTimer finishing;
    finishing.start();
    const std::vector<std::uint8_t> file = tape.finish();
    std::printf("the recorder's file of a full match (%zu bytes, %u ticks) made in %.1f ms\n", file.size(),
                tape.ticks(), static_cast<double>(finishing.nsecsElapsed()) / 1e6);
    return 0;
}

int fullmatch(int argc, char** argv)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       ("marvoke-figures-" + std::to_string(::getpid()));
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (std::getenv("DISPLAY") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    int result = 0;
    {
        TForm1 form;
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.show();
        QCoreApplication::processEvents();
        form.Timer1->stop();
        // Both ships move and turn their cannons at every tick and never fire, so no game ends and every tick
        // holds eight key records: the window's own ticks, as its timer runs them, fill the recording.
        constexpr KeyFlag moves[] = {KeyFlag::keyup, KeyFlag::keydown, KeyFlag::keyleft, KeyFlag::keyright};
        int ticks = 0;
        for (; ticks < static_cast<int>(replay::format::maxTicks); ++ticks) {
            for (const KeyFlag k : moves) {
                for (int player = 1; player <= 2; ++player) {
                    if (ticks % 2 == 0) {
                        form.driver().keys().press(player, k);
                    } else {
                        form.driver().keys().release(player, k);
                    }
                }
            }
            form.Timer1Timer();
            if (ticks % 4096 == 0) {
                QCoreApplication::processEvents();
            }
        }
        form.Timer1->start();
        const double end = longeststall(3000, [&] { form.BitBtn1->click(); });
        std::printf("a window's match of %d ticks ended by Start New: longest stall %.1f ms\n", ticks, end);
        replay::ReplayStore store(QString::fromStdString((home / "marvoke" / "replays").string()));
        QElapsedTimer waiting;
        waiting.start();
        while (store.list().isEmpty() && waiting.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        const QStringList kept = store.list();
        if (kept.isEmpty()) {
            std::fprintf(stderr, "replay_figures: the match was not kept\n");
            result = 1;
        } else {
            std::printf("kept %s, %lld bytes\n", qPrintable(QFileInfo(kept.first()).fileName()),
                        static_cast<long long>(QFileInfo(kept.first()).size()));
        }
    }
    std::filesystem::remove_all(home);
    return result;
}

int startreplay(int argc, char** argv)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       ("marvoke-figures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (std::getenv("DISPLAY") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    const std::vector<std::uint8_t> bytes = largestreplay(7);
    const std::filesystem::path file = home / "largest.mvr";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    int result = 0;
    {
        TForm1 form;
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.setStartReplay(QString::fromStdString(file.string()));
        const double shown = longeststall(3000, [&] { form.show(); });
        std::printf("a window shown to play a replay of %zu bytes: longest stall %.1f ms, %s\n", bytes.size(), shown,
                    form.replays().watching() ? "playing" : "not playing");
        result = form.replays().watching() ? 0 : 1;
    }
    std::filesystem::remove_all(home);
    return result;
}

int race(int matches)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("marvoke-race-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const QString qfolder = QString::fromStdString(folder.string());
    constexpr int processes = 2;
    pid_t children[processes];
    for (int p = 0; p < processes; ++p) {
        children[p] = ::fork();
        if (children[p] == 0) {
            replay::ReplayStore store(qfolder, 2 * processes * matches);
            int failed = 0;
            for (int i = 0; i < matches; ++i) {
                replay::ReplayHeader h;
                h.gameVersion = "1.1";
                h.seed = static_cast<std::uint64_t>(p) << 32U | static_cast<std::uint64_t>(i);
                replay::ReplayWriter w(h);
                w.tick({});
                failed += store.keep(w.finish()).ok() ? 0 : 1;
            }
            ::_exit(failed == 0 ? 0 : 1);
        }
    }
    int reportedfailures = 0;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        reportedfailures += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    std::set<std::uint64_t> seeds;
    int filecount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++filecount;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        const replay::ReplayRead read = replay::Replay::read(bytes);
        if (read.ok()) {
            seeds.insert(read.replay->header().seed);
        }
    }
    const int total = processes * matches;
    std::printf("%d processes x %d matches reported kept (%d processes saw a failure); %d files, %zu distinct "
                "matches: %d lost\n",
                processes, matches, reportedfailures, filecount, seeds.size(),
                total - static_cast<int>(seeds.size()));
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    const int count = argc > 3 ? std::atoi(argv[3]) : 0;
    if (what == "startreplay") {
        return startreplay(argc, argv);
    }
    if (what == "fullmatch") {
        return fullmatch(argc, argv);
    }
    if (what == "stall") {
        return stall(argc, argv, count > 0 ? count : 20);
    }
    if (what == "race") {
        return race(count > 0 ? count : 2000);
    }
    std::fprintf(stderr, "usage: replay_figures stall [--files N] | race [--matches N] | fullmatch | startreplay\n");
    return 2;
}
