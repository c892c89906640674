#pragma once
// A one-socket SNTP server on 127.0.0.1 for tests: answers each request the way it is told to.
#include <atomic>
#include <cstdint>
#include <thread>

namespace support {

class FakeSntpServer {
public:
    // StrayFirst: a good reply one hour ahead sent from another port, then the Good one.
    enum class Reply { Good, Short, ClientMode, ZeroTransmit, WrongOrigin, Stratum0, Silent, StrayFirst };

    // Binds an ephemeral UDP port on 127.0.0.1 and starts serving.
    FakeSntpServer(Reply reply, int64_t unixMs);
    ~FakeSntpServer();
    FakeSntpServer(const FakeSntpServer&) = delete;
    FakeSntpServer& operator=(const FakeSntpServer&) = delete;

    int Port() const { return _port; }
    // Requests received so far.
    int Requests() const { return _requests.load(); }

private:
    void Serve();

    Reply _reply;
    int64_t _unixMs;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace support
