#pragma once
// Simple network time (SNTP) client over IPv4 UDP: one request, one checked reply.
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>

namespace eng {

struct SntpResult {
    bool Ok = false;
    int64_t UnixMs = 0;  // server's transmit time in Unix milliseconds (valid when Ok)
    std::string Error;   // why the exchange failed (when not Ok)
};

class SntpClient {
public:
    static constexpr int DefaultPort = 123;
    static constexpr int DefaultTimeoutMs = 5000;
    static constexpr size_t PacketSize = 48;

    // Resolves `host` (bounded by timeoutMs), sends one client request to it on `port` and waits up to
    // timeoutMs for the reply. Blocking; never throws.
    static SntpResult Query(const std::string& host, int port = DefaultPort, int timeoutMs = DefaultTimeoutMs);

    // Query on a worker thread.
    static std::future<SntpResult> QueryAsync(const std::string& host, int port = DefaultPort,
                                              int timeoutMs = DefaultTimeoutMs);

    // Checks a reply to a request whose transmit field held `requestTransmit`: at least 48 bytes, server
    // mode, stratum 1..15, our transmit time echoed as origin, and a non-zero transmit time.
    static SntpResult ParseReply(const uint8_t* data, size_t size, uint64_t requestTransmit);

    // Unix milliseconds of an NTP timestamp (seconds, fraction); seconds with the top bit clear are taken
    // to be in the era after 2036, so the result is right from 1968 to 2104.
    static int64_t NtpToUnixMs(uint32_t seconds, uint32_t fraction);
};

}  // namespace eng
