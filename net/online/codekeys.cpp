// Deriving a code's room and confirmation key (Argon2id, then BLAKE2b subkeys) and the HMAC-SHA-512/256 tags.
#include "net/online/codekeys.h"

#include <sodium.h>

#include <mutex>

namespace marvoke::online {

namespace {

// The context is exactly eight characters, as libsodium's key derivation needs; the extra element
// only takes the literal's closing zero. Changing it, or a subkey number below, changes what a
// code derives to, and players whose programs differ would no longer meet.
constexpr char kdfContext[crypto_kdf_CONTEXTBYTES + 1] = "mvkcode2";
// Room and password come from the same master key and context at the same length, so only these
// numbers keep them apart: they must stay distinct.
constexpr std::uint64_t roomSubkey = 1;
constexpr std::uint64_t confirmSubkey = 2;
constexpr std::uint64_t passwordSubkey = 3;
constexpr std::size_t roomBytes = 16;
constexpr std::string_view tagLabel = "marvoke key confirmation 2\n";

// The header writes these sizes out without including libsodium. The arrays go to it as bare
// pointers, so a mismatch would otherwise read or write past their end.
static_assert(crypto_auth_hmacsha512256_BYTES == confirmTagBytes);
static_assert(crypto_auth_hmacsha512256_KEYBYTES == confirmKeyBytes);

// Only A to Z change, whatever the locale, so both players reach the same salt from the same
// server name in any case.
std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Maker and checker both feed the tag through here, so the order and bytes must be the same on
// both sides. Naming the sender's role keeps a player's own tag, sent back to it, from passing as
// the other player's.
void tagInput(crypto_auth_hmacsha512256_state& st, Side sender, const PublicKey& key, std::string_view sdp)
{
    // Label, role and key are of fixed length, so the candidates that follow cannot be read as any of them.
    const std::string_view role = sender == Side::host ? "host" : "join";
    crypto_auth_hmacsha512256_update(&st, reinterpret_cast<const unsigned char*>(tagLabel.data()), tagLabel.size());
    crypto_auth_hmacsha512256_update(&st, reinterpret_cast<const unsigned char*>(role.data()), role.size());
    crypto_auth_hmacsha512256_update(&st, key.data(), key.size());
    crypto_auth_hmacsha512256_update(&st, reinterpret_cast<const unsigned char*>(sdp.data()), sdp.size());
}

std::string hexOf(const unsigned char* bytes, std::size_t size)
{
    // sodium_bin2hex also writes a closing zero: 16 bytes need 33 characters, and dropping the
    // last leaves 32 digits.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

std::optional<CodeKeys> hashCode(std::string_view code, const std::string& service)
{
    const std::string saltText = std::string(codeSaltText) + service;
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    // The salt must be 16 bytes while the service name may have any length. No key goes into this
    // hash, so both players get the salt without exchanging anything.
    crypto_generichash(salt.data(), salt.size(), reinterpret_cast<const unsigned char*>(saltText.data()),
                       saltText.size(), nullptr, 0);
    std::array<unsigned char, crypto_kdf_KEYBYTES> master{};
    // The code is hashed byte for byte: "k7mq2p" and "K7MQ2P" would give different rooms, hence
    // the canonical form.
    if (crypto_pwhash(master.data(), master.size(), code.data(), code.size(), salt.data(), codeHashPasses,
                      codeHashMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return std::nullopt;
    }
    CodeKeys keys;
    std::array<unsigned char, roomBytes> room{};
    crypto_kdf_derive_from_key(room.data(), room.size(), roomSubkey, kdfContext, master.data());
    keys.room = hexOf(room.data(), room.size());
    // The buffer can be used again, as the room's name is already copied out as hex.
    crypto_kdf_derive_from_key(room.data(), room.size(), passwordSubkey, kdfContext, master.data());
    keys.password = hexOf(room.data(), room.size());
    crypto_kdf_derive_from_key(keys.confirm.data(), keys.confirm.size(), confirmSubkey, kdfContext, master.data());
    sodium_memzero(master.data(), master.size());
    return keys;
}

// The last code hashed, for every link of this process (the signalling threads of a host and of its comebacks).
struct LastCode {
    std::mutex mutex;
    std::string code, service;
    // Empty until a hash has succeeded; code and service mean nothing before that.
    std::optional<CodeKeys> keys;
};

LastCode& lastCode()
{
    static LastCode last;
    return last;
}

}  // namespace

CodeKeys::~CodeKeys()
{
    // Each copy holds its own key, so each wipes its own when it ends.
    sodium_memzero(confirm.data(), confirm.size());
}

std::optional<CodeKeys> deriveCodeKeys(std::string_view code, std::string_view service)
{
    const std::string lower = lowerAscii(service);
    LastCode& last = lastCode();
    // Held through the slow hash on purpose: a second thread asking for the same code waits, then
    // finds the keys kept instead of spending another 128 MiB.
    const std::lock_guard<std::mutex> lock(last.mutex);
    if (!last.keys || last.code != code || last.service != lower) {
        std::optional<CodeKeys> keys = hashCode(code, lower);
        if (!keys) {
            // The entry kept before stays as it was, and the next call for this code hashes again.
            return std::nullopt;
        }
        last.code = code;
        last.service = lower;
        // CodeKeys has no move of its own, so this copies, and the local one wipes its key on
        // leaving the block.
        last.keys = std::move(keys);
    }
    return last.keys;
}

ConfirmTag confirmationTag(const CodeKeys& keys, Side sender, const PublicKey& key, std::string_view sdp)
{
    crypto_auth_hmacsha512256_state st;
    crypto_auth_hmacsha512256_init(&st, keys.confirm.data(), keys.confirm.size());
    tagInput(st, sender, key, sdp);
    ConfirmTag tag{};
    crypto_auth_hmacsha512256_final(&st, tag.data());
    sodium_memzero(&st, sizeof st);
    return tag;
}

// `sender` is the side that made the tag, not the side checking it.
bool confirms(const CodeKeys& keys, Side sender, const PublicKey& key, std::string_view sdp, const ConfirmTag& tag)
{
    const ConfirmTag expected = confirmationTag(keys, sender, key, sdp);
    return sodium_memcmp(expected.data(), tag.data(), tag.size()) == 0;
}

}  // namespace marvoke::online
