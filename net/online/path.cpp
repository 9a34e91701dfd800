// ICE with libnice on a GLib main loop of the path's own thread, and the sealed bridge to ENet on loopback.
#include "net/online/path.h"

#include <arpa/inet.h>
#include <glib-unix.h>
#include <netdb.h>
#include <netinet/in.h>
#include <libgupnp-igd/gupnp-simple-igd-thread.h>
#include <nice/agent.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace marvoke::online {

namespace {

// How long the description waits for the home router to map a port; a router that answers does so within a
// tenth of a second, and without one the wait is all it costs.
constexpr guint upnpWaitMs = 500;
// Caps both the requests still waiting for an answer in askRouter() and the mappings that
// upnpMapped() keeps.
constexpr std::size_t maxUpnpMappings = 4;
// How long the router keeps a mapping that is never given back (a game killed, a router that missed the
// release). The mapping is needed for the other player's first packets; after that the router's connection
// tracking carries the path, as it does for any flow.
constexpr guint32 upnpLeaseSeconds = 3600;
// Server-reflexive type preference as libnice gives it, a local preference just below its own STUN candidates.
constexpr guint32 upnpPriority = (100u << 24) | (0x1ffeu << 8) | 255u;

// Every address a server's name stands for, numeric, each family.
std::vector<std::string> addressesOf(const std::string& host)
{
    std::vector<std::string> out;
    addrinfo hints{};
    // With a socket type given, getaddrinfo lists an address once rather than once per socket
    // type. The family stays unset, so IPv4 and IPv6 addresses both come back.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    // The lookup blocks, but begin() runs it on the path's own thread, so the caller of start()
    // does not wait for it. An empty or unknown name gives an empty list, and there is then no
    // result to free.
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0) {
        return out;
    }
    for (addrinfo* a = res; a != nullptr && out.size() < 4; a = a->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(a->ai_addr, a->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            bool seen = false;
            for (const std::string& s : out) {
                seen = seen || s == text.data();
            }
            if (!seen) {
                out.emplace_back(text.data());
            }
        }
    }
    freeaddrinfo(res);
    return out;
}

}  // namespace

// Entry points with C signatures for GLib, libnice and the UPnP library, which hand the object
// back through the user data pointer. Being a friend of PathFinder lets them reach its private
// state. The fields outside countersMutex_ have no lock of their own, so code that changes them
// belongs on the path's thread.
struct PathCallbacks {
    static gboolean invoke(gpointer data)
    {
        (*static_cast<std::function<void()>*>(data))();
        // One run per post(): removing the source makes GLib call dropFunction(), which frees the
        // function.
        return G_SOURCE_REMOVE;
    }
    static void dropFunction(gpointer data) { delete static_cast<std::function<void()>*>(data); }
    static void gathered(NiceAgent* agent, guint, gpointer data)
    {
        auto* p = static_cast<PathFinder*>(data);
        // The string is allocated by libnice and has to be given back with g_free, hence the copy
        // into gathered_ first.
        gchar* sdp = nice_agent_generate_local_sdp(agent);
        if (sdp == nullptr) {
            p->fail("No network address to play on was found here.");
            return;
        }
        p->gathered_ = std::string(sdp);
        g_free(sdp);
        p->describeWhenReady();
    }
    // libnice asks the router itself too, but drops a mapped port as redundant when a STUN server has already
    // reported the same public address (with another port): behind a symmetric router that STUN port is of no use
    // to the other player, while the mapped one is reachable from anywhere. So the mapping is asked for here.
    static void upnpMapped(GUPnPSimpleIgd*, gchar* proto, gchar* externalIp, gchar*, guint externalPort,
                           gchar* localIp, guint localPort, gchar*, gpointer data)
    {
        auto* p = static_cast<PathFinder*>(data);
        NiceAddress ext{};
        NiceAddress local{};
        // Keeps a mapping only if its external address is a public IPv4 one; a private one means a
        // further router stands in front, and the other player could not reach it. An answer
        // dropped here does not lower upnpWaiting_, so the timer set in askRouter() ends the wait
        // instead.
        if (proto == nullptr || g_strcmp0(proto, "UDP") != 0 || externalPort == 0 || externalPort > 65535 ||
            localPort == 0 || localPort > 65535 || !nice_address_set_from_string(&ext, externalIp) ||
            !nice_address_set_from_string(&local, localIp) || nice_address_ip_version(&ext) != 4 ||
            nice_address_is_private(&ext)) {
            return;
        }
        std::array<char, NICE_ADDRESS_STRING_LEN> e{}, l{};
        nice_address_to_string(&ext, e.data());
        nice_address_to_string(&local, l.data());
        // For a first mapping of port 41000 to the same local port, the line reads
        // "a=candidate:upnp1 1 UDP 1679818495", the public address, "41000 typ srflx raddr", the
        // local address, "rport 41000". The 1 after the name is the ICE component, the single one
        // this stream has.
        const std::string line = "a=candidate:upnp" + std::to_string(p->upnpCandidates_.size() + 1) + " 1 UDP " +
                                 std::to_string(upnpPriority) + " " + e.data() + " " + std::to_string(externalPort) +
                                 " typ srflx raddr " + l.data() + " rport " + std::to_string(localPort);
        for (const std::string& known : p->upnpCandidates_) {
            // Compares from the component onwards, because the number after "upnp" grows with the
            // list: the same mapping reported twice would be upnp1 and then upnp2. Both finds
            // succeed, since each line is built with this text.
            if (known.substr(known.find(" 1 UDP ")) == line.substr(line.find(" 1 UDP "))) {
                return;  // the router says the same again, as when it renews a mapping
            }
        }
        if (p->upnpCandidates_.size() < maxUpnpMappings) {
            p->upnpCandidates_.push_back(line);
            // Kept in step with the candidates, so that the thread can release these ports when it
            // ends. A mapping that comes after the description went out is still recorded here.
            p->upnpMapped_.emplace_back(l.data(), static_cast<std::uint16_t>(localPort));
        }
        // Answers can arrive after upnpWaited() has already set the count to 0, so it is kept from
        // going negative.
        p->upnpWaiting_ = std::max(0, p->upnpWaiting_ - 1);
        p->describeWhenReady();
    }
    static void upnpRefused(GUPnPSimpleIgd*, GError*, gchar*, guint, gchar*, guint, gchar*, gpointer data)
    {
        auto* p = static_cast<PathFinder*>(data);
        // A refusal counts as an answer too: the description need not wait longer for this port.
        p->upnpWaiting_ = std::max(0, p->upnpWaiting_ - 1);
        p->describeWhenReady();
    }
    static gboolean upnpWaited(gpointer data)
    {
        auto* p = static_cast<PathFinder*>(data);
        // Gives up on the answers still outstanding, so the description goes out with the mappings
        // made so far, or with none.
        p->upnpWaiting_ = 0;
        p->describeWhenReady();
        return G_SOURCE_REMOVE;
    }
    static void stateChanged(NiceAgent*, guint, guint, guint state, gpointer data)
    {
        auto* p = static_cast<PathFinder*>(data);
        // Has no effect once a path was found or a failure reported, since fail() lets only the
        // first outcome through.
        if (state == NICE_COMPONENT_STATE_FAILED) {
            p->fail("No path to the other player was found: the routers between you let nothing through.");
        } else if (state == NICE_COMPONENT_STATE_READY) {
            // Opens the way for fromEnet() to send. If no pair has been selected yet, report()
            // does nothing, and selected() calls it again later.
            p->ready_ = true;
            p->report();
        }
    }
    static void selected(NiceAgent*, guint, guint, NiceCandidate* local, NiceCandidate* remote, gpointer data)
    {
        // Checks go on after the first pair is chosen, and a better one found later replaces it.
        auto* p = static_cast<PathFinder*>(data);
        // One relayed end is enough for the traffic to pass through a TURN server, so the whole
        // path counts as relayed.
        const bool relayed =
            local->type == NICE_CANDIDATE_TYPE_RELAYED || remote->type == NICE_CANDIDATE_TYPE_RELAYED;
        p->selected_ = relayed ? Path::relayed : Path::direct;
        p->ipv6_ = nice_address_ip_version(&remote->addr) == 6;
        // In the order of libnice's candidate types, host being 0 and relayed 3; the mask with 3
        // keeps the index inside the table.
        static constexpr const char* kinds[] = {"host", "srflx", "prflx", "relay"};
        std::array<char, NICE_ADDRESS_STRING_LEN> l{}, r{};
        nice_address_to_string(&local->addr, l.data());
        nice_address_to_string(&remote->addr, r.data());
        p->pair_ = std::string(kinds[local->type & 3]) + " " + l.data() + ":" +
                   std::to_string(nice_address_get_port(&local->addr)) + " - " + kinds[remote->type & 3] + " " +
                   r.data() + ":" + std::to_string(nice_address_get_port(&remote->addr));
        p->ready_ = true;
        p->report();
    }
    static void received(NiceAgent*, guint, guint, guint len, gchar* buf, gpointer data)
    {
        static_cast<PathFinder*>(data)->fromNetwork(buf, len);
    }
    static gboolean enetReadable(gint, GIOCondition, gpointer data)
    {
        static_cast<PathFinder*>(data)->fromEnet();
        // Keeps the socket watched; removing the source would silence the bridge towards the other
        // player after one wake.
        return G_SOURCE_CONTINUE;
    }
    static gboolean timedOut(gpointer data)
    {
        auto* p = static_cast<PathFinder*>(data);
        // The timer is not cancelled when a path is found, so it has to check for itself whether
        // the matter is settled.
        if (!p->done_) {
            p->fail("No path to the other player was found within " + std::to_string(pathSeconds) + " s.");
        }
        return G_SOURCE_REMOVE;
    }
};

// Prepares the socket, the context and the loop before the thread starts, so the thread finds them
// complete. A socket that could not be made does not stop construction: loopbackPort_ stays 0 and
// the caller can see it there.
PathFinder::PathFinder(bool controlling, bool relayOnly, std::uint16_t enetPort, Events events)
    : controlling_(controlling), relayOnly_(relayOnly), enetPort_(enetPort), events_(std::move(events))
{
    // Non-blocking because fromEnet() reads until nothing is left; a blocking read would then hang
    // the loop, and ICE with it.
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ >= 0) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // The port is left at 0, so the system picks a free one and getsockname tells which.
        // Binding to loopback keeps other machines from reaching the socket.
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
            loopbackPort_ = ntohs(a.sin_port);
        }
    }
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    if (socket_ >= 0) {
        GSource* s = g_unix_fd_source_new(socket_, G_IO_IN);
        g_source_set_callback(s, G_SOURCE_FUNC(&PathCallbacks::enetReadable), this, nullptr);
        g_source_attach(s, context_);
        // The context holds its own reference to the source after attaching, so this one can go.
        g_source_unref(s);
    }
    thread_ = std::thread([this] {
        // Libraries that deliver signals on the thread's default context, as the UPnP one does,
        // now deliver them on this loop.
        g_main_context_push_thread_default(context_);
        g_main_loop_run(loop_);
        // From here on the loop has been quit. The UPnP object goes first, then the agent, and
        // both before the context stops being this thread's default, as their last work still runs
        // on it.
        if (igd_ != nullptr) {
            // The router is asked to drop the mappings; the UPnP thread finishes that on its way out.
            g_signal_handlers_disconnect_by_data(igd_, this);
            for (const auto& [address, port] : upnpMapped_) {
                gupnp_simple_igd_remove_port_local(igd_, "UDP", address.c_str(), port);
            }
            g_object_unref(igd_);
            igd_ = nullptr;
        }
        if (agent_ != nullptr) {
            // After this, state changes during the closing no longer reach PathFinder or its
            // events.
            g_signal_handlers_disconnect_by_data(agent_, this);
            nice_agent_attach_recv(agent_, stream_, 1, context_, nullptr, nullptr);
            // Give the relay back to the TURN server, waiting a second at most. The answer may come later, while the
            // context's last sources run: the flag it sets lives as long as either side needs it.
            auto closed = std::make_shared<bool>(false);
            nice_agent_close_async(
                agent_,
                [](GObject*, GAsyncResult*, gpointer holder) {
                    auto* flag = static_cast<std::shared_ptr<bool>*>(holder);
                    **flag = true;
                    delete flag;
                },
                new std::shared_ptr<bool>(closed));
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (!*closed && std::chrono::steady_clock::now() < until) {
                // Iterates without blocking, so the deadline is looked at again about every 5 ms
                // even when no source is ready.
                if (!g_main_context_iteration(context_, FALSE)) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            g_object_unref(agent_);
            agent_ = nullptr;
        }
        // Let the agent's own sources finish on the context they belong to.
        while (g_main_context_iteration(context_, FALSE)) {
        }
        g_main_context_pop_thread_default(context_);
    });
}

// Must not run on the path's own thread, for instance from inside one of the Events callbacks,
// because a thread cannot join itself.
PathFinder::~PathFinder()
{
    // Quitting by way of post() also works when the thread has not reached g_main_loop_run yet:
    // the request waits in the context. A direct quit at that moment would be lost and the join
    // would never return.
    post([this] { g_main_loop_quit(loop_); });
    // The thread uses the loop, the context and the socket up to its end, so they are released
    // after the join.
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

// Moves work onto the path's thread. Called from another thread it queues the function and returns
// at once; called from inside the loop it runs the function before returning.
void PathFinder::post(std::function<void()> f)
{
    g_main_context_invoke_full(context_, G_PRIORITY_DEFAULT, &PathCallbacks::invoke,
                               new std::function<void()>(std::move(f)), &PathCallbacks::dropFunction);
}

void PathFinder::start(const Services& services)
{
    // The services are captured by value, since the caller's object may be gone when begin() runs.
    post([this, services] { begin(services); });
}

void PathFinder::setRemote(const std::string& sdp, Sealer sealer)
{
    // std::function needs a lambda that can be copied, and a Sealer is handed on by moving; the
    // shared pointer satisfies both.
    auto shared = std::make_shared<Sealer>(std::move(sealer));
    post([this, sdp, shared] {
        // Posts run in order, so start() has to come before setRemote(). Without an agent, or
        // after an outcome, the candidates and keys are dropped silently.
        if (agent_ == nullptr || done_) {
            return;
        }
        // Set before the candidates are parsed, as these let the checks begin and datagrams can
        // follow: fromNetwork() and fromEnet() need the keys by then.
        sealer_.emplace(std::move(*shared));
        // The result is the number of candidates added, negative on an error; a description with
        // none is as useless as a broken one.
        if (nice_agent_parse_remote_sdp(agent_, sdp.c_str()) <= 0) {
            fail("The other player's network addresses were unreadable.");
        }
    });
}

void PathFinder::begin(const Services& s)
{
    agent_ = nice_agent_new_full(context_, NICE_COMPATIBILITY_RFC5245, NICE_AGENT_OPTION_REGULAR_NOMINATION);
    if (agent_ == nullptr) {
        fail("The network library could not be set up.");
        return;
    }
    g_object_set(agent_, "controlling-mode", controlling_ ? TRUE : FALSE, "ice-tcp", FALSE, "upnp", FALSE,
                 "force-relay", relayOnly_ ? TRUE : FALSE, nullptr);
    for (const std::string& ip : addressesOf(s.stunHost)) {
        // Takes the first IPv4 address; a colon marks an IPv6 one.
        if (ip.find(':') == std::string::npos) {
            g_object_set(agent_, "stun-server", ip.c_str(), "stun-server-port", static_cast<guint>(s.stunPort),
                         nullptr);
            break;
        }
    }
    g_signal_connect(agent_, "candidate-gathering-done", G_CALLBACK(&PathCallbacks::gathered), this);
    g_signal_connect(agent_, "component-state-changed", G_CALLBACK(&PathCallbacks::stateChanged), this);
    g_signal_connect(agent_, "new-selected-pair-full", G_CALLBACK(&PathCallbacks::selected), this);
    stream_ = nice_agent_add_stream(agent_, 1);
    if (stream_ == 0) {
        fail("The network library could not be set up.");
        return;
    }
    nice_agent_set_stream_name(agent_, stream_, "application");
    bool relays = false;
    if (!s.turnHost.empty()) {
        for (const std::string& ip : addressesOf(s.turnHost)) {
            // The call stands left of the || so that it is made for each address, even after an
            // earlier one succeeded.
            relays = nice_agent_set_relay_info(agent_, stream_, 1, ip.c_str(), s.turnPort, s.turnUser.c_str(),
                                               s.turnPassword.c_str(), NICE_RELAY_TYPE_TURN_UDP) ||
                     relays;
        }
    }
    // Without a relay, a relay-only agent would have no candidates to offer, so this fails now
    // instead of at the timeout.
    if (relayOnly_ && !relays) {
        fail("The server offers no relay, so a relayed path cannot be made.");
        return;
    }
    nice_agent_attach_recv(agent_, stream_, 1, context_, &PathCallbacks::received, this);
    if (!nice_agent_gather_candidates(agent_, stream_)) {
        fail("No network address to play on was found here.");
        return;
    }
    // Comes after gathering has started, because askRouter() reads the host candidates it
    // produces. A relay-only path skips it, since a mapped port would offer a direct way in.
    if (!relayOnly_) {
        askRouter();
    }
    GSource* t = g_timeout_source_new_seconds(pathSeconds);
    g_source_set_callback(t, &PathCallbacks::timedOut, this, nullptr);
    g_source_attach(t, context_);
    g_source_unref(t);
}

void PathFinder::askRouter()
{
    GSList* locals = nice_agent_get_local_candidates(agent_, stream_, 1);
    for (GSList* i = locals; i != nullptr; i = i->next) {
        auto* c = static_cast<NiceCandidate*>(i->data);
        // A router maps ports for private IPv4 addresses on its own network, so other candidates
        // are passed over.
        if (c->type != NICE_CANDIDATE_TYPE_HOST || c->transport != NICE_CANDIDATE_TRANSPORT_UDP ||
            nice_address_ip_version(&c->addr) != 4 || !nice_address_is_private(&c->addr) ||
            upnpWaiting_ >= static_cast<int>(maxUpnpMappings)) {
            continue;
        }
        if (igd_ == nullptr) {
            // Its signals come on the context that is this thread's default now: the path's own.
            igd_ = GUPNP_SIMPLE_IGD(gupnp_simple_igd_thread_new());
            g_signal_connect(igd_, "mapped-external-port", G_CALLBACK(&PathCallbacks::upnpMapped), this);
            g_signal_connect(igd_, "error-mapping-port", G_CALLBACK(&PathCallbacks::upnpRefused), this);
        }
        std::array<char, NICE_ADDRESS_STRING_LEN> text{};
        nice_address_to_string(&c->addr, text.data());
        const guint port = nice_address_get_port(&c->addr);
        // Asks for the same port outside as inside; upnpMapped() goes by the port the router
        // reports.
        gupnp_simple_igd_add_port(igd_, "UDP", static_cast<guint16>(port), text.data(), static_cast<guint16>(port),
                                  upnpLeaseSeconds, "Marvoke");
        ++upnpWaiting_;
    }
    // The list and the candidates in it are copies owned by the caller.
    g_slist_free_full(locals, reinterpret_cast<GDestroyNotify>(&nice_candidate_free));
    if (upnpWaiting_ > 0) {
        GSource* t = g_timeout_source_new(upnpWaitMs);
        g_source_set_callback(t, &PathCallbacks::upnpWaited, this, nullptr);
        g_source_attach(t, context_);
        g_source_unref(t);
    }
}

void PathFinder::describeWhenReady()
{
    // Called whenever one of the awaited things happens, and passes once. With two mappings asked
    // for, gathering done, one port mapped and one refused, the count goes 2, 1, 0, and the last
    // call sends the description with one added line.
    if (!gathered_ || upnpWaiting_ > 0 || described_ || done_) {
        return;
    }
    described_ = true;
    std::string sdp = *gathered_;
    // The added lines must start on a line of their own. At the end they fall under the one media
    // section, as the agent has a single stream.
    if (!sdp.empty() && sdp.back() != '\n') {
        sdp += '\n';
    }
    for (const std::string& line : upnpCandidates_) {
        sdp += line + "\n";
    }
    events_.described(sdp);
}

void PathFinder::report()
{
    // Nothing to tell without a pair, and nothing after a failure. After a success it goes on, so
    // events_.found can be called again when a better pair replaces the first.
    if (selected_ == Path::none || (done_ && !found_)) {
        return;
    }
    done_ = true;
    found_ = true;
    {
        // The lock ends with this block, before the event is raised: a handler that calls found()
        // would otherwise deadlock.
        std::lock_guard lock(countersMutex_);
        foundCopy_ = Found{selected_, ipv6_, pair_};
    }
    events_.found(selected_, ipv6_, pair_);
}

void PathFinder::fail(const std::string& message)
{
    if (done_) {
        return;
    }
    done_ = true;
    events_.failed(message);
}

void PathFinder::fromNetwork(const char* buf, unsigned len)
{
    std::optional<std::vector<std::uint8_t>> plain;
    // Without keys yet, plain stays empty and the datagram is counted as dropped.
    if (sealer_) {
        plain = sealer_->open({reinterpret_cast<const std::uint8_t*>(buf), len});
    }
    {
        std::lock_guard lock(countersMutex_);
        counters_.bytesReceived += len;
        ++(plain ? counters_.openedReceived : counters_.dropped);
        // Only what opened counts as a sign of life, so stray or forged datagrams do not reset
        // idleFor().
        if (plain) {
            lastReceived_ = std::chrono::steady_clock::now();
        }
    }
    // On the joiner this stays 0 until its ENet has sent something, and until then there is
    // nowhere to deliver to.
    const std::uint16_t to = enetPort_ != 0 ? enetPort_ : learntPort_;
    if (!plain || to == 0) {
        return;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(to);
    ::sendto(socket_, plain->data(), plain->size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

void PathFinder::fromEnet()
{
    std::array<std::uint8_t, 2048> buf{};
    // At most 64 datagrams per wake, so that ICE checks and timers get their turn; what is left
    // keeps the socket readable and wakes the loop again.
    for (int i = 0; i < 64; ++i) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n =
            ::recvfrom(socket_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        // Normally means the queue is empty. An empty datagram gives 0 and does not end the loop.
        if (n < 0) {
            return;
        }
        // Only this machine's own ENet may speak through the bridge.
        if (from.sin_family != AF_INET || from.sin_addr.s_addr != htonl(INADDR_LOOPBACK)) {
            continue;
        }
        const std::uint16_t port = ntohs(from.sin_port);
        // The joiner's ENet may open a new socket when it connects again after a lost link: follow it.
        if (enetPort_ == 0) {
            learntPort_ = port;
        }
        if (port != (enetPort_ != 0 ? enetPort_ : learntPort_) || !ready_ || !sealer_) {
            continue;
        }
        const std::vector<std::uint8_t> sealed = sealer_->seal({buf.data(), static_cast<std::size_t>(n)});
        // Too large to seal; it is skipped and not counted.
        if (sealed.empty()) {
            continue;
        }
        nice_agent_send(agent_, stream_, 1, static_cast<guint>(sealed.size()),
                        reinterpret_cast<const gchar*>(sealed.data()));
        std::lock_guard lock(countersMutex_);
        ++counters_.sealedSent;
        counters_.bytesSent += sealed.size();
    }
}

PathFinder::Found PathFinder::found() const
{
    std::lock_guard lock(countersMutex_);
    return foundCopy_;
}

std::chrono::steady_clock::duration PathFinder::idleFor(std::chrono::steady_clock::time_point now) const
{
    std::lock_guard lock(countersMutex_);
    // lastReceived_ begins at construction, so before the first opened datagram this is the age of
    // the object.
    return now - lastReceived_;
}

PathFinder::Counters PathFinder::counters() const
{
    std::lock_guard lock(countersMutex_);
    return counters_;
}

}  // namespace marvoke::online
