#include <cstdlib>

#include "FuzzTargets.h"
#include "engine/net/SntpClient.h"

namespace fuzz {

int SntpReply(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    uint64_t transmit = 0;
    for (int i = 0; i < 8; ++i) transmit = (transmit << 8) | data[i];
    const eng::SntpResult result = eng::SntpClient::ParseReply(data + 8, size - 8, transmit);
    if (result.Ok == !result.Error.empty()) std::abort();
    // An accepted reply lies in the NTP range the client serves (1968 to 2104).
    if (result.Ok && (result.UnixMs < -70LL * 365 * 86400 * 1000 || result.UnixMs > 135LL * 366 * 86400 * 1000))
        std::abort();
    return 0;
}

}  // namespace fuzz
