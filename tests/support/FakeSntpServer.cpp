/*
 * Answers SNTP requests over loopback UDP from a background thread, bending one part of the reply
 * according to the chosen Reply. The constructor binds the socket and learns its port before
 * starting the thread, which then loops in Serve until the destructor sets the stop flag and joins
 * it. The socket is closed only after the join, so the thread never uses a closed descriptor.
 */
#include "support/FakeSntpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace support {
namespace {

void WriteBig32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

}  // namespace

FakeSntpServer::FakeSntpServer(Reply reply, int64_t unixMs) : _reply(reply), _unixMs(unixMs) {
    _fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (_fd < 0) throw std::runtime_error("fake SNTP server: socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = 0;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A constructor that throws gets no destructor call, so the socket is closed here by hand.
    if (bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(_fd);
        throw std::runtime_error("fake SNTP server: bind failed");
    }
    socklen_t len = sizeof addr;
    // Port 0 let the system choose, so the real number has to be read back.
    getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // The 50 ms receive timeout lets Serve wake and notice _stop even when no request arrives.
    timeval poll{};
    poll.tv_usec = 50 * 1000;
    setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &poll, sizeof poll);
    _thread = std::thread([this] { Serve(); });
}

FakeSntpServer::~FakeSntpServer() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    ::close(_fd);
}

void FakeSntpServer::Serve() {
    while (!_stop) {
        std::array<uint8_t, 128> in{};
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        ssize_t n = recvfrom(_fd, in.data(), in.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        // Skips timeouts and errors (-1) as well as packets shorter than the 48-byte SNTP header;
        // none of them count as requests.
        if (n < 48) continue;
        ++_requests;
        if (_reply == Reply::Silent) continue;

        std::array<uint8_t, 48> out{};
        out[0] = (_reply == Reply::ClientMode) ? 0x1B : 0x1C;  // version 3, mode 3 or 4
        out[1] = (_reply == Reply::Stratum0) ? 0 : 2;
        std::memcpy(out.data() + 24, in.data() + 40, 8);  // origin = client's transmit
        // Byte 31 is the last one of the origin copied above, so the echo no longer matches the
        // request.
        if (_reply == Reply::WrongOrigin) out[31] ^= 0x5A;
        auto writeTransmit = [&out](int64_t unixMs) {
            int64_t ntpMs = unixMs + 2208988800LL * 1000;
            uint64_t seconds = uint64_t(ntpMs / 1000);
            // The division rounds down, and the added 1 lets a truncating reader get the same
            // millisecond back: 1 ms gives 4294967, which would read as 0, while 4294968 reads as
            // 1.
            uint64_t fraction = (uint64_t(ntpMs % 1000) << 32) / 1000 + 1;
            WriteBig32(out.data() + 40, uint32_t(seconds));
            WriteBig32(out.data() + 44, uint32_t(fraction));
        };
        if (_reply == Reply::StrayFirst) {
            writeTransmit(_unixMs + 3600 * 1000);
            // A second, unbound socket gives the stray reply a different source port.
            int stray = ::socket(AF_INET, SOCK_DGRAM, 0);
            if (stray >= 0) {
                sendto(stray, out.data(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
                ::close(stray);
            }
        }
        // When skipped, the transmit field keeps the zeros that out was initialised with. After a
        // stray reply this overwrites the shifted time.
        if (_reply != Reply::ZeroTransmit) writeTransmit(_unixMs);
        size_t size = (_reply == Reply::Short) ? 20 : out.size();
        sendto(_fd, out.data(), size, 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    }
}

}  // namespace support
