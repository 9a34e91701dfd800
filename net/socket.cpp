// ENet started once, and hosts with our packet limit.
#include "net/socket.h"

#include <enet/enet.h>

namespace marvoke::net {

bool enetReady()
{
    static const bool ok = enet_initialize() == 0;
    return ok;
}

ENetHost* socketHost(const ENetAddress* address, std::size_t peers)
{
    // Bound at once, so that its port is known before anything is sent (the IPv6 bridge connects to it).
    ENetAddress any{};
    any.host = ENET_HOST_ANY;
    any.port = 0;
    ENetHost* h = enet_host_create(address != nullptr ? address : &any, peers, 1, 0, 0);
    if (h != nullptr) {
        h->maximumPacketSize = maxPacket;
    }
    return h;
}

}  // namespace marvoke::net
