// The ENet set-up every network object shares: the library started once, and a host that takes no packet
// larger than our largest message.
#pragma once

#include <cstddef>

typedef struct _ENetHost ENetHost;
typedef struct _ENetAddress ENetAddress;

namespace marvoke::net {

constexpr std::size_t maxPacket = 4096;

// ENet is set up once per process and stays so; enet_initialize is not reference counted.
bool enetReady();
// An ENet host on one channel for `peers` connections; without an address, on any free port.
ENetHost* socketHost(const ENetAddress* address, std::size_t peers);

}  // namespace marvoke::net
