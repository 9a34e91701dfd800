// A stand-in for a sound server: an audio output that blocks, stalls or goes away when the test says so, and
// counts what it was asked to do.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "music/audiooutput.h"

namespace marvoke::test {

using namespace std::chrono_literals;

// What the test makes the fake output do, and what the fake saw.
struct FakeServer {
    std::mutex mutex;
    std::condition_variable changed;
    bool openBlocks = false;
    bool closeBlocks = false;
    bool noDevice = false;
    std::atomic<bool> stalled{false};
    std::atomic<bool> lost{false};
    std::atomic<int> opens{0};
    std::atomic<int> closes{0};
    std::atomic<int> flushes{0};
    std::atomic<bool> running{false};
    std::atomic<long> frames{0};  // rendered by every output the fake opened

    void release()
    {
        const std::lock_guard lock(mutex);
        openBlocks = false;
        closeBlocks = false;
        changed.notify_all();
    }
    void waitWhile(bool FakeServer::*blocks)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !(this->*blocks); });
    }
};

// Renders 10 ms every 10 ms while running and not stalled, as a sound server would ask.
class FakeSink final : public AudioSink {
public:
    FakeSink(std::shared_ptr<FakeServer> server, AudioRender render)
        : server_(std::move(server)), render_(std::move(render)), thread_([this] { run(); })
    {
    }
    ~FakeSink() override
    {
        server_->waitWhile(&FakeServer::closeBlocks);
        quit_ = true;
        thread_.join();
        ++server_->closes;
    }
    FakeSink(const FakeSink&) = delete;
    FakeSink& operator=(const FakeSink&) = delete;
    void setRunning(bool running) override { server_->running = running; }
    void flush() override { ++server_->flushes; }
    bool lost() const override { return server_->lost; }
    int underflows() const override { return 0; }

private:
    void run()
    {
        std::vector<float> block(2 * 441);
        while (!quit_) {
            if (server_->running && !server_->stalled && !server_->lost) {
                render_(block.data(), 441);
                server_->frames += 441;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    std::shared_ptr<FakeServer> server_;
    AudioRender render_;
    std::atomic<bool> quit_{false};
    std::thread thread_;
};

class FakeAudio final : public AudioBackend {
public:
    explicit FakeAudio(std::shared_ptr<FakeServer> server) : server_(std::move(server)) {}
    AudioOpened open(const AudioRender& render, int) override
    {
        server_->waitWhile(&FakeServer::openBlocks);
        ++server_->opens;
        AudioOpened opened;
        opened.tried = "fake";
        if (server_->noDevice) {
            opened.error = "fake: no such device";
            return opened;
        }
        opened.sink = std::make_unique<FakeSink>(server_, render);
        return opened;
    }

private:
    std::shared_ptr<FakeServer> server_;
};

}  // namespace marvoke::test
