// The path to the other player: an ICE agent (libnice) on a GLib main loop of its own thread, and the bridge
// that carries ENet's datagrams between a loopback socket and the chosen candidate pair, sealed.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "net/online/link.h"
#include "net/online/seal.h"

typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;
typedef struct _NiceAgent NiceAgent;
typedef struct _GUPnPSimpleIgd GUPnPSimpleIgd;

namespace marvoke::online {

// STUN and TURN servers as the XMPP server hands them out (XEP-0215), credentials time-limited.
struct Services {
    std::string stunHost;
    std::uint16_t stunPort = 0;
    std::string turnHost;
    std::uint16_t turnPort = 0;
    std::string turnUser;
    std::string turnPassword;
};

class PathFinder {
public:
    struct Events {  // called on the path's own thread
        std::function<void(const std::string& sdp)> described;  // local candidates gathered
        std::function<void(Path path, bool ipv6, const std::string& pair)> found;
        std::function<void(const std::string& message)> failed;
    };
    // `enetPort`: the host's ENet on loopback; 0 on the joiner, whose ENet is learnt from its first datagram.
    PathFinder(bool controlling, bool relayOnly, std::uint16_t enetPort, Events events);
    ~PathFinder();
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    // Where the joiner's ENet is to connect; 0 when no loopback socket could be opened.
    std::uint16_t loopbackPort() const { return loopbackPort_; }

    void start(const Services& services);
    // The other side's candidates, and the keys: sealing starts once both are there.
    void setRemote(const std::string& sdp, Sealer sealer);

    // The path found, once it is.
    struct Found {
        Path path = Path::none;
        bool ipv6 = false;
        std::string pair;
    };
    Found found() const;
    // How long nothing came from the other side through the bridge (since the start, when nothing ever did).
    std::chrono::steady_clock::duration idleFor(std::chrono::steady_clock::time_point now) const;

    struct Counters {
        std::uint64_t sealedSent = 0, openedReceived = 0, dropped = 0, bytesSent = 0, bytesReceived = 0;
    };
    Counters counters() const;

private:
    void post(std::function<void()> f);
    void begin(const Services& s);
    void fromNetwork(const char* buf, unsigned len);
    void fromEnet();
    void fail(const std::string& message);
    void report();
    void askRouter();
    void describeWhenReady();

    friend struct PathCallbacks;
    bool controlling_;
    bool relayOnly_;
    std::uint16_t enetPort_;
    std::uint16_t learntPort_ = 0;
    Events events_;
    int socket_ = -1;
    std::uint16_t loopbackPort_ = 0;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    NiceAgent* agent_ = nullptr;
    unsigned stream_ = 0;
    bool ready_ = false;
    bool done_ = false;  // found or failed
    bool found_ = false;
    Path selected_ = Path::none;
    bool ipv6_ = false;
    std::string pair_;
    std::optional<Sealer> sealer_;
    // Ports the home router maps for this side by UPnP, added to the description as server-reflexive candidates.
    GUPnPSimpleIgd* igd_ = nullptr;
    int upnpWaiting_ = 0;                       // mappings asked for and neither made nor refused yet
    std::vector<std::string> upnpCandidates_;   // "a=candidate:…" lines of the ports mapped
    std::vector<std::pair<std::string, std::uint16_t>> upnpMapped_;  // local address and port, to release
    std::optional<std::string> gathered_;       // the description as libnice made it
    bool described_ = false;
    mutable std::mutex countersMutex_;
    Counters counters_;
    Found foundCopy_;  // under countersMutex_, for other threads
    std::chrono::steady_clock::time_point lastReceived_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

}  // namespace marvoke::online
