// Addresses of either IP family, numeric or as the player types them ("HOST", "HOST:PORT", "[IPv6]:PORT", a bare
// IPv6 address), and the words the status texts use for them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct sockaddr;

namespace marvoke::net {

constexpr std::uint16_t defaultPort = 47123;

enum class Family { ipv4, ipv6 };

// One IP address, in network byte order; an IPv4 address fills the first four bytes.
struct IpAddress {
    Family family = Family::ipv4;
    std::array<std::uint8_t, 16> bytes{};
    std::uint32_t scope = 0;  // an IPv6 link-local address's interface
    // The IPv4 address as ENet keeps it (network byte order); 0 for IPv6.
    std::uint32_t ipv4() const;
    bool operator==(const IpAddress&) const = default;
};

IpAddress ipv4Address(std::uint32_t networkOrder);
// An IPv4 or IPv6 socket address's IP address; nothing for another family.
std::optional<IpAddress> ipAddress(const sockaddr* a);
// A numeric address ("192.0.2.1", "2001:db8::1", "fe80::1%eth0"), found without asking any resolver.
std::optional<IpAddress> numericAddress(const std::string& text);
// "192.0.2.1" or "2001:db8::1", for notes and tests.
std::string addressText(const IpAddress& a);

// What the player typed for a host, in its parts; the port defaults to defaultPort.
struct [[nodiscard]] Endpoint {
    std::string host;  // a name, an IPv4 address or an IPv6 address without brackets
    std::uint16_t port = defaultPort;
    std::string error;
    bool ok() const { return error.empty(); }
};
Endpoint parseEndpoint(const std::string& text);
// The host and port as the status texts say them: "example.org:47123", "[2001:db8::1]:47123".
std::string endpointText(const std::string& host, std::uint16_t port);

}  // namespace marvoke::net
