// Fuzz target: the network message decoder over any bytes a peer could send. A message it accepts must encode
// back to the very same bytes, so nothing it lets through is read differently from what was sent.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "net/message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const marvoke::net::Decoded d = marvoke::net::decode({data, size});
    if (d.ok()) {
        const marvoke::net::Encoded e = marvoke::net::encode(d.message);
        if (e.size != size || std::memcmp(e.bytes.data(), data, size) != 0) {
            std::abort();
        }
    } else if (d.error.empty()) {
        std::abort();
    }
    return 0;
}
