// What an invite code stands for at the server: its room's name and the key that confirms each player's
// description, both derived from the code by a memory-hard hash so that the room name gives the code away only
// at a high price per guess.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/online/link.h"
#include "net/online/seal.h"

namespace marvoke::online {

// Argon2id at 3 passes over 128 MiB: about 0.2-0.3 s on one core of a desktop, once per side and code, and the
// same for each guess of someone who has seen the room's name and wants the code.
constexpr unsigned long long codeHashPasses = 3;
constexpr std::size_t codeHashMemory = std::size_t{128} << 20;
// The hash's fixed salt is this text followed by the chat service's address, hashed to 16 bytes: the same for both
// players of a game, different between servers, so no one table of codes serves every server.
constexpr std::string_view codeSaltText = "marvoke invite code 2\n";
constexpr std::size_t confirmKeyBytes = 32;
constexpr std::size_t confirmTagBytes = 32;
using ConfirmTag = std::array<std::uint8_t, confirmTagBytes>;

struct CodeKeys {
    CodeKeys() = default;
    ~CodeKeys();
    CodeKeys(const CodeKeys&) = default;
    CodeKeys& operator=(const CodeKeys&) = default;
    std::string room;      // the room's name: 32 lowercase hex digits
    std::string password;  // the room's password, which only those with the code can give: 32 hex digits
    std::array<std::uint8_t, confirmKeyBytes> confirm{};
};

// The room, password and confirmation key of the canonical `code` at the chat service `service`; empty when the
// hash could not get its memory. The last code's keys are kept, so a joiner that comes back after a drop, trying
// again every few seconds, pays for the hash once.
std::optional<CodeKeys> deriveCodeKeys(std::string_view code, std::string_view service);

// The tag a player of `sender`'s side sends with its public key and candidates: only someone who knows the code
// can make it, so a server that swaps a key or rewrites the candidates is found out.
ConfirmTag confirmationTag(const CodeKeys& keys, Side sender, const PublicKey& key, std::string_view sdp);
// Whether `tag` is the one `sender` would make for that key and those candidates (in constant time).
bool confirms(const CodeKeys& keys, Side sender, const PublicKey& key, std::string_view sdp, const ConfirmTag& tag);

}  // namespace marvoke::online
