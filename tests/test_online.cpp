// The online module's own checks: sealed datagrams, the replay window, invite codes and the description each
// side sends through the server, which is untrusted.
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/online/codekeys.h"
#include "net/online/invitecode.h"
#include "net/online/seal.h"
#include "net/online/signalling.h"

using namespace marvoke::online;

namespace {

struct Pair {
    KeyPair hostKeys, joinKeys;
    Sealer host = *Sealer::make(hostKeys, joinKeys.publicKey(), true);
    Sealer join = *Sealer::make(joinKeys, hostKeys.publicKey(), false);
};

std::vector<std::uint8_t> bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

class Online : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};

}  // namespace

// A datagram must arrive as sent, each way, and the keys of the two directions must differ (a datagram sent
// back to its sender is not believed).
TEST_F(Online, SealedDatagramsArriveBothWaysAndDoNotReflect)
{
    Pair p;
    const std::vector<std::uint8_t> a = bytes("from the host"), b = bytes("from the joiner");
    const std::vector<std::uint8_t> ha = p.host.seal(a), jb = p.join.seal(b);
    EXPECT_EQ(ha.size(), a.size() + sealOverhead);
    EXPECT_EQ(p.join.open(ha), a);
    EXPECT_EQ(p.host.open(jb), b);
    EXPECT_FALSE(p.host.open(p.host.seal(a)).has_value());
}

// Forged, damaged, replayed or foreign datagrams must be dropped, and the match's own must go on arriving.
TEST_F(Online, ForgedDamagedReplayedAndForeignDatagramsAreDropped)
{
    Pair p;
    KeyPair stranger;
    Sealer foreign = *Sealer::make(stranger, p.joinKeys.publicKey(), true);
    const std::vector<std::uint8_t> first = p.host.seal(bytes("tick 1"));
    ASSERT_TRUE(p.join.open(first));
    EXPECT_FALSE(p.join.open(first)) << "a replay was believed";

    std::vector<std::uint8_t> second = p.host.seal(bytes("tick 2"));
    for (std::size_t at : {std::size_t{0}, std::size_t{4}, std::size_t{12}, second.size() - 1}) {
        std::vector<std::uint8_t> bad = second;
        bad[at] ^= 0x40;
        EXPECT_FALSE(p.join.open(bad)) << "a datagram damaged at byte " << at << " was believed";
    }
    EXPECT_FALSE(p.join.open(foreign.seal(bytes("tick 2")))) << "someone else's keys were believed";
    EXPECT_FALSE(p.join.open(std::vector<std::uint8_t>(8, 1))) << "a short datagram was believed";
    EXPECT_FALSE(p.join.open(std::vector<std::uint8_t>(maxDatagram + 1, 1)));
    EXPECT_EQ(p.join.open(second), bytes("tick 2")) << "the real datagram was lost after the forgeries";
}

// The window must take late datagrams it has not seen (UDP reorders), refuse ones seen or too old, and move only
// forward.
TEST_F(Online, ReplayWindowTakesEachSequenceOnce)
{
    struct Step {
        std::uint64_t seq;
        bool taken;
    };
    const Step steps[] = {{10, true}, {10, false}, {8, true},   {9, true},   {8, false},  {100, true},
                          {37, true}, {36, false}, {37, false}, {99, true},  {101, true}, {1000, true},
                          {937, true}, {936, false}, {1000, false}};
    ReplayWindow w;
    for (const Step& s : steps) {
        EXPECT_EQ(w.accept(s.seq), s.taken) << "sequence " << s.seq;
    }
}

// A forged datagram with a sequence far ahead must not move the window, or it would make the real ones "old".
TEST_F(Online, ForgedSequenceDoesNotMoveTheWindow)
{
    Pair p;
    std::vector<std::uint8_t> forged = p.host.seal(bytes("x"));
    forged[1] = 0x7f;  // sequence far ahead; the tag no longer matches
    EXPECT_FALSE(p.join.open(forged));
    EXPECT_EQ(p.join.open(p.host.seal(bytes("real"))), bytes("real"));
}

// Codes as players type them: case, dashes, spaces and look-alikes forgiven; anything else refused, and an
// address is never read as a code.
TEST_F(Online, InviteCodesAsTyped)
{
    struct Case {
        const char* typed;
        const char* canonical;  // nullptr: no code
        bool looksLikeCode;
    };
    const Case cases[] = {
        {"K7M-Q2P", "K7MQ2P", true}, {"k7m-q2p", "K7MQ2P", true},  {" K7M Q2P ", "K7MQ2P", true},
        {"K7MQ2P", "K7MQ2P", true},  {"OIL-2AB", "0112AB", true}, {"K7M-Q2", nullptr, false},
        {"K7M-Q2PX", nullptr, false}, {"K7U-Q2P", nullptr, false}, {"K7M_Q2P", nullptr, false},
        {"server", "SERVER", false}, {"192.168.1.20", nullptr, false}, {"ab1.de", nullptr, false},
        {"[::1]", nullptr, false},  {"", nullptr, false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> got = parseCode(c.typed);
        if (c.canonical == nullptr) {
            EXPECT_FALSE(got) << c.typed;
        } else {
            EXPECT_EQ(got.value_or("?"), c.canonical) << c.typed;
        }
        EXPECT_EQ(looksLikeCode(c.typed), c.looksLikeCode) << c.typed;
    }
    EXPECT_EQ(groupCode("K7MQ2P"), "K7M-Q2P");
    EXPECT_EQ(codeAlphabet.size(), 32u) << "six characters must carry 30 bits";
}

// What the other side sends through the server must be read only when it is well formed and bounded.
TEST_F(Online, DescriptionsFromTheOtherSideAreChecked)
{
    KeyPair k;
    ConfirmTag tag{};
    randombytes_buf(tag.data(), tag.size());
    const Description d{k.publicKey(), "m=application 1 ICE/SDP\r\na=ice-ufrag:abcd\r\n", tag};
    const std::optional<Description> back = decodeDescription(encodeDescription(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key, d.key);
    EXPECT_EQ(back->sdp, d.sdp);
    EXPECT_EQ(back->tag, d.tag);

    auto b64 = [](const std::string& plain) {
        std::string out(sodium_base64_encoded_len(plain.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                          sodium_base64_VARIANT_ORIGINAL);
        out.resize(out.find('\0'));
        return out;
    };
    const std::string key = "key " + std::string(64, 'a') + "\n";
    const std::string confirm = "confirm " + std::string(64, 'b') + "\n";
    ASSERT_TRUE(decodeDescription(b64("marvoke-online 2\n" + key + confirm + "m=x\n"))) << "the fixture is wrong";
    const std::string bad[] = {
        "not base64 at all!",
        b64("other-game 2\n" + key + confirm + "m=x\n"),
        b64("marvoke-online 1\n" + key + "m=x\n"),
        b64("marvoke-online 2\nkey " + std::string(62, 'a') + "\n" + confirm + "m=x\n"),
        b64("marvoke-online 2\nkey " + std::string(64, 'z') + "\n" + confirm + "m=x\n"),
        b64("marvoke-online 2\n" + key + "m=x\n"),
        b64("marvoke-online 2\n" + key + "confirm " + std::string(63, 'b') + "\nm=x\n"),
        b64("marvoke-online 2\n" + confirm + key + "m=x\n"),
        b64("marvoke-online 2\n" + key + confirm),
        b64("marvoke-online 2\n" + key + confirm + "m=x\x1b[2J\n"),
        b64("marvoke-online 2\n" + key + confirm + std::string(maxDescriptionBytes, 'a')),
        "",
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(decodeDescription(text)) << text.substr(0, 60);
    }
}

// A code's room name, confirmation key and room password must be the same for everyone who has the code and
// differ with the code and the server's chat service; the room must not be the code itself (nor its case-folded
// form), which the server sees, and the password, which the server sees too, must give away neither the code
// nor the key.
TEST_F(Online, CodesGiveTheSameRoomAndKeyOnBothSidesAndNothingElse)
{
    const std::optional<CodeKeys> a = deriveCodeKeys("K7MQ2P", "rooms.example.org");
    const std::optional<CodeKeys> again = deriveCodeKeys("K7MQ2P", "Rooms.Example.ORG");
    const std::optional<CodeKeys> otherCode = deriveCodeKeys("K7MQ2R", "rooms.example.org");
    const std::optional<CodeKeys> otherServer = deriveCodeKeys("K7MQ2P", "rooms.example.net");
    ASSERT_TRUE(a && again && otherCode && otherServer);
    EXPECT_EQ(a->room, again->room);
    EXPECT_EQ(a->confirm, again->confirm);
    EXPECT_EQ(a->room.size(), 32u);
    EXPECT_EQ(a->room.find_first_not_of("0123456789abcdef"), std::string::npos) << a->room;
    EXPECT_EQ(a->room.find("k7mq2p"), std::string::npos);
    const std::string password = a->password;
    EXPECT_EQ(again->password, password);
    EXPECT_EQ(password.size(), 32u);
    EXPECT_NE(password, a->room);
    EXPECT_EQ(password.find("k7mq2p"), std::string::npos);
    for (const CodeKeys* o : {&*otherCode, &*otherServer}) {
        EXPECT_NE(o->room, a->room);
        EXPECT_NE(o->confirm, a->confirm);
        EXPECT_NE(o->password, password);
    }
    // The room is published to the server, the key never: the one must not be a part of the other.
    std::array<char, 65> hex{};
    sodium_bin2hex(hex.data(), hex.size(), a->confirm.data(), a->confirm.size());
    EXPECT_EQ(std::string(hex.data()).find(a->room.substr(0, 8)), std::string::npos);
    EXPECT_EQ(std::string(hex.data()).find(password.substr(0, 8)), std::string::npos);
}

// A server in the middle swaps the public keys in the descriptions it passes on (or rewrites the candidates to
// steer the path): each side must refuse what arrives, with its own fault, and take the real description.
TEST_F(Online, ASwappedKeyOrRewrittenDescriptionIsRefused)
{
    const std::optional<CodeKeys> keys = deriveCodeKeys("K7MQ2P", "rooms.example.org");
    const std::optional<CodeKeys> guessed = deriveCodeKeys("K7MQ2R", "rooms.example.org");
    ASSERT_TRUE(keys && guessed);
    KeyPair host, middle;
    const std::string sdp = "m=application 1 ICE/SDP\r\na=candidate:1 1 UDP 1 10.0.1.12 5000 typ host\r\n";
    const Description real{host.publicKey(), sdp, confirmationTag(*keys, Side::host, host.publicKey(), sdp)};

    const Offer taken = readOffer(encodeDescription(real), *keys, Side::host);
    ASSERT_TRUE(taken.ok());
    EXPECT_EQ(taken.description->key, host.publicKey());

    struct Case {
        const char* what;
        Description sent;
        Side claimed;
    };
    Description swapped = real;
    swapped.key = middle.publicKey();
    Description steered = real;
    steered.sdp = "m=application 1 ICE/SDP\r\na=candidate:1 1 UDP 1 198.51.100.7 5000 typ host\r\n";
    const Description ownTag{middle.publicKey(), sdp, confirmationTag(*guessed, Side::host, middle.publicKey(), sdp)};
    const Description untagged{middle.publicKey(), sdp, ConfirmTag{}};
    const Case cases[] = {
        {"the key swapped, the host's tag kept", swapped, Side::host},
        {"the candidates rewritten", steered, Side::host},
        {"a tag made with a wrong guess at the code", ownTag, Side::host},
        {"no tag at all", untagged, Side::host},
        {"the host's own description sent back to it as the joiner's", real, Side::join},
    };
    for (const Case& c : cases) {
        const Offer o = readOffer(encodeDescription(c.sent), *keys, c.claimed);
        EXPECT_EQ(o.fault, OfferFault::tampered) << c.what;
        EXPECT_FALSE(o.description) << c.what;
    }
    EXPECT_EQ(readOffer("garbage!", *keys, Side::host).fault, OfferFault::unreadable);
}
