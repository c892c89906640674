/*
 * Asks a time server for the current time with a single UDP exchange and reports either Unix
 * milliseconds or an error text. Query resolves the host, sends a 48-byte request carrying a
 * random number, and hands the answer to ParseReply, which accepts it only if that number comes
 * back. NtpToUnixMs then converts the server's timestamp, with no correction for network delay.
 * The only state shared between threads is the Lookup block used during name resolution.
 */
#include "engine/net/SntpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

namespace eng {
namespace {

constexpr int64_t kNtpToUnixSeconds = 2208988800LL;  // 1900-01-01 to 1970-01-01

// Each byte is widened before the shift; as a plain int, a first byte of 0x80 or more would not
// fit when shifted by 24.
uint32_t ReadBig32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void WriteBig64(uint8_t* p, uint64_t v) {
    for (int i = 7; i >= 0; --i) {
        p[i] = uint8_t(v & 0xFF);
        v >>= 8;
    }
}

uint64_t ReadBig64(const uint8_t* p) { return (uint64_t(ReadBig32(p)) << 32) | ReadBig32(p + 4); }

// Owned jointly by Resolve and its lookup thread, so it outlives whichever of them finishes first.
// The mutex guards the other fields.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<in_addr> address;
    std::string error;
};

// Name lookup on its own thread so a slow resolver cannot hold us past the time-out; the thread finishes
// on its own and drops the shared state.
std::optional<in_addr> Resolve(const std::string& host, int timeoutMs, std::string& error) {
    // A dotted IPv4 address needs no lookup and no thread.
    in_addr numeric{};
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) return numeric;

    auto lookup = std::make_shared<Lookup>();
    // The host is captured by value because the thread may still be running after Resolve has
    // timed out and the caller's string is gone.
    std::thread([lookup, host] {
        addrinfo hints{};
        // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* result = nullptr;
        int rc = getaddrinfo(host.c_str(), nullptr, &hints, &result);
        std::lock_guard<std::mutex> lock(lookup->mutex);
        if (rc == 0 && result != nullptr) {
            lookup->address = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr;
        } else {
            lookup->error = std::string("name lookup failed: ") + gai_strerror(rc);
        }
        if (result != nullptr) freeaddrinfo(result);
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();

    std::unique_lock<std::mutex> lock(lookup->mutex);
    // The predicate covers both a lookup that finished before the wait began and a spurious
    // wake-up.
    if (!lookup->done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return lookup->finished; })) {
        error = "name lookup timed out";
        return std::nullopt;
    }
    if (!lookup->address) error = lookup->error;
    return lookup->address;
}

// Owns the descriptor, so each early return in Query closes it. Copying is deleted because two
// owners would close it twice.
class Socket {
public:
    Socket() : _fd(::socket(AF_INET, SOCK_DGRAM, 0)) {}
    ~Socket() {
        if (_fd >= 0) ::close(_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return _fd; }

private:
    int _fd;
};

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Serves as a token to match the reply with, not as a time. Zero is avoided so that a reply with
// an empty origin field cannot match.
uint64_t RandomTransmit() {
    std::random_device device;
    uint64_t v = (uint64_t(device()) << 32) | device();
    return v == 0 ? 1 : v;
}

}  // namespace

// For example, seconds 2208988800 has the top bit set and gives 0, while seconds 0 is read as
// 4294967296 and gives 2085978496000 ms. The fraction counts 1/2^32 seconds, so 0x80000000 becomes
// 500 ms; the rest is cut off, not rounded.
int64_t SntpClient::NtpToUnixMs(uint32_t seconds, uint32_t fraction) {
    int64_t ntpSeconds = seconds;
    if ((seconds & 0x80000000u) == 0) ntpSeconds += int64_t(1) << 32;  // era 1
    int64_t ms = (ntpSeconds - kNtpToUnixSeconds) * 1000;
    return ms + int64_t((uint64_t(fraction) * 1000) >> 32);
}

SntpResult SntpClient::ParseReply(const uint8_t* data, size_t size, uint64_t requestTransmit) {
    SntpResult result;
    // This must come first: the reads below use fixed offsets up to byte 47.
    if (data == nullptr || size < PacketSize) {
        result.Error = "reply too short (" + std::to_string(size) + " bytes)";
        return result;
    }
    // The mode is the low three bits of the first byte: 0x24 gives 4.
    int mode = data[0] & 0x07;
    int stratum = data[1];
    if (mode != 4) {
        result.Error = "reply is not in server mode (mode " + std::to_string(mode) + ")";
        return result;
    }
    if (stratum < 1 || stratum > 15) {
        result.Error = "reply stratum " + std::to_string(stratum) + " is not usable";
        return result;
    }
    // A server copies the request's transmit field (bytes 40 to 47) into the reply's origin field
    // (bytes 24 to 31).
    if (ReadBig64(data + 24) != requestTransmit) {
        result.Error = "reply does not answer our request";
        return result;
    }
    uint32_t seconds = ReadBig32(data + 40);
    uint32_t fraction = ReadBig32(data + 44);
    if (seconds == 0 && fraction == 0) {
        result.Error = "reply has no transmit time";
        return result;
    }
    result.Ok = true;
    result.UnixMs = NtpToUnixMs(seconds, fraction);
    return result;
}

// The time-out applies to the lookup and to the wait for the reply separately, so a call can take
// about twice timeoutMs.
SntpResult SntpClient::Query(const std::string& host, int port, int timeoutMs) {
    SntpResult result;
    if (host.empty() || port <= 0 || port > 65535) {
        result.Error = "bad server address '" + host + ":" + std::to_string(port) + "'";
        return result;
    }
    if (timeoutMs <= 0) timeoutMs = DefaultTimeoutMs;

    std::optional<in_addr> address = Resolve(host, timeoutMs, result.Error);
    if (!address) return result;

    Socket socket;
    if (socket.Fd() < 0) {
        result.Error = ErrnoText("socket");
        return result;
    }
    timeval timeout{};
    // 1500 ms is split into 1 s and 500000 us. Without this option recv could block forever, as a
    // lost datagram is not reported.
    timeout.tv_sec = timeoutMs / 1000;
    timeout.tv_usec = (timeoutMs % 1000) * 1000;
    if (setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0) {
        result.Error = ErrnoText("setsockopt");
        return result;
    }
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(uint16_t(port));
    server.sin_addr = *address;
    // A connected socket only receives datagrams from the server we asked.
    if (connect(socket.Fd(), reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        result.Error = ErrnoText("connect");
        return result;
    }

    std::array<uint8_t, PacketSize> request{};
    request[0] = 0x1B;  // leap 0, version 3, mode 3 (client)
    uint64_t transmit = RandomTransmit();
    WriteBig64(request.data() + 40, transmit);
    if (send(socket.Fd(), request.data(), request.size(), 0) != ssize_t(request.size())) {
        result.Error = ErrnoText("send");
        return result;
    }

    std::array<uint8_t, 512> reply{};
    // Only one datagram is read; if ParseReply rejects it, the query fails without waiting for
    // another.
    ssize_t received = recv(socket.Fd(), reply.data(), reply.size(), 0);
    if (received < 0) {
        result.Error = (errno == EAGAIN || errno == EWOULDBLOCK)
                           ? "no reply within " + std::to_string(timeoutMs) + " ms"
                           : ErrnoText("recv");
        return result;
    }
    return ParseReply(reply.data(), size_t(received), transmit);
}

// The future comes from std::async, so destroying it before the result is ready blocks until Query
// returns.
std::future<SntpResult> SntpClient::QueryAsync(const std::string& host, int port, int timeoutMs) {
    return std::async(std::launch::async, [host, port, timeoutMs] { return Query(host, port, timeoutMs); });
}

}  // namespace eng
