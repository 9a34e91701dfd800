// Numeric addresses through the system's own parser (no lookup), and the forms a player types for a host.
#include "net/address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace marvoke::net {

namespace {

// Longer than any address with its zone; what the player typed is quoted at most this long.
constexpr std::size_t maxAddressText = 64;

std::string quoted(const std::string& text)
{
    // The cut falls inside the quotes, so a shortened text still has its closing one.
    return "'" + text.substr(0, maxAddressText) + "'";
}

// "PORT" into 1..65535; the error names what was typed.
std::optional<std::uint16_t> portNumber(const std::string& text, std::string& error)
{
    unsigned port = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars accepts no sign or leading space, and ptr must reach the end, so "80x" fails
    // although 80 was read. "65536" parses but is out of range.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || port < 1 || port > 65535) {
        error = quoted(text) + " is not a port number (1..65535)";
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(port);
}

// An empty port means none was given and leaves the default in Endpoint. On an error the host is
// not set.
Endpoint ipv6Endpoint(const std::string& address, const std::string& port)
{
    Endpoint e;
    const std::optional<IpAddress> a = numericAddress(address);
    if (!a || a->family != Family::ipv6) {
        e.error = quoted(address) + " is not an IPv6 address";
        return e;
    }
    if (!port.empty()) {
        const std::optional<std::uint16_t> p = portNumber(port, e.error);
        if (!p) {
            return e;
        }
        e.port = *p;
    }
    // Kept as typed, including a zone if there is one.
    e.host = address;
    return e;
}

}  // namespace

std::uint32_t IpAddress::ipv4() const
{
    std::uint32_t v = 0;
    // An IPv6 address gives 0. The bytes are copied as they lie, so the result is in network
    // order.
    if (family == Family::ipv4) {
        std::memcpy(&v, bytes.data(), sizeof v);
    }
    return v;
}

IpAddress ipv4Address(std::uint32_t networkOrder)
{
    // Only the first four bytes are filled in; the family and the rest keep the defaults of
    // IpAddress.
    IpAddress a;
    std::memcpy(a.bytes.data(), &networkOrder, sizeof networkOrder);
    return a;
}

// The pointer must not be null and must lead to the full structure its family calls for. Families
// other than IPv4 and IPv6 give an empty result.
std::optional<IpAddress> ipAddress(const sockaddr* a)
{
    if (a->sa_family == AF_INET) {
        return ipv4Address(reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr);
    }
    if (a->sa_family != AF_INET6) {
        return std::nullopt;
    }
    const auto* six = reinterpret_cast<const sockaddr_in6*>(a);
    IpAddress ip;
    ip.family = Family::ipv6;
    std::memcpy(ip.bytes.data(), &six->sin6_addr, ip.bytes.size());
    // A link-local address is ambiguous without its interface, so the scope is carried along.
    ip.scope = six->sin6_scope_id;
    return ip;
}

std::optional<IpAddress> numericAddress(const std::string& text)
{
    if (text.empty() || text.size() > maxAddressText) {
        return std::nullopt;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps the list from repeating the address for each type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* list = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &list) != 0 || list == nullptr) {
        return std::nullopt;
    }
    // Copied out before the list is freed, as ai_addr belongs to it.
    std::optional<IpAddress> found = ipAddress(list->ai_addr);
    freeaddrinfo(list);
    // Only the dotted quad is a number here; the system's parser also takes "127.1" and "0x7f000001", which
    // go to the resolver as any name does.
    if (found && found->family == Family::ipv4 &&
        (text.find_first_not_of("0123456789.") != std::string::npos ||
         std::count(text.begin(), text.end(), '.') != 3)) {
        return std::nullopt;
    }
    return found;
}

std::string addressText(const IpAddress& a)
{
    // Large enough for the longest text of either family. The scope is not part of the text.
    char buf[INET6_ADDRSTRLEN] = {};
    inet_ntop(a.family == Family::ipv6 ? AF_INET6 : AF_INET, a.bytes.data(), buf, sizeof buf);
    return buf;
}

Endpoint parseEndpoint(const std::string& text)
{
    if (text.starts_with('[')) {
        // For "[::1]:80" the bracket closes at 4, the address is "::1" and after is ":80".
        const auto close = text.find(']');
        const std::string after = close == std::string::npos ? std::string() : text.substr(close + 1);
        if (close == std::string::npos || (!after.empty() && !after.starts_with(':'))) {
            Endpoint e;
            e.error = quoted(text) + " is not written [IPv6 address]:PORT";
            return e;
        }
        // Handled here because an empty port would tell ipv6Endpoint that none was given, and
        // "[::1]:" would pass.
        if (after == ":") {
            Endpoint e;
            e.error = quoted("") + " is not a port number (1..65535)";
            return e;
        }
        return ipv6Endpoint(text.substr(1, close - 1), after.empty() ? after : after.substr(1));
    }
    // With no colon both searches give npos, and with one they give the same place, so they differ
    // only from two colons on.
    if (text.find(':') != text.rfind(':')) {
        // Two colons or more: an IPv6 address on its own, whose port is the default.
        return ipv6Endpoint(text, {});
    }
    Endpoint e;
    std::string hostpart = text;
    const auto colon = text.rfind(':');
    if (colon != std::string::npos) {
        hostpart = text.substr(0, colon);
        // A colon with nothing after it passes an empty text, which portNumber refuses.
        const std::optional<std::uint16_t> p = portNumber(text.substr(colon + 1), e.error);
        if (!p) {
            return e;
        }
        e.port = *p;
    }
    // Digits and dots are in the set, so an IPv4 address passes as a host. 253 is the longest a
    // DNS name can be in text.
    if (hostpart.empty() || hostpart.size() > 253 ||
        hostpart.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
            std::string::npos) {
        e.error = quoted(hostpart) + " is not a host name or IPv4 address";
        return e;
    }
    e.host = hostpart;
    return e;
}

std::string endpointText(const std::string& host, std::uint16_t port)
{
    // Only an IPv6 address contains a colon; without brackets its end and the port would run
    // together. "::1" with port 80 becomes "[::1]:80", which parseEndpoint reads back.
    const bool six = host.find(':') != std::string::npos;
    return (six ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace marvoke::net
