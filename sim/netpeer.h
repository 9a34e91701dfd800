// marvoke-sim as one of two network peers: the same game, trace and key drivers, with the other ship played
// from the other side.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <cstdio>
#include <string>

#include "sim/keys.h"
#include "sim/simulator.h"

namespace marvoke::sim {

struct NetPeerOptions {
    bool host = true;
    std::uint16_t port = 0;  // to listen on, or the host's
    std::string address;     // the host's, when joining
    SimConfig config;        // the host's settings and seed govern; a joiner's are replaced by the host's
    long ticks = 1200;
    KeyScript* script = nullptr;  // its changes for this peer's own ship are used, the others ignored
    int storm = 0;
    std::uint64_t stormseed = 1;
    std::FILE* trace = nullptr;
    int waitSeconds = 30;      // for a player to join, or for a stalled game to go on
    std::string reportFolder;  // for a report on games out of step
    // Over the Internet: the XMPP server, the joiner's invite code, and whether only relayed paths may be used.
    bool online = false;
    std::string server;
    std::uint16_t serverPort = 0;
    std::string code;
    bool relayOnly = false;
    std::optional<std::chrono::milliseconds> reconnectWindow;  // tests only: shorter than the game's own
    std::optional<std::chrono::milliseconds> rejoinWindow;     // tests only
    std::string stateFolder;  // where a joiner keeps its seat, to come back after a crash
    // Tests only: at most one tick this often, as the window's timer paces a match; 0: as fast as the inputs come.
    std::chrono::milliseconds tickInterval{0};
};

struct SpectatorOptions {
    std::string address;
    std::uint16_t port = 0;
    // By invite code over the Internet, as a player joins.
    bool online = false;
    std::string server;
    std::uint16_t serverPort = 0;
    std::string code;
    bool relayOnly = false;
    long ticks = 1200;  // the length the trace's start line gives, as the players' own do
    std::FILE* trace = nullptr;
    int waitSeconds = 30;  // for the match to go on
    bool render = false;
};

// Watches a network match to its end, every tick played as the players played it. 0 when the match ended and
// every tick of it was played, 1 when watching ended first (the reason on stderr), 2 when it could not start,
// 3 when the host turned this spectator away.
int runSpectator(const SpectatorOptions& o);

// Plays the ticks over the network. 0 when they were played, 1 when the network game ended first (the reason
// on stderr), 2 when it could not start here, 3 when the other side was turned away or turned us away.
int runNetPeer(const NetPeerOptions& o);

}  // namespace marvoke::sim
