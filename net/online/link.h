// Playing over the Internet: a link to the other player found through an XMPP server by an invite code, carried
// over the path ICE finds (direct, punched or relayed), sealed end to end, and handed to ENet as a loopback port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marvoke::online {

constexpr std::uint16_t defaultXmppPort = 5222;
constexpr const char* defaultServer = "play.marvoke.org";
// The other player must be found within this long once both have met at the server.
constexpr int pathSeconds = 15;

enum class Side { host, join };
enum class Stage { signingIn, waiting, connecting, connected, failed };
enum class Path { none, direct, relayed };

struct LinkConfig {
    Side side = Side::host;
    std::string server = defaultServer;  // the XMPP domain, also where to connect
    std::uint16_t port = defaultXmppPort;
    std::string code;        // the joiner's invite code, canonical (see invitecode.h)
    bool relayOnly = false;  // only relayed paths, so the other player never learns this side's address
    std::uint16_t enetPort = 0;  // the host's: where its ENet listens on 127.0.0.1
};

// One path found: the loopback port its bridge speaks to ENet from (on the host, the port of that peer as the
// host's ENet sees it), its kind and the chosen candidate pair.
struct PathInfo {
    std::uint16_t loopbackPort = 0;
    Path path = Path::none;
    bool ipv6 = false;
    std::string pair;
};

struct LinkStatus {
    Stage stage = Stage::signingIn;
    std::string code;     // the host's invite code, once the server has its room
    std::string message;  // why it failed, for the player
    Path path = Path::none;
    bool ipv6 = false;
    std::string pair;  // the chosen candidate pair, "host 10.0.1.12:5000 - srflx 203.0.113.21:6000", for notes
    std::uint16_t loopbackPort = 0;  // the joiner's ENet connects here, once connected
    std::vector<PathInfo> paths;     // every path found and still open: the host has one per peer
    std::uint64_t newcomersTurnedAway = 0;  // the host's: met while too many were, or came too fast
    std::uint64_t sealedSent = 0;      // datagrams sealed and sent to the other player
    std::uint64_t openedReceived = 0;  // datagrams received whose seal held
    std::uint64_t dropped = 0;         // datagrams received and dropped: forged, damaged or replayed
    std::uint64_t bytesSent = 0;       // on the path, sealing included, IP and UDP headers not
    std::uint64_t bytesReceived = 0;
    std::uint64_t xmppStanzasSent = 0;
    std::uint64_t xmppStanzasReceived = 0;
    std::uint64_t xmppBytesSent = 0;
    std::uint64_t xmppBytesReceived = 0;
    double connectSeconds = 0;  // from signing in to a path found
};

// Finds the path in `paths` whose bridge speaks from `loopbackPort`; null when none does.
const PathInfo* pathFrom(const LinkStatus& s, std::uint16_t loopbackPort);

// One link; its work runs on threads of its own, status() and the destructor are for the caller's thread.
class Link {
public:
    virtual ~Link() = default;
    virtual LinkStatus status() const = 0;
};

// Loads the online module on first use (nothing of it is in the game at rest) and starts a link. Null with
// `error` set when the module cannot be loaded or the link not started.
std::unique_ptr<Link> openLink(const LinkConfig& config, std::string& error);

const char* pathName(Path p);

// "HOST[:PORT]" for the XMPP server: a name (it is also the XMPP domain), the port 5222 unless given.
struct [[nodiscard]] ServerAddress {
    std::string host;
    std::uint16_t port = defaultXmppPort;
    std::string error;
    bool ok() const { return error.empty(); }
};
ServerAddress parseServer(const std::string& text);

}  // namespace marvoke::online
