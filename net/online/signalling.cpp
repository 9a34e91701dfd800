// The XMPP side of going online, on a thread of its own running libstrophe's loop.
#include "net/online/signalling.h"

#include <netdb.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>
#include <strophe.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <span>

#include "net/online/invitecode.h"

namespace marvoke::online {

namespace {

using Clock = std::chrono::steady_clock;
// Less than this between spaces is needed nowhere else: run() compares it with the time since the
// last one, not since the last stanza.
constexpr auto keepAlive = std::chrono::seconds(3);

// Written by flush() and looked for by onMessage(); a message whose offer carries another
// namespace is passed over without marking its sender as heard.
constexpr const char* descriptionNs = "urn:marvoke:online:2";
// decodeDescription() refuses any text that does not begin with exactly these bytes, so both
// players must agree on them.
constexpr const char* descriptionHeader = "marvoke-online 2\n";
// Caps the number of disco#info queries too, since onIq() sends one for each item it kept.
constexpr std::size_t maxItems = 16;  // services of the server asked whether they are a chat service
constexpr std::size_t maxText = 256;  // for a name or credential the server sends
// The limit counts codes, not repeats after the first: retryCode() gives up when the third one is
// refused.
constexpr int maxCodeTries = 3;
constexpr const char* tamperedText = "The connection was tampered with on the way: the other player's key did not "
                                     "match the invite code, so the game did not connect.";       // codes tried when one is taken already
// One allowance for both finding a reachable address and signing in: the deadline set when State
// is made is not renewed until discover().
constexpr auto connectTime = std::chrono::seconds(10);
constexpr auto answerTime = std::chrono::seconds(5);

// Both kinds of quote are replaced because the stanzas here put values inside single-quoted
// attributes. Working character by character over the input means an ampersand just written is not
// escaped again: "a&b" gives "a&amp;b".
std::string escape(std::string_view s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += "&apos;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A server's string taken only when it is short and plain: no control characters.
std::optional<std::string> bounded(const char* s, std::size_t limit = maxText)
{
    // libstrophe returns null for an attribute that is not there, so callers can pass its result
    // straight in and test one optional.
    if (s == nullptr) {
        return std::nullopt;
    }
    const std::size_t n = std::strlen(s);
    // An empty string counts as missing, so a value that passes here has at least one character.
    if (n == 0 || n > limit) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed and would be
        // refused as control characters; as it is, UTF-8 text passes.
        if (static_cast<unsigned char>(s[i]) < 0x20 || s[i] == 0x7f) {
            return std::nullopt;
        }
    }
    return std::string(s, n);
}

std::string newCode()
{
    std::string code;
    for (std::size_t i = 0; i < codeLength; ++i) {
        // randombytes_uniform picks each index with equal chance, which a plain remainder of a
        // random number would not do for every alphabet size.
        code += codeAlphabet[randombytes_uniform(static_cast<std::uint32_t>(codeAlphabet.size()))];
    }
    return code;
}

// A nick no one else in the room has: the host's is fixed, a newcomer's random.
std::string newcomerNick()
{
    // Eight random bytes become 16 hex digits, and the buffer's 17th character holds the
    // terminating zero. With the leading "j" the nick can never equal "host".
    std::array<std::uint8_t, 8> r{};
    randombytes_buf(r.data(), r.size());
    std::array<char, 17> hex{};
    sodium_bin2hex(hex.data(), hex.size(), r.data(), r.size());
    return std::string("j") + hex.data();
}

// A presence may carry several status elements, so the whole list is searched. Codes are compared
// as text. Without the muc#user child the loop does not run and the answer is false.
bool hasStatus(xmpp_stanza_t* presence, const char* code)
{
    xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(presence, "x", "http://jabber.org/protocol/muc#user");
    for (xmpp_stanza_t* c = x != nullptr ? xmpp_stanza_get_children(x) : nullptr; c != nullptr;
         c = xmpp_stanza_get_next(c)) {
        const char* name = xmpp_stanza_get_name(c);
        const char* v = xmpp_stanza_get_attribute(c, "code");
        if (name != nullptr && std::strcmp(name, "status") == 0 && v != nullptr && std::strcmp(v, code) == 0) {
            return true;
        }
    }
    return false;
}

// The defined condition of an error stanza, such as "conflict".
std::string errorCondition(xmpp_stanza_t* stanza)
{
    // Takes the first child in the stanza-error namespace and gives its element name. A missing
    // error element, or a name that bounded() refuses, gives an empty string, which onPresence()
    // reports without a reason.
    xmpp_stanza_t* e = xmpp_stanza_get_child_by_name(stanza, "error");
    for (xmpp_stanza_t* c = e != nullptr ? xmpp_stanza_get_children(e) : nullptr; c != nullptr;
         c = xmpp_stanza_get_next(c)) {
        const char* ns = xmpp_stanza_get_ns(c);
        const char* name = xmpp_stanza_get_name(c);
        if (ns != nullptr && name != nullptr && std::strcmp(ns, "urn:ietf:params:xml:ns:xmpp-stanzas") == 0) {
            return bounded(name, 64).value_or("");
        }
    }
    return "";
}

}  // namespace

// Lays out the header, a "key" line, a "confirm" line and then the SDP up to the end, all in
// base64 so that it can stand in XML without escaping. decodeDescription() reads the same order,
// so the two must change together.
std::string encodeDescription(const Description& d)
{
    std::string plain = descriptionHeader;
    // Two digits a byte, plus the zero that sodium_bin2hex writes at the end.
    std::array<char, publicKeyBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), d.key.data(), d.key.size());
    plain += "key ";
    plain += hex.data();
    plain += "\n";
    std::array<char, confirmTagBytes * 2 + 1> tag{};
    sodium_bin2hex(tag.data(), tag.size(), d.tag.data(), d.tag.size());
    plain += "confirm ";
    plain += tag.data();
    plain += "\n";
    plain += d.sdp;
    // The length libsodium gives includes a terminating zero: 3 bytes need 5 characters here, and
    // the resize below cuts the string back to the 4 that count.
    std::string b64(sodium_base64_encoded_len(plain.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(b64.data(), b64.size(), reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    b64.resize(std::strlen(b64.c_str()));
    return b64;
}

// Undoes encodeDescription() on text from the network. It checks the form only; whether the
// confirm tag holds is for readOffer() to decide.
std::optional<Description> decodeDescription(std::string_view text)
{
    // Base64 turns 3 bytes into 4 characters, so longer text cannot be a description of allowed
    // size unless padded with white space. Checking first keeps the buffer below bounded.
    if (text.empty() || text.size() > maxDescriptionBytes * 4 / 3 + 4) {
        return std::nullopt;
    }
    std::string plain(text.size(), '\0');
    std::size_t len = 0;
    // White space within the text is skipped. With no end pointer given, libsodium fails on
    // trailing characters it cannot decode instead of stopping there quietly.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(plain.data()), plain.size(), text.data(), text.size(),
                          " \r\n\t", &len, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    plain.resize(len);
    const std::string_view head = descriptionHeader;
    // The size is checked again on the decoded bytes, because the bound on the text was rounded
    // up.
    if (plain.size() > maxDescriptionBytes || plain.compare(0, head.size(), head) != 0) {
        return std::nullopt;
    }
    // A line "NAME HEX" at `at` into `out`; where the next line starts, or 0 when it is not there.
    auto hexLine = [&plain](std::size_t at, std::string_view name, std::span<std::uint8_t> out) -> std::size_t {
        // Where the line's newline must stand. For the key line `at` is 17, the header's length; 4
        // for "key " and 64 digits make `end` 85, and the next line starts at 86.
        const std::size_t end = at + name.size() + out.size() * 2;
        std::size_t bin = 0;
        // The length test has to come first: it keeps the compare, the newline test and the hex
        // decoding within the string.
        if (plain.size() < end + 1 || plain.compare(at, name.size(), name) != 0 || plain[end] != '\n' ||
            sodium_hex2bin(out.data(), out.size(), plain.data() + at + name.size(), out.size() * 2, nullptr, &bin,
                           nullptr) != 0 ||
            bin != out.size()) {
            // Zero cannot be mistaken for a position, since a line that was read ends well past
            // the start.
            return 0;
        }
        return end + 1;
    };
    Description d;
    const std::size_t tagAt = hexLine(head.size(), "key ", d.key);
    // The second line is looked for only when the first was found; either failing leaves sdpAt at
    // 0, so one test below covers both.
    const std::size_t sdpAt = tagAt != 0 ? hexLine(tagAt, "confirm ", d.tag) : 0;
    if (sdpAt == 0) {
        return std::nullopt;
    }
    // sdpAt may equal the size when nothing follows the confirm line; substr then gives an empty
    // string, which is refused further down.
    d.sdp = plain.substr(sdpAt);
    // Printable ASCII and line ends only. A tab is refused like the other control characters, and
    // so is 0x7f.
    for (char c : d.sdp) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') || static_cast<unsigned char>(c) > 0x7e) {
            return std::nullopt;
        }
    }
    if (d.sdp.empty()) {
        return std::nullopt;
    }
    return d;
}

// `sender` is the side that wrote the offer, not the one reading it, because the tag is made over
// the sender's side, key and SDP. The caller gets either a description or a fault.
Offer readOffer(std::string_view text, const CodeKeys& keys, Side sender)
{
    Offer o;
    o.description = decodeDescription(text);
    if (!o.description) {
        o.fault = OfferFault::unreadable;
    } else if (!confirms(keys, sender, o.description->key, o.description->sdp, o.description->tag)) {
        // Dropped so that a key whose tag did not hold cannot be used by a caller that looks at
        // the description alone.
        o.description.reset();
        o.fault = OfferFault::tampered;
    }
    return o;
}

// Everything the signalling thread knows; it is a local of run(), and libstrophe's handlers get a
// pointer to it. The host's steps go connecting, discovering, entering, waiting; the joiner's end
// in meeting instead. Its own fields need no lock because this thread alone touches them; the
// owner's counters and outgoing queue are shared and are locked.
struct Signalling::State {
    explicit State(Signalling& o) : owner(o) {}
    Signalling& owner;
    xmpp_ctx_t* ctx = nullptr;
    xmpp_conn_t* conn = nullptr;
    std::string where;  // HOST:PORT for messages
    // Set and cleared by onConnection(); run() watches it at the end to learn that the stream has
    // closed.
    bool connected = false;
    bool finished = false;  // failed, or stopped
    enum class Step { connecting, discovering, entering, waiting, meeting, met } step = Step::connecting;
    // When the present step must be over, as checkTime() sees it; the functions that move to a new
    // step set it anew.
    Clock::time_point deadline = Clock::now() + connectTime;
    // The position in this list is the number in the "info" query's id, so entries must keep their
    // places once the queries are out.
    std::vector<std::string> items;
    // Answers that named no chat service; when they reach the number of items, there is none to
    // wait for.
    std::size_t infoAnswers = 0;
    std::string muc;
    // True after an error answer too: a server that lists no STUN or TURN services does not stop
    // the game from being set up.
    bool servicesAnswered = false;
    Services services;
    std::string code;
    // Set before the step leaves discovering, which is why configure(), onMessage() and flush()
    // can use it without a test.
    std::optional<CodeKeys> codeKeys;
    int codeTries = 0;
    std::string room;  // room@service
    std::string self;  // room@service/nick
    std::string hostJid; // room@service/host, the one the joiner meets
    // Known before the joiner's own presence arrives, because a chat room sends the presence of
    // those already there first.
    bool hostHere = false;
    // Those met in the room: on the joiner only the host, on the host each newcomer.
    struct Occupant {
        std::string jid;
        PeerId id = 0;
        bool heard = false;  // its description arrived (or a bad one did)
    };
    std::vector<Occupant> occupants;
    // Starts at 1 and only grows, so a newcomer who leaves and returns gets a fresh id; 0 is the
    // host as the joiner knows it.
    PeerId nextId = 1;
    bool host() const { return owner.config_.side == Side::host; }

    // The text is parsed back into a stanza, and what does not parse is dropped uncounted, so
    // values put into `xml` must go through escape() where they may hold markup.
    void send(const std::string& xml)
    {
        xmpp_stanza_t* s = xmpp_stanza_new_from_string(ctx, xml.c_str());
        if (s == nullptr) {
            return;
        }
        xmpp_send(conn, s);
        // xmpp_send does not take over the caller's reference, so it is given back here.
        xmpp_stanza_release(s);
        // Locked for the counters alone, which counters() reads from another thread. Callers must
        // not hold the mutex already.
        std::lock_guard lock(owner.mutex_);
        ++owner.counters_.stanzasSent;
        owner.counters_.bytesSent += xml.size();
    }

    void counted(std::size_t len)
    {
        std::lock_guard lock(owner.mutex_);
        ++owner.counters_.stanzasReceived;
        owner.counters_.bytesReceived += len;
    }

    void fail(const std::string& message)
    {
        if (finished) {
            return;
        }
        // Set before disconnecting: onConnection() then stays quiet about the closing that
        // follows, and the first failure is the one reported.
        finished = true;
        owner.events_.failed(message);
        if (conn != nullptr && connected) {
            xmpp_disconnect(conn);
        }
    }

    // Both questions go out at once and may be answered in either order; enterIfReady() holds back
    // until both answers are in.
    void discover()
    {
        step = Step::discovering;
        deadline = Clock::now() + answerTime;
        const std::string domain = escape(owner.config_.server);
        send("<iq type='get' to='" + domain + "' id='items'><query xmlns='http://jabber.org/protocol/disco#items'/></iq>");
        send("<iq type='get' to='" + domain + "' id='services'><services xmlns='urn:xmpp:extdisco:2'/></iq>");
    }

    void enterIfReady()
    {
        // Called after each answer and by retryCode(). The test of the step keeps a late answer
        // from entering a second time.
        if (muc.empty() || !servicesAnswered || step != Step::discovering) {
            return;
        }
        // The host draws a new code on every call, so a retry tries a different room; the joiner
        // always uses the one it was given.
        code = host() ? newCode() : owner.config_.code;
        // The slow hash blocks this thread only (a fraction of a second); the server's answers wait meanwhile.
        codeKeys = deriveCodeKeys(code, muc);
        if (!codeKeys) {
            fail("The encryption library could not be set up.");
            return;
        }
        step = Step::entering;
        // Taken after the slow hash, so the time spent on it is not charged to the server.
        deadline = Clock::now() + answerTime;
        // The name and password come from the code and the chat service together, so host and
        // joiner reach the same room only if both found the same service.
        room = codeKeys->room + "@" + muc;
        self = room + "/" + (host() ? std::string("host") : newcomerNick());
        hostJid = room + "/host";
        send("<presence to='" + escape(self) + "'><x xmlns='http://jabber.org/protocol/muc'><password>" +
             codeKeys->password + "</password></x></presence>");
    }

    // The room is hidden, gone with its last occupant, and closed by a password that only those with the code
    // can make: the joiner, a returning joiner and spectators. The session decides who plays.
    void configure()
    {
        // Sent while the step is still entering and under the same deadline; the host moves to
        // waiting, and gives out its code, when the answer to "config" arrives.
        const std::string fields =
            "<field var='FORM_TYPE'><value>http://jabber.org/protocol/muc#roomconfig</value></field>"
            "<field var='muc#roomconfig_publicroom'><value>0</value></field>"
            "<field var='muc#roomconfig_persistentroom'><value>0</value></field>"
            "<field var='muc#roomconfig_passwordprotectedroom'><value>1</value></field>"
            "<field var='muc#roomconfig_roomsecret'><value>" + codeKeys->password + "</value></field>";
        send("<iq type='set' to='" + escape(room) +
             "' id='config'><query xmlns='http://jabber.org/protocol/muc#owner'><x xmlns='jabber:x:data' "
             "type='submit'>" + fields + "</x></query></iq>");
    }

    void meet()
    {
        step = Step::meeting;
        // Time for the host's description to arrive, tied to the time allowed for finding a path
        // with five seconds more.
        deadline = Clock::now() + std::chrono::seconds(pathSeconds + 5);
        occupants.push_back(Occupant{hostJid, 0, false});
        owner.events_.met(0, services);
    }

    // The pointer goes into the vector, so it holds only until an occupant is added or erased.
    Occupant* occupant(const std::string& jid)
    {
        for (Occupant& o : occupants) {
            if (o.jid == jid) {
                return &o;
            }
        }
        return nullptr;
    }

    // The host meets each newcomer in its room, as many as it keeps track of.
    void newcomer(const std::string& jid, bool gone)
    {
        Occupant* o = occupant(jid);
        if (gone) {
            if (o != nullptr) {
                // Copied out first, because erasing leaves `o` pointing at another entry or past
                // the end.
                const PeerId id = o->id;
                occupants.erase(occupants.begin() + (o - occupants.data()));
                owner.events_.departed(id);
            }
            return;
        }
        // A chat room may send presence for the same occupant again, which must not count as a
        // second meeting. One beyond the limit gets no id, so its messages are ignored as well.
        if (o != nullptr || occupants.size() >= maxOccupants) {
            return;
        }
        occupants.push_back(Occupant{jid, nextId++, false});
        owner.events_.met(occupants.back().id, services);
    }

    void leaveRoom()
    {
        // Empty until a room was first tried, so leaving before that sends nothing.
        if (!self.empty()) {
            send("<presence type='unavailable' to='" + escape(self) + "'/>");
        }
    }

    // Answers are told apart by the id this side gave the question: "items", "info" with a number,
    // "services" and "config".
    void onIq(xmpp_stanza_t* iq)
    {
        const char* id = xmpp_stanza_get_id(iq);
        const char* type = xmpp_stanza_get_type(iq);
        if (id == nullptr || type == nullptr) {
            return;
        }
        const bool ok = std::strcmp(type, "result") == 0;
        const std::string sid = id;
        if (sid == "items") {
            // An error answer is treated like an empty list, so it ends in the same failure below.
            xmpp_stanza_t* q = ok ? xmpp_stanza_get_child_by_name(iq, "query") : nullptr;
            for (xmpp_stanza_t* c = q != nullptr ? xmpp_stanza_get_children(q) : nullptr;
                 c != nullptr && items.size() < maxItems; c = xmpp_stanza_get_next(c)) {
                const char* name = xmpp_stanza_get_name(c);
                if (name != nullptr && std::strcmp(name, "item") == 0) {
                    if (const std::optional<std::string> jid = bounded(xmpp_stanza_get_attribute(c, "jid"))) {
                        items.push_back(*jid);
                    }
                }
            }
            if (items.empty()) {
                fail("The server " + where + " offers no game rooms (no multi-user chat).");
                return;
            }
            for (std::size_t i = 0; i < items.size(); ++i) {
                send("<iq type='get' to='" + escape(items[i]) + "' id='info" + std::to_string(i) +
                     "'><query xmlns='http://jabber.org/protocol/disco#info'/></iq>");
            }
        } else if (sid.rfind("info", 0) == 0 && muc.empty()) {
            // Reads the number after the four letters: "info3" gives 3, the place of the asked
            // service in `items`. The number comes back from the server, so it is checked against
            // the size before use.
            const std::size_t index = std::strtoul(sid.c_str() + 4, nullptr, 10);
            xmpp_stanza_t* q = ok ? xmpp_stanza_get_child_by_name(iq, "query") : nullptr;
            for (xmpp_stanza_t* c = q != nullptr ? xmpp_stanza_get_children(q) : nullptr; c != nullptr;
                 c = xmpp_stanza_get_next(c)) {
                const char* name = xmpp_stanza_get_name(c);
                const char* cat = xmpp_stanza_get_attribute(c, "category");
                const char* t = xmpp_stanza_get_attribute(c, "type");
                // A service counts as a chat service by its identity, category "conference" and
                // type "text". The first to answer so is taken, and later answers are skipped by
                // the test of `muc` above.
                if (name != nullptr && std::strcmp(name, "identity") == 0 && cat != nullptr && t != nullptr &&
                    std::strcmp(cat, "conference") == 0 && std::strcmp(t, "text") == 0 && index < items.size()) {
                    muc = items[index];
                }
            }
            // The count goes up only while no chat service is known. With three items, the third
            // answer without one fails at once instead of waiting for the deadline.
            if (muc.empty() && ++infoAnswers == items.size()) {
                fail("The server " + where + " offers no game rooms (no multi-user chat).");
                return;
            }
            enterIfReady();
        } else if (sid == "services") {
            // Set before the services are read, but enterIfReady() runs after both, so the list is
            // complete by the time anyone is met.
            servicesAnswered = true;
            readServices(ok ? xmpp_stanza_get_child_by_name(iq, "services") : nullptr);
            enterIfReady();
        } else if (sid == "config") {
            if (!ok) {
                fail("The server " + where + " would not set up the game room.");
                return;
            }
            step = Step::waiting;
            // A host may wait for its friend as long as it likes, so checkTime() has nothing to
            // end in this step.
            deadline = Clock::time_point::max();
            owner.events_.hosted(code);
        }
    }

    // Keeps the first usable STUN and the first usable TURN service and passes over the rest. A
    // null list, from an error answer, leaves both empty.
    void readServices(xmpp_stanza_t* list)
    {
        for (xmpp_stanza_t* c = list != nullptr ? xmpp_stanza_get_children(list) : nullptr; c != nullptr;
             c = xmpp_stanza_get_next(c)) {
            const char* name = xmpp_stanza_get_name(c);
            const std::optional<std::string> type = bounded(xmpp_stanza_get_attribute(c, "type"));
            const std::optional<std::string> host = bounded(xmpp_stanza_get_attribute(c, "host"));
            // Five characters are enough for the highest port, 65535.
            const std::optional<std::string> port = bounded(xmpp_stanza_get_attribute(c, "port"), 5);
            const char* transport = xmpp_stanza_get_attribute(c, "transport");
            // A service that names no transport is taken as usable; one that names anything but
            // UDP is not.
            if (name == nullptr || std::strcmp(name, "service") != 0 || !type || !host || !port ||
                (transport != nullptr && std::strcmp(transport, "udp") != 0)) {
                continue;
            }
            const unsigned long p = std::strtoul(port->c_str(), nullptr, 10);
            // Text that is no number reads as 0 and is refused; 70000 is refused too, which keeps
            // the narrowing to 16 bits below from wrapping it to 4464.
            if (p == 0 || p > 65535) {
                continue;
            }
            if (*type == "stun" && services.stunHost.empty()) {
                services.stunHost = *host;
                services.stunPort = static_cast<std::uint16_t>(p);
            } else if (*type == "turn" && services.turnHost.empty()) {
                const std::optional<std::string> user = bounded(xmpp_stanza_get_attribute(c, "username"));
                const std::optional<std::string> pass = bounded(xmpp_stanza_get_attribute(c, "password"));
                // Without both credentials the entry is skipped and turnHost stays empty, so a
                // later TURN entry can still be taken.
                if (user && pass) {
                    services.turnHost = *host;
                    services.turnPort = static_cast<std::uint16_t>(p);
                    services.turnUser = *user;
                    services.turnPassword = *pass;
                }
            }
        }
    }

    // The order matters: first the answers to this side's own entry, then newcomers on the host,
    // then the host's comings and goings on the joiner.
    void onPresence(xmpp_stanza_t* p)
    {
        const char* from = xmpp_stanza_get_from(p);
        const char* type = xmpp_stanza_get_type(p);
        // No room has been tried yet, so the presence cannot concern the game.
        if (from == nullptr || room.empty()) {
            return;
        }
        const std::string f = from;
        const bool error = type != nullptr && std::strcmp(type, "error") == 0;
        const bool gone = type != nullptr && std::strcmp(type, "unavailable") == 0;
        if (f == self && error && step == Step::entering) {
            const std::string cond = errorCondition(p);
            // These mean that the room exists but will not let this side in. For the host that is
            // a code already in use, so it tries another.
            if (cond == "conflict" || cond == "not-authorized" || cond == "service-unavailable" ||
                cond == "registration-required") {
                if (host()) {
                    retryCode();
                } else {
                    fail("This game already has two players.");
                }
            } else {
                fail("The server " + where + " would not open the game room" + (cond.empty() ? "." : ": " + cond + "."));
            }
            return;
        }
        if (f == self && !error && !gone && step == Step::entering && hasStatus(p, "110")) {
            // Status 110 marks the presence as one's own and 201 says that entering created the
            // room. The host needs the 201; for the joiner it is the sign of a wrong code.
            const bool created = hasStatus(p, "201");
            if (host()) {
                if (!created) {
                    retryCode();  // someone else's game has this code
                    return;
                }
                configure();
                return;
            }
            if (created) {
                // Joining a room that did not exist made it: there is no game with this code.
                leaveRoom();
                fail("There is no game with the code " + groupCode(code) + ": check it, or ask for a new one.");
                return;
            }
            // A room can outlive its host while others are still in it.
            if (!hostHere) {
                leaveRoom();
                fail("The game with the code " + groupCode(code) + " has ended.");
                return;
            }
            meet();
            return;
        }
        if (host()) {
            // The address must be the room, a slash and a nick that is not empty. For the room
            // "r@m", "r@m/j0" passes with its slash at index 3, while "r@mx/j0" and "r@m/" do not.
            if (step == Step::waiting && f != self && f.size() > room.size() + 1 &&
                f.compare(0, room.size(), room) == 0 && f[room.size()] == '/' && !error) {
                newcomer(f, gone);
            }
            return;
        }
        if (f == hostJid) {
            if (gone) {
                hostHere = false;
                // Before meeting, the cleared flag is enough: the joiner's own presence will find
                // it and report that the game has ended.
                if (step == Step::meeting) {
                    fail("The other player left.");
                }
            } else if (!error) {
                hostHere = true;
            }
        }
    }

    void retryCode()
    {
        // Has to come first, while `self` still names the old room; enterIfReady() overwrites it.
        leaveRoom();
        if (++codeTries >= maxCodeTries) {
            fail("The server " + where + " gave no room for a new game.");
            return;
        }
        // enterIfReady() acts in this step only. The service and the STUN and TURN list are kept,
        // so nothing is asked of the server again.
        step = Step::discovering;
        enterIfReady();
    }

    // Takes one offer from each occupant already met, at the step where this side expects it, and
    // hands it on once its tag holds.
    void onMessage(xmpp_stanza_t* m)
    {
        const char* from = xmpp_stanza_get_from(m);
        const char* type = xmpp_stanza_get_type(m);
        if (from == nullptr || type == nullptr || std::strcmp(type, "chat") != 0 ||
            step != (host() ? Step::waiting : Step::meeting)) {
            return;
        }
        Occupant* who = occupant(from);
        // A second message from the same occupant is ignored, whether the first was good or bad.
        if (who == nullptr || who->heard) {
            return;
        }
        xmpp_stanza_t* offer = xmpp_stanza_get_child_by_name_and_ns(m, "offer", descriptionNs);
        if (offer == nullptr) {
            return;
        }
        char* text = xmpp_stanza_get_text(offer);
        // The tag was made for the other side, so the host checks it as the joiner's and the
        // joiner as the host's.
        const Offer o = readOffer(text != nullptr ? text : "", *codeKeys, host() ? Side::join : Side::host);
        if (text != nullptr) {
            xmpp_free(ctx, text);
        }
        // Set before the offer is judged, so that a bad one uses up the sender's single chance.
        who->heard = true;
        if (!o.ok() && host()) {
            // Said as a failure, which ends the host's link only while it has no path yet (as it ended the
            // meeting before); once the match runs, one newcomer's nonsense ends nothing but its own chance to
            // meet the host, and the room stays open for the rest. A tag that does not hold can only come from
            // the server: a valid one needs the code.
            owner.events_.failed(o.fault == OfferFault::tampered ? tamperedText
                                                                  : "The other player's message was unreadable.");
            // The occupant stays listed with `heard` set, so whatever it sends later is still
            // ignored.
            owner.events_.departed(who->id);
            return;
        }
        // From here on this is the joiner, which has no one but the host to meet, so a bad offer
        // ends everything.
        if (o.fault == OfferFault::tampered) {
            fail(tamperedText);
            return;
        }
        if (!o.ok()) {
            fail("The other player's message was unreadable.");
            return;
        }
        owner.events_.described(who->id, *o.description);
    }

    void flush()
    {
        // Descriptions stay queued until there is someone in the room to send them to.
        if (step != Step::meeting && step != Step::waiting) {
            return;
        }
        std::vector<std::pair<PeerId, Description>> out;
        {
            std::lock_guard lock(owner.mutex_);
            // Swapped out so that the tags and sending run without the mutex, which send() takes
            // itself and describe() may want meanwhile.
            out.swap(owner.outgoing_);
        }
        for (auto& [id, d] : out) {
            for (const Occupant& o : occupants) {
                // A description for someone who has left matches no occupant and is dropped.
                if (o.id == id) {
                    // Made here, not in describe(), because the keys from the code live on this
                    // thread. It covers the key and SDP as they are sent.
                    d.tag = confirmationTag(*codeKeys, owner.config_.side, d.key, d.sdp);
                    send("<message type='chat' to='" + escape(o.jid) + "'><offer xmlns='" + descriptionNs + "'>" +
                         encodeDescription(d) + "</offer></message>");
                }
            }
        }
    }

    void checkTime()
    {
        if (finished || Clock::now() < deadline) {
            return;
        }
        // The default serves discovering and entering, where the server owes an answer.
        switch (step) {
        case Step::connecting: fail("Cannot reach the server " + where + "."); break;
        case Step::meeting: fail("The other player did not answer."); break;
        default: fail("The server " + where + " did not answer."); break;
        }
    }
};

namespace {

int stanzaCounter(xmpp_conn_t*, xmpp_stanza_t* s, void* data)
{
    auto* st = static_cast<Signalling::State*>(data);
    char* buf = nullptr;
    size_t len = 0;
    // The parsed stanza is written out again to learn its length, so the bytes counted are those
    // of this text, not of the encrypted stream.
    if (xmpp_stanza_to_text(s, &buf, &len) == 0) {
        xmpp_free(st->ctx, buf);
    }
    st->counted(len);
    // A handler that returns 0 is removed by libstrophe; 1 keeps it for the next stanza, here and
    // in the handlers below.
    return 1;
}

int onIq(xmpp_conn_t*, xmpp_stanza_t* s, void* data)
{
    static_cast<Signalling::State*>(data)->onIq(s);
    return 1;
}

int onPresence(xmpp_conn_t*, xmpp_stanza_t* s, void* data)
{
    static_cast<Signalling::State*>(data)->onPresence(s);
    return 1;
}

int onMessage(xmpp_conn_t*, xmpp_stanza_t* s, void* data)
{
    static_cast<Signalling::State*>(data)->onMessage(s);
    return 1;
}

void onConnection(xmpp_conn_t*, xmpp_conn_event_t event, int, xmpp_stream_error_t*, void* data)
{
    auto* st = static_cast<Signalling::State*>(data);
    if (event == XMPP_CONN_CONNECT) {
        st->connected = true;
        st->discover();
        return;
    }
    // Remembered before it is cleared, because it tells a lost connection from one that never
    // signed in. Clearing it first also keeps fail() from disconnecting a stream that is already
    // down.
    const bool was = st->connected;
    st->connected = false;
    if (st->finished) {
        return;
    }
    if (!was) {
        // The address took a TCP connection a moment ago: what came back was no XMPP.
        st->fail("The server " + st->where + " did not answer as a game server (XMPP) does.");
    } else {
        st->fail("The connection to the server " + st->where + " was lost.");
    }
}

// The first of the server's addresses, each family, that takes a TCP connection within the time left; libstrophe
// itself tries only the first. Empty when none does, or when `stop` is set meanwhile.
std::string firstReachable(const std::string& host, std::uint16_t port, Clock::time_point until,
                           const std::atomic<bool>& stop)
{
    // Zeroed hints leave the family open, so IPv4 and IPv6 addresses both come back; the socket
    // type avoids one entry for each kind of socket.
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &res) != 0) {
        return {};
    }
    std::string found;
    int tried = 0;
    for (addrinfo* a = res; a != nullptr && found.empty() && tried < 4 && !stop; a = a->ai_next, ++tried) {
        // Non-blocking, so that connect returns at once and the wait below can watch both the
        // clock and `stop`.
        const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            continue;
        }
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0 || errno == EINPROGRESS) {
            // Each address gets its share of the time, so a silent first one leaves time for the next.
            const auto mine = Clock::now() + (until - Clock::now()) / 2;
            // With 10 seconds left, a silent first address uses 5, the second 2.5 and the third
            // 1.25.
            while (!stop && Clock::now() < mine) {
                pollfd p{fd, POLLOUT, 0};
                // Waits in slices of 50 ms so that a stop is noticed soon. A refused connection
                // makes the socket ready as well, so SO_ERROR has to tell success from failure.
                if (::poll(&p, 1, 50) > 0) {
                    int err = 0;
                    socklen_t len = sizeof err;
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                    if (err == 0) {
                        std::array<char, NI_MAXHOST> text{};
                        // Given back in numbers, so that libstrophe connects to this very address
                        // instead of looking up the name again.
                        if (getnameinfo(a->ai_addr, a->ai_addrlen, text.data(), text.size(), nullptr, 0,
                                        NI_NUMERICHOST) == 0) {
                            found = text.data();
                        }
                    }
                    // Leaves on failure too: an address that refuses does not use up its share of
                    // the time.
                    break;
                }
            }
        }
        ::close(fd);
    }
    freeaddrinfo(res);
    return found;
}

}  // namespace

Signalling::Signalling(const LinkConfig& config, Events events) : config_(config), events_(std::move(events))
{
    // Started last, when the configuration and events are in place. Events are raised on this
    // thread and may come before the constructor returns.
    thread_ = std::thread([this] { run(); });
}

Signalling::~Signalling()
{
    // The thread sees the flag, leaves the room and closes the stream before join returns.
    // Destroying the object from within an event would make the thread join itself.
    stop_ = true;
    thread_.join();
}

void Signalling::describe(PeerId peer, const Description& d)
{
    // Only queues; flush() sends from the signalling thread. What exceeds the limit is dropped
    // without notice.
    std::lock_guard lock(mutex_);
    // Each newcomer is described to once: the queue holds no more than those kept track of.
    if (outgoing_.size() < maxOccupants) {
        outgoing_.emplace_back(peer, d);
    }
}

Signalling::Counters Signalling::counters() const
{
    std::lock_guard lock(mutex_);
    return counters_;
}

// Connects, then goes round until told to stop: let libstrophe read and call the handlers, send
// what is queued, check the deadline. After a failure it keeps turning without the last two, so
// the owner still gets its `turn` calls and decides when to end.
void Signalling::run()
{
    State st(*this);
    st.where = config_.server + (config_.port == defaultXmppPort ? "" : ":" + std::to_string(config_.port));
    // MARVOKE_XMPP_LOG=1 shows libstrophe's own log on standard error, for finding out why a server differs.
    st.ctx = xmpp_ctx_new(nullptr, std::getenv("MARVOKE_XMPP_LOG") != nullptr ? xmpp_get_default_logger(XMPP_LEVEL_DEBUG) : nullptr);
    st.conn = st.ctx != nullptr ? xmpp_conn_new(st.ctx) : nullptr;
    // Covers a failed context as well, since no connection is made without one.
    if (st.conn == nullptr) {
        st.fail("The network library could not be set up.");
    } else {
        // No node in the address: libstrophe signs in anonymously.
        xmpp_conn_set_jid(st.conn, config_.server.c_str());
        xmpp_conn_set_flags(st.conn, XMPP_CONN_FLAG_DISABLE_SM);
        // With no namespace, name or type given it matches every stanza; the three after it are
        // picked by element name.
        xmpp_handler_add(st.conn, &stanzaCounter, nullptr, nullptr, nullptr, &st);
        xmpp_handler_add(st.conn, &onIq, nullptr, "iq", nullptr, &st);
        xmpp_handler_add(st.conn, &onPresence, nullptr, "presence", nullptr, &st);
        xmpp_handler_add(st.conn, &onMessage, nullptr, "message", nullptr, &st);
        // Uses the same deadline as the connecting step. The address goes to the connect call
        // alone, while the stream is still opened for the server's name set above.
        const std::string address = firstReachable(config_.server, config_.port, st.deadline, stop_);
        if (address.empty() ||
            xmpp_connect_client(st.conn, address.c_str(), config_.port, &onConnection, &st) != XMPP_EOK) {
            st.fail("Cannot reach the server " + st.where + ".");
        }
    }
    auto lastSpace = Clock::now();
    while (!stop_) {
        if (st.ctx != nullptr) {
            // Waits up to 20 ms for traffic, which also sets how soon a queued description or a
            // stop is noticed.
            xmpp_run_once(st.ctx, 20);
        } else {
            // Without a context nothing else would pause the loop, and it would spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!st.finished && st.conn != nullptr) {
            st.flush();
            st.checkTime();
        }
        // A space between stanzas every few seconds: after a home router lost its line and forgot its
        // translations, the server's packets are unsolicited to it until this side sends again, so a host that
        // only listens would never hear of the player coming back.
        if (st.connected && !st.finished && Clock::now() - lastSpace >= keepAlive) {
            // Goes past send(), so these bytes are not in the counters.
            xmpp_send_raw(st.conn, " ", 1);
            lastSpace = Clock::now();
        }
        if (events_.turn) {
            events_.turn();
        }
    }
    // Keeps the closing below from being reported as a lost connection.
    st.finished = true;
    if (st.conn != nullptr) {
        if (st.connected) {
            // Sent before the stream closes, so that the others in the room see this side leave.
            st.leaveRoom();
            xmpp_disconnect(st.conn);
            // Gives the goodbye up to half a second to go out; onConnection() clears `connected`
            // when the stream is down, which ends the wait early.
            const auto until = Clock::now() + std::chrono::milliseconds(500);
            while (st.connected && Clock::now() < until) {
                xmpp_run_once(st.ctx, 20);
            }
        }
        // Released before the context it was made from.
        xmpp_conn_release(st.conn);
    }
    if (st.ctx != nullptr) {
        xmpp_ctx_free(st.ctx);
    }
}

}  // namespace marvoke::online
