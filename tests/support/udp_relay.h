// A UDP relay on loopback between one joiner and a host, for tests that damage, hold or cut a link.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace marvoke {

// A UDP relay on loopback between one joiner and a host, pumped from the test's thread. The host sees the relay
// as the joiner, so datagrams the relay sends of its own come from the joiner's address.
class Relay {
public:
    explicit Relay(std::uint16_t hostPort)
    {
        front_ = bound();
        back_ = bound();
        host_.sin_family = AF_INET;
        host_.sin_port = htons(hostPort);
        host_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    ~Relay()
    {
        close(front_);
        close(back_);
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    std::uint16_t port() const
    {
        sockaddr_in a{};
        socklen_t n = sizeof a;
        getsockname(front_, reinterpret_cast<sockaddr*>(&a), &n);
        return ntohs(a.sin_port);
    }
    // Forwards what waits on either side; the joiner's datagrams pass unless dropToHost says otherwise.
    void pump()
    {
        std::array<std::uint8_t, 4096> buf{};
        sockaddr_in from{};
        socklen_t n = sizeof from;
        ssize_t got = 0;
        while ((got = recvfrom(front_, buf.data(), buf.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from),
                               &n)) > 0) {
            client_ = from;
            const std::vector<std::uint8_t> b(buf.begin(), buf.begin() + got);
            if (blackhole) {
                n = sizeof from;
                continue;
            }
            if (record) {
                toHost.push_back(b);
            }
            if (!dropToHost || !dropToHost(b)) {
                inject(b);
            }
            n = sizeof from;
        }
        while ((got = recv(back_, buf.data(), buf.size(), MSG_DONTWAIT)) > 0) {
            if (blackhole) {
                continue;
            }
            sendto(front_, buf.data(), static_cast<std::size_t>(got), 0, reinterpret_cast<const sockaddr*>(&client_),
                   sizeof client_);
        }
    }
    void inject(const std::vector<std::uint8_t>& b)
    {
        sendto(back_, b.data(), b.size(), 0, reinterpret_cast<const sockaddr*>(&host_), sizeof host_);
    }

    std::function<bool(const std::vector<std::uint8_t>&)> dropToHost;
    bool blackhole = false;  // nothing passes either way: the link is down
    bool record = false;
    std::vector<std::vector<std::uint8_t>> toHost;

private:
    static int bound()
    {
        const int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
        return s;
    }

    int front_ = -1;
    int back_ = -1;
    sockaddr_in host_{};
    sockaddr_in client_{};
};

}  // namespace marvoke
